#pragma once

#include "model/FruComp.h"
#include "model/StateWords.h"

// An optical link card, in position 0 or 2 of a Qpci board.
class ParoliCard final : public FruComp {
 public:
  ParoliCard(int exb, int number);

  int number() const { return number_; }
  NomenId getNomenId() const override { return NomenId::makeParoliCard(exb_, number_); }
  void getProperties(std::string& text) const override;
  int setState() override;

  // Fails with EXTERNAL_E, and logs, for a power that was not read.
  int getPower(qx_OnOff& power) const;
  // Appends the card's two voltages, which its board reads.
  void getVoltages(std::string& text) const;

 private:
  int exb_;
  int number_;
  StateWords<kPowerState> power_;  // unlike a board's, 0 is on
};
