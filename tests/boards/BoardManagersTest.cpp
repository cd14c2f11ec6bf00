// What the managers do with requests that no command makes.
#include "boards/CardManagers.h"
#include "boards/CpuBoard.h"
#include "boards/DualCpuBoard.h"
#include "boards/ProcManagers.h"
#include "boards/SysBoardManager.h"
#include "tests/support/FilledCache.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoardManagers : public FilledCache {
 protected:
  // A bank's own name does not parse.
  static NomenId bankOf(std::string_view proc, int bank) {
    return NomenId::makeMemBank(idOf(proc), bank);
  }
};

TEST_F(BoardManagers, RefuseAPositionThatThePlatformLacks) {
  constexpr NomenId kProc = NomenId::makeProc(18, 0, CPU_B_MO, 0);
  constexpr NomenId kBank = NomenId::makeMemBank(kProc, 0);
  // Numbers too big or too small for their level, where the sum of the levels lies in range.
  constexpr NomenId kHeldBank = NomenId::makeMemBank(NomenId::makeProc(0, 0, CPU_B_MO, 0), 1);
  constexpr NomenId kNoSlot = NomenId::makeMemBank(NomenId::makeProc(0, 2, CPU_B_MO, 0), 0);
  const struct {
    NomenId id;
    const char* category;
    const char* message;
  } cases[] = {
      {NomenId(CPU_B_MO, 0, 1), "error",
       "SysBoardManager::addCompPrivate -- Incorrect slot number for CPU_B_MO"},
      {NomenId(PCI_MO, 18, 1), "error",
       "SysBoardManager::addCompPrivate -- Exander number Value out-of-range. "
       "18 is not between 0 and 18"},
      {kProc, "warning",
       "ProcManager::addCompPrivate -- Value out-of-range. 108 is not between 0 and 108"},
      {kBank, "warning",
       "MemBankManager::addCompPrivate -- Value out-of-range. 216 is not between 0 and 216"},
      {NomenId::makeDimm(kBank, 0), "warning",
       "DimmManager::addCompPrivate -- Value out-of-range. 864 is not between 0 and 864"},
      {NomenId::makeProc(0, 1, DUALCPU_MO, 2), "warning",
       "ProcManager::addCompPrivate -- Value out-of-range. 2 is not between 0 and 2"},
      {kNoSlot, "warning",
       "MemBankManager::addCompPrivate -- Value out-of-range. 2 is not between 0 and 2"},
      {NomenId::makeDimm(kHeldBank, 8), "warning",
       "DimmManager::addCompPrivate -- Value out-of-range. 8 is not between 0 and 4"},
      {NomenId::makeDimm(kHeldBank, -1), "warning",
       "DimmManager::addCompPrivate -- Value out-of-range. -1 is not between 0 and 4"},
      {NomenId::makePciCard(-1, 3), "warning",
       "PciCardManager::addCompPrivate -- Value out-of-range. -1 is not between 0 and 72"},
      {NomenId::makePciCard(0, 5), "trace",
       "PciCardManager::addCompPrivate -- PCICARD {0.1.5} cannot be an PCI Card."},
      {NomenId::makeParoliCard(18, 0), "warning",
       "ParoliCardManager::addCompPrivate -- Value out-of-range. 36 is not between 0 and 36"},
  };
  for (const auto& [id, category, message] : cases) {
    auto& manager = dynamic_cast<ImpCompManager&>(*Managers::of(id.getMoid()));
    EXPECT_EQ(manager.addCompPrivate(id), OUT_OF_RANGE_E) << message;
    EXPECT_THAT(takeLog({category}), ElementsAre(message));
  }
}

TEST_F(BoardManagers, NameThePositionThatIsTaken) {
  EXPECT_EQ(Managers::procManager.addCompPrivate(idOf("PROC(IO2/P1)")), SUCCESS);
  EXPECT_EQ(Managers::memBankManager.addCompPrivate(bankOf("PROC(SB0/P1)", 0)), SUCCESS);
  EXPECT_EQ(Managers::dimmManager.addCompPrivate(idOf("DIMM(SB1/P0/B0/D3)")), SUCCESS);
  EXPECT_THAT(takeLog(), ElementsAre("ProcManager::addCompPrivate -- slot 17 is not NULL",
                                     "MemBankManager::addCompPrivate -- slot 2 is not NULL",
                                     "DimmManager::addCompPrivate -- slot 51 is not NULL"));
}

TEST_F(BoardManagers, RemoveAProcessorOrABankWithItsMemoryAndTellItsParent) {
  Managers::dimmManager.removeCompPrivate(idOf("DIMM(SB0/P0/B0/D1)"));
  Managers::memBankManager.removeCompPrivate(bankOf("PROC(SB0/P0)", 0));
  EXPECT_EQ(Managers::dimmManager.getNumComps(), 12);
  EXPECT_EQ(propertiesOf(held("PROC(SB0/P0)")), "ON OK 0 60.000000 1.623000 8 1");

  Managers::procManager.removeCompPrivate(idOf("PROC(SB0/P0)"));
  EXPECT_EQ(Managers::memBankManager.getNumComps(), 2);
  EXPECT_EQ(Managers::dimmManager.getNumComps(), 8);
  EXPECT_EQ(Managers::findPLView(idOf("DIMM(SB0/P0/B1/D3)")), nullptr);
  EXPECT_EQ(held<CpuBoard>("CPU(SB0)").procs()[0], nullptr);
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(BoardManagers, StaticSubComponentsAreAProcessorBoardsProcessors) {
  Managers::procManager.freeComps();
  EXPECT_EQ(Managers::cpubManager.addStaticSubComps(idOf("CPU(SB0)")), SUCCESS);
  EXPECT_EQ(Managers::procManager.getNumComps(), 3);
  EXPECT_EQ(Managers::dualCpubManager.addStaticSubComps(idOf("MCPU(IO2)")), SUCCESS);
  EXPECT_EQ(Managers::procManager.getNumComps(), 5);
  EXPECT_EQ(Managers::memBankManager.getNumComps(), 0);
  EXPECT_THAT(takeLog(),
              ElementsAre("ProcManager::addCompPrivate -- port exb.port (0.3) is not present"));

  EXPECT_EQ(Managers::cpubManager.addStaticSubComps(idOf("CPU(SB2)")), INTERNAL_E);
  EXPECT_THAT(takeLog({"warning"}), ElementsAre("SysBoardUtil::addProcsSysBoard() -- psb is NULL"));
}

TEST_F(BoardManagers, OtherBoardsHaveNoStaticSubComponents) {
  Managers::pciCardManager.freeComps();
  for (const char* name : {"QIB(C5)", "HPCI(IO0)", "QPCI(IO1)", "HPCIX(IO3)"}) {
    const NomenId id = idOf(name);
    EXPECT_EQ(Managers::hotPlugOf(id.getMoid())->addStaticSubComps(id), SUCCESS) << name;
  }
  EXPECT_EQ(Managers::pciCardManager.getNumComps(), 0);
  EXPECT_THAT(takeLog(), IsEmpty());
}

// The processors' identifiers take the board's kind from the slot table, which has none there.
TEST_F(BoardManagers, ABoardThatIsNotInTheSlotTableGetsNoProcessors) {
  Managers::procManager.freeComps();
  SysBoardUtil::sbSetupTbl[2][1] = {};
  EXPECT_EQ(held<DualCpuBoard>("MCPU(IO2)").addProcs(), SUCCESS);
  EXPECT_EQ(Managers::procManager.getNumComps(), 0);
}

}  // namespace
