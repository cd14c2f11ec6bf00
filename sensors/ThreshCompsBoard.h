#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "model/Moid.h"
#include "platform/Queries.h"
#include "sensors/FixedList.h"
#include "sensors/Threshold.h"

// The limits of one component, lowest first: three for a board temperature, five for the air, two
// for a rail.
struct LimitRow {
  ThreshGlob::ThreshComp_t comp;
  int position;  // of the lowest limit, in the library's array
  FixedList<double, 5> builtIn;
};

using LimitRows = FixedList<LimitRow, 9>;

struct LimitSet {
  std::string_view name;
  HardwareType board;
  LimitRows temperatures;
  LimitRows voltages;
};

// The thresholds of one board type. They never change.
class ThreshCompsBoard {
 public:
  // Asks the library, once for the temperatures and once for the voltages. Where it fails, that is
  // logged and the built-in limits hold.
  explicit ThreshCompsBoard(const LimitSet& set);

  // Null for a component that the board type has no limits for.
  const Threshold* getCompThresh(ThreshGlob::ThreshComp_t comp) const;
  // NO_THRESHOLD for such a component.
  ThreshGlob::Verdict threshLevel(ThreshGlob::ThreshComp_t comp, double value) const;

 protected:
  using enum ThreshGlob::ThreshComp_t;

  // As a row's position: the library has no limits for the component.
  static constexpr int kAlwaysBuiltIn = -1;

 private:
  void readRows(const LimitSet& set, const LimitRows& rows, const LimitsQuery& entry);
  void setLimits(ThreshGlob::ThreshComp_t comp, const double* limits);

  std::array<std::variant<std::monostate, BoardTempThreshold, AmbTempThreshold, VoltThreshold>,
             BAD_GLOBCOMP>
      thresholds_;
};

// The limits of every board kind that has them, held by value: assigning an empty registry forgets
// them all, and the next fill reads the library again.
class LimitRegistry {
 public:
  // Reads every kind's limits, the first time only: what the library could not give then stays
  // built-in until the registry is emptied.
  void fill();
  // Null before the fill, and for a kind that has no limits.
  const ThreshCompsBoard* of(MoId_t kind) const {
    return inRange(kind, sets_.size()) && sets_[kind] ? &*sets_[kind] : nullptr;
  }

 private:
  PerKind<std::optional<ThreshCompsBoard>> sets_{};
  bool isThreshCompsSet_ = false;
};
