#pragma once

#include <array>

#include "boards/ProcSysBoard.h"
#include "model/StateWords.h"

// Two processors without memory, in an I/O slot.
class DualCpuBoard final : public ProcBoardOf<DUALCPU_MO, TempDualCpu, VoltDualCpu> {
 public:
  explicit DualCpuBoard(int exb);

  void getProperties(std::string& text) const override;
  int setState() override;

  int getProcPower(int proc, qx_OnOff& power) const override;

 private:
  // The library reports the two together, or each by itself in another coding.
  struct ProcPower {
    void reset() { of.fill(ZphUtil::UNKNOWN_VAL); }
    void take(const qx_State& state);

    std::array<qx_OnOff, 2> of{};
  };

  ProcPower procPower_;
  StateWords<2, 3, 4, 5, 6, 7, 24, 25, 22, 23> conditions_;
};
