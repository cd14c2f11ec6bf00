// What every field-replaceable unit and every board prints about itself.
#include <cstring>

#include "model/Board.h"
#include "tests/support/Fixture.h"

namespace {

// Supplies the least that Board needs to be instantiated, with getProperties passing straight on
// to the text under test.
class PlainBoard : public Board {
 public:
  void getProperties(std::string& text) const override { getBoardProps(text); }
  NomenId getNomenId() const override { return {}; }
  int setState() override { return SUCCESS; }
  int setTemp() override { return SUCCESS; }
  int setVolt() override { return SUCCESS; }
  using Board::clearHasPower;
};

class FruTexts : public testing::Test {
 protected:
  std::string properties() const {
    std::string text;
    board.getProperties(text);
    return text;
  }
  std::string serial() const {
    // The initial text shows that getSerialStr replaces what it is given.
    std::string text = "dropped";
    board.getSerialStr(text);
    return text;
  }

  PlainBoard board;
};

TEST_F(FruTexts, AreDashesUntilTheRecordIsRead) {
  EXPECT_EQ(properties(), "-- -- -- -- -- -- -- -- -- UNKNOWN");
  EXPECT_EQ(serial(), "[Serial Number Unavailable]");
}

// The part number is cut after three characters, so 1234567 with 01 and 50 becomes 123-4567-01-50.
// The second record is mostly empty: nothing of the first may shine through, an empty number still
// keeps its dash as in 123--50, and time 0 is shown as a date rather than as dashes.
TEST_F(FruTexts, ShowTheLatestRecordAlone) {
  board.setManData(
      {1'042'712'430, "DESCRIPTION TEXT", "PLACE", "1234567", "A12345", 62, "01", "50", "NAME"});
  EXPECT_EQ(properties(),
            "123-4567-01-50 A12345 01 50 {NAME} {DESCRIPTION TEXT} {PLACE} "
            "{Thu Jan 16 10:20:30 2003} 62 UNKNOWN");
  EXPECT_EQ(serial(), "[Serial Number A12345]");

  board.setManData({0, "", "", "123", "", 0, "", "50", ""});
  EXPECT_EQ(properties(), "123--50 -- -- 50 -- -- -- {Thu Jan  1 00:00:00 1970} 0 UNKNOWN");
}

// No field holds a NUL, so each length printed is the size of the field; reading on to a
// terminator would run into the next one.
TEST_F(FruTexts, EndWithTheirFieldWhenItHasNoNul) {
  qx_ManRec record;
  std::memset(&record, 'x', sizeof record);
  record.manTime = -1;
  record.numCode = 65535;
  board.setManData(record);
  EXPECT_EQ(properties(), "xxx-xxxxx-xxx-xxx xxxxxxx xxx xxx {" + std::string(17, 'x') + "} {" +
                              std::string(81, 'x') + "} {" + std::string(65, 'x') +
                              "} {Wed Dec 31 23:59:59 1969} 65535 UNKNOWN");
}

// Clearing the flag drops the word although PowerOff is still stored, leaving just the blank
// before it.
TEST_F(FruTexts, AreFollowedByThePowerOfABoardThatHasAny) {
  board.setPowerState(Board::PowerOn);
  EXPECT_THAT(properties(), testing::EndsWith("-- ON"));
  board.setPowerState(Board::PowerOff);
  EXPECT_THAT(properties(), testing::EndsWith("-- OFF"));
  board.clearHasPower();
  EXPECT_THAT(properties(), testing::EndsWith("-- "));
}

TEST(BoardPower, IsNotHandedOutWhenInvalid) {
  PlainBoard board;
  board.setPowerState(static_cast<Board::PowerState_t>(-1));
  // A valid start value reveals whether the failing call writes to its output.
  Board::PowerState_t power = Board::PowerOn;
  EXPECT_EQ(board.getPowerState(power), INVALID_ARG_E);
  EXPECT_EQ(power, Board::PowerOn);
  EXPECT_THAT(takeLog({"error"}),
              testing::ElementsAre("Board::getPowerState() -- invalid value of Power (-1) "));
}

}  // namespace
