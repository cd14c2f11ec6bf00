// What the cache can do, but no command asks of it.
#include "cache/CacheInterface.h"
#include "cache/EventUtil.h"
#include "cache/KordUtil.h"
#include "tests/support/Fixture.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using CacheInterfaceTest = ModuleTest;

// Three events go in and two kinds come back: the board and the system count as changed, while the
// event numbered 99 adds no kind. It is still taken off the list with the others.
TEST_F(CacheInterfaceTest, AForcedRunAppliesEventsAndKeepsNone) {
  eval("fillCacheCC; qEventCC 3 3 0 {0 SB0} 0; qEventCC 99 0 0 {} 0; qEventCC 13 6 0 FAILED 0");

  ChangeQueue changes;
  // Starts as false, so the check below shows that a forced run does not set it, even though
  // changes were applied.
  bool changed = false;
  EXPECT_EQ(CacheInterface::processEvents(changes, changed, /*force=*/true), SUCCESS);

  EXPECT_THAT(changes, ElementsAre(CPU_B_MO, SYSTEM_MO));
  EXPECT_FALSE(changed);
  EXPECT_EQ(eval("list [getPowerStatCC CPU(SB0)] [getFoStateRulCC]"), "info-OFF error-FAILED");
  EXPECT_THAT(CacheInterface::eventList, IsEmpty());
}

// The two fills differ only in the presence of EX3, so the second result comes from that one
// missing expander.
TEST_F(CacheInterfaceTest, AFillGivesTheFailureOfAManager) {
  EXPECT_EQ(CacheInterface::populateCache(), SUCCESS);
  eval("sim set EX3 present 0");
  EXPECT_EQ(CacheInterface::populateCache(), INTERNAL_E);
}

TEST_F(CacheInterfaceTest, PlatformQueriesSurviveAnUnfilledCache) {
  std::string text;
  EXPECT_EQ(CacheInterface::getPlatformInfo(text), INTERNAL_E);
  CacheInterface::getPLUMPlatformBoardProps(3, 0, text);
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("CacheInterface::getPlatformInfo() -- system count not equal to 1.",
                          testing::EndsWith(" is not a SysBoard")));

  // A missing device presence does not end the query. It logs the same error 36 times, leaves the
  // text empty and still returns SUCCESS.
  EXPECT_EQ(CacheInterface::getPlatformEmptySlots(text), SUCCESS);
  EXPECT_THAT(
      takeLog({"error"}),
      AllOf(SizeIs(36), Each("CacheInterface::getPlatformEmptySlots -- PlatformInfo::devPres "
                             "is NULL. Failed to get device presence.")));
  EXPECT_EQ(text, "");
}

TEST_F(CacheInterfaceTest, ABoardKindIsNoSlotKind) {
  eval("fillCacheCC");
  std::string text;
  EXPECT_EQ(CacheInterface::getPlatformSlotBoards(CPU_B_MO, text), INVALID_ARG_E);
  EXPECT_EQ(text, "");
}

// The event handler cuts the free text off, so no command shows it.
TEST(EventUtilTest, TheOldFormIsAppendedWithItsFreeText) {
  // A name without free text still gets a closing blank, and two blanks inside the free text
  // survive. "SB5 is hot" lacks the leading number that "0 SB5 is  hot" has, so nothing is
  // appended for it.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"FT3", "> FT 3 "},
      {"0 SB5 is  hot", "> CPU 5.0 is  hot"},
      {"7 IO12/C3V2 out", "> IOA 12.1.1.1.0 out"},
      {"5 IO12/PAR1", "> PARS 12.1.1.2 "},
      {"SB5 is hot", "> "},
  };
  for (const auto& [text, expected] : cases) {
    // The text already there must survive, because the function appends to it.
    std::string old = "> ";
    EventUtil::newAmbraTextToOld(text, old);
    EXPECT_EQ(old, expected);
  }
}

TEST(EventUtilTest, OnlyASecondBlankEndsTheName) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"CPU 5.0 is hot", "CPU 5.0"}, {"FT 3 ", "FT 3"}, {"FT 3", "FT 3"}, {"FT", "FT"}, {"", ""}};
  // Taken by value, because dropFreeText() cuts the string in place and the table is const.
  for (auto [text, expected] : cases) {
    EventUtil::dropFreeText(text);
    EXPECT_EQ(text, expected);
  }
}

TEST(KordUtilTest, ACodeThatNamesNoSlotGivesNoPosition) {
  for (const int code : {18, 55}) {
    // Both start as plausible positions, so the -1 pair shows that a refused code overwrites them
    // instead of leaving them as they were.
    int exb = 3;
    int slot = 1;
    EXPECT_EQ(KordUtil::kordCodeToExbSlot(code, exb, slot), INVALID_ARG_E);
    EXPECT_EQ(std::pair(exb, slot), std::pair(-1, -1));
  }
}

}  // namespace
