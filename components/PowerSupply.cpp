/*
 * Reads a bulk power supply's states, then its voltages, then its FRU data, and turns them into
 * text and checked values. setState runs the steps in that order and stops at the first that
 * fails, so a later step's data may be older than the states beside it. The getters read only what
 * the last pass stored.
 */
#include "components/PowerSupply.h"

#include "sensors/ThreshGlob.h"

namespace {

constexpr StateWording kState{.prefix = "PowerSupply::setState() -- ", .keepsFruIfUnbound = true};

void appendPair(std::string& text, const auto& states, const Words<2>& words) {
  append(text, wordOf(words, states[0]), ' ', wordOf(words, states[1]));
}

}  // namespace

// Unlike the other units, a supply asks nothing more when the entry point for states is missing.
int PowerSupply::setState() {
  // Cleared before anything can return early, so that old voltages are never shown beside newer
  // states.
  readings_.fill(kNoReading);
  const qx_CompAddress address = kPowerSupply.at(number_);
  const Outcome states =
      readStatesInto(kState, address, fans_, acInputs_, unit_, breakers_, dcOutputs_);
  if (!states.ok()) {
    // A missing entry point counts as success, but it too ends the pass here, with the readings
    // left at kNoReading.
    return states.failed() ? EXTERNAL_E : SUCCESS;
  }
  const int result = readVoltages();
  return result != SUCCESS ? result : readFru(kState, address);
}

int PowerSupply::readVoltages() {
  const ReadingsProbe& entry = ComponentInfoInterfaces::getComponentVolt;
  const Readings voltages = readSensors(entry, kPowerSupply.at(number_));
  if (voltages.unbound()) {
    logExternal(Warning, entry.name(), ' ', kUnboundTail);
  }
  for (const qx_Reading& voltage : voltages) {
    // A reading's place comes from its sensor's place in kSensors, not from the order of arrival:
    // sensor 32 goes to readings_[1]. Other sensors are ignored, and one that is not reported
    // keeps kNoReading.
    if (const auto index = indexOf(kSensors, voltage.sensor)) {
      readings_[*index] = voltage.value;
    }
  }
  return voltages.failed() ? AMBRA_VOLT_E : SUCCESS;
}

void PowerSupply::getProperties(std::string& text) const {
  getFruProps(text);
  // The order of this list is the order of the fields in the text. Each gets its blank in front,
  // so none trails at the end.
  for (const auto appendField : {&PowerSupply::getUnitStateStr, &PowerSupply::getFanStateStr,
                                 &PowerSupply::getAcStateStr, &PowerSupply::getBreakerStateStr,
                                 &PowerSupply::getDcPowerStateStr, &PowerSupply::getVoltCurrent0Str,
                                 &PowerSupply::getVoltCurrent1Str, &PowerSupply::getVolt48VdcStr}) {
    text += ' ';
    (this->*appendField)(text);
  }
}

int PowerSupply::getPower(qx_PassFail& status) const {
  // The range starts at the unknown value, so an unreported state is passed on as an answer. The
  // two DC getters below start at kOn and refuse it.
  return copyIfValid(unit_[0], ZphUtil::UNKNOWN_VAL, kFail, status,
                     "PowerSupply::getPower() -- invalid Power");
}

int PowerSupply::getPowerDC0(qx_OnOff& power) const {
  return copyIfValid(dcOutputs_[0], kOn, kOff, power,
                     "PowerSupply::getPowerDC0() -- invalid Power");
}

int PowerSupply::getPowerDC1(qx_OnOff& power) const {
  return copyIfValid(dcOutputs_[1], kOn, kOff, power,
                     "PowerSupply::getPowerDC1() -- invalid Power");
}

void PowerSupply::getPowerStatusStr(std::string& text) const {
  // kOn is tried on both outputs before kOff. One on and one off gives "ON", one off and one
  // unreported gives "OFF", and two unreported give the no-value word.
  for (const qx_OnOff power : {kOn, kOff}) {
    if (dcOutputs_[0] == power || dcOutputs_[1] == power) {
      text += ZphUtil::OnOffStr[power];
      return;
    }
  }
  text += kNoValue;
}

void PowerSupply::getUnitStateStr(std::string& text) const {
  text += wordOf(ZphUtil::PassFailDisplayStr, unit_[0]);
}

void PowerSupply::getFanStateStr(std::string& text) const {
  appendPair(text, fans_, ZphUtil::PassFailDisplayStr);
}

void PowerSupply::getAcStateStr(std::string& text) const {
  appendPair(text, acInputs_, ZphUtil::PassFailDisplayStr);
}

void PowerSupply::getBreakerStateStr(std::string& text) const {
  appendPair(text, breakers_, ZphUtil::BulkPowerTripBreakerStr);
}

void PowerSupply::getDcPowerStateStr(std::string& text) const {
  appendPair(text, dcOutputs_, ZphUtil::OnOffStr);
}
