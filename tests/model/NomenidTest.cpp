// Building identifiers, walking from one to the next, and finding their parents.
#include "model/Nomenid.h"
#include "model/PlatformInfo.h"
#include "model/Util.h"
#include "tests/support/Fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// SB3/P2/B1/D3, the last DIMM of its processor, so a single step from here carries through bank
// and processor at once.
constexpr NomenId kDimm =
    NomenId::makeDimm(NomenId::makeMemBank(NomenId::makeProc(3, 0, CPU_B_MO, 2), 1), 3);

// The slot ids that follow the first identifier, with blanks between.
std::string walk(NomenId id, int steps) {
  // The step comes before the output, so the starting identifier is not listed. The id is a copy,
  // and the caller's own stays where it was.
  std::string visited;
  for (int step = 0; step < steps; ++step) {
    id.setNextSequential();
    visited += step > 0 ? " " : "";
    id.slotIdStr(visited);
  }
  return visited;
}

// A cleared identifier must equal a default one, although it held five levels before. Asking for
// its parent gives an empty answer and a warning.
TEST(Identifier, AnInvalidOneHasNoLevels) {
  NomenId id = kDimm;
  id.initNomenid();
  EXPECT_FALSE(id.isValid());
  EXPECT_EQ(id, NomenId());
  EXPECT_EQ(id.getMoid(), NO_MO);
  EXPECT_EQ(id.getPos(0), -1);
  EXPECT_EQ(concat(id), "{ }");
  EXPECT_FALSE(id.setupParent().isValid());
  EXPECT_EQ(id.getParentMoid(), NO_MO);
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("NomenId::setupParent(): Invalid Nomenid. depth = -1",
                          "NomenId::getParentMoid(): depth = -1(less than 2)"));
}

// The board is cut from a five-level identifier, and what lay below it must count neither in
// comparisons nor in getPos, which gives -1 beyond the last level.
TEST(Identifier, OnlyTheLevelsInUseCount) {
  const NomenId board = NomenId::makeProcBoard(kDimm);
  EXPECT_EQ(board, NomenId(CPU_B_MO, 3, 0));
  EXPECT_EQ(board.getPos(2), -1);
  EXPECT_EQ(board.getPos(-1), -1);
  EXPECT_NE(board, NomenId(3));
  EXPECT_NE(board, NomenId(QIB_MO, 3, 0));
  EXPECT_NE(board, NomenId(CPU_B_MO, 4, 0));
}

// Six levels are the limit; one more gives an invalid identifier rather than a truncated one.
TEST(Identifier, HasNoRoomForASeventhLevel) {
  const NomenId sixLevels = kDimm.child(DIMM_MO, 7);
  EXPECT_EQ(sixLevels.getPos(5), 7);
  EXPECT_FALSE(sixLevels.child(DIMM_MO, 8).isValid());
}

// Expanders 0 to 17 and slots 0 and 1 are accepted. The pairs step just outside each limit.
TEST(Identifier, ABoardNeedsASlotThatThePlatformHas) {
  EXPECT_EQ(concat(NomenId::makeSysBoard(17, 1, HPCIX_B_MO)), "{ (EXB_MO,17) (HPCIX_B_MO,1) }");
  for (const auto& [exb, slot] : {std::pair{18, 0}, {-1, 0}, {3, 2}, {3, -1}}) {
    EXPECT_FALSE(NomenId::makeSysBoard(exb, slot, CPU_B_MO).isValid()) << exb << '.' << slot;
    EXPECT_FALSE(NomenId::makeUnknownBoard(exb, slot).isValid()) << exb << '.' << slot;
  }
}

// Even positions on a Qpci board are optical cards and odd ones are cassettes. Position wins over
// the function called, so makeParoliCard with 1 gives a PCI_C_MO.
TEST(Identifier, ThePositionOnAQpciBoardDecidesTheKindOfCard) {
  EXPECT_EQ(concat(NomenId::makePciCard(4, QPCI_MO, 2)),
            "{ (EXB_MO,4) (QPCI_MO,1) (PAROLI_MO,2) }");
  EXPECT_EQ(concat(NomenId::makeParoliCard(4, 1)), "{ (EXB_MO,4) (QPCI_MO,1) (PCI_C_MO,1) }");
  EXPECT_EQ(concat(NomenId::makePciCard(4, 2)), "{ (EXB_MO,4) (PCI_MO,1) (PCI_C_MO,2) }");
}

// Kinds with a single level still have a parent, which follows from the kind; an SCPART_MO passes
// its position on to its SC. Deeper identifiers simply lose their last level. The system has no
// parent, and asking for it is not worth a warning.
TEST(Identifier, EachKindHasItsParent) {
  for (const auto& [child, parent] : std::initializer_list<std::pair<NomenId, std::string>>{
           {NomenId::makeSystem(), "{ }"},
           {NomenId::makeDomain(4), "{ (SYSTEM_MO,0) }"},
           {NomenId::makeCp(), "{ (SYSTEM_MO,0) }"},
           {NomenId::makeFanTray(5), "{ (SYSTEM_MO,0) }"},
           {NomenId::makePowerSupply(5), "{ (SYSTEM_MO,0) }"},
           {NomenId::makeCsb(1), "{ (CP_MO,0) }"},
           {NomenId::makeSc(1), "{ (CP_MO,0) }"},
           {NomenId::makeScPer(1), "{ (CP_MO,0) }"},
           {NomenId::makeExb(9), "{ (CP_MO,0) }"},
           {NomenId::single(SCPART_MO, 1), "{ (SC_MO,1) }"},
           {NomenId(PCI_MO, 9, 1), "{ (EXB_MO,9) }"},
           {kDimm, "{ (EXB_MO,3) (CPU_B_MO,0) (PROC_MO,2) (MEMBANK_MO,1) }"},
       }) {
    EXPECT_EQ(concat(child.setupParent()), parent) << concat(child);
  }
  EXPECT_EQ(kDimm.getParentMoid(), MEMBANK_MO);
  EXPECT_EQ(kDimm.getParentPos(), 1);
  EXPECT_THAT(takeLog(), IsEmpty());
}

