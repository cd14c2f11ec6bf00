#pragma once

#include "model/HpCompManager.h"

// What the managers of the system boards share with that of the boards of unrecognised type.
class SlotManager : public HpCompManager {
 protected:
  using HpCompManager::HpCompManager;

  // Tries one slot of every expander in turn. Stops at the first failure, except that a slot may
  // be taken by a board of another kind.
  int fillSlot(MoId_t kind, int slot);
  // Whether the presence table has a board of this kind in the slot. Logs when it has not.
  bool isPresent(MoId_t kind, int exb, int slot) const;
};
