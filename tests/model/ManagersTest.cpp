// The registry, and what all managers have in common.
#include "model/Managers.h"
#include "tests/support/Fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Expects the managers to hold nothing yet, so no fill may have left components behind.
TEST(ManagerRegistry, HasAnEmptyManagerOfTheRightSizeForEachKindThatWeModel) {
  std::string fixed;
  std::string hotPlug;
  // Starts below the first kind and ends at NO_MO itself, so lookups with values that are no real
  // kind are covered as well.
  for (int number = -1; number <= NO_MO; ++number) {
    const auto kind = static_cast<MoId_t>(number);
    const CompManager* manager = Managers::of(kind);
    const CompManager* pluggable = Managers::hotPlugOf(kind);
    // A hot-plug manager is the same object as the general one, never a second manager for that
    // kind.
    ASSERT_THAT(pluggable, testing::AnyOf(nullptr, manager));
    if (manager != nullptr) {
      appendFields(pluggable != nullptr ? hotPlug : fixed, MoId::moidAscii[kind],
                   manager->getMaxNumComps());
      EXPECT_EQ(manager->getNumComps(), 0);
    }
  }
  // The sizes follow from 18 expanders: six processors each, four in slot 0 and two in slot 1,
  // make 108; two banks each make 216, and four DIMMs each make 864.
  EXPECT_EQ(fixed, "SYSTEM_MO 1 DOMAIN_MO 18 CP_MO 1 PROC_MO 108 MEMBANK_MO 216 DIMM_MO 864 ");
  EXPECT_EQ(hotPlug,
            "CSB_MO 2 SC_MO 2 SCPER_MO 2 EXB_MO 18 CPU_B_MO 18 QIB_MO 18 DUALCPU_MO 18 PCI_MO 18 "
            "QPCI_MO 18 HPCIX_B_MO 18 PCI_C_MO 72 POWERSUPPLY_MO 6 FANTRAY_MO 8 PAROLI_MO 36 "
            "UNKNOWN_MO 36 ");
}

class Dummy : public Component {
 public:
  explicit Dummy(const NomenId& id) : id_(id) {}
  void getProperties(std::string& text) const override { text += "props"; }
  NomenId getNomenId() const override { return id_; }
  int setState() override { return SUCCESS; }

 private:
  NomenId id_;
};

// Takes whatever it is given, and hangs it in the real tree by its position.
class DummyManager : public ImpCompManager {
 public:
  DummyManager() : ImpCompManager("DummyManager", 18) {}
  ~DummyManager() override { freeComps(); }

  int setupComps() override { return makeComps(NomenId::makeExb(0)); }
  int addCompPrivate(const NomenId& id) override {
    // The component is stored before its node is hung in the tree, so it stays in the manager even
    // if the parent then refuses the node.
    store(id, std::make_unique<Dummy>(id));
    return addPLView(id, id.getPos(), id.getPos());
  }
  using ImpCompManager::removeCompPlview;
  using ImpCompManager::removePLView;
};

class ManagerFramework : public ModuleTest {
 protected:
  // Messages of the fill are discarded, so a test sees only those of its own steps.
  void fill(const std::string& setUp) {
    eval(setUp + "; fillCacheCC");
    takeLog();
  }
  // The node must exist: a missing one would be dereferenced as null.
  int viewIndexOf(int exb) const { return manager.getPLView(NomenId(exb))->getPlvIndex(); }

  DummyManager manager;
};

// Expander 5 starts at index 1, moves to 2 when expander 2 arrives before it, and returns to 1
// when that one is removed. Expander 9 likewise goes from 3 to 2.
TEST_F(ManagerFramework, NumbersItsNodesByPositionWithoutGaps) {
  fill("sim reset bare");
  for (const int exb : {5, 2, 9}) {
    ASSERT_EQ(manager.addCompPrivate(NomenId(exb)), SUCCESS);
    EXPECT_EQ(viewIndexOf(5), exb == 5 ? 1 : 2);
  }
  EXPECT_EQ(viewIndexOf(2), 1);
  EXPECT_EQ(viewIndexOf(9), 3);

  manager.removeCompPrivate(NomenId(2));
  std::string text;
  manager.getProperties(text);
  EXPECT_EQ(text,
            "{EXB(EX5):null:expanderBoard:0:2:-:EXB5:null:null:null:null} EXB(EX5) 5 1 props "
            "{EXB(EX9):null:null:0:0:-:EXB9:null:null:null:null} EXB(EX9) 9 2 props ");
  EXPECT_EQ(manager.getNumComps(), 2);
  EXPECT_EQ(manager.getPLView(NomenId(2)), nullptr);
  EXPECT_THAT(takeLog(), IsEmpty());
}

