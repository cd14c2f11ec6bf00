// The text forms of an identifier.
#include "model/Nomenid.h"
#include "model/PlatformInfo.h"
#include "model/Util.h"

namespace {

std::string_view prefixOf(MoId_t kind) { return wordOf(MoId::slotIdPrefixStr, kind); }

}  // namespace

void NomenId::toStandardStr(std::string& text) const { toString(text, ' ', '.'); }

void NomenId::toString(std::string& text, char sep, char dot) const {
  text += wordOf(MoId::moidName, getMoid());
  // There is one of each of these, so the name alone identifies it.
  if (getMoid() == SYSTEM_MO || getMoid() == CP_MO) {
    return;
  }
  text += sep;
  dotNotationStr(text, dot);
  // An opening parenthesis as separator is the one that needs a closing partner.
  if (sep == '(') {
    text += ')';
  }
}

void NomenId::dotNotationStr(std::string& text, char dot) const {
  const int pos = getPos();
  switch (getMoid()) {
    case PCI_C_MO:
      if (getMoid(1) == QPCI_MO) {
        append(text, getPos(0), dot, getPos(1), dot, 0, dot, oldFormQpciCassette(pos));
      } else {
        append(text, getPos(0), dot, getPos(1), dot, pos / 2, dot, pos % 2);
      }
      break;
    case PAROLI_MO:
      // The third number is 1 here and 0 for a Qpci board's cassettes, which keeps the two apart.
      append(text, getPos(0), dot, getPos(1), dot, 1, dot, pos);
      break;
    case POWERSUPPLY_MO:
      append(text, pos / 3, dot, pos % 3);
      break;
    case FANTRAY_MO:
      // Tray 9 becomes 2.0.1: 9 / 4 = 2, 9 % 4 / 2 = 0 and 9 % 2 = 1.
      append(text, pos / 4, dot, pos % 4 / 2, dot, pos % 2);
      break;
    default:
      // Written outside the loop, so an identifier without levels still yields -1.
      append(text, getPos(0));
      for (int level = 1; level < depth_; ++level) {
        append(text, dot, getPos(level));
      }
  }
}

std::string_view NomenId::cardSlotId() const {
  const auto* slotIds = PlatformInfo::cardSlotIds(getMoid(1));
  return slotIds != nullptr ? wordOf(*slotIds, getPos()) : "";
}

// Kinds that match no branch, such as the system or a domain, append nothing; toNewNomenStr then
// leaves a domain's parentheses empty.
void NomenId::slotIdStr(std::string& text) const {
  const MoId_t kind = getMoid();
  if (MoId::isSysBoardMoid(kind) || MoId::isSingleLevelMoid(kind)) {
    append(text, prefixOf(kind), getPos(0));
  } else if (kind == PCI_C_MO || kind == PAROLI_MO) {
    append(text, prefixOf(getMoid(1)), getPos(0), '/', cardSlotId());
  } else if (kind == PROC_MO || kind == MEMBANK_MO || kind == DIMM_MO) {
    append(text, prefixOf(getMoid(1)), getPos(0));
    // Level 0 is the expander, whose number follows the board's prefix, so the parts after a "/"
    // start at level 2: SB3, then /P1.
    for (int level = 2; level < depth_; ++level) {
      append(text, '/', prefixOf(getMoid(level)), getPos(level));
    }
  }
}

void NomenId::toNewNomenStr(std::string& text) const {
  // A PCI card goes by its kind of slot: C3V or C5V.
  text += getMoid() == PCI_C_MO ? cardSlotId().substr(0, 3) : wordOf(MoId::moidName, getMoid());
  if (getMoid() != SYSTEM_MO) {
    text += '(';
    slotIdStr(text);
    text += ')';
  }
}

// An invalid identifier appears as "{ }".
std::string& operator+=(std::string& text, const NomenId& id) {
  text += "{ ";
  for (int level = 0; level < id.depth_; ++level) {
    append(text, '(', wordOf(MoId::moidAscii, id.getMoid(level)), ',', id.getPos(level), ") ");
  }
  return text += '}';
}

void NomenId::getPvParentForDimm(std::string& text) const {
  text.clear();
  makeProcBoard(*this).toNewNomenStr(text);
}
