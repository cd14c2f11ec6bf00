#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/Records.h"
#include "platform/ZphUtil.h"

// The kinds of component. The fill and the reset go through the managers in this order, and the
// unload backwards, so parents come before their children, and the domains before the processors,
// whose manager reads the domains' POST records. kNames in Moid.cpp has a row for each kind in this
// order, naming it; the other tables by kind are built from rows that name their kinds. The build
// checks the order against what each kind contains, and kNames against this list.
enum MoId_t : int {
  SYSTEM_MO,
  DOMAIN_MO,
  CP_MO,
  CSB_MO,
  SC_MO,
  SCPART_MO,
  SCPER_MO,
  EXB_MO,
  CPU_B_MO,
  QIB_MO,
  DUALCPU_MO,
  CPCI3U_MO,
  CPCI6U_MO,
  PCI_MO,
  QPCI_MO,
  HPCIX_B_MO,
  CPCI3U_C_MO,
  CPCI6U_C_MO,
  PCI_C_MO,
  PROC_MO,
  MEMBANK_MO,
  DIMM_MO,
  QIC_MO,
  POWERCHASSIS_MO,
  POWERSUPPLY_MO,
  FANCHASSIS_MO,
  FANTRAY_MO,
  IORACK_MO,
  SLOT0_MO,
  SLOT1_MO,
  PAROLI_MO,
  UNKNOWN_MO,
  NO_MO,  // no kind; it lies outside every table
};

inline constexpr std::size_t kNumKinds = NO_MO;

// The processors' manager reads the ports from the records that the domains read as they are
// created, so the fill must have made the domains first. That parents come first is checked in
// PlatformInfo.h, against what each kind contains.
static_assert(DOMAIN_MO < PROC_MO, "the domains are filled before the processors in MoId_t");

template <class T>
using PerKind = std::array<T, kNumKinds>;

// A table by kind, from the rows that differ from the usual.
template <class T>
constexpr PerKind<T> perKind(T usual, std::initializer_list<std::pair<MoId_t, T>> rows) {
  PerKind<T> table{};
  table.fill(usual);
  for (const auto& [kind, value] : rows) {
    table[kind] = value;
  }
  return table;
}

class MoId {
 public:
  static const PerKind<std::string_view> moidAscii;        // "CPU_B_MO"
  static const PerKind<std::string_view> moidName;         // "CPU"
  static const PerKind<std::string_view> slotIdPrefixStr;  // "SB"
  // The name by which the host's model knows the kind: "CpuBoard".
  static const PerKind<std::string_view> modelNodeName;

  // By the platform library's type code.
  static const std::array<MoId_t, 41> zphSysBoardTypeToMoid;
  static const std::array<MoId_t, 41> zphCompTypeToMoid;

  // The first kind with this display name, or NO_MO.
  static MoId_t named(std::string_view name);

  // The kinds of board that sit in an expander's slot.
  static constexpr std::array kSysBoards{CPU_B_MO,  QIB_MO, DUALCPU_MO, CPCI3U_MO,
                                         CPCI6U_MO, PCI_MO, QPCI_MO,    HPCIX_B_MO};
  static constexpr bool isSysBoardMoid(MoId_t kind) {
    return std::find(kSysBoards.begin(), kSysBoards.end(), kind) != kSysBoards.end();
  }

  // The system, the domains and the controllers' parts have one level too, but texts of their own.
  static constexpr bool isSingleLevelMoid(MoId_t kind) {
    switch (kind) {
      case CP_MO:
      case CSB_MO:
      case SC_MO:
      case SCPER_MO:
      case EXB_MO:
      case POWERCHASSIS_MO:
      case POWERSUPPLY_MO:
      case FANCHASSIS_MO:
      case FANTRAY_MO:
        return true;
      default:
        return false;
    }
  }

  // The expander slot in which a kind of system board sits.
  static constexpr int slotOf(MoId_t board) { return board == CPU_B_MO || board == QIB_MO ? 0 : 1; }
  static constexpr MoId_t slotKind(int slot) { return slot == 0 ? SLOT0_MO : SLOT1_MO; }

  // Whether one is a slot and the other a kind of board that sits in it.
  static constexpr bool isMoidSynonym(MoId_t a, MoId_t b) { return sitsIn(a, b) || sitsIn(b, a); }

  static constexpr bool carriesProcs(MoId_t board) {
    return board == CPU_B_MO || board == DUALCPU_MO || board == QIB_MO;
  }

  // As many as the ports of its slot; as far as we model them, none on a Qib board.
  static constexpr int numProcsOn(MoId_t board) {
    return board == CPU_B_MO || board == DUALCPU_MO ? portsOfSlot(slotOf(board)) : 0;
  }

  static constexpr bool carriesCards(MoId_t board) {
    return board == PCI_MO || board == HPCIX_B_MO || board == QPCI_MO;
  }

 private:
  static constexpr bool sitsIn(MoId_t board, MoId_t slot) {
    return isSysBoardMoid(board) && slot == slotKind(slotOf(board));
  }
};
