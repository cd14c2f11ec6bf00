/*
 * Offers one slot of each expander to addCompPrivate, and checks a slot's type in the presence
 * table. SysBoardManagerBase answers SUCCESS for an absent board, so empty slots do not end the
 * fill.
 */
#include "boards/SlotManager.h"

#include "model/PlatformInfo.h"

int SlotManager::fillSlot(MoId_t kind, int slot) {
  for (int exb = 0; exb < kNumExpanders; ++exb) {
    const int result = addCompPrivate(NomenId::makeSysBoard(exb, slot, kind));
    if (result != SUCCESS && result != COMP_NO_ENTRY_E) {
      return result;
    }
  }
  return SUCCESS;
}

bool SlotManager::isPresent(MoId_t kind, int exb, int slot) const {
  if (PlatformInfo::presence().getSlotType(exb, slot) == kind) {
    return true;
  }
  logAdd(Trace, "Slot", slot, " board ", exb, " is not present or of different type");
  return false;
}
