#include "model/DevPres.h"

#include "model/Error.h"
#include "platform/Queries.h"

namespace {

using Presence = DevicePresenseInterfaces;

// The library wants this, whatever it means, when asked after the centerplane.
constexpr int kWholeCenterplane = 3;

bool isBound(const LibrarySymbol& entry) {
  if (!entry.bound()) {
    logExternal(Warning, entry.name(), ' ', kUnboundTail);
  }
  return entry.bound();
}

void askEach(auto& flags, const auto& entry, auto... leading) {
  for (int n = 0; bool& flag : flags) {
    flag = entry(leading..., n++).ok();
  }
}

void readFlags(auto& flags, const Probe<int>& entry) {
  if (isBound(entry)) {
    askEach(flags, entry);
  }
}

void readCardFlags(auto& expanders, const Probe<int, int>& entry) {
  if (isBound(entry)) {
    for (int exb = 0; exb < kNumExpanders; ++exb) {
      askEach(expanders[exb], entry, exb);
    }
  }
}

// Whether the library reports this kind in this slot. It calls a compact-PCI board a PCI board.
bool belongsIn(MoId_t kind, int slot) {
  return MoId::isSysBoardMoid(kind) && MoId::slotOf(kind) == slot && kind != CPCI3U_MO &&
         kind != CPCI6U_MO;
}

}  // namespace

DevPres::DevPres() {
  if (isBound(Presence::setDevicePresence)) {
    Presence::setDevicePresence();
  }
  readFlags(scPres_, Presence::isSCBPresent);
  readFlags(scPerPres_, Presence::isSCPBPresent);
  cpPres_ = isBound(Presence::isCPPresent) && Presence::isCPPresent(kWholeCenterplane).ok();
  readFlags(csbPres_, Presence::isCSBPresent);
  for (int exb = 0; exb < kNumExpanders; ++exb) {
    exbPres_[exb] = isBound(Presence::isEXBPresent) && Presence::isEXBPresent(exb).ok();
    slots_[exb] = {readSlot(exb, 0), readSlot(exb, 1)};
  }
  readFlags(ftPres_, Presence::isFTPresent);
  readFlags(psPres_, Presence::isBPSPresnet);
  readCardFlags(hpciCassPres_, Presence::isHPCassettePresent);
  readCardFlags(paroliPres_, Presence::isParoliCardPresent);
}

DevPres::Slot DevPres::readSlot(int exb, int slot) {
  const auto& isPresent = slot == 0 ? Presence::isS0Present : Presence::isS1Present;
  const auto& getType = slot == 0 ? Presence::getS0Type : Presence::getS1Type;
  if (!isBound(isPresent) || !isPresent(exb).ok()) {
    return {};
  }
  if (!isBound(getType)) {
    return {.present = true};
  }

  const auto type = readValue(getType, -1, exb);
  if (type.failed()) {
    if (slot == 1) {
      logExternal(Warning, getType.name(), "  -- UNKNOWN slot1 board type (", type.value, ')');
    }
    return {.present = true};
  }
  const MoId_t kind = entryOr(MoId::zphSysBoardTypeToMoid, type.value, UNKNOWN_MO);
  if (!belongsIn(kind, slot)) {
    logExternal(Warning, getType.name(), "  -- not supported board type (", type.value, ')');
    return {.present = true, .type = UNKNOWN_MO};
  }
  return {.present = true, .type = kind};
}

auto* DevPres::entryOf(auto& table, const NomenId& id) {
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
      const bool fits = kind == UNKNOWN_MO ? inRange(pos, kSlotsPerExpander) : belongsIn(kind, pos);
      return onExpander && fits ? &table.slots_[exb][pos].present : nullptr;
    }
  }
}

bool DevPres::hasEntry(const NomenId& id) const { return entryOf(*this, id) != nullptr; }

bool DevPres::isPresent(const NomenId& id) const {
  const bool* const flag = entryOf(*this, id);
  return flag != nullptr && *flag;
}

void DevPres::setCompPres(const NomenId& id, bool present) {
  bool* const flag = entryOf(*this, id);
  if (flag == nullptr) {
    return;
  }
  *flag = present;
  if (id.isBoardInSlot()) {
    slots_.at(id.getPos(0)).at(id.getPos()).type = present ? id.getMoid() : NO_MO;
  }
}
