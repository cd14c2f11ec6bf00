/*
 * Defines the managers and builds, during compilation, the two tables that find them by kind: one
 * for all of them, one for those whose components can be plugged in. A static assertion ties the
 * second table to the presence table. Removal runs down the tree: removeChildren() asks the
 * managers of the contained kinds to remove what belongs to a parent, and each removal comes back
 * here for the next level. At unload the managers are emptied by kind in reverse, without that
 * unlinking.
 */
#include "model/Managers.h"

#include <algorithm>

#include "boards/CardManagers.h"
#include "boards/CpuBoard.h"
#include "boards/DualCpuBoard.h"
#include "boards/HpcixBoard.h"
#include "boards/PciBoard.h"
#include "boards/ProcManagers.h"
#include "boards/QibBoard.h"
#include "boards/QpciBoard.h"
#include "boards/SysBoardManager.h"
#include "boards/UnknownCompManager.h"
#include "components/CenterplaneManagers.h"
#include "components/ChassisManagers.h"
#include "components/DomainManager.h"
#include "components/SystemManager.h"
#include "model/PlatformInfo.h"

SystemManager Managers::systemManager;
DomainManager Managers::domainManager;
CpManager Managers::cpManager;
CsbManager Managers::csbManager;
ScManager Managers::scManager;
ScPerManager Managers::scPerManager;
ExbManager Managers::exbManager;
// decltype takes over the board class, kind, slot and count from the declaration, so they are
// written only once.
decltype(Managers::cpubManager) Managers::cpubManager;
decltype(Managers::qibManager) Managers::qibManager;
decltype(Managers::pcibManager) Managers::pcibManager;
decltype(Managers::hpcixbManager) Managers::hpcixbManager;
decltype(Managers::qpcibManager) Managers::qpcibManager;
decltype(Managers::dualCpubManager) Managers::dualCpubManager;
ProcManager Managers::procManager;
MemBankManager Managers::memBankManager;
DimmManager Managers::dimmManager;
PciCardManager Managers::pciCardManager;
ParoliCardManager Managers::parCardManager;
FanTrayManager Managers::ftManager;
PowerSupplyManager Managers::psManager;
UnknownCompManager Managers::unknownCompManager;

namespace {

// A manager derived from HpCompManager selects the second constructor, since overload resolution
// prefers the nearer base. The class of the manager alone therefore decides whether hotPlug is
// set.
struct Registration {
  constexpr Registration(MoId_t managed, CompManager* fixed) : kind(managed), manager(fixed) {}
  constexpr Registration(MoId_t managed, HpCompManager* pluggable)
      : kind(managed), manager(pluggable), hotPlug(pluggable) {}

