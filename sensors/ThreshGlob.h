#pragma once

#include <string_view>

#include "model/Moid.h"
#include "platform/ZphUtil.h"

// A sensor that gave no value.
inline constexpr double kNoReading = -1.0;
// A limit that is not set, or the open side of a level.
inline constexpr double kNoLimit = -99999.99;

class ThreshCompsBoard;

class ThreshGlob {
 public:
  enum ThreshLevel_t : int {
    BELOW_MINIMUM,
    LOW_CRITICAL,
    LOW_WARNING,
    NORMAL,
    HIGH_WARNING,
    HIGH_CRITICAL,
    OVER_LIMIT,
    ABOVE_MAXIMUM,
    NO_THRESHOLD,
  };

  // The temperatures, then the voltages.
  enum ThreshComp_t : int {
    ASIC,
    ASIC3,
    PROC,
    PROC_PLUS,
    POWERSUPPLY,
    PROX,
    AMBIENT,
    EXHAUST,
    PROC_CORE,
    P_1D2P5V,
    P_1P5V,
    P_1P5V_PAR,
    P_2P5V,
    P_3P3V,
    P_3P3V_PAR,
    P_3P3HK,
    P_5P0V,
    P_12V,
    N_12V,
    BAD_GLOBCOMP,
  };

  // How a reading stands: its level, the limits around that level, and the word for the host's
  // alarm rules.
  struct Verdict {
    ThreshLevel_t level = NO_THRESHOLD;
    double lo = kNoLimit;
    double hi = kNoLimit;
    std::string_view rule = {};
  };

  static constexpr Words<20> threshCompName{
      "ASIC",       "ASIC3",     "PROC",     "PROC_PLUS", "POWERSUPPLY", "PROX",        "AMBIENT",
      "EXHAUST",    "PROC_CORE", "P_1D2P5V", "P_1P5V",    "P_1P5V_PAR",  "P_2P5V",      "P_3P3V",
      "P_3P3V_PAR", "P_3P3HK",   "P_5P0V",   "P_12V",     "N_12V",       "BAD_GLOBCOMP"};

  // Null before the first fill, and for a kind that has no limits.
  static inline PerKind<const ThreshCompsBoard*> threshCompsBoard{};

  // Reads every board type's limits, the first time only: what the library could not give then
  // stays built-in for the module's life.
  static void initThreshComps();

  // Judges a processor's core voltage. The tolerance is a fraction of the nominal voltage.
  static Verdict CompProcVoltLevel(double value, double nominal, double tolerance);

 private:
  static inline bool isThreshCompsSet = false;
};
