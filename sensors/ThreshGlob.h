#pragma once

#include <string_view>

#include "model/Moid.h"
#include "platform/ZphUtil.h"

// A sensor that gave no value.
inline constexpr double kNoReading = -1.0;
// A limit that is not set, or the open side of a level.
inline constexpr double kNoLimit = -99999.99;

class LimitRegistry;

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

  // Every board kind's limits. Only initThreshComps fills them, and the module's reset empties
  // them.
  static LimitRegistry threshCompsBoard;

  // Fills threshCompsBoard. Each fill calls it first; only the first call reads the library.
  static void initThreshComps();

  // Judges a processor's core voltage. The tolerance is a fraction of the nominal voltage.
  static Verdict CompProcVoltLevel(double value, double nominal, double tolerance);
};
