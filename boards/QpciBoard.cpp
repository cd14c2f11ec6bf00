/*
 * Gives this board its sub-component states, its wordings for failed readings and its links to the
 * two kinds of card. The base class reads the configuration, temperatures and voltages, and this
 * class adds the states and appends everything to the property text. A card is linked or unlinked
 * only after its number is checked against the positions for its kind.
 */
#include "boards/QpciBoard.h"

namespace {

constexpr ReaderWording kTemp{"QpciBoard::QpciBoard() -- Error in trying to get temperature ",
                              "QpciBoard::setTemp() -- Error in trying to set temperature "};
constexpr ReaderWording kVolt{"QpciBoard::QpciBoard() -- Error in trying to get voltage ",
                              "QpciBoard::setVolt() -- Error in trying to set voltage "};
constexpr StateWording kState{
    .prefix = "QpciBoard::setState() -- ",
    .fruFailed = "FRUManRecInfoInterfaces::getFruManRec -- Can't get FRU from ZPH Ext Lib. "};

bool hasPlaceFor(const PciCard& card) { return NomenId::cassetteOf(QPCI_MO, card.number()) >= 0; }
bool hasPlaceFor(const ParoliCard& card) { return NomenId::opticalIndexOf(card.number()) >= 0; }

// The overloads of hasPlaceFor choose the rule by card type: position 1 takes a PCI card, but an
// optical card numbered 1 is logged and refused. Setting and unsetting share the check, so a
// refused card changes no link.
bool fits(const auto& card, std::string_view operation) {
  if (hasPlaceFor(card)) {
    return true;
  }
  logInternal(Warning, "QpciBoard::", operation, "() -- Invalid cardNo (", card.number(), ") ");
  return false;
}

}  // namespace

// The states are read last, after the base has read the rest. A failure is only logged, so the
// board is still built.
QpciBoard::QpciBoard(int exb) : SysBoardOf(exb, kTemp, kVolt) {
  logIfFailed(setState(), "QpciBoard::QpciBoard() -- Error in trying to get state ");
}

int QpciBoard::setState() {
  return readBoardState(kState, kQpciBoard.at(expander()), subCompStates_);
}

void QpciBoard::getProperties(std::string& text) const {
  getSysBoardProps(text);
  text += ' ';
  subCompStates_.appendTo(text, ZphUtil::PassFailDisplayStr);
  appendReadings(text);
}

void QpciBoard::setPciCard(const PciCard* card) {
  if (fits(*card, "setPciCard")) {
    IoBoard::setPciCard(card);
  }
}

void QpciBoard::unsetPciCard(const PciCard* card) {
  if (fits(*card, "unsetPciCard")) {
    IoBoard::unsetPciCard(card);
  }
}

void QpciBoard::setParoliCard(const ParoliCard* card) {
  if (fits(*card, "setParoliCard")) {
    paroliCards_.set(card->number(), card);
  }
}

void QpciBoard::unsetParoliCard(const ParoliCard* card) {
  if (fits(*card, "unsetParoliCard")) {
    paroliCards_.set(card->number(), nullptr);
  }
}

void QpciBoard::getParoliVoltages(std::string& text, int card) const {
  switch (NomenId::opticalIndexOf(card)) {
    case 0:
      volt().getParoli0AmbraObjStr(text);
      break;
    case 1:
      volt().getParoli1AmbraObjStr(text);
      break;
    default:
      // A wrong number still appends two placeholders, so the text gets something in every case.
      append(text, kNoValue, ' ', kNoValue);
      logInternal(Warning, "QpciBoard::getParoliAmbraObjStr -- Invalid card number (", card, ')');
  }
}
