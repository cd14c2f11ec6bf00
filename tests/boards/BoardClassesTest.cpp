// What the boards and their parts do where no command takes them.
#include "boards/CpciBoard.h"
#include "boards/Proc.h"
#include "boards/ProcSysBoard.h"
#include "boards/QpciBoard.h"
#include "components/DomainManager.h"
#include "model/PlatformInfo.h"
#include "tests/support/FilledCache.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

using BoardClasses = FilledCache;

class CompactBoard final : public CpciBoard {
 public:
  explicit CompactBoard(int exb) : CpciBoard(exb) {}
  int setState() override { return SUCCESS; }
};

TEST_F(BoardClasses, CompactPciBoardReadsTemperaturesAndVoltagesButRefreshesOnlyTheFirst) {
  eval("sim insert IO4 cpci");
  CompactBoard board(4);
  EXPECT_EQ(board.getNomenId(), NomenId(CPCI3U_MO, 4, 1));
  EXPECT_EQ(board.getErr(), SUCCESS);

  eval("sim temp IO4 12 50; sim volt IO4 0 13");
  EXPECT_EQ(board.setTemp(), SUCCESS);
  EXPECT_EQ(board.setVolt(), SUCCESS);
  EXPECT_EQ(propertiesOf(board),
            "-- -- -- -- -- -- -- -- -- UNKNOWN FREE UNKNOWN -- 0 UNASSIGNED NONE "
            "50.000000 33.290000 33.540000 33.790000 36.290000 36.540000 32.040000 32.290000 "
            "32.790000 "
            "12.000000 -11.998000 3.315000 3.317000 1.505000 1.507000 1.508000 5.021000 "
            " -1.000000 -1.000000");
}

TEST_F(BoardClasses, CompactPciBoardIsLeftWithItsVoltageReadersCode) {
  eval("sim insert IO4 cpci; sim fail getComponentTemp");
  CompactBoard board(4);
  EXPECT_EQ(board.getErr(), SUCCESS);
  EXPECT_EQ(board.setTemp(), AMBRA_TEMP_E);
  EXPECT_EQ(board.getErr(), AMBRA_TEMP_E);

  eval("sim heal; sim fail getComponentVolt");
  EXPECT_EQ(CompactBoard(4).getErr(), AMBRA_VOLT_E);
  EXPECT_THAT(
      takeLog({"error"}),
      ElementsAre("CpciBoard::CpciBoard()() -- Error in trying to get temperature AMBRA_TEMP_E",
                  "CpciBoard::setTemp() -- Error in trying to get temperature AMBRA_TEMP_E",
                  "CpciBoard::CpciBoard()() -- Error in trying to get voltage AMBRA_VOLT_E"));
}

TEST_F(BoardClasses, SystemBoardReportsCodesWithoutAWordAndADomainThatIsNotHeld) {
  auto& board = held<SysBoard>("CPU(SB3)");
  Managers::domainManager.freeComps();
  eval("sim set SB3 drState 7 testStatus 9");
  EXPECT_EQ(board.setConfigStates(), EXTERNAL_E);
  EXPECT_THAT(takeLog({"warning"}), ElementsAre("SysBoard::setConfigState -- cannot get Domain "));

  int code = 1;
  EXPECT_EQ(board.getDrState(code), INVALID_ARG_E);
  EXPECT_EQ(code, 1);
  EXPECT_THAT(takeLog({"error"}),
              ElementsAre("SysBoard::getDrState() -- invalid value of DR State (7) "));
  EXPECT_EQ(board.getTestStat(code), INVALID_ARG_E);
  EXPECT_EQ(code, 9);
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("SysBoard::getTestStat() -- invalid value of BoardState_t (9)"));
}

