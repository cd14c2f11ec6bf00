/*
 * Reads a fan tray's states and FRU data in one pass over its state words, and writes them out as
 * text fields parted by single blanks.
 */
#include "components/FanTray.h"

int FanTray::setState() {
  return readStatesThenFru({.prefix = "Fantray::setState() -- "}, kFanTray.at(number_), fans_,
                           speed_, heartBeat_, power_);
}

void FanTray::getProperties(std::string& text) const {
  getFruProps(text);
  text += ' ';
  getPowerStr(text);
  text += ' ';
  getSpeedStr(text);
  text += ' ';
  getFansStateStr(text);
}

int FanTray::getPower(qx_OnOff& power) const {
  // The lower bound lets the unreported value through as a valid answer; other values outside the
  // range fail.
  return copyIfValid(power_[0], ZphUtil::UNKNOWN_VAL, kOff, power,
                     "FanTray::getPower() -- invalid Power");
}
