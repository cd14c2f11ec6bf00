/*
 * Reads an optical card's power and FRU data from the library and prints them with the voltages
 * that its Qpci board measures. The board is looked up at each request, so the card keeps no
 * pointer to it.
 */
#include "boards/ParoliCard.h"

#include <algorithm>

#include "boards/QpciBoard.h"
#include "model/Managers.h"

ParoliCard::ParoliCard(int exb, int number) : exb_(exb), number_(number) {
  logIfFailed(setState(), "ParoliCard::ParoliCard() -- Error in trying to get state ");
}

int ParoliCard::setState() {
  constexpr StateWording kState{.prefix = "ParoliCard::setState() -- "};

  const int index = NomenId::opticalIndexOf(number_);
  qx_CompAddress address = kOpticalCard.at(exb_);
  // The field is unsigned, so a negative index is raised to 0 before the cast. The index itself
  // stays negative and ends the call below, before the FRU is read.
  address.sub[0] = static_cast<std::uint8_t>(std::max(index, 0));
  address.carrier = kQpciBoard.type;

  if (readStatesInto(kState, address, power_).failed()) {
    return EXTERNAL_E;
  }
  if (index < 0) {
    logExternal(Critical, kState.prefix, "Invalid Card Number (", number_, ')');
    return EXTERNAL_E;
  }
  return readFru(kState, address);
}

void ParoliCard::getProperties(std::string& text) const {
  getFruProps(text);
  text += ' ';
  power_.appendTo(text, ZphUtil::OnOffStr);
  getVoltages(text);
}

void ParoliCard::getVoltages(std::string& text) const {
  if (const auto* board = Managers::find<QpciBoard>(NomenId::makeParoliBoard(getNomenId()))) {
    board->getParoliVoltages(text, number_);
  } else {
    // Two placeholders stand for the two voltages, so the number of fields stays the same without
    // a board.
    append(text, kNoValue, ' ', kNoValue);
    logInternal(Warning, "ParoliCard::getVoltages -- can't get QPCI Board");
  }
}

int ParoliCard::getPower(qx_OnOff& power) const {
  const int result =
      copyIfValid(power_[0], kOn, kOff, power, "ParoliCard::getPower() -- invalid Power");
  // Whatever code copyIfValid fails with becomes EXTERNAL_E, whereas PciCard::getPower passes it
  // on.
  return result == SUCCESS ? SUCCESS : EXTERNAL_E;
}
