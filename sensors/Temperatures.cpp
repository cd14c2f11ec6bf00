/*
 * Adds to the plain temperature reader the processor type of a processor board and the combined
 * reading of TempScPer.
 */
#include "sensors/Temperatures.h"

#include <cmath>

ProcBoardTemps::ProcBoardTemps(const SensorSet& sensors, int expander, int slot)
    : AmbraSysBoard(sensors, expander, slot) {
  // The base constructor reads the temperatures without calling the override, so the type has to
  // be fetched here.
  readProcType();
}

int ProcBoardTemps::setAmbraObj() {
  const int result = AmbraObj::setAmbraObj();
  // Must follow the base read, as it depends on whether that one was answered.
  readProcType();
  return result;
}

void ProcBoardTemps::readProcType() {
  if (!delivered()) {
    return;
  }
  constexpr std::string_view kPrefix = "ComponentInfoInterfaces::getComponentTemp -- ";
  const auto type = readValue(ComponentInfoInterfaces::getCPUType, 0, address());
  procType_ = type.value;
  if (type.unbound()) {
    logExternal(Warning, kPrefix,
                "NULL ptr for ComponentInfoInterfaces::getCPUType in ZPH Ext Lib. ");
  } else if (type.failed()) {
    logExternal(Warning, kPrefix, "error in getting cpu type from ZPH Ext Lib. ");
  }
}

void TempScPer::appendDerived(std::string& text) const {
  constexpr double kAgreement = 6.0;
  const double first = reading(kSensors.printed[0]);
  const double middle = reading(kSensors.printed[1]);
  const double last = reading(kSensors.printed[2]);

  // On a tie the last sensor is taken. Readings of 20, 25 and 27 pair 25 with 27 and give 26.
  const double nearer = std::abs(first - middle) < std::abs(middle - last) ? first : last;
  append(text, ' ', std::abs(nearer - middle) <= kAgreement ? (nearer + middle) * 0.5 : kNoReading);
}
