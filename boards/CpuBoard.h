#pragma once

#include "boards/ProcSysBoard.h"
#include "boards/SysBoardOf.h"
#include "model/StateWords.h"

// Four processors, powered in pairs, and their memory.
class CpuBoard final : public SysBoardOf<CPU_B_MO, ProcSysBoard, TempCpu, VoltCpu> {
 public:
  explicit CpuBoard(int exb);

  int setState() override;

  int getProcPower(int proc, qx_OnOff& power) const override;

 private:
  const ProcBoardTemps& temperatures() const override { return temp(); }
  const ProcBoardVolts& voltages() const override { return volt(); }

  StateWords<0, 1> pairPower_;
};
