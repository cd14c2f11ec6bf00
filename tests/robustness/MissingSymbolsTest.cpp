/*
 * Takes away one library entry point at a time, runs the Tcl sweep and the consistency check
 * without it, then puts it back. A refill must then match the one taken at the start, so no loss
 * may outlast its turn.
 */
#include "platform/ZPHExtLibInterfaces.h"
#include "tests/robustness/Consistency.h"
#include "tests/support/Fixture.h"

namespace {

using MissingSymbols = ModuleTest;

TEST_F(MissingSymbols, TheModuleDoesWithoutEachInTurn) {
  eval("source {" TESTS_DIR "/support/procs.tcl}");
  eval("source {" TESTS_DIR "/robustness/sweep.tcl}");
  eval("vigil::discard on; set healthy [sweep::refilled]");

  for (LibrarySymbol* symbol : ZPHExtLibInterfaces::symbols) {
    SCOPED_TRACE(symbol->name());
    const LibrarySymbol whole = *symbol;
    ASSERT_TRUE(whole.bound());

    symbol->bind(nullptr);
    EXPECT_EQ(eval("sweep::malformed"), "");
    EXPECT_EQ(inconsistencies(), "");
    EXPECT_FALSE(symbol->bound());

    *symbol = whole;
    EXPECT_EQ(eval("sweep::differences $healthy [sweep::refilled]"), "");
  }
}

}  // namespace
