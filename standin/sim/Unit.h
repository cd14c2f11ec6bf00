// One position for a field-replaceable unit, and what the unit in it reports.
#pragma once

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "standin/sim/Kinds.h"

namespace sim {

inline bool sameAddress(const qx_CompAddress& one, const qx_CompAddress& other) {
  return std::memcmp(&one, &other, sizeof one) == 0;
}

struct Unit {
  std::string name{};
  const Kind* kind = &kinds::unrecognised;
  qx_CompAddress address{};
  int bay = -1;  // of a card

  bool present = false;
  std::vector<qx_Reading> temps{};
  std::vector<qx_Reading> volts{};
  std::vector<qx_Reading> currents{};
  std::vector<qx_State> states{};
  std::array<std::uint8_t, 3> cassette{};  // of a PCI card
  qx_ManRec fru{};

  // Puts in a new unit, healthy and powered.
  void fit();

  // Each of these adds or changes one entry. No value drops it.
  void setTemp(int sensor, std::optional<double> value);
  void setVolt(int sensor, std::optional<double> value);
  void setCurrent(int sensor, std::optional<double> value);
  void setState(int id, std::optional<int> value);

  // Says so in the way of the unit's kind: they do not agree on what 0 means.
  void setPower(bool on);

  bool isCassette() const { return kind == &kinds::card3V || kind == &kinds::card5V; }
  bool isAt(const qx_CompAddress& other) const { return sameAddress(address, other); }
};

}  // namespace sim
