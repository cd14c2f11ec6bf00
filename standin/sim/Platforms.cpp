#include "standin/sim/Platforms.h"

#include "standin/sim/Machine.h"
#include "standin/sim/Switchboard.h"

namespace sim {
namespace {

using Names = std::initializer_list<std::string_view>;

constexpr int kNewerCpuType = 3;

void pull(Machine& machine, Names names) {
  for (const std::string_view name : names) {
    machine.pull(name);
  }
}

void assign(Machine& machine, std::string_view domain, Names slots) {
  for (const std::string_view slot : slots) {
    machine.assign(domain, slot);
  }
}

Machine empty() { return {}; }

Machine bare() {
  Machine machine;
  machine.insert("CP0");
  return machine;
}

// Everything but the expanders and their boards.
Machine cabinet() {
  Machine machine;
  for (const Row& row : kRows) {
    for (int index = 0; row.location > kExpanderBoard.location && index < row.count; ++index) {
      machine.insert(std::string(row.prefix).append(std::to_string(index)));
    }
  }
  return machine;
}

Machine sample() {
  Machine machine = cabinet();
  pull(machine, {"FT7", "PS5"});

  machine.insert("SB0");
  pull(machine, {"SB0/P1/B1", "SB0/P2/B0", "SB0/P2/B1", "SB0/P3"});
  machine.insert("IO0", kPciBoard.type);

  machine.insert("SB1");
  machine.slot("SB1").cpuType = kNewerCpuType;
  pull(machine, {"SB1/P0/B1", "SB1/P1/B0", "SB1/P1/B1", "SB1/P2", "SB1/P3"});
  machine.insert("IO1", kQpciBoard.type);

  machine.insert("IO2", kDualCpuBoard.type);

  machine.insert("SB3");
  machine.insert("IO3", kHpcixBoard.type);
  machine.pull("IO3/C5V0");

  machine.insert("SB5", kQibBoard.type);
  machine.insert("IO5", kinds::unrecognised.hardware.type);

  assign(machine, "A", {"SB0", "IO0", "IO2"});
  assign(machine, "B", {"SB1", "IO1"});
  assign(machine, "C", {"SB3", "IO3"});
  machine.allow("A", "SB2");
  machine.allow("A", "SB5");
  machine.allow("C", "SB5");
  machine.bringUp("A");
  machine.bringUp("B");
  return machine;
}

Machine full() {
  static constexpr std::array kIoBoards{kPciBoard, kHpcixBoard, kQpciBoard};
  Machine machine = cabinet();
  for (int expander = 0; expander < kNumExpanders; ++expander) {
    const std::string cpuBoard = slotName({expander, 0});
    const std::string ioBoard = slotName({expander, 1});
    const std::string domain = machine.findDomain(expander)->name;
    machine.insert(cpuBoard);
    machine.insert(ioBoard, kIoBoards[expander % kIoBoards.size()].type);
    assign(machine, domain, {cpuBoard, ioBoard});
    machine.bringUp(domain);
  }
  return machine;
}

constexpr std::array<std::pair<std::string_view, Machine (*)()>, 4> kPlatforms{
    {{"empty", empty}, {"bare", bare}, {"sample", sample}, {"full", full}}};

}  // namespace

Machine& machine() {
  static auto* const instance = new Machine(sample());
  return *instance;
}

void reset(std::string_view platform) {
  for (const auto& [name, build] : kPlatforms) {
    if (name == platform) {
      machine() = build();
      switchboard() = {};
      return;
    }
  }
  refuse("no such platform", platform);
}

}  // namespace sim
