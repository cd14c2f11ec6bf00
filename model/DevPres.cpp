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
