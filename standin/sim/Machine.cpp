// The machine's hardware. Its domains are in MachineDomains.cpp.
#include "standin/sim/Machine.h"

#include "platform/Lookup.h"

namespace sim {

Machine::Machine() {
  for (const Row& row : kRows) {
    for (int index = 0; index < row.count; ++index) {
      const Unit position{.name = std::string(row.prefix).append(std::to_string(index)),
                          .kind = row.kind,
                          .address = row.kind->hardware.at(index)};
      if (row.location < kSlotsPerExpander) {
        const qx_BoardLocation location{.expander = index, .slot = row.location};
        slotAt(location).location = location;
        slotAt(location).board = position;
      } else {
        units_[row.location].push_back(position);
      }
    }
  }
  for (int id = 0; id < kNumDomains; ++id) {
    domains_[id] = Domain(id);
  }
  for (int type = 0; inRange(type, limits_.size()); ++type) {
    if (const Kind* kind = kindOfType(type)) {
      limits_[type] = {.temp = kind->tempLimits, .volt = kind->voltLimits};
    }
  }
}

void Machine::insert(std::string_view name, std::optional<int> typeCode, Cards cards) {
  const Place place(name);
  if (place.inSlot() && !place.isPart()) {
    pullBoard(slotAt(place));
    slotAt(place).insertBoard(typeCode.value_or(place.row->kind->hardware.type), cards);
    if (Unit& expander = units_[kExpanderBoard.location][place.index]; !expander.present) {
      expander.fit();
    }
  } else if (typeCode) {
    refuse("only a system board has a choice of type", name);
  } else if (place.isPart()) {
    slotAt(place).setPart(place, true);
  } else if (place.row->kind == &kinds::centerplane) {
    for (Unit& half : units_[kCenterplane.location]) {
      half.fit();
    }
  } else {
    unit(name).fit();
  }
}

void Machine::pull(std::string_view name) {
  const Place place(name);
  if (place.isPart()) {
    slotAt(place).setPart(place, false);
  } else if (place.inSlot()) {
    pullBoard(slotAt(place));
  } else if (place.row->kind == &kinds::centerplane) {
    for (Unit& half : units_[kCenterplane.location]) {
      half.present = false;
    }
  } else {
    unit(name).present = false;
  }
  if (place.row->kind == &kinds::expander) {
    pullBoard(slotAt({place.index, 0}));
    pullBoard(slotAt({place.index, 1}));
  }
}

void Machine::pullBoard(Slot& slot) {
  deactivate(slot);
  slot.pullBoard();
}

Unit& Machine::unit(std::string_view name) {
  const Place place(name);
  if (!place.inSlot()) {
    return units_[place.row->location][place.index];
  }
  return place.isPart() ? slotAt(place).part(place) : slotAt(place).board;
}

const Unit* Machine::find(const qx_CompAddress& address) const {
  if (const Slot* slot = findSlot({address.index, address.location})) {
    return slot->find(address);
  }
  if (!inRange(address.location, units_.size())) {
    return nullptr;
  }
  const std::vector<Unit>& row = units_[address.location];
  const bool found = inRange(address.index, row.size()) && row[address.index].isAt(address);
  return found ? &row[address.index] : nullptr;
}

const Slot* Machine::findSlot(qx_BoardLocation location) const {
  if (!inRange(location.expander, kNumExpanders) || !inRange(location.slot, kSlotsPerExpander)) {
    return nullptr;
  }
  return &slots_[location.slot * kNumExpanders + location.expander];
}

}  // namespace sim