TEST_F(BoardClasses, ProcessorBoardsRefuseAProcessorThatTheyLack) {
  auto& dual = held<ProcSysBoard>("MCPU(IO2)");
  qx_OnOff power = 7;
  EXPECT_EQ(held<ProcSysBoard>("CPU(SB0)").getProcPower(4, power), INVALID_ARG_E);
  EXPECT_EQ(dual.getProcPower(2, power), INVALID_ARG_E);
  EXPECT_EQ(power, 7);
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("CpuBoard::getProcPower() -- Invalid processor number (4) ",
                          "DualCpuBoard::getProcPower() -- Invalid processor number (2) "));

  const Proc third(2, 1, 2);
  dual.setProc(&third);
  EXPECT_EQ(dual.procs()[2], nullptr);
}

TEST_F(BoardClasses, ProcessorWithoutABoardPrintsOneFieldForBothReadings) {
  EXPECT_EQ(propertiesOf(Proc(4, 0, 1)), "-- UNKNOWN 0 -- 0 --");
  EXPECT_THAT(takeLog(),
              ElementsAre("Proc::getProcPower -- can't get containing systemBoard",
                          "Proc::getProperties() -- unable to get containing systemBoard"));
}

TEST_F(BoardClasses, PciCardKeepsItsIdentifierButAsksThePresenceTableBeforeItReads) {
  auto& card = held<PciCard>("C3V(IO0/C3V1)");
  PlatformInfo::devPres->setCompPres(idOf("HPCI(IO0)"), false);
  EXPECT_EQ(card.getNomenId(), NomenId(PCI_MO, 0, 1).child(PCI_C_MO, 2));
  EXPECT_EQ(card.setState(), EXTERNAL_E);
  EXPECT_THAT(takeLog({"error"}), ElementsAre("PciCard::setState() -- Error in slotMoid "));
  EXPECT_THAT(propertiesOf(card), EndsWith(" 62 -- -- -- -- -- -- "));
}

TEST_F(BoardClasses, QpciBoardRefusesACardInTheOtherKindsPosition) {
  auto& board = held<QpciBoard>("QPCI(IO1)");
  const PciCard pci(1, QPCI_MO, 2);
  const ParoliCard optical(1, 1);
  EXPECT_EQ(propertiesOf(pci), "-- -- -- -- -- -- -- -- -- ON -- -- -- -- -- ");
  EXPECT_THAT(takeLog({"error"}),
              ElementsAre("ParoliCard::setState() -- Invalid Card Number (1)",
                          "ParoliCard::ParoliCard() -- Error in trying to get state EXTERNAL_E"));

  board.setPciCard(&pci);
  board.setParoliCard(&optical);
  EXPECT_EQ(board.pciCards()[2], nullptr);
  EXPECT_EQ(board.paroliCards()[1], nullptr);
  board.unsetPciCard(&pci);
  board.unsetParoliCard(&optical);
  EXPECT_EQ(propertiesOf(optical), "-- -- -- -- -- -- -- -- -- ON -- --");
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("QpciBoard::setPciCard() -- Invalid cardNo (2) ",
                          "QpciBoard::setParoliCard() -- Invalid cardNo (1) ",
                          "QpciBoard::unsetPciCard() -- Invalid cardNo (2) ",
                          "QpciBoard::unsetParoliCard() -- Invalid cardNo (1) ",
                          "QpciBoard::getParoliAmbraObjStr -- Invalid card number (1)"));
}

TEST_F(BoardClasses, OpticalCardWithoutABoardHasNoPowerAndNoVoltages) {
  const ParoliCard card(4, 0);
  takeLog();
  qx_OnOff power = 7;
  EXPECT_EQ(card.getPower(power), EXTERNAL_E);
  EXPECT_EQ(power, 7);
  EXPECT_EQ(propertiesOf(card), "-- -- -- -- -- -- -- -- -- -- -- --");
  EXPECT_THAT(takeLog({"warning"}), ElementsAre("ParoliCard::getPower() -- invalid Power (-1) ",
                                                "ParoliCard::getVoltages -- can't get QPCI Board"));
}

}  // namespace
