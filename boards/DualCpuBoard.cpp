/*
 * Builds a two-processor board and turns the library's states into the power of each processor and
 * a list of conditions. The constructor reads the state once and only logs a failure; setState can
 * be called again later.
 */
#include "boards/DualCpuBoard.h"

namespace {

constexpr ReaderWording kTemp{"DualCpuBoard::DualCpuBoard() -- Error in trying to get temperature ",
                              "DualCpuBoard::setTemp() -- Error in trying to get temperature "};
constexpr ReaderWording kVolt{"DualCpuBoard::DualCpuBoard() -- Error in trying to get voltage ",
                              "DualCpuBoard::setVolt() -- Error in trying to get Volt "};
constexpr StateWording kState{.prefix = "DualCpuBoard::setState() -- ",
                              .statesUnbound = "NULL ptr to FRUManRecInfoInterfaces::getFruManRec"};

constexpr int kBothProcsState = 0;
// The order matters: the place of an id in this list is the processor's number.
constexpr std::array kEachProcState{8, 9};

}  // namespace

DualCpuBoard::DualCpuBoard(int exb) : ProcBoardOf(exb, kTemp, kVolt) {
  logIfFailed(setState(), "DualCpuBoard::DualCpuBoard() -- Error in trying to get state ");
}

// The shared state's value is copied as it stands, but a processor's own state is translated: id 9
// with kStatePowered sets of[1] to kOn, and with another value to kOff. If both forms come, the
// later one wins.
void DualCpuBoard::ProcPower::take(const qx_State& state) {
  if (state.id == kBothProcsState) {
    of.fill(state.value);
  } else if (const auto proc = indexOf(kEachProcState, state.id)) {
    of[*proc] = state.value == kStatePowered ? kOn : kOff;
  }
}

int DualCpuBoard::setState() {
  return readBoardState(kState, kDualCpuBoard.at(expander()), procPower_, conditions_);
}

void DualCpuBoard::getProperties(std::string& text) const {
  getSysBoardProps(text);
  text += ' ';
  conditions_.appendTo(text, ZphUtil::PassFailDisplayStr);
  appendReadings(text);
}

int DualCpuBoard::getProcPower(int proc, qx_OnOff& power) const {
  if (!checkProc(proc, "DualCpuBoard")) {
    return INVALID_ARG_E;
  }
  power = procPower_.of[proc];
  return SUCCESS;
}
