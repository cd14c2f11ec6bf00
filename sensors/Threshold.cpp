/*
 * Turns a reading into a level, its two limits and a rule word. judge picks the level through the
 * virtual atLevel, then hands it to getBounds and toRuleStr, which look it up in the scale of the
 * concrete class. The limits must be set first and must rise, as atLevel compares them in the
 * order of their places.
 */
#include "sensors/Threshold.h"

#include <algorithm>

#include "model/Error.h"

namespace {

// Indexed by a level's number, so the order must follow ThreshLevel_t; NO_THRESHOLD has no word.
constexpr Words<8> kRuleWords{
    "error-low-minimum", "error-low-critical",    "warning-low-warning", "ok",
    "info-high-warning", "warning-high-critical", "error-overlimit",     "error-high-maximum"};

}  // namespace

Threshold::Level Threshold::atLevel(double value) const {
  // From the top down: with limits 70, 80 and 90, a reading of 85 passes 80 first and is
  // HIGH_CRITICAL.
  for (std::size_t place = scale_->levels.size() - 1; place > 0; --place) {
    if (value > limits_[place - 1]) {
      return scale_->levels[place];
    }
  }
  return scale_->levels[0];
}

Threshold::Level VoltThreshold::atLevel(double value) const {
  const double min = limits_[0];
  const double max = limits_[1];
  if (value > max) {
    return ABOVE_MAXIMUM;
  }
  return value >= min ? NORMAL : BELOW_MINIMUM;
}

ThreshGlob::Verdict Threshold::judge(double value) const {
  ThreshGlob::Verdict verdict{.level = value == kNoReading ? NORMAL : atLevel(value)};
  getBounds(verdict.level, verdict.lo, verdict.hi);
  toRuleStr(verdict.level, verdict.rule);
  return verdict;
}

std::optional<int> Threshold::placeOf(Level level, std::string_view operation) const {
  const auto place = indexOf(scale_->levels, level);
  if (!place) {
    logInternal(Critical, scale_->name, "::", operation, "() -- invalid ", scale_->quantity,
                " level (", level, ')');
  }
  return place;
}

void Threshold::setThreshold(Level level, double value) {
  if (const auto place = placeOf(level, "setThreshold")) {
    // Places 0 and 1 share limits_[0], the edge between them.
    limits_[std::max(*place - 1, 0)] = value;
  }
}

void Threshold::getBounds(Level level, double& lo, double& hi) const {
  const auto place = placeOf(level, scale_->boundsOperation);
  const auto limit = [this](int index) {
    // The index before the lowest level and the one after the highest fall outside and give
    // kNoLimit.
    return inRange(index, scale_->levels.size() - 1) ? limits_[index] : kNoLimit;
  };
  lo = place ? limit(*place - 1) : kNoLimit;
  hi = place ? limit(*place) : kNoLimit;
}

int Threshold::toRuleStr(Level level, std::string_view& rule) const {
  rule = indexOf(scale_->levels, level) ? kRuleWords[level] : "";
  return rule.empty() ? INVALID_ARG_E : SUCCESS;
}
