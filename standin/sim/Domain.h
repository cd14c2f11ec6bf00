// What the platform knows about one domain.
#pragma once

#include <array>
#include <map>
#include <string>

#include "standin/sim/Slot.h"

namespace sim {

struct BoardSet {
  std::array<unsigned, kSlotsPerExpander> bits{};  // by slot, with a bit for each expander

  bool has(qx_BoardLocation at) const { return (bits[at.slot] >> at.expander & 1U) != 0; }
  void add(qx_BoardLocation at) { bits[at.slot] |= 1U << at.expander; }
  void remove(qx_BoardLocation at) { bits[at.slot] &= ~(1U << at.expander); }
};

struct Domain {
  // A domain that is down and has no boards.
  explicit Domain(int number = 0);

  // Sets the state and the key switch.
  void setRunning(bool running);

  int id;
  std::string name;  // its letter
  std::string tag;
  std::string hostName;
  std::string internalHostName;
  std::string internalAddress;
  std::string osVersion = "4.2";
  std::string osType = "Quillon";
  std::string adminGroup;
  std::string reconfigGroup;
  qx_Time created;

  std::string stateText;
  int stateCode = 0;
  int keyswitch = 0;

  BoardSet available;
  BoardSet assigned;
  BoardSet active;
  qx_BoardLocation goldenSram;
  qx_BoardLocation ethernet;

  // The POST record, which outlasts the domain's run.
  std::uint8_t addressBus = 3;  // both halves of the centerplane
  std::uint8_t dataBus = 3;
  std::uint8_t responseBus = 3;
  BoardSet tested;                              // the boards that it reports as its own
  std::map<std::string, PostReport> overrides;  // by slot name, whoever has the board
};

}  // namespace sim