// A chassis is valid but stands alone, so each question about its parent earns a warning, and
// setNextParent leaves it unchanged.
TEST(Identifier, AChassisHasNoParentToAskAbout) {
  NomenId chassis = NomenId::makePowerChassis(1);
  EXPECT_FALSE(chassis.setupParent().isValid());
  EXPECT_EQ(chassis.getParentPos(), -1);
  chassis.setNextParent();
  EXPECT_EQ(concat(chassis), "{ (POWERCHASSIS_MO,1) }");
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("NomenId::setupParent(): Invalid depth (<2). depth = 1",
                          "NomenId::getParentPos(): depth = 1(less than 2)",
                          "NomenId::setNextParent(): depth = 1(less than 2)"));
}

// A walk that stops repeats its last identifier, so a loop cannot wait for the value to become
// invalid. SC and PCI boards run past their last real position, to SC2 and IO18, so the caller has
// to count the steps.
TEST(IdentifierWalk, SomeKindsStopAtTheirLastPositionAndOthersRunOn) {
  EXPECT_EQ(walk(NomenId::makeExb(15), 3), "EX16 EX17 EX17");
  EXPECT_EQ(walk(NomenId::makeCsb(0), 2), "CS1 CS1");
  EXPECT_EQ(walk(NomenId::makeFanTray(6), 2), "FT7 FT7");
  EXPECT_EQ(walk(NomenId::makePowerSupply(4), 2), "PS5 PS5");
  EXPECT_EQ(walk(NomenId::makeCp(), 1), "CP0");
  EXPECT_EQ(walk(NomenId::makeSc(0), 3), "SC1 SC2 SC3");
  EXPECT_EQ(walk(NomenId(PCI_MO, 16, 1), 2), "IO17 IO18");
  EXPECT_EQ(walk(NomenId::makeParoliCard(5, 0), 3), "IO5/PAR1 IO6/PAR0 IO6/PAR1");
}

// Slot 0 has four processors and slot 1 has two, so a step across also changes the kind of board.
// The walk stops at IO17/P1.
TEST(IdentifierWalk, ProcessorsGoThroughBothSlotsOfEachExpander) {
  EXPECT_EQ(walk(NomenId::makeProc(16, 1, DUALCPU_MO, 0), 8),
            "IO16/P1 SB17/P0 SB17/P1 SB17/P2 SB17/P3 IO17/P0 IO17/P1 IO17/P1");
}

// D3 carries into the next bank, and B1/D3 into the next processor. After the last processor of
// IO2 everything restarts at 0 on expander 3, and the board changes from DUALCPU_MO to CPU_B_MO.
TEST(IdentifierWalk, MemoryCarriesIntoTheNextBankProcessorAndExpander) {
  const auto dimmOf = [](const NomenId& proc, int bank, int dimm) {
    return proc.child(MEMBANK_MO, bank).child(DIMM_MO, dimm);
  };
  const NomenId lastProc = NomenId::makeProc(2, 1, DUALCPU_MO, 1);
  EXPECT_EQ(walk(dimmOf(lastProc, 0, 2), 2), "IO2/P1/B0/D3 IO2/P1/B1/D0");
  EXPECT_EQ(walk(kDimm, 1), "SB3/P3/B0/D0");

  NomenId id = dimmOf(lastProc, 1, 3);
  id.setNextSequential();
  EXPECT_EQ(concat(id), "{ (EXB_MO,3) (CPU_B_MO,0) (PROC_MO,0) (MEMBANK_MO,0) (DIMM_MO,0) }");
}

TEST(IdentifierWalk, CardsTakeTheNextExpandersBoardFromThePresenceTable) {
  // The table is shared by the whole program, so an empty one replaces whatever was there before
  // the single board is entered.
  PlatformInfo::devPres.emplace(DevPres::Empty{});
  PlatformInfo::devPres->setCompPres(NomenId(HPCIX_B_MO, 6, 1), true);
  // The step from IO5 to IO6 picks up the PCI-X board, which is why the fourth card there is C3V2;
  // on the PCI board of IO5 the same position is C5V1.
  EXPECT_EQ(walk(NomenId::makePciCard(5, 2), 5), "IO5/C5V1 IO6/C3V0 IO6/C5V0 IO6/C3V1 IO6/C3V2");

  // An empty slot, and the one past the table that every fill steps onto.
  for (const auto& [exb, next] : {std::pair{6, "{ (EXB_MO,7) (QPCI_MO,1) (PCI_C_MO,0) }"},
                                  {17, "{ (EXB_MO,18) (QPCI_MO,1) (PCI_C_MO,0) }"}}) {
    NomenId id = NomenId::makePciCard(exb, 3);
    id.setNextSequential();
    EXPECT_EQ(concat(id), next);
  }
}

}  // namespace
