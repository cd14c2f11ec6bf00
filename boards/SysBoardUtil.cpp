/*
 * Finds boards through the slot table and writes the records of the board lists. The table
 * supplies the kind that completes a slot's identifier, so a lookup works only after the board's
 * manager has filled in the cell. Occupied and empty slots get records with the same fields in the
 * same order.
 */
#include "boards/SysBoardUtil.h"

#include "boards/ProcSysBoard.h"
#include "components/Domain.h"
#include "components/DomainGlob.h"
#include "model/Managers.h"

SysBoard* SysBoardUtil::boardAt(int exb, int slot) {
  return Managers::find<SysBoard>(idAt(exb, slot));
}

const SysBoard* SysBoardUtil::appendBoardRecord(std::string& text, int exb, int slot,
                                                std::string_view caller) {
  const SlotName name{idAt(exb, slot)};
  const SysBoard* board = boardAt(exb, slot);
  // The check comes before anything is appended, so a null result leaves the text as it was.
  if (board == nullptr) {
    logInternal(Warning, caller, "() -- ", name, " is not a SysBoard");
    return nullptr;
  }
  appendFields(text, name);
  board->getDrStateStr(text);
  text += ' ';
  board->getPowerStr(text);
  text += ' ';
  board->getTestStatusStr(text);
  text += ' ';
  board->getTestLevelStr(text);
  text += ' ';
  return board;
}

void SysBoardUtil::appendEmptySlotRecord(std::string& text, int exb, int slot,
                                         const Domain* assignee) {
  // The three placeholders stand for power, test status and test level. With an assignee the slot
  // reads ASSIGNED and ends with that domain's name.
  appendFields(text, Util::exbSlotToNewSlotIdStr(exb, slot),
               assignee != nullptr ? "ASSIGNED" : "FREE", kNoValue, kNoValue, kNoValue,
               assignee != nullptr ? DomainGlob::domainId[assignee->getDomainId()] : kNoValue);
}

int SysBoardUtil::addProcsSysBoard(const NomenId& id) {
  constexpr std::string_view kPrefix = "SysBoardUtil::addProcsSysBoard() -- ";
  const auto* board = Managers::find<ProcSysBoard>(id);
  if (board == nullptr) {
    logInternal(Warning, kPrefix, "psb is NULL");
    return INTERNAL_E;
  }
  // A failure passes to the caller, and processors added before it are not removed here.
  const int result = board->addProcs();
  if (result != SUCCESS) {
    logInternal(Warning, kPrefix, "addProcs() failed ");
  }
  return result;
}
