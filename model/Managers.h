#pragma once

#include <type_traits>

#include "model/HpCompManager.h"

class CpManager;
class CpuBoard;
class CsbManager;
class DimmManager;
class DomainManager;
class DualCpuBoard;
class ExbManager;
class FanTrayManager;
class HpcixBoard;
class MemBankManager;
class ParoliCardManager;
class PciBoard;
class PciCardManager;
class PowerSupplyManager;
class ProcManager;
class QibBoard;
class QpciBoard;
class ScManager;
class ScPerManager;
class SystemManager;
class UnknownCompManager;
template <class B, MoId_t M, int S, int N>
class SysBoardManager;

// The one manager of each kind that the model supports. They last as long as the module.
class Managers {
 public:
  static SystemManager systemManager;
  static DomainManager domainManager;
  static CpManager cpManager;
  static CsbManager csbManager;
  static ScManager scManager;
  static ScPerManager scPerManager;
  static ExbManager exbManager;
  static SysBoardManager<CpuBoard, CPU_B_MO, 0, kNumExpanders> cpubManager;
  static SysBoardManager<QibBoard, QIB_MO, 0, kNumExpanders> qibManager;
  static SysBoardManager<PciBoard, PCI_MO, 1, kNumExpanders> pcibManager;
  static SysBoardManager<HpcixBoard, HPCIX_B_MO, 1, kNumExpanders> hpcixbManager;
  static SysBoardManager<QpciBoard, QPCI_MO, 1, kNumExpanders> qpcibManager;
  static SysBoardManager<DualCpuBoard, DUALCPU_MO, 1, kNumExpanders> dualCpubManager;
  static ProcManager procManager;
  static MemBankManager memBankManager;
  static DimmManager dimmManager;
  static PciCardManager pciCardManager;
  static ParoliCardManager parCardManager;
  static FanTrayManager ftManager;
  static PowerSupplyManager psManager;
  static UnknownCompManager unknownCompManager;

  // Null for a kind without such a manager.
  static PerKind<CompManager*> compManagers;
  static PerKind<HpCompManager*> hpCompManagers;

  static CompManager* of(MoId_t kind) { return entryOr(compManagers, kind, nullptr); }
  static HpCompManager* hotPlugOf(MoId_t kind) { return entryOr(hpCompManagers, kind, nullptr); }

  // The component with this identifier, or null when there is none of that class.
  template <class Comp = Component>
  static Comp* find(const NomenId& id) {
    const CompManager* manager = of(id.getMoid());
    Component* comp = manager != nullptr ? manager->getComp(id) : nullptr;
    if constexpr (std::is_same_v<Comp, Board>) {
      return comp != nullptr ? comp->asBoard() : nullptr;
    } else {
      return dynamic_cast<Comp*>(comp);
    }
  }

  static PLView* findPLView(const NomenId& id) {
    const CompManager* manager = of(id.getMoid());
    return manager != nullptr ? manager->getPLView(id) : nullptr;
  }

  // Calls visit(kind, manager) for each manager, by kind: so parents before their children. The
  // fill and the reset go through the managers in this order, and the unload backwards.
  template <class Visit>
  static void forEachByKind(const Visit& visit) {
    for (std::size_t kind = 0; kind < kNumKinds; ++kind) {
      if (CompManager* manager = compManagers[kind]) {
        visit(static_cast<MoId_t>(kind), *manager);
      }
    }
  }

  // Removes every component, parents first, each with all below it.
  static void freeAll();
  // Has the managers of the kinds that a component of the parent's kind contains remove its
  // children, kind by kind in the order of the tree. A slot stands for the kinds of system board
  // that sit in it. A placeholder for a board of unrecognised type is no expander's child.
  static void removeChildren(const NomenId& parent);
};
