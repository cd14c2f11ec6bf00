/*
 * Reads the probe currents of a board's supplies and the tolerance within which the two probes of
 * a supply must agree. setCurrent() clears everything, stores the currents by supply and probe,
 * and only then asks for the tolerances. isCurrentError() and getCurrentStr() work from these
 * stored values and ask the library nothing.
 */
#include "sensors/Current.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Queries.h"

namespace {

struct SupplySource {
  // The place in this array is the probe number, so sensor 3 is probe 1 of P_5V_C.
  std::array<int, 2> sensors;
  int tolerancePosition;  // in the voltage limits, behind those of the rails
};

// The rows must follow the order of CurrentComp_t, because the component's value is used directly
// as the index into the supplies.
constexpr std::array<SupplySource, 3> kSources{{
    {.sensors = {2, 3}, .tolerancePosition = 14},  // P_5V_C
    {.sensors = {0, 1}, .tolerancePosition = 13},  // P_3P3V_C
    {.sensors = {7, 8}, .tolerancePosition = 12},  // P_1P5_CNVTR, which only a PCI board has
}};

constexpr double kBuiltInTolerance = 0.5;

void warn(const LibrarySymbol& entry, std::string_view tail) {
  logExternal(Warning, "Current::setCurrent() -- ", entry.name(), ' ', tail);
}

// Cut toward zero. The library's tolerance may be anything, and not every double makes an int.
int wholePercent(double fraction) {
  using Limit = std::numeric_limits<int>;
  // A NaN would pass through the clamp, and converting it to int is undefined. A fraction of 0.125
  // gives 12.5 and so 12.
  return std::isnan(fraction)
             ? 0
             : static_cast<int>(std::clamp<double>(fraction * 100, Limit::min(), Limit::max()));
}

}  // namespace

Current::Current(MoId_t kind, int position) : kind_(kind), position_(position) { setCurrent(); }

int Current::numSupplies() const {
  switch (kind_) {
    case SC_MO:
      return 2;
    case PCI_MO:
      return 3;
    default:
      return 0;
  }
}

int Current::setCurrent() {
  // Cleared before any early return, so a read that brings nothing leaves no old currents behind.
  supplies_.fill({});
  if (numSupplies() == 0) {
    return err_ = INVALID_ARG_E;
  }

  const HardwareType board = kind_ == SC_MO ? kController : kPciBoard;
  const ReadingsProbe& entry = ComponentInfoInterfaces::getComponentCurrent;
  const Readings readings = readSensors(entry, board.at(position_));
  if (readings.unbound()) {
    warn(entry, kUnboundTail);
    return SUCCESS;
  }
  if (readings.failed()) {
    return err_ = AMBRA_CURRENT_E;
  }
  for (const qx_Reading& reading : readings) {
    for (int supply = 0; supply < numSupplies(); ++supply) {
      // A sensor that belongs to no pair of this board is passed over.
      if (const auto probe = indexOf(kSources[supply].sensors, reading.sensor)) {
        supplies_[supply].probes[*probe] = reading.value;
      }
    }
  }
  readTolerances(board.location);
  return SUCCESS;
}

void Current::readTolerances(int location) {
  // A PCI board too asks with the controller's type code. The library may rely on that.
  const LimitsQuery& entry = ComponentInfoInterfaces::getCompVoltRange;
  const Limits limits = readLimits(entry, HardwareType{location, kController.type}.at(position_));
  if (!limits.ok()) {
    warn(entry,
         limits.unbound() ? kUnboundTail : " -- return B_FALSE, error in getting temp range. ");
  }
  for (int supply = 0; supply < numSupplies(); ++supply) {
    // The built-in tolerance lets a probe stray from the mean by half of that mean.
    supplies_[supply].tolerance =
        limits.ok() ? limits.value[kSources[supply].tolerancePosition] : kBuiltInTolerance;
  }
}

int Current::isCurrentError(CurrentGlob::CurrentComp_t comp, int probe, bool& ok,
                            std::string& text) const {
  ok = true;
  // P_1P5_CNVTR passes this check on a controller too. Its probes are never filled there, so they
  // count as missing readings.
  if (!inRange(comp, supplies_.size())) {
    logInternal(Critical, "Current::isCurrentError() -- invalid  component type (", comp, ')');
    return INVALID_ARG_E;
  }
  const auto& [probes, tolerance] = supplies_[comp];
  const double reading = probes[probe == 0 ? 0 : 1];
  const double mean = (probes[0] + probes[1]) * 0.5;
  text = Util::intToString(wholePercent(tolerance));
  // With probes at 2 and 10 and a tolerance of 0.5, the mean is 6 and the range 3 to 9, so both
  // probes are in error. With 4 and 12 the range is 4 to 12, and both pass because the ends are
  // included.
  ok = reading == kNoReading ||
       (mean - mean * tolerance <= reading && reading <= mean + mean * tolerance);
  return SUCCESS;
}

void Current::getCurrentStr(std::string& text) const {
  // P_1P5_CNVTR is left out of the text, even for a PCI board.
  const auto& fiveVolts = supplies_[CurrentGlob::P_5V_C].probes;
  const auto& threeVolts = supplies_[CurrentGlob::P_3P3V_C].probes;
  if (numSupplies() > 0) {
    append(text, fiveVolts[0], ' ', fiveVolts[1]);
  }
  append(text, ' ', threeVolts[0], ' ', threeVolts[1]);
}
