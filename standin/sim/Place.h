// The names of the machine's positions: CP0, EX3, SB3, IO3/C3V0, SB3/P1/B0/D2 and so on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "standin/sim/Kinds.h"

namespace sim {

// The positions that share a location class.
struct Row {
  std::string_view prefix;
  int location;
  int count;
  const Kind* kind;  // for a slot, what goes in unless another type is given
};

inline constexpr std::array<Row, 9> kRows{{
    {"SB", kCpuBoard.location, kNumExpanders, &kinds::cpu},
    {"IO", kPciBoard.location, kNumExpanders, &kinds::pci},
    {"EX", kExpanderBoard.location, kNumExpanders, &kinds::expander},
    {"CS", kSupportBoard.location, kNumSupportBoards, &kinds::support},
    {"CP", kCenterplane.location, 2, &kinds::centerplane},  // its halves
    {"SC", kController.location, kNumControllers, &kinds::controller},
    {"FT", kFanTray.location, kNumFanTrays, &kinds::fan},
    {"PS", kPowerSupply.location, kNumPowerSupplies, &kinds::supply},
    {"SCPER", kPeripheralBoard.location, kNumControllers, &kinds::peripheral},
}};

struct Place {
  // Throws std::invalid_argument if no machine could have such a position.
  explicit Place(std::string_view text);

  bool inSlot() const { return row->location < kSlotsPerExpander; }
  // Whether it lies on a system board.
  bool isPart() const { return proc || !card.empty(); }

  std::string name;
  const Row* row = nullptr;
  int index = 0;
  std::string card;
  std::optional<int> proc;
  std::optional<int> bank;
  std::optional<int> dimm;
};

// SB3 for expander 3, slot 0.
std::string slotName(qx_BoardLocation location);
// Throws unless the name is that of a slot.
qx_BoardLocation slotNamed(std::string_view name);

// Throws std::invalid_argument with the complaint and the name.
[[noreturn]] void refuse(std::string_view complaint, std::string_view name);

}  // namespace sim
