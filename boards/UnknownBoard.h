#pragma once

#include "model/Board.h"
#include "sensors/Current.h"

// Stands for a board of a type that we do not support. It reads nothing.
class UnknownBoard final : public Board, public CurrentBoard {
 public:
  UnknownBoard(int exb, int slot) : CurrentBoard(UNKNOWN_MO, exb), exb_(exb), slot_(slot) {}

  void getProperties(std::string& text) const override {
    append(text, "{EXB", exb_, ".SLOT", slot_, "} ");
  }
  NomenId getNomenId() const override { return NomenId::makeUnknownBoard(exb_, slot_); }
  int setState() override { return SUCCESS; }
  int setTemp() override { return SUCCESS; }
  int setVolt() override { return SUCCESS; }

 private:
  int exb_;
  int slot_;
};
