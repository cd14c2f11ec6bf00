/*
 * Tables of display words, each found by using a state code as the index. The order of the words
 * therefore carries their meaning.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/Lookup.h"

// Too many words for N do not compile, but too few leave empty words at the end.
template <std::size_t N>
using Words = std::array<std::string_view, N>;

// The words for the platform library's state codes. Read them with wordOf.
class ZphUtil {
 public:
  static constexpr int UNKNOWN_VAL = -1;

  static constexpr Words<6> KeyswitchPositionStr{"ON",   "STANDBY", "OFF",
                                                 "DIAG", "SECURE",  "UNKNOWN"};
  static constexpr Words<5> ClockDeviceStr{"VCXO_83P333MHZ", "VCXO_75MHZ", "VCXO_65MHZ",
                                           "FREQ_SYNTH", "CLKDEV_UNKNOWN"};
  // ON stands at index 0, the reverse of a C truth value.
  static constexpr Words<2> OnOffStr{"ON", "OFF"};
  static constexpr Words<2> FanSpeedStr{"NORMAL", "HIGH"};
  static constexpr Words<2> FanHeartBeatStr{"ENABLED", "DISABLED"};
  static constexpr Words<2> PassFailDisplayStr{"OK", "FAIL"};
  static constexpr Words<2> BulkPowerTripBreakerStr{"OPEN", "CLOSE"};
  static constexpr Words<3> OkBadUnknownStr{"OK", "BAD", "UNKNOWN"};
  static constexpr Words<2> YesNoStr{"YES", "NO"};
};
