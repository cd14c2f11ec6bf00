#include "boards/SysBoardManager.h"

#include "components/Exb.h"

int SysBoardManagerBase::setupComps() {
  freeComps();
  return fillSlot(kind_, slot_);
}

int SysBoardManagerBase::addCompPrivate(const NomenId& id) {
  const int exb = indexCal(id);
  if (id.getPos() != slot_) {
    logAdd(Critical, "Incorrect slot number for ", MoId::moidAscii[kind_]);
    return OUT_OF_RANGE_E;
  }
  if (!inRange(exb, getMaxNumComps())) {
    logAdd(Critical, "Exander number Value out-of-range. ", exb, " is not between 0 and ",
           getMaxNumComps());
    return OUT_OF_RANGE_E;
  }
  if (!isPresent(kind_, exb, slot_) || isTaken(exb)) {
    return SUCCESS;
  }
  SysBoardUtil::Cell& cell = SysBoardUtil::sbSetupTbl[exb][slot_];
  if (cell.detected()) {
    logAdd(Warning, "System Board (", exb, '.', slot_, ") has been detected as ",
           MoId::moidAscii[cell.kind]);
    return COMP_NO_ENTRY_E;
  }

  // The library is asked about the board even when it then turns out to have no expander.
  std::unique_ptr<SysBoard> board = makeBoard(exb);
  Exb* expander = findParent<Exb>(id, "expander board ", exb);
  if (expander == nullptr) {
    return INTERNAL_E;
  }
  const auto link = [&](const SysBoard* added) {
    expander->setSysBoard(added);
    cell = {kind_};
  };
  // A slot holds one board, which is the first and only of its expander's children of that slot.
  static_assert(PlatformInfo::childrenOf(EXB_MO, SLOT0_MO) == 1 &&
                PlatformInfo::childrenOf(EXB_MO, SLOT1_MO) == 1);
  return adopt(id, std::move(board), 0, link, "EXB ", exb);
}

// The cell is cleared once the board and all on it have gone.
void SysBoardManagerBase::removeCompPrivate(const NomenId& id) {
  if (getComp(id) != nullptr) {
    SysBoardUtil::Cell& cell = SysBoardUtil::sbSetupTbl[indexCal(id)][slot_];
    SlotManager::removeCompPrivate(id);
    cell = {};
  }
}

void SysBoardManagerBase::unlink(const NomenId& id, const Component& comp) {
  unlinkFrom(id, comp, &Exb::unsetSysBoard);
}
