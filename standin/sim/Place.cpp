#include "standin/sim/Place.h"

#include <charconv>
#include <stdexcept>

namespace sim {
namespace {

// Takes the prefix and a number below the count off the text, if it begins with them.
std::optional<int> take(std::string_view& text, std::string_view prefix, int count) {
  if (!text.starts_with(prefix)) {
    return std::nullopt;
  }
  int number = -1;
  const char* end =
      std::from_chars(text.data() + prefix.size(), text.data() + text.size(), number).ptr;
  if (number < 0 || number >= count) {
    return std::nullopt;
  }
  text.remove_prefix(end - text.data());
  return number;
}

}  // namespace

Place::Place(std::string_view text) : name(text) {
  for (const Row& candidate : kRows) {
    if (const auto number = take(text, candidate.prefix, candidate.count)) {
      row = &candidate;
      index = *number;
      break;
    }
  }
  if (row != nullptr && inSlot()) {
    proc = take(text, "/P", portsOfSlot(row->location));
    bank = proc ? take(text, "/B", kBanksPerProc) : std::nullopt;
    dimm = bank ? take(text, "/D", kDimmsPerBank) : std::nullopt;
    if (!proc && text.size() > 1 && text.front() == '/') {
      card = text.substr(1);
      return;
    }
  }
  if (row == nullptr || !text.empty()) {
    refuse("no such position", name);
  }
}

std::string slotName(qx_BoardLocation location) {
  return std::string(kRows.at(location.slot).prefix).append(std::to_string(location.expander));
}

qx_BoardLocation slotNamed(std::string_view name) {
  const Place place(name);
  if (!place.inSlot() || place.isPart()) {
    refuse("not a slot", name);
  }
  return {.expander = place.index, .slot = place.row->location};
}

void refuse(std::string_view complaint, std::string_view name) {
  throw std::invalid_argument(std::string(complaint).append(": ").append(name));
}

}  // namespace sim
