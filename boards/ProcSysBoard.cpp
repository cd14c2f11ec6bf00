#include "boards/ProcSysBoard.h"

#include "boards/ProcManagers.h"
#include "boards/SysBoardUtil.h"
#include "model/Managers.h"

void ProcSysBoard::setProc(const Proc* proc) {
  if (has(proc->getProcNo())) {
    procs_.set(proc->getProcNo(), proc);
  }
}

void ProcSysBoard::unsetProc(const Proc* proc) { procs_.set(proc->getProcNo(), nullptr); }

int ProcSysBoard::addProcs() const {
  // A processor takes its identifier from the slot table, so a board that is not in it gets none.
  const NomenId board = SysBoardUtil::idAt(expander(), slot());
  for (int proc = 0; proc < numProcs_; ++proc) {
    const int result = Managers::procManager.addCompPrivate(board.child(PROC_MO, proc));
    if (result != SUCCESS) {
      return result;
    }
  }
  return SUCCESS;
}

bool ProcSysBoard::checkProc(int proc, std::string_view className) const {
  if (!has(proc)) {
    logInternal(Warning, className, "::getProcPower() -- Invalid processor number (", proc, ") ");
  }
  return has(proc);
}
