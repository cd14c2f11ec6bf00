// What the C++ tests share. Each test starts in an empty folder, on the sample platform, with the
// module as it was after loading, an empty log and Tcl's stubs ready.
#pragma once

#include <gmock/gmock.h>
#include <tcl.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/EntryPoint.h"
#include "standin/sim/Machine.h"
#include "standin/sim/Platforms.h"
#include "standin/sim/Switchboard.h"

// Empties the log. Returns the texts of the given categories, or of all, less the last newline.
std::vector<std::string> takeLog(std::initializer_list<std::string_view> categories = {});

// An interpreter with the module's commands, "sim" and "vigil::log". The cache is not filled.
class ModuleTest : public testing::Test {
 protected:
  ModuleTest();
  ~ModuleTest() override;

  // The script's result. An error fails the test.
  std::string eval(const std::string& script);
  // As if the library, which is bound by now, lacked the symbol until the test ends.
  void unbind(LibrarySymbol& symbol);

  Tcl_Interp* const interp;

 private:
  std::vector<std::pair<LibrarySymbol*, LibrarySymbol>> unbound_;
};
