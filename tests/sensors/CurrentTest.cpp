// How a board's currents are read and printed. How they are judged is in currents.test.
#include "sensors/Current.h"
#include "tests/sensors/SensorFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Currents = SensorFixture;

constexpr std::string_view kUnread = "-1.000000 -1.000000 -1.000000 -1.000000";

std::string textOf(const Current& current) {
  std::string text;
  current.getCurrentStr(text);
  return text;
}

// In per cent, for each of the three supplies.
std::array<std::string, 3> tolerancesOf(const Current& current) {
  // The enumerators serve as indices too, so each of the three must stay below 3 for its text to
  // land in the array.
  std::array<std::string, 3> texts;
  for (const auto comp : {CurrentGlob::P_5V_C, CurrentGlob::P_3P3V_C, CurrentGlob::P_1P5_CNVTR}) {
    bool ok = false;
    EXPECT_EQ(current.isCurrentError(comp, 0, ok, texts[comp]), 0);
  }
  return texts;
}

// The constructors alone make these calls. IO8 is asked for its currents at {1 2 8}, but for its
// tolerances at {1 12 8}, with the 12 that SC1 has in second place.
TEST_F(Currents, OfAPciBoardHaveTheirTolerancesAskedForWithTheControllersType) {
  eval("sim insert IO8 pci");
  const Current controller(SC_MO, 1);
  const Current pci(PCI_MO, 8);
  EXPECT_EQ(eval("join [sim calls] \\n"),
            "getComponentCurrent SC1 {5 12 1 0 0 0 0 0}\n"
            "getCompVoltRange SC1 {5 12 1 0 0 0 0 0}\n"
            "getComponentCurrent IO8 {1 2 8 0 0 0 0 0}\n"
            "getCompVoltRange IO8 {1 12 8 0 0 0 0 0}");
  EXPECT_THAT(takeLog(), IsEmpty());
}

// Sensor 2 is given twice, and the later 12 replaces the 99. The text takes sensors 2, 3, 0 and 1
// in that order; the values of 4, 7, 8 and -1 must not show up in it.
TEST_F(Currents, PrintTheFiveVoltPairFirstAndNeverTheConverter) {
  eval(
      "foreach board {SC0 IO0} {"
      "  sim set $board currents {2 99 0 10 1 11 2 12 3 13 4 14 7 17 8 18 -1 19}"
      "}");
  EXPECT_EQ(textOf(Current(SC_MO, 0)), "12.000000 13.000000 10.000000 11.000000");
  EXPECT_EQ(textOf(Current(PCI_MO, 0)), "12.000000 13.000000 10.000000 11.000000");
}

// The code 1 is there from the constructor on, without a call to the library, and the text has
// only two values, after a blank.
TEST_F(Currents, OfOtherBoardsAreNeverRead) {
  for (const MoId_t kind : {CPCI3U_MO, UNKNOWN_MO}) {
    Current current(kind, 0);
    EXPECT_EQ(current.getErr(), 1);
    EXPECT_EQ(current.setCurrent(), 1);
    EXPECT_EQ(textOf(current), " -1.000000 -1.000000");
  }
  EXPECT_EQ(eval("sim calls"), "");
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Currents, AreLostSilentlyInAFailedReadWhoseCodeOutlastsAGoodOne) {
  Current current(PCI_MO, 0);
  // The first "sim calls" empties the record of what the constructor asked, so the later one shows
  // that a failed reading ends before the tolerances are queried. They become -1, which prints as
  // -100 per cent.
  eval("sim calls; sim fail getComponentCurrent -result 0");
  EXPECT_EQ(current.setCurrent(), 7);
  EXPECT_EQ(textOf(current), kUnread);
  EXPECT_THAT(tolerancesOf(current), ElementsAre("-100", "-100", "-100"));
  EXPECT_EQ(eval("sim calls getCompVoltRange"), "");
  EXPECT_EQ(Current(SC_MO, 0).getErr(), 7);

  // A result of 2 counts as success for the reading, though not for the tolerance query below. The
  // read returns 0 and the tolerances are back, yet getErr still gives the earlier 7.
  eval("sim fail getComponentCurrent -result 2");
  EXPECT_EQ(current.setCurrent(), 0);
  EXPECT_EQ(current.getErr(), 7);
  EXPECT_THAT(tolerancesOf(current), ElementsAre("20", "15", "10"));
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Currents, AreUnreadWithAWarningWhenTheirEntryPointIsMissing) {
  Current current(SC_MO, 0);
  // Unbound only after the constructor has read, so the second read must itself reset the values.
  // Unlike a failed call, this sets no error code.
  unbind(ComponentInfoInterfaces::getComponentCurrent);
  EXPECT_EQ(current.setCurrent(), 0);
  EXPECT_EQ(current.getErr(), 0);
  EXPECT_EQ(textOf(current), kUnread);
  EXPECT_THAT(tolerancesOf(current), ElementsAre("-100", "-100", "-100"));
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("Current::setCurrent() -- ComponentInfoInterfaces::getComponentCurrent "
                          " -- NULL ptr in ZPH Ext Lib. "));
}

TEST_F(Currents, AllowFiftyPerCentAndWarnWhenTheLibraryGivesNoTolerances) {
  Current pci(PCI_MO, 0);
  for (const std::string how : {"", "-result 2", "-null"}) {
    eval("sim fail getCompVoltRange " + how);
    EXPECT_EQ(pci.setCurrent(), 0) << how;
    EXPECT_THAT(tolerancesOf(pci), ElementsAre("50", "50", "50")) << how;
    EXPECT_THAT(takeLog({"warning"}),
                ElementsAre("Current::setCurrent() -- ComponentInfoInterfaces::getCompVoltRange "
                            " -- return B_FALSE, error in getting temp range. "));
  }

  unbind(ComponentInfoInterfaces::getCompVoltRange);
  const Current controller(SC_MO, 0);
  EXPECT_EQ(controller.getErr(), 0);
  // The controller gets the 50 per cent for two supplies only; its third tolerance stays at -1,
  // hence -100, where the PCI board above has 50 for all three.
  EXPECT_THAT(tolerancesOf(controller), ElementsAre("50", "50", "-100"));
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("Current::setCurrent() -- ComponentInfoInterfaces::getCompVoltRange "
                          " -- NULL ptr in ZPH Ext Lib. "));
}

}  // namespace
