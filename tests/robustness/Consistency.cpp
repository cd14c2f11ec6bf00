/*
 * Compares several accounts of what the platform holds and returns the contradictions as text. A
 * fixed table of possible places is unfolded into a tree, and a walk over it looks up each place's
 * component and view node, checks parent links, brother chains, presence and slot tables, and
 * counts what it finds by kind. Boards that were not recognised are added from the slots
 * afterwards. The counts are compared with the managers only at the end, because they are complete
 * only then.
 */
#include "tests/robustness/Consistency.h"

#include <vector>

#include "boards/Memory.h"
#include "boards/ProcSysBoard.h"
#include "boards/QpciBoard.h"
#include "boards/SysBoardUtil.h"
#include "components/CenterplaneManagers.h"
#include "components/ChassisManagers.h"
#include "components/Domain.h"
#include "model/Managers.h"
#include "model/PlatformInfo.h"

namespace {

using Components = std::vector<const Component*>;

// The children have the numbers first, first + step and so on, count of them. The QPCI row with 2,
// 1, 2 gives cards 1 and 3, and its Paroli row with 2, 0, 2 gives 0 and 2, so the two kinds share
// the board's four places.
struct Children {
  MoId_t parent;
  MoId_t kind;
  int count;
  int first = 0;
  int step = 1;
};

// Every place where the model can hold something, in the order of the tree. It is written out
// here, so that the check does not lean on the module's own tables and walks.
constexpr Children kShape[] = {
    {SYSTEM_MO, CP_MO, 1},
    {SYSTEM_MO, FANTRAY_MO, 8},
    {SYSTEM_MO, POWERSUPPLY_MO, 6},
    {SYSTEM_MO, DOMAIN_MO, 18},
    {CP_MO, CSB_MO, 2},
    {CP_MO, EXB_MO, 18},
    {CP_MO, SC_MO, 2},
    {CP_MO, SCPER_MO, 2},
    {EXB_MO, CPU_B_MO, 1},
    {EXB_MO, QIB_MO, 1},
    {EXB_MO, DUALCPU_MO, 1, 1},
    {EXB_MO, PCI_MO, 1, 1},
    {EXB_MO, HPCIX_B_MO, 1, 1},
    {EXB_MO, QPCI_MO, 1, 1},
    {CPU_B_MO, PROC_MO, 4},
    {DUALCPU_MO, PROC_MO, 2},
    {PROC_MO, MEMBANK_MO, 2},
    {MEMBANK_MO, DIMM_MO, 4},
    {PCI_MO, PCI_C_MO, 4},
    {HPCIX_B_MO, PCI_C_MO, 4},
    {QPCI_MO, PCI_C_MO, 2, 1, 2},
    {QPCI_MO, PAROLI_MO, 2, 0, 2},
};

// A possible place with all the places below it. The constructor builds the whole subtree by
// recursion, which ends because no kind in the table leads back to itself.
struct Place {
  explicit Place(const NomenId& own) : id(own) {
    // The system and the centerplane are not part of their children's identifiers, so the path of
    // those starts out empty.
    const bool startsPath = id.getMoid() == SYSTEM_MO || id.getMoid() == CP_MO;
    const NomenId path = startsPath ? NomenId() : id;
    for (const auto& [parent, kind, count, first, step] : kShape) {
      for (int n = 0; parent == id.getMoid() && n < count; ++n) {
        children.emplace_back(path.child(kind, first + n * step));
      }
    }
  }

  NomenId id;
  std::vector<Place> children;
};

// A link may dangle, so none is followed.
Components collect(const auto&... links) {
  // Only addresses are kept. They come in the order of the arguments, which must follow the order
  // of the table, since the walk compares the lists element by element.
  Components linked;
  (links.forEach([&linked](const Component& child) { linked.push_back(&child); }), ...);
  return linked;
}

// The first cast that fits decides, so a class must be tried before any class that it derives
// from. A null parent or a kind without children falls through to the empty list.
Components linksOf(const Component* parent) {
  if (const auto* system = dynamic_cast<const System*>(parent)) {
    // The system has a single pointer here. Wrapped in links with one place, it can be collected
    // like the others.
    Links<Cp, 1> centerplane;
    centerplane.set(0, system->cp());
    return collect(centerplane, system->fanTrays(), system->powerSupplies(), system->domains());
  }
  if (const auto* cp = dynamic_cast<const Cp*>(parent)) {
    return collect(cp->supportBoards(), cp->expanders(), cp->controllers(), cp->peripheralBoards());
  }
  if (const auto* expander = dynamic_cast<const Exb*>(parent)) {
    return collect(expander->sysBoards());
  }
  if (const auto* board = dynamic_cast<const ProcSysBoard*>(parent)) {
    return collect(board->procs());
  }
  if (const auto* board = dynamic_cast<const QpciBoard*>(parent)) {
    return collect(board->pciCards(), board->paroliCards());
  }
  if (const auto* board = dynamic_cast<const IoBoard*>(parent)) {
    return collect(board->pciCards());
  }
  if (const auto* proc = dynamic_cast<const Proc*>(parent)) {
    return collect(proc->memBanks());
  }
  if (const auto* bank = dynamic_cast<const MemBank*>(parent)) {
    return collect(bank->dimms());
  }
  return {};
}

// Whether the parent's first child and the brothers on both sides chain exactly these nodes.
bool chains(const PLView& parent, const std::vector<const PLView*>& nodes) {
  // The next link is compared with the expected node but never followed itself, so a dangling link
  // only yields false. The loop is bounded by the expected nodes, so a chain that runs in a circle
  // can't hang it.
  const PLView* previous = nullptr;
  const PLView* next = parent.getFirstChild();
  for (const PLView* node : nodes) {
    if (next != node || node->getLBrother() != previous) {
      return false;
    }
    previous = node;
    next = node->getBrother();
  }
  return next == nullptr;
}

// True too for the kinds that the presence table does not record.
bool isMarkedPresent(const NomenId& id) {
  const DevPres& table = PlatformInfo::presence();
  const int exb = id.getPos(0);
  const int pos = id.getPos();
  switch (id.getMoid()) {
    case CP_MO:
      return table.isCPPresent();
    case CSB_MO:
      return table.isCSBPresent(pos);
    case SC_MO:
      return table.isSCPresent(pos);
    case SCPER_MO:
      return table.isSCPERPresent(pos);
    case EXB_MO:
      return table.isEXBPresent(pos);
    case FANTRAY_MO:
      return table.isFTPresent(pos);
    case POWERSUPPLY_MO:
      return table.isPSPresent(pos);
    case PCI_C_MO:
      // The cards of a QPCI board have the odd numbers 1 and 3, but the table counts cassettes, so
      // halving gives 0 and 1. Paroli cards 0 and 2 are halved in the same way.
      return table.isHpciCassettePresent(exb, id.getMoid(1) == QPCI_MO ? pos / 2 : pos);
    case PAROLI_MO:
      return table.isParoliCardPresent(exb, pos / 2);
    default:
      // A board must be listed with its own kind, not merely with something in its slot. Other
      // kinds pass, as there is nothing to compare them with.
      return !id.isBoardInSlot() ||
             (table.isSlotPresent(exb, pos) && table.getSlotType(exb, pos) == id.getMoid());
  }
}

// Good for one run, since the counts and findings build up in its fields.
class Inspection {
 public:
  std::string run() {
    // Depends on the fixed table alone, so it is built once and shared by later runs.
    static const Place platform(NomenId::makeSystem());
    visit(platform);
    checkSlots();
    checkCounts();
    return findings_;
  }

