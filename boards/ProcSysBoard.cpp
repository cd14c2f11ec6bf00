#include "boards/ProcSysBoard.h"

#include "boards/ProcManagers.h"
#include "model/Managers.h"

ProcSysBoard::~ProcSysBoard() {
  procs_.forEach(
      [](const Proc& proc) { Managers::procManager.removeCompPrivate(proc.getNomenId()); });
}

void ProcSysBoard::setProc(const Proc* proc) {
  if (has(proc->getProcNo())) {
    procs_.set(proc->getProcNo(), proc);
  }
}

void ProcSysBoard::unsetProc(const Proc* proc) { procs_.set(proc->getProcNo(), nullptr); }

int ProcSysBoard::addProcs() const {
  for (int proc = 0; proc < numProcs_; ++proc) {
    const int result = Managers::procManager.addCompPrivate(getNomenId().child(PROC_MO, proc));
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
