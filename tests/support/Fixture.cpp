/*
 * Gives each test an interpreter of its own with the simulator's, the log's and the module's
 * commands, and puts back the library symbols that the test unbound.
 */
#include "tests/support/Fixture.h"

#include <algorithm>

#include "cache/PkgTesselCorvane.h"
#include "standin/host/Commands.h"
#include "standin/host/Log.h"

std::vector<std::string> takeLog(std::initializer_list<std::string_view> categories) {
  std::vector<std::string> texts;
  // This takes the whole log, so entries of categories that were not asked for are lost as well.
  for (auto& [category, text] : vigil::takeLog()) {
    if (std::empty(categories) || std::count(categories.begin(), categories.end(), category) > 0) {
      if (text.ends_with('\n')) {
        text.pop_back();
      }
      texts.push_back(std::move(text));
    }
  }
  return texts;
}

ModuleTest::ModuleTest() : interp(Tcl_CreateInterp()) {
  sim::createCommand(interp);
  vigil::createCommands(interp);
  EXPECT_EQ(Tesselcv_Init(interp), TCL_OK) << Tcl_GetStringResult(interp);
}

ModuleTest::~ModuleTest() {
  // The symbols outlive the test, and later tests would miss them if they stayed unbound.
  for (auto& [symbol, original] : unbound_) {
    *symbol = original;
  }
  Tcl_DeleteInterp(interp);
}

void ModuleTest::unbind(LibrarySymbol& symbol) {
  // The copy has to be made before bind(nullptr) overwrites the binding.
  unbound_.emplace_back(&symbol, symbol);
  symbol.bind(nullptr);
}

std::string ModuleTest::eval(const std::string& script) {
  const int status = Tcl_EvalEx(interp, script.c_str(), -1, TCL_EVAL_GLOBAL);
  // Copied, because the next script replaces the interpreter's result.
  std::string result = Tcl_GetStringResult(interp);
  EXPECT_EQ(status, TCL_OK) << script << "\nfailed with: " << result;
  return result;
}
