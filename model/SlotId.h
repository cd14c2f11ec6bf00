#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "model/Util.h"

// A slot id as the hardware and the slot form write it: "SB3", "IO3/C3V0", "SB3/P1/B0/D2". The
// board comes before the first "/": its prefix, then the expander's number. What sits on the board
// comes after that "/". Nothing here refuses a text; each reader tests what its grammar needs, and
// says why in its own words.
class SlotId {
 public:
  explicit constexpr SlotId(std::string_view text) : text_(text), parts_(text, '/') {}

  constexpr std::string_view text() const { return text_; }
  constexpr std::string_view board() const { return parts_.before; }
  constexpr bool hasSlash() const { return parts_.found; }
  // Empty without a "/".
  constexpr std::string_view onBoard() const { return parts_.after; }

  // 0 for "SB", 1 for "IO", and nothing for any other prefix.
  std::optional<int> slot() const { return Util::slotNamedBy(board()); }
  // Whether the board is long enough for a prefix, whatever its letters.
  constexpr bool hasPrefix() const { return board().size() >= Util::kSlotPrefixLength; }
  // The expander's number as it is written: the board after its prefix. Empty if the board is
  // shorter than a prefix.
  constexpr std::string_view expanderText() const {
    return board().substr(std::min(board().size(), Util::kSlotPrefixLength));
  }
  // As Util::toInt reads it.
  int expander() const { return Util::toInt(expanderText()); }

 private:
  std::string_view text_;
  Split parts_;
};
