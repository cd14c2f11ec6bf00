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
  ~SensorFixture() override {
    for (auto& [symbol, original] : unbound_) {
      *symbol = original;
    }
  }

  // As if the library lacked the symbol, until the test ends.
  void unbind(LibrarySymbol& symbol) {
    unbound_.emplace_back(&symbol, symbol);
    symbol.bind(nullptr);
  }

 private:
  std::vector<std::pair<LibrarySymbol*, LibrarySymbol>> unbound_;
};

inline std::string textOf(const AmbraObj& reader) {
  std::string text;
  reader.getAmbraObjStr(text);
  return text;
}
