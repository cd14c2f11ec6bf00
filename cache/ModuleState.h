#pragma once

// What the module changes once it has loaded. All else that it holds is constant.
class ModuleState {
 public:
  // Returns all of it to how it stood after loading: no components, no presence table, no events,
  // no limits until a fill reads them, and the library unbound. For the tests and the fuzzer,
  // between runs; no command calls it, and nothing may while a command runs.
  static void reset();
};
