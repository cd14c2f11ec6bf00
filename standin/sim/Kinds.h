// The kinds of hardware that the simulated machine can hold, and what each of them reports.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/Records.h"

namespace sim {

struct Kind;

// A card's position on an I/O board.
struct Bay {
  std::string_view name;
  const Kind* card;
  int number;        // in the presence and status queries; cassettes and optical cards count apart
  std::uint8_t sub;  // in the card's address
};

struct Kind {
  std::string_view word;
  std::string_view description;
  HardwareType hardware;
  char serialLetter;
  std::initializer_list<int> tempSensors{};
  std::initializer_list<int> voltSensors{};
  std::initializer_list<int> currentSensors{};
  std::initializer_list<int> statesAtZero{};  // the ids of a healthy unit's states, by their value
  std::initializer_list<int> statesAtOne{};
  std::initializer_list<double> tempLimits{};
  std::initializer_list<double> voltLimits{};  // minimum and maximum by rail, then tolerances
  std::span<const Bay> bays{};
  int processors = 0;
};

namespace kinds {

extern const Kind centerplane, support, controller, peripheral, expander, fan, supply;
extern const Kind cpu, qib, dualCpu, pci, cpci, qpci, pcix, unrecognised;
extern const Kind dimm, card3V, card5V, optical;

}  // namespace kinds

// Null if no kind has that word or type code.
const Kind* kindNamed(std::string_view word);
const Kind* kindOfType(int typeCode);

// What a board with this type code is when it sits in slot 0 or 1.
const Kind& boardKind(int slot, int typeCode);

}  // namespace sim
