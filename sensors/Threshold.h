#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "sensors/FixedList.h"
#include "sensors/ThreshGlob.h"

// A rising row of levels, with one limit between each and the next. Every limit is kNoLimit until
// it is set, and nothing checks that they rise.
class Threshold {
 public:
  using Level = ThreshGlob::ThreshLevel_t;
  using enum ThreshGlob::ThreshLevel_t;

  // A reading on a limit belongs to the level below it.
  virtual Level atLevel(double value) const;
  // As atLevel, with bounds and rule word; but a missing reading is normal.
  ThreshGlob::Verdict judge(double value) const;

  // These two log a level that the threshold does not have.
  // Sets the level's lower edge, or the upper edge of the lowest level.
  void setThreshold(Level level, double value);
  void getBounds(Level level, double& lo, double& hi) const;
  // Fails, with an empty rule, for a level that the threshold does not have.
  int toRuleStr(Level level, std::string_view& rule) const;

 protected:
  struct Scale {
    std::string_view name;
    std::string_view quantity;
    std::string_view boundsOperation;  // what the message of getBounds calls it
    FixedList<Level, 6> levels;
  };

  explicit Threshold(const Scale& scale) : scale_(&scale) { limits_.fill(kNoLimit); }
  ~Threshold() = default;

  // Each lies between the level at its own place in the scale and the next one.
  std::array<double, 5> limits_;

 private:
  // Where the level stands in the scale. If nowhere, that is logged in the operation's name.
  std::optional<int> placeOf(Level level, std::string_view operation) const;

  const Scale* scale_;
};

class TempThreshold : public Threshold {
 protected:
  using Threshold::Threshold;
  ~TempThreshold() = default;
};

// For chips, processors and supplies, which cannot be too cold.
class BoardTempThreshold final : public TempThreshold {
 public:
  BoardTempThreshold() : TempThreshold(kScale) {}

  void setAll(double highWarning, double highCritical, double overLimit) {
    limits_ = {highWarning, highCritical, overLimit};
  }

 private:
  static constexpr Scale kScale{.name = "BoardTempThreshold",
                                .quantity = "temp",
                                .boundsOperation = "getThreshold",
                                .levels = {NORMAL, HIGH_WARNING, HIGH_CRITICAL, OVER_LIMIT}};
};

// For the air.
class AmbTempThreshold final : public TempThreshold {
 public:
  AmbTempThreshold() : TempThreshold(kScale) {}

  void setAll(double lowCritical, double lowWarning, double highWarning, double highCritical,
              double overLimit) {
    limits_ = {lowCritical, lowWarning, highWarning, highCritical, overLimit};
  }

 private:
  static constexpr Scale kScale{
      .name = "AmbTempThreshold",
      .quantity = "temp",
      .boundsOperation = "getThreshold",
      .levels = {LOW_CRITICAL, LOW_WARNING, NORMAL, HIGH_WARNING, HIGH_CRITICAL, OVER_LIMIT}};
};

class VoltThreshold final : public Threshold {
 public:
  VoltThreshold() : Threshold(kScale) {}

  void setAll(double min, double max) { limits_ = {min, max}; }
  // A voltage on either limit is normal.
  Level atLevel(double value) const override;

 private:
  static constexpr Scale kScale{.name = "VoltThreshold",
                                .quantity = "volt",
                                .boundsOperation = "getBounds",
                                .levels = {BELOW_MINIMUM, NORMAL, ABOVE_MAXIMUM}};
};
