/*
 * Builds the hot-plug PCI board with its temperature, voltage and current readers and then reads
 * its state. A failure to read the state in the constructor is only logged, so the board exists
 * either way.
 */
#include "boards/PciBoard.h"

namespace {

constexpr ReaderWording kTemp{"PciBoard::PciBoard() -- Error in trying to get temperature ",
                              "PciBoard::setTemp() -- Error in trying to set temperature "};
constexpr ReaderWording kVolt{"PciBoard::PciBoard() -- Error in trying to get voltage ",
                              "PciBoard::setVolt() -- Error in trying to set voltage "};
constexpr std::string_view kCurrent = "PciBoard::PciBoard() -- Error in trying to get current ";
constexpr StateWording kState{.prefix = "PciBoard::setState() -- "};

}  // namespace

PciBoard::PciBoard(int exb) : SysBoardOf(exb, kTemp, kVolt, kCurrent) {
  logIfFailed(setState(), "PciBoard::PciBoard() -- Error in trying to get state ");
}

// Alone among the boards, it forgets its power before it asks.
int PciBoard::setState() {
  // Without this, a failed read could leave an earlier power looking current.
  setPowerState(PowerUnknown);
  return readBoardState(kState, kPciBoard.at(expander()));
}
