/*
 * Gives a system board one link for each card position, which PciCardManager sets and clears.
 */
#pragma once

#include "boards/PciCard.h"
#include "boards/SysBoard.h"
#include "model/Links.h"

// A system board that carries PCI cards.
class IoBoard : public SysBoard {
 public:
  virtual void setPciCard(const PciCard* card) { pciCards_.set(card->number(), card); }
  virtual void unsetPciCard(const PciCard* card) { pciCards_.set(card->number(), nullptr); }
  const auto& pciCards() const { return pciCards_; }

 protected:
  using SysBoard::SysBoard;

 private:
  // Indexed by the card's position, not its cassette; the board does not own the cards.
  Links<PciCard, kCardsPerBoard> pciCards_;
};
