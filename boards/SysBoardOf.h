#pragma once

#include <string>
#include <type_traits>

#include "boards/SysBoard.h"
#include "sensors/BoardReader.h"
#include "sensors/Current.h"

// A system board of one kind with its two readers, on the base that says what it carries. The base
// is built first, then the temperatures and then the voltages, each of which reads at once.
template <MoId_t Kind, class Base, class Temp, class Volt>
class SysBoardOf : public Base {
 public:
  // The common properties, the readings, and the currents of a board that has them.
  void getProperties(std::string& text) const override {
    this->getSysBoardProps(text);
    text += ' ';
    appendReadings(text);
    if constexpr (std::is_base_of_v<CurrentBoard, Base>) {
      text += ' ';
      this->current().getCurrentStr(text);
    }
  }
  int setTemp() override { return this->keepErr(temp_.refresh()); }
  int setVolt() override { return this->keepErr(volt_.refresh()); }

 protected:
  // What follows the wordings goes to the base, after the kind and the expander.
  SysBoardOf(int exb, const ReaderWording& temp, const ReaderWording& volt, auto... base)
      : Base(Kind, exb, base...), temp_(temp, exb, this->slot()), volt_(volt, exb, this->slot()) {}

  const Temp& temp() const { return temp_; }
  const Volt& volt() const { return volt_; }
  void appendReadings(std::string& text) const { append(text, temp_, ' ', volt_); }

 private:
  BoardReader<Temp> temp_;
  BoardReader<Volt> volt_;
};

// The base of a board that also reports currents. They are read after the configuration and
// before the temperatures; a failure is logged only when a wording is given.
template <class Base>
class WithCurrent : public Base, public CurrentBoard {
 protected:
  WithCurrent(MoId_t kind, int exb, auto... ifFailed)
      : Base(kind, exb), CurrentBoard(kind, exb, ifFailed...) {}
};
