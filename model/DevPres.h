#pragma once

#include <array>

#include "model/Moid.h"
#include "model/Nomenid.h"
#include "platform/Records.h"

// Which positions of the platform are occupied. A position that the platform lacks is absent, has
// no kind and is never written.
class DevPres {
 public:
  struct Empty {};

  // Asks the platform library. What it cannot tell is absent.
  DevPres();
  constexpr explicit DevPres(Empty /*tag*/) {}

  // These read the entries that the events write, so each kind's flags are chosen in one place.
  bool isSCPresent(int n) const { return isPresent(NomenId::makeSc(n)); }
  bool isSCPERPresent(int n) const { return isPresent(NomenId::makeScPer(n)); }
  bool isCPPresent() const { return isPresent(NomenId::makeCp()); }
  bool isCSBPresent(int n) const { return isPresent(NomenId::makeCsb(n)); }
  bool isEXBPresent(int exb) const { return isPresent(NomenId::makeExb(exb)); }
  bool isFTPresent(int n) const { return isPresent(NomenId::makeFanTray(n)); }
  bool isPSPresent(int n) const { return isPresent(NomenId::makePowerSupply(n)); }
  bool isHpciCassettePresent(int exb, int cassette) const {
    return entryOr(entryOr(hpciCassPres_, exb, {}), cassette, false);
  }
  bool isParoliCardPresent(int exb, int card) const {
    return entryOr(entryOr(paroliPres_, exb, {}), card, false);
  }

  bool isSlotPresent(int exb, int slot) const { return slotAt(exb, slot).present; }
  // NO_MO for an empty slot, and for a board whose type could not be read.
  MoId_t getSlotType(int exb, int slot) const { return slotAt(exb, slot).type; }
  bool isS0Present(int exb) const { return isSlotPresent(exb, 0); }
  bool isS1Present(int exb) const { return isSlotPresent(exb, 1); }
  MoId_t getS0Type(int exb) const { return getSlotType(exb, 0); }
  MoId_t getS1Type(int exb) const { return getSlotType(exb, 1); }

  // Whether the table has an entry for the component: its kind is recorded here, and the platform
  // has room for it where the identifier says.
  constexpr bool hasEntry(const NomenId& id) const;
  // Records an insertion or removal. A component without an entry changes nothing.
  void setCompPres(const NomenId& id, bool present);

 private:
  struct Slot {
    bool present = false;
    MoId_t type = NO_MO;
  };

  // Whether the component's entry says present. Absent without one.
  bool isPresent(const NomenId& id) const;
  Slot slotAt(int exb, int slot) const { return entryOr(entryOr(slots_, exb, {}), slot, {}); }
  static Slot readSlot(int exb, int slot);
  // Whether the library reports this kind in this slot. It calls a compact-PCI board a PCI board.
  static constexpr bool belongsIn(MoId_t kind, int slot) {
    return MoId::isSysBoardMoid(kind) && MoId::slotOf(kind) == slot && kind != CPCI3U_MO &&
           kind != CPCI6U_MO;
  }
  // The component's flag in the table, or null.
  static constexpr auto* entryOf(auto& table, const NomenId& id) {
    using Flag = decltype(&table.cpPres_);
    const auto flagIn = [](auto& flags, int n) -> Flag {
      return inRange(n, flags.size()) ? &flags[n] : nullptr;
    };
    const MoId_t kind = id.getMoid();
    const int pos = id.getPos();
    const int exb = id.getPos(0);
    const bool onExpander = inRange(exb, kNumExpanders);

    switch (kind) {
      case CP_MO:
        return &table.cpPres_;
      case CSB_MO:
        return flagIn(table.csbPres_, pos);
      case SC_MO:
        return flagIn(table.scPres_, pos);
      case SCPER_MO:
        return flagIn(table.scPerPres_, pos);
      case EXB_MO:
        return flagIn(table.exbPres_, pos);
      case POWERSUPPLY_MO:
        return flagIn(table.psPres_, pos);
      case FANTRAY_MO:
        return flagIn(table.ftPres_, pos);
      case PCI_C_MO:
        return onExpander && MoId::carriesCards(id.getParentMoid())
                   ? flagIn(table.hpciCassPres_[exb], NomenId::cassetteOf(id.getParentMoid(), pos))
                   : nullptr;
      case PAROLI_MO:
        return onExpander ? flagIn(table.paroliPres_[exb], NomenId::opticalIndexOf(pos)) : nullptr;
      default: {  // a board in a slot, or a kind that is not recorded
        const bool fits =
            kind == UNKNOWN_MO ? inRange(pos, kSlotsPerExpander) : belongsIn(kind, pos);
        return onExpander && fits ? &table.slots_[exb][pos].present : nullptr;
      }
    }
  }

  template <class T>
  using PerExpander = std::array<T, kNumExpanders>;

  std::array<bool, kNumControllers> scPres_{};
  std::array<bool, kNumControllers> scPerPres_{};
  bool cpPres_ = false;
  std::array<bool, kNumSupportBoards> csbPres_{};
  PerExpander<bool> exbPres_{};
  PerExpander<std::array<Slot, kSlotsPerExpander>> slots_{};
  std::array<bool, kNumFanTrays> ftPres_{};
  std::array<bool, kNumPowerSupplies> psPres_{};
  PerExpander<std::array<bool, kCardsPerBoard>> hpciCassPres_{};
  PerExpander<std::array<bool, kOpticalCardsPerBoard>> paroliPres_{};
};

constexpr bool DevPres::hasEntry(const NomenId& id) const { return entryOf(*this, id) != nullptr; }