// CS1 stands to the left of the first expander, and an expander to the left of each of the other
// 17. Both kinds are queued once, behind the FANTRAY_MO that was already waiting.
TEST_F(ManagerFramework, QueuesEachKindThatStandsToTheLeftOfItsNodesOnce) {
  fill("sim reset bare; sim insert CS1");
  ASSERT_EQ(manager.setupComps(), SUCCESS);
  ChangeQueue changes{FANTRAY_MO};
  manager.computeLBrotherMoid(changes);
  EXPECT_THAT(changes, ElementsAre(FANTRAY_MO, CSB_MO, EXB_MO));
}

// An empty platform has no CP, the parent of every expander. Both calls fail, yet the manager
// still holds the node afterwards.
TEST_F(ManagerFramework, ReportsANodeWhoseParentIsMissing) {
  fill("sim reset empty");
  EXPECT_EQ(manager.addCompPrivate(NomenId(3)), INTERNAL_E);
  EXPECT_EQ(manager.removePLView(NomenId(3)), INTERNAL_E);
  EXPECT_THAT(
      takeLog({"error"}),
      ElementsAre(
          "ImpCompManager::addPLView() -- parentPlv is NULL. Parent nomid is { (CP_MO,0) }",
          "ImpCompManager::removePLView() -- parentPlv is NULL. Parent nomid is { (CP_MO,0) }"));
  EXPECT_NE(manager.getPLView(NomenId(3)), nullptr);
}

TEST_F(ManagerFramework, ReportsANodeThatItsParentRefusesAndGoesOnWithTheOthers) {
  // The fill hangs the real EX3 in the tree first, so the dummy for the same place is refused. The
  // other 17 must still be added, and all 18 components are counted.
  fill("sim reset bare; sim insert EX3");
  EXPECT_EQ(manager.setupComps(), SUCCESS);
  EXPECT_EQ(manager.getNumComps(), 18);
  EXPECT_EQ(manager.removePLView(NomenId(3)), INTERNAL_E);
  EXPECT_THAT(takeLog({"error"}),
              ElementsAre("ImpCompManager::addPLView() -- insertChild() returns error",
                          "ImpCompManager::removePLView() -- removeChild() returns error"));
}

// Position 99 lies outside the 18 places and must be ignored as quietly as an empty one. A missing
// node counts as success for removePLView and leaves only a trace.
TEST_F(ManagerFramework, HasNothingToDoForWhatItDoesNotHold) {
  manager.removeCompPlview(NomenId(3), 3);
  manager.removeCompPrivate(NomenId(99));
  EXPECT_THAT(takeLog(), IsEmpty());
  EXPECT_EQ(manager.removePLView(NomenId(3)), SUCCESS);
  EXPECT_THAT(
      takeLog({"trace"}),
      ElementsAre(
          "ImpCompManager::removePLView -- Unable to find Plview for nomen id { (EXB_MO,3) }"));
}

// A position alone does not identify a component: processor 0 of a dual-CPU board shares its place
// with a processor 4 in slot 0. Lookups and removals must compare the whole identifier as well.
TEST_F(ManagerFramework, ActsOnlyOnTheComponentWithTheWholeIdentifier) {
  fill("sim reset sample");
  // Each pair shares a position in its manager.
  for (const auto& [held, other] : {
           std::pair{NomenId::makeProc(2, 1, DUALCPU_MO, 0), NomenId::makeProc(2, 0, CPU_B_MO, 4)},
           {NomenId::makeProc(0, 0, CPU_B_MO, 1), NomenId::makeProc(0, 0, QIB_MO, 1)},
           {NomenId::makePciCard(3, HPCIX_B_MO, 0), NomenId::makePciCard(3, PCI_MO, 0)},
           {NomenId::makeParoliCard(1, 0), NomenId(QPCI_MO, 1, 1).child(PAROLI_MO, 1)},
           {NomenId(CPU_B_MO, 3, 0), NomenId(CPU_B_MO, 3, 1)},
       }) {
    auto& owner = dynamic_cast<ImpCompManager&>(*Managers::of(held.getMoid()));
    // Without a shared index the lookups below would find nothing for the wrong reason.
    ASSERT_EQ(owner.indexCal(other), owner.indexCal(held)) << concat(other);
    EXPECT_EQ(owner.getComp(other), nullptr) << concat(other);
    EXPECT_EQ(owner.getPLView(other), nullptr) << concat(other);
    // This has to come before the removal of the held component, which must survive it.
    owner.removeCompPrivate(other);
    EXPECT_NE(owner.getComp(held), nullptr) << concat(other);

    owner.removeCompPrivate(held);
    EXPECT_EQ(owner.getComp(held), nullptr) << concat(held);
    EXPECT_EQ(owner.getPLView(held), nullptr) << concat(held);
  }
  EXPECT_THAT(takeLog(), IsEmpty());
}

}  // namespace
