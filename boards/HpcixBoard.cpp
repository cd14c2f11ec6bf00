/*
 * Builds the hot-plug PCI-X board and prints its readings and the state of its parts. The
 * constructor reads the state and only logs a failure, so the board exists either way.
 */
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

HpcixBoard::HpcixBoard(int exb) : SysBoardOf(exb, kTemp, kVolt) {
  logIfFailed(setState(), "HpcixBoard::HpcixBoard() -- Error in trying to get state ");
}

int HpcixBoard::setState() {
  // SubCompStates turns each value into kPass or kFail as it comes in: 0 becomes kPass, and 3
  // would become kFail.
  return readBoardState(kState, kHpcixBoard.at(expander()), subCompStates_);
}

void HpcixBoard::getProperties(std::string& text) const {
  getSysBoardProps(text);
  text += ' ';
  appendReadings(text);
  // The readings come before the parts here, while DualCpuBoard prints its conditions first.
  text += ' ';
  subCompStates_.appendTo(text, ZphUtil::PassFailDisplayStr);
}
