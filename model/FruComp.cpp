#include "model/FruComp.h"

#include <cstring>

#include "model/ListText.h"

namespace {

template <std::size_t Width>
std::string_view textOf(const char (&field)[Width]) {
  return {field, strnlen(field, Width)};
}

}  // namespace

void FruComp::setManData(const qx_ManRec& record) {
  serialNumStr_ = textOf(record.serialNum);
  partSuffix1Str_ = textOf(record.partSuffix1);
  partSuffix2Str_ = textOf(record.partSuffix2);
  shortTextStr_ = textOf(record.shortText);
  longText1Str_ = textOf(record.longText1);
  longText2Str_ = textOf(record.longText2);
  manTimeStr_ = Util::timeToString(record.manTime);
  numCodeStr_ = Util::intToString(record.numCode);

  // 1234567 with the suffixes 01 and 50 reads 123-4567-01-50.
  constexpr std::size_t kFirstGroup = 3;
  const std::string_view partNum = textOf(record.partNum);
  partNumStr_ = partNum.substr(0, kFirstGroup);
  if (partNum.size() > kFirstGroup) {
    append(partNumStr_, '-', partNum.substr(kFirstGroup));
  }
  append(partNumStr_, '-', partSuffix1Str_, '-', partSuffix2Str_);
}

void FruComp::getFruProps(std::string& text) const {
  for (const auto* word : {&partNumStr_, &serialNumStr_, &partSuffix1Str_, &partSuffix2Str_}) {
    appendFields(text, ListText::bareOrDashes(*word));
  }
  for (const auto* phrase : {&shortTextStr_, &longText1Str_, &longText2Str_, &manTimeStr_}) {
    appendFields(text, ListText::bracedOrDashes(*phrase));
  }
  text += ListText::bareOrDashes(numCodeStr_);
}

void FruComp::getSerialStr(std::string& text) const {
  text.clear();
  append(text, "[Serial Number ",
         serialNumStr_.empty() ? "Unavailable" : std::string_view(serialNumStr_), ']');
}

States FruComp::queryStates(const StateWording& wording, const qx_CompAddress& address) {
  States states = readStates(address);
  if (states.unbound()) {
    logExternal(Critical, wording.prefix, wording.statesUnbound);
  } else if (states.failed()) {
    logExternal(Warning, wording.prefix, ComponentInfoInterfaces::getComponentState.name(),
                "  -- Can't get state data from ZPH Ext Lib. ");
  }
  return states;
}

int FruComp::readFru(const StateWording& wording, const qx_CompAddress& address,
                     std::string_view unboundDetail) {
  const auto record = readManRec(address);
  if (record.failed()) {
    logExternal(Warning, wording.prefix, wording.fruFailed);
    return EXTERNAL_E;
  }
  if (record.unbound()) {
    logExternal(Critical, wording.prefix, wording.fruUnbound, unboundDetail);
  }
  if (record.ok() || !wording.keepsFruIfUnbound) {
    setManData(record.value);
  }
  return SUCCESS;
}
