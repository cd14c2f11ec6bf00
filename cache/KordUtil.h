#pragma once

#include <array>
#include <string>

#include "platform/Records.h"

// A configuration event's code names what changed: the platform, then each domain, then slot 0 of
// each expander, then slot 1 of each.
class KordUtil {
 public:
  static constexpr int kPlatformCode = 0;
  static constexpr int kFirstDomainCode = 1;
  static constexpr int kFirstSlotCode = kFirstDomainCode + kNumDomains;
  static constexpr int kNumCodes = kFirstSlotCode + kNumExpanders * kSlotsPerExpander;

  static const std::array<std::string, kNumCodes> kordEventsStr;

  // Fails, with -1 in both, for a code that names no slot.
  static int kordCodeToExbSlot(int code, int& exb, int& slot);
};
