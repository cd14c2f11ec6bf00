/*
 * Adds PCI cards and optical cards to the component model and links each to the board that carries
 * it. An identifier passes a range check, a check that its position can hold such a card, the
 * presence table and a check that its place is free, and only then is the board looked up and the
 * card built. An empty position counts as success, but a missing board is an error, so boards must
 * be added before their cards.
 */
#include "boards/CardManagers.h"

#include "boards/IoBoard.h"
#include "boards/QpciBoard.h"
#include "model/PlatformInfo.h"

// The walk starts on a PCI card even on a Qpci board, where position 0 is optical: the first
// identifier's kind decides how all the others are stepped.
int PciCardManager::setupComps() {
  const DevPres& presence = PlatformInfo::presence();
  // Expander 0 alone is asked; with nothing in its slot 1, PCI_MO still gives the walk a kind to
  // start from.
  const MoId_t board = presence.isS1Present(0) ? presence.getS1Type(0) : PCI_MO;
  return makeComps(NomenId(board, 0, 1).child(PCI_C_MO, 0));
}

int PciCardManager::addCompPrivate(const NomenId& id) {
  const int index = indexCal(id);
  const int exb = id.getPos(0);
  const MoId_t kind = id.getMoid(1);
  const int card = id.getPos();
  if (isOutOfRange(index)) {
    return OUT_OF_RANGE_E;
  }
  // An index in range does not prove the card number: on expander 0, card kCardsPerBoard has the
  // index of expander 1's card 0. So a position without a cassette is passed over only if its
  // number fits the board.
  const int cassette = NomenId::cassetteOf(kind, card);
  if (cassette < 0) {
    logAdd(Trace, "PCICARD {", exb, ".1.", card, "} cannot be an PCI Card.");
    return inRange(card, kCardsPerBoard) ? SUCCESS : OUT_OF_RANGE_E;
  }
  if (!PlatformInfo::presence().isHpciCassettePresent(exb, cassette)) {
    logAdd(Trace, "PCICARD {", exb, ".1.", card, "} is not present");
    return SUCCESS;
  }
  if (isTaken(index) || !MoId::carriesCards(kind)) {
    return SUCCESS;
  }

  auto* board = findParent<IoBoard>(id, kind == PCI_MO ? "PCI" : MoId::moidName[kind], " board");
  if (board == nullptr) {
    return INTERNAL_E;
  }
  // adopt takes over the card, while the board gets a bare pointer, which unlink clears again.
  const auto link = [board](const PciCard* added) { board->setPciCard(added); };
  return adopt(id, std::make_unique<PciCard>(exb, kind, card), cassette, link, "PCICARD ", card);
}

void PciCardManager::unlink(const NomenId& id, const Component& comp) {
  unlinkFrom(id, comp, &IoBoard::unsetPciCard);
}

// With two optical cards per board, position 2 of expander 3 gives 2 * 3 + 1 = 7. The sum is made
// in 64 bits and saturated, so a huge number cannot wrap round to a valid index.
int ParoliCardManager::indexCal(const NomenId& id) const {
  const std::int64_t card = id.getPos();
  const std::int64_t first = std::int64_t{kOpticalCardsPerBoard} * id.getPos(0);
  return Util::saturate(first + onExpander(card));
}

int ParoliCardManager::addCompPrivate(const NomenId& id) {
  const int index = indexCal(id);
  const int exb = id.getPos(0);
  const int card = id.getPos();
  const int onBoard = NomenId::opticalIndexOf(card);
  if (isOutOfRange(index)) {
    return OUT_OF_RANGE_E;
  }
  // Position 1 shares index 0 with position 0, so the index cannot turn it away; this test does.
  if (onBoard < 0) {
    return SUCCESS;
  }
  if (!PlatformInfo::presence().isParoliCardPresent(exb, onBoard)) {
    logAdd(Trace, "PAROLI {", exb, ".1.", card, "} is not present");
    return SUCCESS;
  }
  if (isTaken(index)) {
    return SUCCESS;
  }

  auto* board = findParent<QpciBoard>(id, "QPCI board");
  if (board == nullptr) {
    return INTERNAL_E;
  }
  const auto link = [board](const ParoliCard* added) { board->setParoliCard(added); };
  return adopt(id, std::make_unique<ParoliCard>(exb, card), onBoard, link, "ParoliCard ", onBoard);
}

void ParoliCardManager::unlink(const NomenId& id, const Component& comp) {
  unlinkFrom(id, comp, &QpciBoard::unsetParoliCard);
}
