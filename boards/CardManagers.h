// The managers of the cards on the I/O boards.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/HpCompManager.h"
#include "model/PlatformInfo.h"

// A card's position is its expander's, then its number on the board. Cards sit in slot 1 alone,
// whose number adds nothing.
inline constexpr std::array<std::int64_t, 3> kCardWeights{kCardsPerBoard, 0, 1};

// Each expander has positions for as many cards, and optical cards, as a board can carry.
static_assert(PlatformInfo::CompMaxTbl[PCI_C_MO].total == kNumExpanders * kCardWeights[0] &&
                  kCardWeights[0] == kCardsPerBoard * kCardWeights[2] && kCardWeights[1] == 0,
              "kCardWeights must number each expander's cards side by side, as CompMaxTbl counts "
              "them");
static_assert(PlatformInfo::CompMaxTbl[PAROLI_MO].total == kNumExpanders * kOpticalCardsPerBoard);

// A card's node stands among its board's by its cassette, and an optical card's by its number
// among those: how many such numbers the positions of a board's cards reach.
constexpr int numbersReached(const auto& numberOf) {
  int reached = 0;
  for (int card = 0; card < kCardsPerBoard; ++card) {
    reached = std::max(reached, numberOf(card) + 1);
  }
  return reached;
}
constexpr int cassettesOn(MoId_t board) {
  return numbersReached([board](int card) { return NomenId::cassetteOf(board, card); });
}
inline constexpr int kOpticalCardsNumbered = numbersReached(NomenId::opticalIndexOf);
static_assert(PlatformInfo::childrenOf(PCI_MO, PCI_C_MO) == cassettesOn(PCI_MO) &&
                  PlatformInfo::childrenOf(HPCIX_B_MO, PCI_C_MO) == cassettesOn(HPCIX_B_MO) &&
                  PlatformInfo::childrenOf(QPCI_MO, PCI_C_MO) == cassettesOn(QPCI_MO),
              "a board contains as many cards as its cassettes");
static_assert(PlatformInfo::childrenOf(QPCI_MO, PAROLI_MO) == kOpticalCardsNumbered &&
                  kOpticalCardsNumbered == kOpticalCardsPerBoard,
              "a Qpci board contains as many optical cards as it numbers");

class PciCardManager final : public HpCompManager {
 public:
  PciCardManager() : HpCompManager("PciCardManager", PCI_C_MO) {}

  int setupComps() override;
  int indexCal(const NomenId& id) const override { return weightedIndex(id, kCardWeights); }
  int addCompPrivate(const NomenId& id) override;

 private:
  void unlink(const NomenId& id, const Component& comp) override;
};

class ParoliCardManager final : public HpCompManager {
 public:
  ParoliCardManager() : HpCompManager("ParoliCardManager", PAROLI_MO) {}

  int setupComps() override {
    return makeComps(NomenId::makeParoliCard(0, NomenId::kOpticalPositions[0]));
  }
  int indexCal(const NomenId& id) const override;
  int addCompPrivate(const NomenId& id) override;

  // An optical card's position among its expander's, from its position on the board. It takes any
  // position, as the old form may name one that holds no optical card.
  static constexpr std::int64_t onExpander(std::int64_t card) { return card == 0 ? 0 : card - 1; }

 private:
  void unlink(const NomenId& id, const Component& comp) override;
};

// So the positions of an expander's optical cards follow their numbers.
constexpr bool opticalCardsInTurn() {
  return forAll(kOpticalCardsPerBoard, [](int number) {
    return ParoliCardManager::onExpander(NomenId::kOpticalPositions[number]) == number;
  });
}
static_assert(opticalCardsInTurn(),
              "ParoliCardManager::onExpander must give each of NomenId::kOpticalPositions its "
              "number");
