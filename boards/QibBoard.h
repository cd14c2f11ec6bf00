#pragma once

#include "boards/SysBoard.h"
#include "sensors/BoardReader.h"
#include "sensors/Temperatures.h"

// The library has only temperatures for it: no states, no FRU record and no voltages.
class QibBoard final : public SysBoard {
 public:
  explicit QibBoard(int exb) : SysBoard(QIB_MO, exb), temp_(kTemp, exb, slot()) {}

  void getProperties(std::string& text) const override {
    getSysBoardProps(text);
    append(text, ' ', temp_);
  }
  int setState() override { return SUCCESS; }
  int setTemp() override { return keepErr(temp_.refresh()); }
  int setVolt() override { return SUCCESS; }

 private:
  static constexpr ReaderWording kTemp{
      "QibBoard::QibBoard()() -- Error in trying to get temperature ",
      "QibBoard::setTemp() -- Error in trying to get temperature "};

  BoardReader<TempQib> temp_;
};
