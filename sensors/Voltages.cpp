/*
 * Reads a processor board's voltage tolerance from the platform library and judges core voltages
 * with it. The tolerance is read at construction and again in each setAmbraObj, after the base's
 * own work. procThresh uses the stored value, with the nominal voltage from the processor's
 * sensor.
 */
#include "sensors/Voltages.h"

ProcBoardVolts::ProcBoardVolts(const SensorSet& sensors, Cores cores, int expander, int slot)
    : AmbraSysBoard(sensors, expander, slot), cores_(cores), tolerance_(readTolerance()) {}

int ProcBoardVolts::setAmbraObj() {
  const int result = AmbraObj::setAmbraObj();
  tolerance_ = readTolerance();
  return result;
}

double ProcBoardVolts::readTolerance() const {
  constexpr double kBuiltInTolerance = 0.05;
  if (!delivered()) {
    return kNoReading;
  }
  const LimitsQuery& entry = ComponentInfoInterfaces::getCompVoltRange;
  const Limits limits = readLimits(entry, address());
  if (limits.ok()) {
    return limits.value[cores_.tolerancePosition];
  }
  logRead(entry,
          limits.unbound() ? kUnboundTail : "-- Error in getting voltage range from ZPH Ext Lib. ");
  return kBuiltInTolerance;
}

ThreshGlob::Verdict ProcBoardVolts::procThresh(int proc, double value) const {
  // On a board with two processors, 3 becomes 1 and is judged by sensor 28.
  const int judged = inRange(proc, cores_.count) ? proc : cores_.count - 1;
  return ThreshGlob::CompProcVoltLevel(value, reading(kFirstNominalSensor + judged), tolerance_);
}
