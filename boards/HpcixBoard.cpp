#include "boards/HpcixBoard.h"

namespace {

constexpr ReaderWording kTemp{"HpcixBoard::HpcixBoard() -- Error in trying to get temperature ",
                              "HpcixBoard::setTemp() -- Error in trying to set temperature "};
constexpr ReaderWording kVolt{"HpcixBoard::HpcixBoard() -- Error in trying to get voltage ",
                              "HpcixBoard::setVolt() -- Error in trying to set voltage "};
constexpr StateWording kState{
    .prefix = "HpcixBoard::setState() -- ",
    .statesUnbound = "ComponentInfoInterfaces::getComponentState -- NULL ptr from ZPH Ext Lib. "};

}  // namespace

HpcixBoard::HpcixBoard(int exb)
    : IoBoard(HPCIX_B_MO, exb), temp_(kTemp, exb, slot()), volt_(kVolt, exb, slot()) {
  logIfFailed(setState(), "HpcixBoard::HpcixBoard() -- Error in trying to get state ");
}

int HpcixBoard::setState() {
  return readBoardState(kState, kHpcixBoard.at(expander()), subCompStates_);
}

void HpcixBoard::getProperties(std::string& text) const {
  getSysBoardProps(text);
  append(text, ' ', temp_, ' ', volt_, ' ');
  subCompStates_.appendTo(text, ZphUtil::PassFailDisplayStr);
}
