/*
 * Refills the placeholders for slot 0 before slot 1 and stops at the first failure; a position
 * where isPresent finds nothing is passed over and still counts as success.
 */
#include "boards/UnknownCompManager.h"

#include "boards/UnknownBoard.h"

int UnknownCompManager::setupComps() {
  freeComps();
  const int result = fillSlot(UNKNOWN_MO, 0);
  return result != SUCCESS ? result : fillSlot(UNKNOWN_MO, 1);
}

int UnknownCompManager::addCompPrivate(const NomenId& id) {
  const int exb = id.getPos(0);
  const int slot = id.getPos(1);
  if (isPresent(UNKNOWN_MO, exb, slot)) {
    store(id, std::make_unique<UnknownBoard>(exb, slot));
  }
  return SUCCESS;
}
