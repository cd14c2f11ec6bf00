#pragma once

#include "boards/ProcSysBoard.h"
#include "model/StateWords.h"
#include "sensors/BoardReader.h"

// Four processors, powered in pairs, and their memory.
class CpuBoard final : public ProcSysBoard {
 public:
  explicit CpuBoard(int exb);

  void getProperties(std::string& text) const override;
  int setState() override;
  int setTemp() override { return keepErr(temp_.refresh()); }
  int setVolt() override { return keepErr(volt_.refresh()); }

  int getProcPower(int proc, qx_OnOff& power) const override;

 private:
  const ProcBoardTemps& temperatures() const override { return temp_; }
  const ProcBoardVolts& voltages() const override { return volt_; }

  BoardReader<TempCpu> temp_;
  BoardReader<VoltCpu> volt_;
  StateWords<0, 1> pairPower_;
};
