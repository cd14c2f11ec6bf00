#pragma once

#include "model/Board.h"
#include "model/StateWords.h"
#include "sensors/BoardReader.h"
#include "sensors/Temperatures.h"
#include "sensors/Voltages.h"

// The two conditions that support boards and expanders report.
using Conditions = StateWords<20, 21>;

// A numbered board that plugs into the centerplane.
template <MoId_t Kind, class Temp, class Volt>
class CpBoard : public Board {
 public:
  int number() const { return number_; }
  NomenId getNomenId() const override { return NomenId::single(Kind, number_); }
  int setTemp() override { return keepErr(temp_.refresh()); }
  int setVolt() override { return keepErr(volt_.refresh()); }

 protected:
  CpBoard(int number, const ReaderWording& temp, const ReaderWording& volt)
      : number_(number), temp_(temp, number), volt_(volt, number) {}

  void appendReadings(std::string& text) const { append(text, temp_, ' ', volt_); }

 private:
  int number_;
  BoardReader<Temp> temp_;
  BoardReader<Volt> volt_;
};
