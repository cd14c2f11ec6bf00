// What a reader makes of the library's array, and what single board types add to that.
#include "sensors/Temperatures.h"
#include "sensors/Voltages.h"
#include "tests/sensors/SensorFixture.h"

namespace {

using testing::IsEmpty;

using Reader = SensorFixture;

// The reader must take its values afresh on every call, whether the library fails, hands back
// nothing or lists ids that the board does not have.
TEST_F(Reader, HoldsWhatTheLastArraySaidAndNothingOlder) {
  struct Case {
    std::string change;
    std::string text;
  };
  // One reader goes through all the cases, so a value left from the case before would show where
  // -1 is expected.
  TempCsb reader(0);
  // The three places in the text belong to ids 23, 22 and 9. In the first case id 22 comes twice
  // and the later entry wins, which gives 3, -4.25 and 1.
  for (const auto& [change, text] : std::initializer_list<Case>{
           {"sim set CS0 temps {9 1 22 2 23 3 22 -4.25}", "3.000000 -4.250000 1.000000"},
           {"sim set CS0 temps {22 5 45 6 2147483647 7 -1 8}", "-1.000000 5.000000 -1.000000"},
           {"sim set CS0 temps {}", "-1.000000 -1.000000 -1.000000"},
           {"sim temp CS0 9 7; sim fail getComponentTemp -result -2",
            "-1.000000 -1.000000 7.000000"},
           {"sim fail getComponentTemp -null", "-1.000000 -1.000000 -1.000000"},
       }) {
    eval(change);
    // Zero is expected even when the call reports -2, whose array still counts, or hands back
    // none.
    EXPECT_EQ(reader.setAmbraObj(), 0) << change;
    EXPECT_EQ(textOf(reader), text) << change;
  }
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Reader, OfAPeripheralBoardAddsTheMeanOfTheNeighboursThatAgreeBest) {
  struct Case {
    std::string readings;
    std::string text;
  };
  // The fourth place is the mean. Readings 30, 33 and 37 lie 3 and 4 apart, so the closer pair
  // gives 31.5. On a tie, as with 30, 33 and 36, the later pair gives 34.5. A gap of 6 still
  // counts, 6.01 does not.
  for (const auto& [readings, text] : std::initializer_list<Case>{
           {"35 30 36 33 37 37", "30.000000 33.000000 37.000000 31.500000"},
           {"35 37 36 33 37 30", "37.000000 33.000000 30.000000 31.500000"},
           {"35 30 36 33 37 36", "30.000000 33.000000 36.000000 34.500000"},  // a tie
           {"35 30 36 36 37 50", "30.000000 36.000000 50.000000 33.000000"},  // just close enough
           {"35 10 36 36 37 30", "10.000000 36.000000 30.000000 33.000000"},
           {"35 30 36 36.01 37 50", "30.000000 36.010000 50.000000 -1.000000"},
           {"35 30 36 40 37 30", "30.000000 40.000000 30.000000 -1.000000"},  // not neighbours
           {"36 21 37 22", "-1.000000 21.000000 22.000000 21.500000"},
       }) {
    eval("sim set SCPER0 temps {" + readings + "}");
    EXPECT_EQ(textOf(TempScPer(0)), text);
  }
}

TEST_F(Reader, OfAQpciBoardAppendsEachOpticalCardsRailsApart) {
  eval("sim volt IO1 11 1.1 19 1.9 12 1.2 20 2.0");
  const VoltQpci reader(1, 1);
  // The getters append, so these prefixes must survive. Ids 11 and 19 go to the first card, 12 and
  // 20 to the second.
  std::string first = "first:";
  std::string second = "second:";
  reader.getParoli0AmbraObjStr(first);
  reader.getParoli1AmbraObjStr(second);
  EXPECT_EQ(first, "first:1.100000 1.900000");
  EXPECT_EQ(second, "second:1.200000 2.000000");
}

TEST_F(Reader, OfAQibBoardsVoltagesNeverAsksTheLibrary) {
  VoltQib reader(5, 0);
  EXPECT_EQ(reader.setAmbraObj(), 0);
  std::string text = "volts:";
  reader.getAmbraObjStr(text);
  EXPECT_EQ(
      text,
      "volts:-1.000000 -1.000000 -1.000000 -1.000000 -1.000000 -1.000000 -1.000000 -1.000000");
  // The fixture has switched recording on, so an empty list means that no call was made.
  EXPECT_EQ(eval("sim calls"), "");
  EXPECT_THAT(takeLog(), IsEmpty());
}

}  // namespace
