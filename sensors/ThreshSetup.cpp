// Builds the limit sets and keeps them by kind.
#include "sensors/LimitSets.h"

void LimitRegistry::fill() {
  if (isThreshCompsSet_) {
    return;
  }
  for (const auto& [kind, set] : kLimitSetsByKind) {
    sets_[kind].emplace(set);
  }
  isThreshCompsSet_ = true;
}

void ThreshGlob::initThreshComps() { threshCompsBoard.fill(); }
