#pragma once

#include <array>

#include "boards/ProcSysBoard.h"
#include "model/StateWords.h"
#include "sensors/BoardReader.h"

// Two processors without memory, in an I/O slot.
class DualCpuBoard final : public ProcSysBoard {
 public:
  explicit DualCpuBoard(int exb);

  void getProperties(std::string& text) const override;
  int setState() override;
  int setTemp() override { return keepErr(temp_.refresh()); }
  int setVolt() override { return keepErr(volt_.refresh()); }

  int getProcPower(int proc, qx_OnOff& power) const override;

 private:
  // The library reports the two together, or each by itself in another coding.
  struct ProcPower {
    void reset() { of.fill(ZphUtil::UNKNOWN_VAL); }
    void take(const qx_State& state);

    std::array<qx_OnOff, 2> of{};
  };

  const ProcBoardTemps& temperatures() const override { return temp_; }
  const ProcBoardVolts& voltages() const override { return volt_; }

  BoardReader<TempDualCpu> temp_;
  BoardReader<VoltDualCpu> volt_;
  ProcPower procPower_;
  StateWords<2, 3, 4, 5, 6, 7, 24, 25, 22, 23> conditions_;
};
