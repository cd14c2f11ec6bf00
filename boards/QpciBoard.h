#pragma once

#include "boards/IoBoard.h"
#include "boards/ParoliCard.h"
#include "boards/SysBoardOf.h"
#include "model/StateWords.h"
#include "sensors/Temperatures.h"
#include "sensors/Voltages.h"

// An I/O board with optical cards in positions 0 and 2, and PCI cards in 1 and 3.
class QpciBoard final : public SysBoardOf<QPCI_MO, IoBoard, TempQpci, VoltQpci> {
 public:
  explicit QpciBoard(int exb);

  void getProperties(std::string& text) const override;
  int setState() override;

  // Each of these logs a card number that is not for its kind of card.
  void setPciCard(const PciCard* card) override;
  void unsetPciCard(const PciCard* card) override;
  void setParoliCard(const ParoliCard* card);
  void unsetParoliCard(const ParoliCard* card);
  // The optical cards' voltages are read with the board's.
  void getParoliVoltages(std::string& text, int card) const;

  const auto& paroliCards() const { return paroliCards_; }

 private:
  StateWords<34, 35, 32, 33, 40, 41, 38, 39, 47, 48, 49, 44, 45, 46, 56, 57, 54, 55> subCompStates_;
  Links<ParoliCard, kCardsPerBoard> paroliCards_;
};
