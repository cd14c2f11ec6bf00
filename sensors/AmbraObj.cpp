/*
 * Reads one board's sensors through the platform library, keeps the values by sensor id and prints
 * them in the order the board's SensorSet gives. Construction and setAmbraObj() both end in
 * read(), which picks the temperature or voltage entry point from the set.
 */
#include "sensors/AmbraObj.h"

namespace {

struct Source {
  const ReadingsProbe& entry;
  int failure;
  std::string_view failedTail;
};

constexpr Source kTemperatures{ComponentInfoInterfaces::getComponentTemp, AMBRA_TEMP_E,
                               "-- Error in getting temperature array from ZPH Ext Lib. "};
constexpr Source kVoltages{ComponentInfoInterfaces::getComponentVolt, AMBRA_VOLT_E,
                           "-- Error in getting voltage array from ZPH Ext Lib. "};

}  // namespace

AmbraObj::AmbraObj(const SensorSet& sensors, int index) : sensors_(sensors), index_(index) {
  // The fill must come first, because read() writes only the sensors that the library delivers.
  readings_.fill(kNoReading);
  read();
}

int AmbraObj::setAmbraObj() {
  // The copy is taken before the fill wipes the readings, so that the kept sensors can be put back
  // and then overwritten by any newer value.
  const auto earlier = readings_;
  readings_.fill(kNoReading);
  for (const int sensor : sensors_.kept) {
    readings_[sensor] = earlier[sensor];
  }
  return read();
}

int AmbraObj::read() {
  if (sensors_.quantity == Quantity::Unmeasured) {
    return SUCCESS;
  }
  const Source& source = sensors_.quantity == Quantity::Temperature ? kTemperatures : kVoltages;
  const Readings readings = readSensors(source.entry, address());
  // Set before the failure return, so that a derived class sees the outcome of a failed read too.
  delivered_ = readings.ok();
  if (readings.unbound()) {
    logRead(source.entry, sensors_.unboundTail);
  } else if (readings.failed()) {
    logRead(source.entry, source.failedTail);
    return err_ = source.failure;
  }
  for (const qx_Reading& entry : readings) {
    if (inRange(entry.sensor, readings_.size())) {
      readings_[entry.sensor] = entry.value;
    }
  }
  return SUCCESS;
}

void AmbraObj::logRead(const LibrarySymbol& entry, std::string_view tail) const {
  logExternal(Warning, sensors_.name, "::setAmbraObj() -- ", entry.name(), ' ', tail);
}

void AmbraObj::getAmbraObjStr(std::string& text) const {
  const bool notAvailable = sensors_.notAvailableAfterFailure && err_ != SUCCESS;
  // Three readings come out as "1 2 3" when joined and as " 1 2 3" when prefixed.
  std::string_view separator = sensors_.style == Style::Prefixed ? " " : "";
  for (const int sensor : sensors_.printed) {
    if (notAvailable) {
      append(text, separator, "n/a");
    } else {
      append(text, separator, reading(sensor));
    }
    separator = " ";
  }
  appendDerived(text);
}