 private:
  struct Found {
    const Component* comp;
    const PLView* node;
  };

  // Adds a line and goes on, so that one run reports every contradiction and not just the first.
  void expect(bool sound, const auto& subject, std::string_view otherwise) {
    if (!sound) {
      append(findings_, subject, ' ', otherwise, '\n');
    }
  }

  // Visits the children first and returns what is held at this place, null where there is nothing,
  // so that the parent can compare its links and chain with it.
  Found visit(const Place& place) {
    const NomenId& id = place.id;
    const Found own{Managers::of(id.getMoid())->getComp(id), Managers::findPLView(id)};
    // A domain has no view node. For other kinds, a node must exist exactly when the component
    // does, so both a missing and a stray one are reported.
    const bool needsNode = own.comp != nullptr && id.getMoid() != DOMAIN_MO;
    expect((own.node != nullptr) == needsNode, id,
           needsNode ? "has no view node" : "has a stray view node");

    Components comps;
    std::vector<const PLView*> nodes;
    for (const Place& child : place.children) {
      const auto [comp, node] = visit(child);
      if (comp != nullptr) {
        comps.push_back(comp);
      }
      if (node != nullptr) {
        nodes.push_back(node);
      }
    }
    // The remaining checks need a component to look into. The children have been visited already,
    // so their own findings are not lost.
    if (own.comp == nullptr) {
      expect(comps.empty(), id, "is gone, but its children are held");
      return own;
    }

    // Counts the held components of a kind in tree order, starting at 1. If expanders 3 and 5 are
    // the only ones held, their view indexes must be 1 and 2.
    const int number = ++found_[id.getMoid()];
    expect(own.comp->getNomenId() == id, id, "takes itself for another component");
    // Compares addresses and order, so a link to a component that is no longer held counts as a
    // mismatch without being followed.
    expect(linksOf(own.comp) == comps, id, "does not link the children that are held");
    expect(isMarkedPresent(id), id, "is held, but the presence table does not list it");
    if (id.isBoardInSlot()) {
      expect(SysBoardUtil::idAt(id.getPos(0), id.getPos()) == id, id, "is not in the slot table");
    }
    if (own.node != nullptr) {
      expect(chains(*own.node, nodes), id, "does not chain its children's view nodes");
      expect(own.node->getPlvIndex() == number, id, "has the wrong view index");
    }
    return own;
  }

  // The placeholder of an unrecognised board has no parent, so it is counted here.
  void checkSlots() {
    for (const auto [exb, slot] : kEverySlot) {
      const NomenId listed = SysBoardUtil::idAt(exb, slot);
      // The opposite direction to the walk, which goes from components to the slot table: a
      // detected slot must lead to a component that is held.
      expect(!SysBoardUtil::isDetected(exb, slot) || Managers::find(listed) != nullptr, listed,
             "is in the slot table, but not held");
      // The table of places has no row for this kind, so without this the final count would fall
      // short.
      found_[UNKNOWN_MO] += Managers::find(NomenId(UNKNOWN_MO, exb, slot)) != nullptr ? 1 : 0;
    }
  }

  void checkCounts() {
    for (std::size_t kind = 0; kind < kNumKinds; ++kind) {
      const CompManager* manager = Managers::compManagers[kind];
      // The walk sees only places in the table, so a component held elsewhere, such as a fan tray
      // numbered 8, shows up as a surplus in its manager's count. Kinds without a manager are
      // passed over.
      expect(manager == nullptr || manager->getNumComps() == found_[kind], MoId::moidAscii[kind],
             "is held in a place that the platform lacks");
    }
  }

  PerKind<int> found_{};
  std::string findings_;
};

}  // namespace

// An empty text means that no contradiction was found. Each call makes a new inspection, so the
// counts start from zero.
std::string inconsistencies() { return Inspection().run(); }
