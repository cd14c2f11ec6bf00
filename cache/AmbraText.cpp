// From the slot id by which a hardware event names a component to the old dotted form.
#include <optional>

#include "cache/EventUtil.h"
#include "model/Error.h"
#include "model/SlotId.h"

// "SCPER" must come before "SC", and "C" last.
constinit const decltype(EventUtil::slotIdToMoid) EventUtil::slotIdToMoid{{
    {"CS", CSB_MO},
    {"SB", NO_MO},
    {"IO", NO_MO},
    {"EX", EXB_MO},
    {"C3V", PCI_C_MO},
    {"C5V", PCI_C_MO},
    {"SCPER", SCPER_MO},
    {"SC", SC_MO},
    {"QCIDIMM", NO_MO},
    {"CDCDIMM", NO_MO},
    {"FT", FANTRAY_MO},
    {"PS", POWERSUPPLY_MO},
    {"CP", CP_MO},
    {"C", NO_MO},
}};

namespace {

// The first number stays as it was written; the others follow from the slot id's words.
struct OldName {
  MoId_t kind;
  // This is a view of the slot id's text and not a copy, so an OldName must be used up while the
  // event's text is still there.
  std::string_view number;
  std::string_view moreNumbers = {};
};
using Converted = std::optional<OldName>;

// Gives back nullopt, which converts to whichever optional the caller returns, so a converter can
// log its reason and fail in a single return statement.
std::nullopt_t misfit(const auto&... why) {
  logInternal(Warning, "EventUtil::newAmbraTextToOld --", why...);
  return std::nullopt;
}

// The 3 of IO3/C3V0.
std::optional<std::string_view> expanderOfCard(const SlotId& slotId) {
  if (!slotId.hasSlash() || !slotId.hasPrefix()) {
    return misfit("expect to have / in ", slotId.text());
  }
  return slotId.expanderText();
}

// The slot id has "C3V" or "C5V" in it. A PCI-X board's C3V2 takes the place of C5V1.
Converted convertCassette(const SlotId& slotId, int boardType) {
  const auto exb = expanderOfCard(slotId);
  if (!exb) {
    return std::nullopt;
  }
  const std::string_view text = slotId.text();
  // IO3/C3V0 gives 3.1.0.0.0 and IO3/C5V0 gives 3.1.0.1.0. C3V2 is taken out of the first of the
  // pair, so it ends up as 3.1.1.1.0, just as C5V1 does.
  const bool firstOfPair = contains(text, "C3V") && !contains(text, "C3V2");
  if (contains(text, "V0")) {
    return OldName{PCI_C_MO, *exb, firstOfPair ? ".1.0.0.0" : ".1.0.1.0"};
  }
  if (contains(text, "V1") || contains(text, "V2")) {
    return OldName{PCI_C_MO, *exb, firstOfPair ? ".1.1.0.0" : ".1.1.1.0"};
  }
  return misfit(boardType == kQpciBoard.type ? "expect either V0 or V1 in QPCI slotID"
                                             : "expect either V0, V1, or V2 in HPCI slotID");
}

Converted convertOpticalCard(const SlotId& slotId) {
  const auto exb = expanderOfCard(slotId);
  if (!exb) {
    return std::nullopt;
  }
  if (contains(slotId.text(), "PAR0")) {
    return OldName{PAROLI_MO, *exb, ".1.1.0"};
  }
  if (contains(slotId.text(), "PAR1")) {
    return OldName{PAROLI_MO, *exb, ".1.1.2"};
  }
  return misfit("expect either PAR0 or PAR1 in HPCI slotID");
}

Converted convertSysBoard(const SlotId& slotId, int slot, std::optional<int> boardType) {
  if (slotId.hasSlash()) {
    return misfit("do not expect to have / in ", slotId.text());
  }
  if (!boardType) {
    return misfit("expect to have numerical_FruID");
  }
  // The index is in bounds because convert() has already refused a type outside the table. SB3
  // keeps its 3, and the slot adds the second number.
  return OldName{MoId::zphSysBoardTypeToMoid[*boardType], slotId.expanderText(),
                 slot == 0 ? ".0" : ".1"};
}

Converted convertOther(std::string_view slotId) {
  // The first word found wins, so the table's order decides. NO_MO marks a word that is known but
  // does not settle the kind by itself. The number is what remains after the word's length: PS2
  // gives 2.
  for (const auto& [word, kind] : EventUtil::slotIdToMoid) {
    if (contains(slotId, word)) {
      return kind == NO_MO ? misfit("can't get moid from ", slotId)
                           : Converted({kind, slotId.substr(word.size())});
    }
  }
  return misfit("can't get board type from slotId ", slotId);
}

Converted convert(const SlotId& slotId, std::optional<int> boardType) {
  const std::string_view text = slotId.text();
  if (boardType && !inRange(*boardType, MoId::zphSysBoardTypeToMoid.size())) {
    return misfit("expect to have numerical fruId");
  }
  // Cards are tried before whole boards, because convertSysBoard refuses an id with a slash and a
  // card's id must have one.
  if (boardType == kQpciBoard.type && contains(text, "PAR")) {
    return convertOpticalCard(slotId);
  }
  constexpr std::array kTypesWithCassettes{kPciBoard.type, kHpcixBoard.type, kQpciBoard.type};
  // A missing type equals none of the three, so the type can be dereferenced inside.
  if (indexOf(kTypesWithCassettes, boardType) && (contains(text, "C3V") || contains(text, "C5V"))) {
    return convertCassette(slotId, *boardType);
  }
  if (const auto slot = slotId.slot()) {
    return convertSysBoard(slotId, *slot, boardType);
  }
  return boardType ? misfit("don't expect to have numerical_FruID") : convertOther(text);
}

}  // namespace

int EventUtil::newAmbraTextToOld(std::string_view newText, std::string& oldText) {
  std::optional<int> boardType;
  // A digit in first place means that a board type comes before the slot id. toInt reads it from
  // the whole text, and the split then drops it with its blank.
  if (newText.find_first_of("0123456789") == 0) {
    boardType = Util::toInt(newText);
    newText = Split(newText, ' ').after;
  }
  const Split blank(newText, ' ');
  const Converted name = convert(SlotId(blank.before), boardType);
  if (!name) {
    return INVALID_ARG_E;
  }
  // Nothing is written before the conversion has succeeded, so a rejected event leaves oldText as
  // it was. The text is appended and not replaced, and it ends in a blank when there is no free
  // text.
  append(oldText, MoId::moidName[name->kind], ' ', name->number, name->moreNumbers, ' ',
         blank.after);
  return SUCCESS;
}

void EventUtil::dropFreeText(std::string& oldText) {
  const Split kind(oldText, ' ');
  const Split number(kind.after, ' ');
  if (number.found) {
    // Keeps the kind, one blank and the number: a kind of 4 letters with the number 3.0 leaves 4 +
    // 1 + 3 = 8 characters. A text without a second blank has nothing to drop and stays whole.
    oldText.resize(kind.before.size() + 1 + number.before.size());
  }
}
