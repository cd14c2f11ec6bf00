#include "boards/PciBoard.h"

namespace {

constexpr ReaderWording kTemp{"PciBoard::PciBoard() -- Error in trying to get temperature ",
                              "PciBoard::setTemp() -- Error in trying to set temperature "};
constexpr ReaderWording kVolt{"PciBoard::PciBoard() -- Error in trying to get voltage ",
                              "PciBoard::setVolt() -- Error in trying to set voltage "};
constexpr StateWording kState{.prefix = "PciBoard::setState() -- "};

}  // namespace

PciBoard::PciBoard(int exb)
    : IoBoard(PCI_MO, exb),
      CurrentBoard(PCI_MO, exb, "PciBoard::PciBoard() -- Error in trying to get current "),
      temp_(kTemp, exb, slot()),
      volt_(kVolt, exb, slot()) {
  logIfFailed(setState(), "PciBoard::PciBoard() -- Error in trying to get state ");
}

// Alone among the boards, it forgets its power before it asks.
int PciBoard::setState() {
  setPowerState(PowerUnknown);
  return readBoardState(kState, kPciBoard.at(expander()));
}

void PciBoard::getProperties(std::string& text) const {
  getSysBoardProps(text);
  append(text, ' ', temp_, ' ', volt_, ' ');
  current().getCurrentStr(text);
}
