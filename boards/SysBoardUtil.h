#pragma once

#include <array>
#include <string>
#include <string_view>

#include "boards/SysBoard.h"

class Domain;

// The platform's slots in the order of every board list: by expander, slot 0 first.
inline constexpr auto kEverySlot = [] {
  std::array<qx_BoardLocation, std::size_t{kNumExpanders} * kSlotsPerExpander> slots{};
  for (int n = 0; qx_BoardLocation & slot : slots) {
    slot = {n / kSlotsPerExpander, n % kSlotsPerExpander};
    ++n;
  }
  return slots;
}();

// Which system board the model holds in which slot, whatever its kind.
class SysBoardUtil {
 public:
  struct Cell {
    MoId_t kind = NO_MO;
    bool detected() const { return kind != NO_MO; }
  };

  // The slot table. Only the system boards' managers write it.
  static std::array<std::array<Cell, kSlotsPerExpander>, kNumExpanders> sbSetupTbl;

  // A slot that the platform lacks holds nothing.
  static Cell cellAt(int exb, int slot) { return entryOr(entryOr(sbSetupTbl, exb, {}), slot, {}); }
  static bool isDetected(int exb, int slot) { return cellAt(exb, slot).detected(); }
  static NomenId idAt(int exb, int slot) { return {cellAt(exb, slot).kind, exb, slot}; }
  static SysBoard* boardAt(int exb, int slot);

  // Appends a board's record in the board lists, up to its last field, which names a domain. When
  // there is no board, logs so in the caller's name and gives null.
  static const SysBoard* appendBoardRecord(std::string& text, int exb, int slot,
                                           std::string_view caller);
  // Appends the same six fields for an empty slot, and a blank. Without an assignee it is free.
  static void appendEmptySlotRecord(std::string& text, int exb, int slot, const Domain* assignee);

  static int addProcsSysBoard(const NomenId& id);
};
