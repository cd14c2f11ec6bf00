#pragma once

#include "boards/SlotManager.h"
#include "model/PlatformInfo.h"

static_assert(PlatformInfo::CompMaxTbl[UNKNOWN_MO].total == kNumExpanders * kSlotsPerExpander,
              "a position for each slot of every expander");

// A placeholder has no view node, no link from its expander and no cell in the slot table, so it
// outlives its expander.
class UnknownCompManager final : public SlotManager {
 public:
  UnknownCompManager() : SlotManager("UnknownCompManager", UNKNOWN_MO) {}

  int setupComps() override;
  // All of slot 0 comes before slot 1.
  int indexCal(const NomenId& id) const override { return weightedIndex(id, {1, kNumExpanders}); }
  // A new placeholder replaces the one in its slot.
  int addCompPrivate(const NomenId& id) override;
};
