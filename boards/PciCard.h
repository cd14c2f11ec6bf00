#pragma once

#include "model/FruComp.h"

// A PCI card in its cassette on an I/O board.
class PciCard final : public FruComp {
 public:
  enum Condition : int { ConditionUnknown, Good, BadSlot, BadCard };

  // The card keeps the kind of the board that it was added on, for its identifier, whatever the
  // presence table says since.
  PciCard(int exb, MoId_t board, int number);

  int number() const { return number_; }
  NomenId getNomenId() const override { return NomenId(board_, exb_, 1).child(PCI_C_MO, number_); }
  void getProperties(std::string& text) const override;
  int setState() override;

  // These two fail, and log, for a value that was not read.
  int getPower(qx_OnOff& power) const;
  int getCondition(int& condition) const;

  // The cassette's number in the card's address, where 3 V and 5 V slots are counted apart.
  static std::uint8_t cardNoToHpciCassNo(int card) { return pick({0, 0, 1, 1}, card); }
  static std::uint8_t cardNoToQpciCassNo(int card) { return pick({0, 0, 1, 0}, card); }
  static std::uint8_t cardNoToHpcixCassNo(int card) { return pick({0, 0, 1, 2}, card); }

 private:
  struct Status {
    qx_OnOff power = ZphUtil::UNKNOWN_VAL;
    int busSpeed = ZphUtil::UNKNOWN_VAL;  // an index into the speeds
    int condition = ZphUtil::UNKNOWN_VAL;
    qx_PassFail passFail1 = ZphUtil::UNKNOWN_VAL;
    qx_PassFail passFail2 = ZphUtil::UNKNOWN_VAL;
    int yesNo = ZphUtil::UNKNOWN_VAL;
  };

  static std::uint8_t pick(const std::array<std::uint8_t, kCardsPerBoard>& numbers, int card) {
    return entryOr(numbers, card, 0);
  }

  int readCassette(int cassette);

  int exb_;
  MoId_t board_;
  int number_;
  Status status_;
};
