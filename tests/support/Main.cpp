#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "cache/ModuleState.h"
#include "tests/support/Fixture.h"

namespace {

class FreshStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& test) override {
    const auto folder = std::filesystem::path(SCRATCH_DIR) / test.test_suite_name() / test.name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    sim::reset("sample");
    ModuleState::reset();
    takeLog();
  }
};

// The module reaches Tcl through its stubs, also in a test that has no use for an interpreter.
// The parentheses get past the macro that stands in for the function in a host.
bool initStubs() {
  Tcl_Interp* const interp = Tcl_CreateInterp();
  const bool ready = (Tcl_InitStubs)(interp, TCL_VERSION, 0) != nullptr;
  Tcl_DeleteInterp(interp);
  return ready;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("TZ", "UTC", 1);
  tzset();
  Tcl_FindExecutable(argv[0]);
  if (!initStubs()) {
    return EXIT_FAILURE;
  }
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return RUN_ALL_TESTS();
}
