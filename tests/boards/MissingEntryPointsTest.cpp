// A platform library may be older than the module. What it lacks is logged, and the rest is read.
#include "boards/PciCard.h"
#include "boards/SysBoard.h"
#include "tests/support/FilledCache.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using MissingEntryPoints = FilledCache;

// The state query is taken away from a cache that was filled with it in place. setState() logs one
// error for each component, goes on to read the FRU record afresh and still returns SUCCESS.
TEST_F(MissingEntryPoints, WithoutStatesTheFruRecordIsStillRead) {
  const struct {
    const char* name;
    const char* position;
    // Sought as a substring, so what follows it in the property text is not checked. The leading
    // blank keeps a number such as 62 from matching inside 162.
    const char* afterFru;
    const char* message;
  } cases[] = {
      {"CPU(SB0)", "SB0", " 62 ON ACTIVE",
       "CpuBoard::setState() -- FRUManRecInfoInterfaces::getComponentState"
       " -- NULL ptr from ZPH Ext Lib"},
      {"MCPU(IO2)", "IO2", " 62 ON ACTIVE PASSED OK 16 A A -- -- -- -- -- -- -- -- -- --  31",
       "DualCpuBoard::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {"HPCI(IO0)", "IO0", " 62 UNKNOWN ACTIVE",
       "PciBoard::setState() -- ComponentInfoInterfaces::getComponentState "
       " -- NULL ptr from ZPH Ext Lib. "},
      {"HPCIX(IO3)", "IO3", " 2.510000 -- -- ",
       "HpcixBoard::setState() -- ComponentInfoInterfaces::getComponentState"
       " -- NULL ptr from ZPH Ext Lib. "},
      {"QPCI(IO1)", "IO1", " 62 ON ACTIVE PASSED OK 16 B B -- -- ",
       "QpciBoard::setState() -- ComponentInfoInterfaces::getComponentState "
       " -- NULL ptr from ZPH Ext Lib. "},
      {"C3V(IO0/C3V0)", "IO0/C3V0", " 62 ON YES 66 {GOOD} OK OK ",
       "PciCard::setState() -- ComponentInfoInterfaces::getComponentState "
       " -- NULL ptr from ZPH Ext Lib. "},
      {"PARS(IO1/PAR0)", "IO1/PAR0", " 62 -- 3.311000",
       "ParoliCard::setState() -- ComponentInfoInterfaces::getComponentState "
       " -- NULL ptr from ZPH Ext Lib. "},
  };
  unbind(ComponentInfoInterfaces::getComponentState);
  for (const auto& [name, position, afterFru, message] : cases) {
    SCOPED_TRACE(name);
    // The serial number changes after the fill, so LATER can reach the properties only through the
    // read that setState() makes next.
    eval(concat("sim set ", position, " serialNum LATER"));
    EXPECT_EQ(held(name).setState(), SUCCESS);
    EXPECT_THAT(takeLog({"error"}), ElementsAre(message));
    EXPECT_THAT(propertiesOf(held(name)), AllOf(HasSubstr(" LATER "), HasSubstr(afterFru)));
  }
}

// Here the FRU query is missing instead. The record from the fill is not kept: placeholders
// replace it, while setState() still returns SUCCESS and logs one error.
TEST_F(MissingEntryPoints, WithoutFruRecordsAnEmptyOneIsStored) {
  const std::pair<const char*, const char*> cases[] = {
      {"CPU(SB0)",
       "CpuBoard::setState() -- FRUManRecInfoInterfaces::getFruManRec"
       " -- NULL ptr from ZPH Ext Lib"},
      {"MCPU(IO2)",
       "DualCpuBoard::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {"HPCI(IO0)", "PciBoard::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {"HPCIX(IO3)", "HpcixBoard::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {"QPCI(IO1)", "QpciBoard::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {"C3V(IO0/C3V0)", "PciCard::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {"PARS(IO1/PAR0)",
       "ParoliCard::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {"DIMM(SB1/P0/B0/D3)",
       "Dimm::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec for EXB 1"},
  };
  unbind(FRUManRecInfoInterfaces::getFruManRec);
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(held(name).setState(), SUCCESS);
    EXPECT_THAT(takeLog({"error"}), ElementsAre(message));
    // Seven unread texts, time zero, and 0 where the test above finds 62 for CPU(SB0). The closing
    // O is just the first letter of the next word, so ON, OFF and OK would all match.
    EXPECT_THAT(propertiesOf(held(name)),
                StartsWith("-- -- -- -- -- -- -- {Thu Jan  1 00:00:00 1970} 0 O"));
  }
}

TEST_F(MissingEntryPoints, WithoutTheCassetteStatusACardHasItsBoardsPowerAndItsFruRecord) {
  auto& card = held<PciCard>("C5V(IO0/C5V0)");
  unbind(ComponentInfoInterfaces::getPCICassetteStatus);
  eval("sim set IO0/C5V0 serialNum LATER");
  EXPECT_EQ(card.setState(), SUCCESS);
  EXPECT_THAT(takeLog({"error"}), ElementsAre("PciCard::setState() -- NULL ptr to "
                                              "ComponentInfoInterfaces::getPCICassetteStatus"));
  // The five closing -- stand where C3V(IO0/C3V0) in the first test, whose cassette status can be
  // read, shows YES 66 {GOOD} OK OK. The ON before them does not depend on that status.
  EXPECT_THAT(propertiesOf(card), AllOf(HasSubstr(" LATER "), EndsWith(" 62 ON -- -- -- -- -- ")));

  // With the board's state gone too, the card has no power to take over, and the next setState()
  // leaves it at -1.
  eval("sim state IO0 19 none");
  card.setState();
  // Drops what setState() logged, so that the two warnings below come from the getters alone.
  takeLog();
  // Finding 7 again afterwards shows that a refused query does not write to the caller's variable.
  int answer = 7;
  EXPECT_EQ(card.getPower(answer), INVALID_ARG_E);
  EXPECT_EQ(card.getCondition(answer), INVALID_ARG_E);
  EXPECT_EQ(answer, 7);
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("PciCard::getPower() -- invalid Power (-1) ",
                          "PciCard::getCondition() -- invalid Condition (-1) "));
}

// Unlike setState() in the tests above, setConfigStates() returns a failure when entry points are
// missing. It does not stop at the first one, though: five errors arrive, in the order in which
// the queries are listed below.
TEST_F(MissingEntryPoints, WithoutTheConfigurationEveryWordIsUnread) {
  using State = SystemBoardStateInterfaces;
  unbind(State::getSysBrdState);
  unbind(State::getSysBrdTestStatus);
  unbind(State::getSysBrdTestLevel);
  unbind(State::getSysBrdDomainAssigned);
  unbind(State::getSysBrdABLState);
  auto& board = held<SysBoard>("CPU(SB0)");
  EXPECT_EQ(board.setConfigStates(), EXTERNAL_E);

  const auto lacks = [](std::string_view entry) {
    return concat("SystemBoardStateInterfaces::", entry, " -- NULL ptr. ZPH Ext Lib out of date\n");
  };
  EXPECT_THAT(takeLog({"error"}),
              ElementsAre(lacks("getSysBrdState"), lacks("getSysBrdTestStatus"),
                          lacks("getSysBrdTestLevel"), lacks("getSysBrdDomainAssigned"),
                          lacks("getSysBrdABLState")));
  std::string text;
  board.getSysBoardProps(text);
  // A domain that was not read prints as UNASSIGNED, while the five other words after ON print as
  // --.
  EXPECT_THAT(text, EndsWith(" 62 ON -- -- -- -- UNASSIGNED --"));
}

}  // namespace
