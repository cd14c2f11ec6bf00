/*
 * Builds one threshold for each component in a board's LimitSet and judges values against it. The
 * constructor asks the library for the temperature and voltage limits in turn, and each row takes
 * its numbers from the answer or from its built-in list. Components without a row stay empty,
 * which lookups report as null.
 */
#include "sensors/ThreshCompsBoard.h"

#include "model/Error.h"

namespace {

// These overloads let std::visit turn an empty slot into null and any kind of threshold into a
// pointer to its base class. The pointer leads into the board object and must not outlive it.
const Threshold* asThreshold(std::monostate /*none*/) { return nullptr; }
const Threshold* asThreshold(const Threshold& threshold) { return &threshold; }

}  // namespace

ThreshCompsBoard::ThreshCompsBoard(const LimitSet& set) {
  readRows(set, set.temperatures, ComponentInfoInterfaces::getCompTempRange);
  if (set.voltages.size() > 0) {
    readRows(set, set.voltages, ComponentInfoInterfaces::getCompVoltRange);
  }
}

void ThreshCompsBoard::readRows(const LimitSet& set, const LimitRows& rows,
                                const LimitsQuery& entry) {
  const auto warn = [&](std::string_view reason) {
    logInternal(Warning, set.name, "::", set.name, "() -- ", entry.name(), reason,
                " - setting fake threshold values");
  };
  const Limits limits = readLimits(entry, {.type = set.board.type});
  if (limits.unbound()) {
    warn(" is NULL");
  }
  if (!limits.ok()) {
    warn(" returned false or NULL function ptr");
  }
  for (const LimitRow& row : rows) {
    // The marker has to be ruled out before the position is used as an index. A row at position 3
    // with three limits reads values 3, 4 and 5.
    const bool fromLibrary = limits.ok() && row.position != kAlwaysBuiltIn;
    setLimits(row.comp, fromLibrary ? &limits.value[row.position] : row.builtIn.begin());
  }
}

// The pointer must lead to five values for AMBIENT, three for another temperature and two for a
// voltage. A new component must stand on the right side of PROC_CORE in the enum, as that decides
// its kind.
void ThreshCompsBoard::setLimits(ThreshGlob::ThreshComp_t comp, const double* limits) {
  auto& threshold = thresholds_[comp];
  if (comp == AMBIENT) {
    threshold.emplace<AmbTempThreshold>().setAll(limits[0], limits[1], limits[2], limits[3],
                                                 limits[4]);
  } else if (comp < PROC_CORE) {
    threshold.emplace<BoardTempThreshold>().setAll(limits[0], limits[1], limits[2]);
  } else {
    threshold.emplace<VoltThreshold>().setAll(limits[0], limits[1]);
  }
}

const Threshold* ThreshCompsBoard::getCompThresh(ThreshGlob::ThreshComp_t comp) const {
  if (!inRange(comp, thresholds_.size())) {
    return nullptr;
  }
  return std::visit([](const auto& held) { return asThreshold(held); }, thresholds_[comp]);
}

ThreshGlob::Verdict ThreshCompsBoard::threshLevel(ThreshGlob::ThreshComp_t comp,
                                                  double value) const {
  const Threshold* threshold = getCompThresh(comp);
  // A component without a threshold gets the default verdict.
  return threshold != nullptr ? threshold->judge(value) : ThreshGlob::Verdict{};
}
