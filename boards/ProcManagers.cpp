/*
 * Adds processors, memory banks and DIMMs to the component model, each linked to its parent. The
 * parent must exist first: a processor needs its board, a bank its processor and a DIMM its bank.
 * Where the parent is missing, the add does nothing and reports success, so absent hardware is no
 * error. attachProc runs through one processor and its memory in that order.
 */
#include "boards/ProcManagers.h"

#include "boards/ProcSysBoard.h"
#include "components/DomainGlob.h"
#include "model/Managers.h"

namespace {

bool canHaveMemory(const NomenId& id) { return id.getMoid(1) != DUALCPU_MO; }

}  // namespace

int ProcManager::addCompPrivate(const NomenId& id) {
  const int index = indexCal(id);
  // Each number is checked as well as the index, because slots differ in their number of ports,
  // and a number too large for its slot could otherwise fall on another processor's index.
  if (isOutOfRange(index) ||
      isOutOfRange(id, {kNumExpanders, kSlotsPerExpander, portsOfSlot(id.getPos(1))})) {
    return OUT_OF_RANGE_E;
  }
  if (isTaken(index)) {
    return SUCCESS;
  }
  auto* board = Managers::find<ProcSysBoard>(NomenId::makeProcBoard(id));
  if (board == nullptr) {
    // Unlike a card without its board, this is no error; the slot simply has no processors to add.
    logAdd(Trace, "can't get containing systemBoard");
    return SUCCESS;
  }

  const int exb = board->expander();
  const int slot = board->slot();
  const int number = id.getPos();
  const qx_prd* port = usablePort(exb, portOf(slot, number));
  if (port == nullptr) {
    return SUCCESS;
  }
  auto proc = std::make_unique<Proc>(exb, slot, number);
  // The record is copied before adopt takes the processor over, so it is never linked to the board
  // without its POST results.
  proc->setInfo(port);
  const auto link = [board](const Proc* added) { board->setProc(added); };
  return adopt(id, std::move(proc), number, link, "PROC ", exb, '.', slot, '.', number);
}

// Returns the port's record, or null with a log entry if there is none, the board did not pass or
// the port is absent. A processor that is present but failed POST still gets its record, so it is
// added and isGood tells it apart.
const qx_prd* ProcManager::usablePort(int exb, int port) const {
  qx_prdrsv boardStatus = ZphUtil::UNKNOWN_VAL;
  const qx_prd* record = DomainGlob::getPort(exb, port, kProcessorPort, boardStatus);
  if (record == nullptr) {
    logExternal(Trace, "ProcManager::addCompPrivate -- can't get port descriptor for exb.port (",
                exb, '.', port, ')');
  } else if (!isPostGood(boardStatus)) {
    logAdd(Trace, "sysBoardStatus is not good (", boardStatus, ')');
  } else if (record->status == kPostAbsent) {
    logAdd(Trace, "port exb.port (", exb, '.', port, ") is not present");
  } else {
    return record;
  }
  return nullptr;
}

void ProcManager::unlink(const NomenId& id, const Component& comp) {
  unlinkFrom(id, comp, &ProcSysBoard::unsetProc);
}

int ProcManager::numGoodProc() const {
  int good = 0;
  // Failed processors are in the model too, so counting the components would give too many.
  forEach<Proc>([&good](const Proc& proc) { good += proc.isGood() ? 1 : 0; });
  return good;
}

int MemBankManager::addCompPrivate(const NomenId& id) {
  const int index = indexCal(id);
  if (isOutOfRange(index) || isOutOfRange(id, {kNumExpanders, kSlotsPerExpander,
                                               portsOfSlot(id.getPos(1)), kBanksPerProc})) {
    return OUT_OF_RANGE_E;
  }
  if (isTaken(index) || !canHaveMemory(id)) {
    return SUCCESS;
  }
  const int number = id.getPos();
  auto* proc = Managers::find<Proc>(NomenId::makeProc(id));
  // A failed processor gets no banks at all. For a good one, a single half that POST found is
  // enough to add the bank, even if that half is not good and adds nothing to the size.
  if (proc == nullptr || !proc->isGood() || !proc->verifyMemBank(number)) {
    return SUCCESS;
  }
  const auto link = [proc](const MemBank* added) { proc->setMemBank(added); };
  return adopt(id, std::make_unique<MemBank>(proc, number), number, link, "MEMBANK ", number);
}

void MemBankManager::unlink(const NomenId& id, const Component& comp) {
  unlinkFrom(id, comp, &Proc::unsetMemBank);
}

int MemBankManager::getTotalMemSize() const {
  int total = 0;
  // getSize counts good halves only, so the total leaves out memory that failed POST.
  forEach<MemBank>([&total](const MemBank& bank) { total += bank.getSize(); });
  return total;
}

// A bank exists only where its processor can have it, so the bank alone decides.
int DimmManager::addCompPrivate(const NomenId& id) {
  const int index = indexCal(id);
  if (isOutOfRange(index) ||
      isOutOfRange(id, {kNumExpanders, kSlotsPerExpander, portsOfSlot(id.getPos(1)), kBanksPerProc,
                        kDimmsPerBank})) {
    return OUT_OF_RANGE_E;
  }
  auto* bank = Managers::find<MemBank>(NomenId::makeMemBank(id));
  // No check for a board without memory is needed here, since such a board has no banks to find.
  if (isTaken(index) || bank == nullptr) {
    return SUCCESS;
  }
  const int number = id.getPos();
  const auto link = [bank](const Dimm* added) { bank->setDimm(added); };
  return adopt(id, std::make_unique<Dimm>(bank, number), number, link, "DIMM ", number);
}

void DimmManager::unlink(const NomenId& id, const Component& comp) {
  unlinkFrom(id, comp, &MemBank::unsetDimm);
}

// The results are not looked at: if the processor was not added, the banks find no parent and are
// passed over, and so are their DIMMs.
void attachProc(const NomenId& proc) {
  Managers::procManager.addCompPrivate(proc);
  if (!canHaveMemory(proc)) {
    return;
  }
  for (int number = 0; number < kBanksPerProc; ++number) {
    const NomenId bank = NomenId::makeMemBank(proc, number);
    // The bank must come before its DIMMs, which look it up when they are added.
    Managers::memBankManager.addCompPrivate(bank);
    for (int dimm = 0; dimm < kDimmsPerBank; ++dimm) {
      Managers::dimmManager.addCompPrivate(NomenId::makeDimm(bank, dimm));
    }
  }
}

void detachProc(const NomenId& proc) { Managers::procManager.removeCompPrivate(proc); }
