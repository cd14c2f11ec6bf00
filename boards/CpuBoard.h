#pragma once

#include "boards/ProcSysBoard.h"
#include "model/StateWords.h"

// Four processors, powered in pairs, and their memory.
class CpuBoard final : public ProcBoardOf<CPU_B_MO, TempCpu, VoltCpu> {
 public:
  explicit CpuBoard(int exb);

  int setState() override;

  int getProcPower(int proc, qx_OnOff& power) const override;

 private:
  StateWords<0, 1> pairPower_;
};
