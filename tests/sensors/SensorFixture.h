// For tests that build readers of their own, beside the cache.
#pragma once

#include "sensors/AmbraObj.h"
#include "tests/support/Fixture.h"

// The platform library is bound, and its calls are recorded.
class SensorFixture : public ModuleTest {
 protected:
  SensorFixture() {
    EXPECT_TRUE(ZPHExtLibInterfaces::zphExtLibAvailability());
    eval("sim record on");
  }
};

inline std::string textOf(const AmbraObj& reader) {
  std::string text;
  reader.getAmbraObjStr(text);
  return text;
}
