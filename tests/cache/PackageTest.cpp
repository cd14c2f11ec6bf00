/*
 * Shows that initialising the package fails in an interpreter that already provides another
 * version of it, and that no command ending in CC is left behind.
 */
#include <memory>

#include "cache/PkgTesselCorvane.h"
#include "tests/support/Fixture.h"

namespace {

TEST(PackageTest, NoCommandIsCreatedBesideAnotherVersion) {
  // The owner deletes the interpreter even when an ASSERT leaves the test early.
  const std::unique_ptr<Tcl_Interp, void (*)(Tcl_Interp*)> owner(Tcl_CreateInterp(),
                                                                 Tcl_DeleteInterp);
  Tcl_Interp* const interp = owner.get();
  ASSERT_EQ(Tcl_PkgProvide(interp, "PkgTesselCorvane", "0.9"), TCL_OK);

  EXPECT_EQ(Tesselcv_Init(interp), TCL_ERROR);
  EXPECT_THAT(Tcl_GetStringResult(interp), testing::HasSubstr("conflicting versions"));

  ASSERT_EQ(Tcl_EvalEx(interp, "info commands *CC", -1, 0), TCL_OK);
  EXPECT_STREQ(Tcl_GetStringResult(interp), "");
}

}  // namespace
