#pragma once

#include <array>
#include <cstdint>

#include "boards/SlotManager.h"
#include "model/PlatformInfo.h"

// A placeholder's position is its expander's, after every expander's positions in the slots
// before its own: all of slot 0 comes before slot 1, as the fill tries them.
inline constexpr std::array<std::int64_t, 2> kUnknownWeights{1, kNumExpanders};
static_assert(PlatformInfo::CompMaxTbl[UNKNOWN_MO].total ==
                      kSlotsPerExpander * kUnknownWeights[1] &&
                  kUnknownWeights[1] == kNumExpanders * kUnknownWeights[0],
              "kUnknownWeights must number the slots one after the other, each with a position for "
              "every expander, as CompMaxTbl counts them");

// A placeholder has no view node, no link from its expander and no cell in the slot table, so it
// outlives its expander.
class UnknownCompManager final : public SlotManager {
 public:
  UnknownCompManager() : SlotManager("UnknownCompManager", UNKNOWN_MO) {}

  int setupComps() override;
  int indexCal(const NomenId& id) const override { return weightedIndex(id, kUnknownWeights); }
  // A new placeholder replaces the one in its slot.
  int addCompPrivate(const NomenId& id) override;
};
