/*
 * Builds a four-processor board, reads its state and answers for the power of each processor. The
 * constructor sets up the readers first and then reads the state; a failure there is only logged,
 * so the board exists even when its state could not be read.
 */
#include "boards/CpuBoard.h"

namespace {

constexpr ReaderWording kTemp{"CpuBoard::CpuBoard() -- Error in trying to get temperature ",
                              "CpuBoard::setTemp() -- Error in trying to get temperature "};
constexpr ReaderWording kVolt{"CpuBoard::CpuBoard() -- Error in trying to get voltage ",
                              "CpuBoard::setVolt() -- Error in trying to get Volt "};
constexpr StateWording kState{
    .prefix = "CpuBoard::setState() -- ",
    .statesUnbound = "FRUManRecInfoInterfaces::getComponentState -- NULL ptr from ZPH Ext Lib",
    .fruUnbound = "FRUManRecInfoInterfaces::getFruManRec -- NULL ptr from ZPH Ext Lib",
    .fruFailed = "FRUManRecInfoInterfaces::getFruManRec -- Can't get FRU from ZPH Ext Lib. "};

}  // namespace

CpuBoard::CpuBoard(int exb) : ProcBoardOf(exb, kTemp, kVolt) {
  logIfFailed(setState(), "CpuBoard::CpuBoard() -- Error in trying to get state ");
}

int CpuBoard::setState() { return readBoardState(kState, kCpuBoard.at(expander()), pairPower_); }

int CpuBoard::getProcPower(int proc, qx_OnOff& power) const {
  if (!checkProc(proc, "CpuBoard")) {
    return INVALID_ARG_E;
  }
  // Processors 0 and 1 share word 0, and 2 and 3 share word 1. The word is handed on with SUCCESS
  // whatever its value.
  power = pairPower_[proc / 2];
  return SUCCESS;
}
