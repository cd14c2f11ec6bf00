// What the managers do with a component whose view node its parent's node will not take.
#include "boards/ProcManagers.h"
#include "boards/SysBoardManager.h"
#include "tests/robustness/Consistency.h"
#include "tests/support/FilledCache.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Another component's node in the child position that a new node would take, until it goes. The
// parent's node must outlive it.
class Squatter {
 public:
  Squatter(const NomenId& parent, const NomenId& other, int childPos)
      : parent_(*Managers::findPLView(parent)), node_(other) {
    EXPECT_EQ(parent_.insertChild(&node_, childPos), SUCCESS);
  }
  ~Squatter() { parent_.removeChild(&node_); }
  Squatter(const Squatter&) = delete;
  Squatter& operator=(const Squatter&) = delete;

 private:
  PLView& parent_;
  PLView node_;
};

class ViewNodeFailures : public FilledCache {
 protected:
  // CPU(SB0) added again while a Qib board's node holds its place under the expander.
  static void addUnfiledBoard() {
    Managers::cpubManager.removeComp(kBoard);
    const Squatter squatter(NomenId::makeExb(0), NomenId(QIB_MO, 0, 0), 0);
    ASSERT_EQ(Managers::cpubManager.addComp(kBoard), INTERNAL_E);
    takeLog();
  }

  void attachSb0() {
    eval("qEventCC 7 1 0 {0 SB0 1} 0; processEventsCC; flushQueueCC");
    ASSERT_EQ(Managers::procManager.getNumComps(), 7);
    ASSERT_EQ(Managers::dimmManager.getNumComps(), 16);
  }

  // Only what the other boards carry is left.
  static void expectNothingOnSb0() {
    EXPECT_EQ(Managers::procManager.getNumComps(), 4);
    EXPECT_EQ(Managers::memBankManager.getNumComps(), 1);
    EXPECT_EQ(Managers::dimmManager.getNumComps(), 4);
  }

  static constexpr NomenId kBoard{CPU_B_MO, 0, 0};
};

// It stays held but unlinked, and its removal does not find its node under the parent's. A refill
// mends all.
TEST_F(ViewNodeFailures, AComponentWhoseNodeIsRefusedIsHeldButNotLinked) {
  constexpr NomenId kProc = NomenId::makeProc(0, 0, CPU_B_MO, 0);
  constexpr NomenId kCard = NomenId::makePciCard(0, PCI_MO, 1);
  const struct {
    NomenId id;
    NomenId squatter;
    int childPos;
    const char* taken;
    const char* refused;
    const char* unlinked;
  } cases[] = {
      {kBoard, NomenId(QIB_MO, 0, 0), 0,
       "PLView::insertChild() -- children[] of type CPU_B_MO at slot 0 is not NULL",
       "SysBoardManager::addCompPrivate -- failed to add PV/LV for EXB 0",
       "{ (EXB_MO,0) (CPU_B_MO,0) } is not in the slot table\n"
       "{ (EXB_MO,0) } does not link the children that are held\n"
       "{ (EXB_MO,0) } does not chain its children's view nodes\n"},
      {kProc, NomenId::makeProc(0, 0, CPU_B_MO, 3), 0,
       "PLView::insertChild() -- children[] of type PROC_MO at slot 0 is not NULL",
       "ProcManager::addCompPrivate -- failed to add PV/LV for PROC 0.0.0",
       "{ (EXB_MO,0) (CPU_B_MO,0) } does not link the children that are held\n"
       "{ (EXB_MO,0) (CPU_B_MO,0) } does not chain its children's view nodes\n"},
      {kCard, NomenId::makePciCard(17, PCI_MO, 1), 1,
       "PLView::insertChild() -- children[] of type PCI_C_MO at slot 1 is not NULL",
       "PciCardManager::addCompPrivate -- failed to add PV/LV for PCICARD 1",
       "{ (EXB_MO,0) (PCI_MO,1) } does not link the children that are held\n"
       "{ (EXB_MO,0) (PCI_MO,1) } does not chain its children's view nodes\n"},
  };
  for (const auto& [id, squatter, childPos, taken, refused, unlinked] : cases) {
    SCOPED_TRACE(refused);
    auto& manager = dynamic_cast<ImpCompManager&>(*Managers::of(id.getMoid()));
    manager.removeCompPrivate(id);
    {
      const Squatter blocking(id.setupParent(), squatter, childPos);
      EXPECT_EQ(manager.addCompPrivate(id), INTERNAL_E);
    }
    EXPECT_THAT(
        takeLog({"warning", "error"}),
        ElementsAre(taken, "ImpCompManager::addPLView() -- insertChild() returns error", refused));
    EXPECT_NE(Managers::find(id), nullptr);
    EXPECT_EQ(inconsistencies(), unlinked);

    manager.removeCompPrivate(id);
    EXPECT_EQ(Managers::find(id), nullptr);
    EXPECT_THAT(takeLog({"warning", "error"}),
                ElementsAre("PLView::removeChild() can't find child  in children[] array",
                            "ImpCompManager::removePLView() -- removeChild() returns error"));
    eval("fillCacheCC");
    EXPECT_EQ(inconsistencies(), "");
    takeLog();
  }
}

// The expanders after it are not visited.
TEST_F(ViewNodeFailures, ABoardWhoseNodeIsRefusedEndsItsManagersFill) {
  Managers::cpubManager.freeComps();
  {
    const Squatter blocking(NomenId::makeExb(1), NomenId(QIB_MO, 1, 0), 0);
    EXPECT_EQ(Managers::cpubManager.setupComps(), INTERNAL_E);
  }
  EXPECT_NE(Managers::find(idOf("CPU(SB1)")), nullptr);
  EXPECT_EQ(Managers::find(idOf("CPU(SB3)")), nullptr);
  EXPECT_THAT(takeLog({"error"}),
              ElementsAre("ImpCompManager::addPLView() -- insertChild() returns error",
                          "SysBoardManager::addCompPrivate -- failed to add PV/LV for EXB 1"));
}

// What is created on it later cannot find the board in the slot table, and so cannot name itself.
TEST_F(ViewNodeFailures, ABoardWhoseNodeFailedTakesEverythingOnItWithIt) {
  addUnfiledBoard();
  attachSb0();
  Managers::cpubManager.removeComp(kBoard);
  expectNothingOnSb0();
  // The board's own node, which the expander never took, stays behind.
  EXPECT_THAT(takeLog({"warning", "error"}),
              ElementsAre("PLView::removeChild() can't find child  in children[] array",
                          "ImpCompManager::removePLView() -- removeChild() returns error"));

  eval("fillCacheCC");
  EXPECT_THAT(takeLog({"warning", "error"}),
              ElementsAre("DevicePresenseInterfaces::getS1Type  -- not supported board type (8)"));
  EXPECT_EQ(inconsistencies(), "");
}

TEST_F(ViewNodeFailures, AProcessorOnSuchABoardTakesItsMemoryWithIt) {
  addUnfiledBoard();
  attachSb0();
  eval("qEventCC 7 1 0 {0 SB0 0} 0; processEventsCC; flushQueueCC");
  expectNothingOnSb0();
  EXPECT_THAT(takeLog({"warning", "error"}), IsEmpty());
}

}  // namespace
