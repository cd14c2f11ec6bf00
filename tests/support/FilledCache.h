#pragma once

#include <stdexcept>
#include <string>

#include "model/Managers.h"
#include "tests/support/Fixture.h"

// The cache filled from the sample platform, and an empty log.
class FilledCache : public ModuleTest {
 protected:
  FilledCache() {
    eval("fillCacheCC");
    takeLog();
  }

  static NomenId idOf(std::string_view name) { return NomenId::makeFromNewNomenStr(name).value(); }

  // The component with that name, as in "CPU(SB3)". Throws if there is none of that class.
  template <class Comp = Component>
  static Comp& held(std::string_view name) {
    auto* comp = Managers::find<Comp>(idOf(name));
    if (comp == nullptr) {
      throw std::out_of_range(concat(name, " is not held"));
    }
    return *comp;
  }

  static std::string propertiesOf(const Component& comp) {
    std::string text;
    comp.getProperties(text);
    return text;
  }
};
