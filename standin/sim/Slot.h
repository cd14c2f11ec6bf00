// One slot of an expander: its board, what sits on the board, and its place in the configuration.
#pragma once

#include <array>
#include <vector>

#include "standin/sim/Place.h"
#include "standin/sim/Unit.h"

namespace sim {

// What a POST record says about one slot. Slot 1 has only the first two ports.
struct PostReport {
  qx_prdrsv status = kPostAbsent;
  std::array<qx_prd, kPortsPerSlot> ports{};
};

enum class Cards { All, None };

struct Slot {
  qx_BoardLocation location;
  Unit board;
  std::vector<Unit> parts;  // the board's cards or DIMMs, present or not
  int typeCode = -1;
  int cpuType = 0;
  PostReport post;  // as the domain that runs the board reports it

  qx_BoardDRState drState = kDrFree;
  qx_BoardTestStatus testStatus = kTestUnknown;
  int testLevel = 0;
  int domain = kNumDomains;  // none
  unsigned abl = 0;          // a bit for each domain that may have the board

  // Fills or empties the slot, and leaves its place in the configuration alone.
  void insertBoard(int type, Cards cards);
  void pullBoard();

  // Puts in or takes out a card, or a processor, bank or DIMM with all that it holds.
  void setPart(const Place& place, bool present);

  // The card or DIMM, present or not. Throws if the board has no position for it.
  Unit& part(const Place& place);

  // The position, filled or not. Null if the board has no such position.
  const Unit* find(qx_CompAddress address) const;
  const Unit* cassette(int number) const;
  const Unit* opticalCard(int number) const;
};

}  // namespace sim
