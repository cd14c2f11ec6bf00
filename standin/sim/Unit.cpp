#include "standin/sim/Unit.h"

#include <algorithm>

#include "standin/sim/Factory.h"

namespace sim {
namespace {

constexpr std::uint8_t kCassettePowered = 0x80;
constexpr std::array<std::uint8_t, 3> kHealthyCassette{0xc1, 0x40, 0x80};  // 66 MHz, good
constexpr std::array kSupplyPowerStates{62, 65, 66};  // the unit and its two outputs

template <class Entry, class Value>
void setEntry(std::vector<Entry>& entries, std::int32_t Entry::*key, int id,
              std::optional<Value> value) {
  const auto matches = [&](const Entry& entry) { return entry.*key == id; };
  if (!value) {
    std::erase_if(entries, matches);
    return;
  }
  const auto found = std::find_if(entries.begin(), entries.end(), matches);
  Entry& entry = found == entries.end() ? entries.emplace_back() : *found;
  entry.*key = id;
  entry.value = static_cast<decltype(entry.value)>(*value);
}

}  // namespace

void Unit::fit() {
  present = true;
  temps = factoryTemps(*kind, address.index);
  volts = factoryVolts(*kind);
  currents = factoryCurrents(*kind);
  states = factoryStates(*kind);
  cassette = kHealthyCassette;
  fru = factoryFru(*kind, address);
}

void Unit::setTemp(int sensor, std::optional<double> value) {
  setEntry(temps, &qx_Reading::sensor, sensor, value);
}

void Unit::setVolt(int sensor, std::optional<double> value) {
  setEntry(volts, &qx_Reading::sensor, sensor, value);
}

void Unit::setCurrent(int sensor, std::optional<double> value) {
  setEntry(currents, &qx_Reading::sensor, sensor, value);
}

void Unit::setState(int id, std::optional<int> value) {
  setEntry(states, &qx_State::id, id, value);
}

void Unit::setPower(bool on) {
  if (isCassette()) {
    cassette[0] = static_cast<std::uint8_t>(on ? cassette[0] | kCassettePowered
                                               : cassette[0] & ~kCassettePowered);
  } else if (kind == &kinds::supply) {
    for (const int id : kSupplyPowerStates) {
      setState(id, on ? kOn : kOff);
    }
  } else if (kind == &kinds::fan || kind == &kinds::optical) {
    setState(kPowerState, on ? kOn : kOff);
  } else {
    setState(kPowerState, on ? kStatePowered : 0);
  }
}

}  // namespace sim