  MoId_t kind;
  CompManager* manager;
  HpCompManager* hotPlug = nullptr;
};

// As the managers are defined. Nothing goes through them in this order.
constexpr std::array<Registration, 21> kRegistrations{{
    {SYSTEM_MO, &Managers::systemManager},
    {DOMAIN_MO, &Managers::domainManager},
    {CP_MO, &Managers::cpManager},
    {CSB_MO, &Managers::csbManager},
    {SC_MO, &Managers::scManager},
    {SCPER_MO, &Managers::scPerManager},
    {EXB_MO, &Managers::exbManager},
    {CPU_B_MO, &Managers::cpubManager},
    {QIB_MO, &Managers::qibManager},
    {PCI_MO, &Managers::pcibManager},
    {HPCIX_B_MO, &Managers::hpcixbManager},
    {QPCI_MO, &Managers::qpcibManager},
    {DUALCPU_MO, &Managers::dualCpubManager},
    {PROC_MO, &Managers::procManager},
    {MEMBANK_MO, &Managers::memBankManager},
    {DIMM_MO, &Managers::dimmManager},
    {PCI_C_MO, &Managers::pciCardManager},
    {PAROLI_MO, &Managers::parCardManager},
    {FANTRAY_MO, &Managers::ftManager},
    {POWERSUPPLY_MO, &Managers::psManager},
    {UNKNOWN_MO, &Managers::unknownCompManager},
}};

template <class Manager>
constexpr PerKind<Manager*> registryOf(Manager* Registration::*column) {
  PerKind<Manager*> registry{};
  for (const Registration& row : kRegistrations) {
    // A kind without a row keeps its null pointer, and two rows for one kind would leave only the
    // later manager reachable.
    registry[row.kind] = row.*column;
  }
  return registry;
}

// The events record insertions and removals in the presence table, from which the managers of the
// kinds that can be plugged in create their components. Such a kind has an entry for each component
// that its manager can hold; one with a single level has none past them.
constexpr bool isRecorded(const NomenId& id) { return DevPres(DevPres::Empty{}).hasEntry(id); }

// Whether each component of the kind that the expander can hold has an entry.
constexpr bool recordsOn(MoId_t kind, int exb) {
  // These boards are checked in each slot of the expander, whereas a system board kind has one
  // fixed slot.
  if (kind == UNKNOWN_MO) {
    return forAll(kSlotsPerExpander,
                  [exb](int slot) { return isRecorded(NomenId::makeUnknownBoard(exb, slot)); });
  }
  if (MoId::isSysBoardMoid(kind)) {
    return isRecorded(NomenId(kind, exb, MoId::slotOf(kind)));
  }
  if (kind == PCI_C_MO) {
    return std::all_of(MoId::kSysBoards.begin(), MoId::kSysBoards.end(), [exb](MoId_t board) {
      // A board that carries no cards passes, and so does a card number for which cassetteOf()
      // gives a negative result, as there is no component to record.
      return !MoId::carriesCards(board) || forAll(kCardsPerBoard, [exb, board](int card) {
        return NomenId::cassetteOf(board, card) < 0 ||
               isRecorded(NomenId(board, exb, 1).child(PCI_C_MO, card));
      });
    });
  }
  if (kind == PAROLI_MO) {
    return forAll(kOpticalCardsPerBoard, [exb](int number) {
      return isRecorded(NomenId::makeParoliCard(exb, NomenId::kOpticalPositions[number]));
    });
  }
  // A pluggable kind with several levels and no branch above ends here and fails the assertion, so
  // a new one needs its own branch.
  return false;
}

constexpr bool recordsEachOf(MoId_t kind) {
  if (MoId::isSingleLevelMoid(kind)) {
    const int total = PlatformInfo::CompMaxTbl[kind].total;
    // With a total of 2, the numbers 0 and 1 must have entries and 2 must not.
    return forAll(total, [kind](int n) { return isRecorded(NomenId::single(kind, n)); }) &&
           !isRecorded(NomenId::single(kind, total));
  }
  return forAll(kNumExpanders, [kind](int exb) { return recordsOn(kind, exb); });
}

constexpr bool pluggedKindsRecorded() {
  return std::all_of(kRegistrations.begin(), kRegistrations.end(), [](const Registration& row) {
    return row.hotPlug == nullptr || recordsEachOf(row.kind);
  });
}
static_assert(pluggedKindsRecorded(),
              "DevPres::entryOf must have an entry for each component of a kind that can be "
              "plugged in");

}  // namespace

// constinit guarantees that both tables are filled before any constructor runs at load time. The
// addresses are valid then, but the managers behind them may not be constructed yet.
constinit PerKind<CompManager*> Managers::compManagers = registryOf(&Registration::manager);
constinit PerKind<HpCompManager*> Managers::hpCompManagers = registryOf(&Registration::hotPlug);

namespace {

// Made after the managers, so gone before them: as the module unloads, it empties them backwards by
// kind, children first, whatever the order of their definitions.
struct Unload {
  Unload() = default;
  // The destructor of a copy would empty the managers while they are still in use.
  Unload(const Unload&) = delete;
  Unload& operator=(const Unload&) = delete;
  ~Unload() {
    // The test compares before it decrements, so the body sees kNumKinds - 1 down to 0 and the
    // unsigned counter is never used after wrapping.
    for (std::size_t kind = kNumKinds; kind-- > 0;) {
      if (CompManager* manager = Managers::compManagers[kind]) {
        manager->release();
      }
    }
  }
};
const Unload kUnload;

}  // namespace

void Managers::freeAll() {
  // Removing a parent already takes its children along. The later turns catch components that were
  // not reached through a parent, such as the placeholders for unrecognised boards.
  forEachByKind([](MoId_t /*kind*/, CompManager& manager) { manager.freeComps(); });
}

void Managers::removeChildren(const NomenId& parent) {
  for (const PlatformInfo::Containment& contained :
       PlatformInfo::containInfoTbl[parent.getMoid()]) {
    // An entry with NO_MO names no kind, and the entries after it are still read.
    if (contained.type == NO_MO) {
      continue;
    }
    // All managers are tried for each entry, because a slot entry can match several kinds of
    // board. The recursion through removeChildrenOf() ends at components that have no children
    // held.
    forEachByKind([&](MoId_t kind, CompManager& manager) {
      if (kind == contained.type || MoId::isMoidSynonym(contained.type, kind)) {
        manager.removeChildrenOf(parent, kind, contained.max);
      }
    });
  }
}
