#pragma once

#include <array>

#include "model/FruComp.h"
#include "model/StateWords.h"

// A bulk power supply. Its readings are read with its state, not by a reader of their own.
class PowerSupply final : public FruComp {
 public:
  explicit PowerSupply(int number) : number_(number) { setState(); }

  int number() const { return number_; }
  NomenId getNomenId() const override { return NomenId::makePowerSupply(number_); }
  void getProperties(std::string& text) const override;
  int setState() override;

  // The unit's own state says whether the supply is up. It is -1 when it was not reported.
  int getPower(qx_PassFail& status) const;
  // These two fail for an output that was not reported.
  int getPowerDC0(qx_OnOff& power) const;
  int getPowerDC1(qx_OnOff& power) const;

  // "ON" when either output is on.
  void getPowerStatusStr(std::string& text) const;
  void getUnitStateStr(std::string& text) const;
  void getFanStateStr(std::string& text) const;
  void getAcStateStr(std::string& text) const;
  void getBreakerStateStr(std::string& text) const;
  void getDcPowerStateStr(std::string& text) const;
  void getVoltCurrent0Str(std::string& text) const { append(text, readings_[0]); }
  void getVoltCurrent1Str(std::string& text) const { append(text, readings_[1]); }
  void getVolt48VdcStr(std::string& text) const { append(text, readings_[2]); }

 private:
  static constexpr std::array kSensors{31, 32, 33};

  int readVoltages();

  int number_;
  StateWords<58, 59> fans_;
  StateWords<60, 61> acInputs_;
  StateWords<62> unit_;
  StateWords<63, 64> breakers_;
  StateWords<65, 66> dcOutputs_;
  std::array<double, kSensors.size()> readings_{};
};
