#include "standin/sim/Slot.h"

#include <algorithm>

namespace sim {
namespace {

constexpr int kOlderCpuType = 2;
constexpr std::uint8_t kIoPort = 2;
constexpr std::uint8_t kPortInfo = 8;
constexpr std::uint16_t kBankSize = 512;

constexpr int dimmIndex(int proc, int bank, int dimm) {
  return (proc * kBanksPerProc + bank) * kDimmsPerBank + dimm;
}

std::vector<Unit> cardPositions(const Unit& board) {
  std::vector<Unit> cards;
  for (const Bay& bay : board.kind->bays) {
    qx_CompAddress address = bay.card->hardware.at(board.address.index);
    address.sub[0] = bay.sub;
    address.carrier = board.address.type;
    cards.push_back({.name = board.name + '/' + std::string(bay.name),
                     .kind = bay.card,
                     .address = address,
                     .bay = bay.number});
  }
  return cards;
}

std::vector<Unit> dimmPositions(const Unit& board) {
  std::vector<Unit> dimms;
  for (std::uint8_t proc = 0; proc < board.kind->processors; ++proc) {
    for (std::uint8_t bank = 0; bank < kBanksPerProc; ++bank) {
      for (std::uint8_t dimm = 0; dimm < kDimmsPerBank; ++dimm) {
        dimms.push_back({.name = board.name + "/P" + std::to_string(proc) + "/B" +
                                 std::to_string(bank) + "/D" + std::to_string(dimm),
                         .kind = &kinds::dimm,
                         .address = {.location = kDimm.location,
                                     .type = kDimm.type,
                                     .index = board.address.index,
                                     .sub = {proc, bank, dimm, 0}}});
      }
    }
  }
  return dimms;
}

qx_prd healthyPort(const Slot& slot, int number) {
  const qx_prdrsv memory = slot.board.kind == &kinds::cpu ? kPostOk : kPostAbsent;
  qx_prd port{};
  port.portId =
      static_cast<std::uint16_t>(100 * slot.location.expander + portOf(slot.location.slot, number));
  port.status = kPostOk;
  port.prd_ptype = number < slot.board.kind->processors ? kProcessorPort : kIoPort;
  port.portInfo = kPortInfo;
  for (int bank = 0; bank < kBanksPerProc; ++bank) {
    port.bankSize[bank] = memory == kPostOk ? kBankSize : 0;
    std::fill_n(port.bankStatus[bank], 2, memory);
    std::fill_n(port.dimmStatus[bank], kDimmsPerBank, memory);
  }
  return port;
}

void setPresent(Unit& unit, bool present) {
  if (present) {
    unit.fit();
  }
  unit.present = present;
}

const Unit* findPart(const std::vector<Unit>& parts, auto matches) {
  const auto found = std::find_if(parts.begin(), parts.end(), matches);
  return found == parts.end() ? nullptr : &*found;
}

}  // namespace

void Slot::insertBoard(int type, Cards cards) {
  const Kind& kind = boardKind(location.slot, type);
  const bool isPci = &kind == &kinds::pci || &kind == &kinds::cpci;
  typeCode = type;
  cpuType = kOlderCpuType;
  board.kind = &kind;
  board.address = HardwareType{location.slot, isPci ? kPciBoard.type : type}.at(location.expander);
  board.fit();

  parts = &kind == &kinds::cpu ? dimmPositions(board) : cardPositions(board);
  for (Unit& unit : parts) {
    setPresent(unit, unit.kind == &kinds::dimm || cards == Cards::All);
  }
  post.status = kPostOk;
  for (int port = 0; port < kPortsPerSlot; ++port) {
    post.ports[port] = healthyPort(*this, port);
  }
}

void Slot::pullBoard() {
  board.present = false;
  parts.clear();
  post = {};
}

void Slot::setPart(const Place& place, bool present) {
  if (!place.proc) {
    setPresent(part(place), present);
    return;
  }
  const bool hasMemory = board.kind == &kinds::cpu;
  if (!board.present || *place.proc >= board.kind->processors || (place.bank && !hasMemory)) {
    refuse("the board has no such position", place.name);
  }

  const qx_prdrsv status = present ? kPostOk : kPostAbsent;
  qx_prd& port = post.ports[*place.proc];
  if (!place.bank) {
    port.status = status;
  }
  for (Unit& dimm : parts) {
    const auto [proc, bank, number, unused] = dimm.address.sub;
    if (proc == place.proc && bank == place.bank.value_or(bank) &&
        number == place.dimm.value_or(number)) {
      setPresent(dimm, present);
      port.dimmStatus[bank][number] = status;
      if (!place.dimm) {
        std::fill_n(port.bankStatus[bank], 2, status);
      }
    }
  }
}

Unit& Slot::part(const Place& place) {
  for (Unit& unit : parts) {
    if (unit.name == place.name) {
      return unit;
    }
  }
  refuse("the board has no such card or DIMM", place.name);
}

const Unit* Slot::find(qx_CompAddress address) const {
  if (address.carrier != 0) {
    return findPart(parts, [&](const Unit& card) { return card.isAt(address); });
  }
  if (address.type == kDimm.type) {
    const std::size_t index = dimmIndex(address.sub[0], address.sub[1], address.sub[2]);
    return index < parts.size() && parts[index].isAt(address) ? &parts[index] : nullptr;
  }
  // The PCI board's relatives answer to their own type code as well as to the PCI board's.
  if (address.type == typeCode) {
    address.type = board.address.type;
  }
  return board.isAt(address) ? &board : nullptr;
}

const Unit* Slot::cassette(int number) const {
  return findPart(parts, [&](const Unit& card) { return card.isCassette() && card.bay == number; });
}

const Unit* Slot::opticalCard(int number) const {
  return findPart(
      parts, [&](const Unit& card) { return card.kind == &kinds::optical && card.bay == number; });
}

}  // namespace sim
