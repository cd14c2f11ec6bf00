#include "model/Board.h"

namespace {

constexpr Words<3> kPowerWords{"UNKNOWN", "ON", "OFF"};

}  // namespace

int Board::getPowerState(PowerState_t& power) const {
  if (!inRange(power_.state, kPowerWords.size())) {
    logInternal(Critical, "Board::getPowerState() -- invalid value of Power (", power_.state, ") ");
    return INVALID_ARG_E;
  }
  power = power_.state;
  return SUCCESS;
}

void Board::getPowerStr(std::string& text) const {
  if (hasPower_) {
    text += wordOf(kPowerWords, power_.state, kPowerWords[PowerUnknown]);
  }
}

void Board::getBoardProps(std::string& text) const {
  getFruProps(text);
  text += ' ';
  getPowerStr(text);
}
