#include "cache/ModuleState.h"
#include "model/Managers.h"
#include "model/PlatformInfo.h"
#include "tests/support/Fixture.h"

namespace {

// From the load through a first fill and a run of the queue: each command's outcome, what it logged
// and what it asked of the library. Only the first fill asks the library for the limits. The time
// of the fill, last but one in the system's list, is left out.
constexpr const char* kFirstSteps = R"(
  sim record on
  set seen {}
  foreach command {
    {getCacheCC system} {getRoleCC} {getSpareSCHostnameCC} {fillCacheCC}
    {lreplace [getCacheCC system] end-1 end-1} {getCacheCC DOMAIN} {getSpareSCHostnameCC}
    {getThreshValCC CPU(SB0) CPU ASIC 90} {getCacheCC FT} {qEventCC 3 4 0 {0 SB0} 0}
    {processEventsCC} {getEventForwardCC}
  } {
    lappend seen $command [catch $command answer] $answer [vigil::log] [sim calls]
  }
  sim record off
  set seen
)";

// Changes all that a command can change, on another platform.
constexpr const char* kEverything = R"(
  sim reset full
  zphAvailableCC
  fillCacheCC
  setScHostNamesCC main spare
  eventForwardRegCC agent onEvents
  qEventCC 4 4 0 A 0
  qEventCC 4 5 0 B 0
  qEventCC 3 1 0 FT0 0
  processEventsCC
  qEventCC 3 4 0 {0 SB3} 0
  getCacheCC DIMM
  sim reset sample
)";

class ModuleStateTest : public ModuleTest {};

TEST_F(ModuleStateTest, ResetLeavesTheModuleAsItWasAfterLoading) {
  const std::string fresh = eval(kFirstSteps);
  eval(kEverything);
  ModuleState::reset();

  for (const CompManager* manager : Managers::compManagers) {
    EXPECT_TRUE(manager == nullptr || manager->getNumComps() == 0);
  }
  EXPECT_FALSE(PlatformInfo::devPres.has_value());
  takeLog();
  EXPECT_EQ(eval(kFirstSteps), fresh);
}

}  // namespace
