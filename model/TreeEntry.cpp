// The texts that describe a view node to the host.
#include <optional>

#include "boards/Proc.h"
#include "model/Managers.h"
#include "model/PlatformInfo.h"
#include "model/Plview.h"

namespace {

constexpr std::string_view kNull = "null";

std::string_view nodeNameOf(const PLView* node) {
  return node != nullptr ? wordOf(MoId::modelNodeName, node->getNomenId().getMoid()) : kNull;
}

int viewIndexOf(const PLView* node) { return node != nullptr ? node->getPlvIndex() : 0; }

bool isGoodProc(const NomenId& id) {
  const Proc* proc = Managers::find<Proc>(id);
  if (proc == nullptr) {
    logInternal(Warning, "NomenId::getPvPdistr() -- can't get Proc from ", id);
  }
  return proc != nullptr && proc->isGood();
}

// A cassette in one of the first two positions gives way to the one two positions on, and a Qpci
// board's first optical card to its second.
std::optional<int> partnerOf(const NomenId& card) {
  const int pos = card.getPos();
  if (card.getMoid() == PAROLI_MO) {
    return NomenId::opticalIndexOf(pos) == 0 ? std::optional(NomenId::kOpticalPositions[1])
                                             : std::nullopt;
  }
  return inRange(pos, 2) ? std::optional(pos + 2) : std::nullopt;
}

bool hasPartner(const NomenId& card) {
  const std::optional<int> partner = partnerOf(card);
  return partner && Managers::find(card.setupParent().child(card.getMoid(), *partner)) != nullptr;
}

}  // namespace

void NomenId::getPvPdistr(std::string& text) const {
  const MoId_t kind = getMoid();
  const std::string_view name = wordOf(MoId::moidName, kind);
  const bool isCard = kind == PCI_C_MO || kind == PAROLI_MO;

  if ((kind == PROC_MO && !isGoodProc(*this)) || (isCard && hasPartner(*this))) {
    text += kNull;
  } else if (MoId::isSysBoardMoid(kind)) {
    append(text, "SLOT", MoId::slotOf(kind), getPos(0));
  } else if (kind == DIMM_MO) {
    append(text, name, getPos(2), getPos(3), getPos(4));
  } else {
    append(text, name, getPos());
  }
}

void PLView::getVxKmNodeName(std::string& text) const { id_.toNewNomenStr(text); }

void PLView::getPvParent(const NomenId& id, std::string& text) {
  if (id.getMoid() == DIMM_MO) {
    id.getPvParentForDimm(text);
  } else {
    text = kNull;
  }
}

void PLView::getVxKmTreeProp(std::string& text) const {
  const PlatformInfo::pvInfo_t info = entryOr(PlatformInfo::pvInfoTbl, id_.getMoid(), {});
  std::string parent;
  getPvParent(id_, parent);

  getVxKmNodeName(text);
  append(text, ':', nodeNameOf(firstChild_), ':', nodeNameOf(brother_), ':',
         viewIndexOf(firstChild_), ':', viewIndexOf(brother_), ':', info.treeClass, ':');
  id_.getPvPdistr(text);
  append(text, ':', info.view, ':', parent, ':', info.reserved[1], ':', info.reserved[2]);
}

void PLView::getPlviewStr(std::string& text) const {
  text += '{';
  getVxKmTreeProp(text);
  text += "} ";
  getVxKmNodeName(text);
  text += ' ';
  id_.dotNotationStr(text, '_');
  append(text, ' ', getPlvIndex());
}
