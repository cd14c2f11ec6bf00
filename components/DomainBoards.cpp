// What a domain has to do with the system boards: its lists of them, and their processors.
#include <optional>

#include "boards/ProcManagers.h"
#include "boards/SysBoardUtil.h"
#include "components/Domain.h"
#include "components/DomainGlob.h"
#include "components/DomainManager.h"
#include "model/Managers.h"
#include "model/PlatformInfo.h"

namespace {

// Visits in expander order, then port order: 0.0, 0.1 and so on. Both indexes stay within the
// platform's bounds, so a visitor may index a record's ports or portClaims without a check of its
// own.
void forEachPort(const auto& visit) {
  for (int exb = 0; exb < kNumExpanders; ++exb) {
    for (int port = 0; port < kPortsPerExpander; ++port) {
      visit(exb, port);
    }
  }
}

// Indexes without a check, so the caller must have the range right.
bool isProcPort(const qx_gdcd& record, int exb, int port) {
  return record.ports[exb][port].prd_ptype == kProcessorPort;
}

// Each port that the record lists as a processor's.
void forEachProcPort(const qx_gdcd& record, const auto& visit) {
  forEachPort([&record, &visit](int exb, int port) {
    if (isProcPort(record, exb, port)) {
      visit(exb, port);
    }
  });
}

// The name takes its board kind from presence at the time of the call, so it follows what the slot
// is now said to hold, not what the record says.
NomenId procAt(int exb, int port) {
  const int slot = slotOfPort(port);
  const MoId_t board = PlatformInfo::presence().getSlotType(exb, slot);
  return NomenId::makeProc(exb, slot, board, procOfPort(port));
}

}  // namespace

// A processor held at a port that the record gives another type is reached by no processor port
// of the record, and would otherwise stay.
void Domain::addProcs() {
  forEachPort([this](int exb, int port) {
    if (!isBoardActive(exb, slotOfPort(port))) {
      return;
    }
    // No canGivePort test is needed on this branch, as attachPort makes it and otherwise only
    // adds. Removal has no such guard of its own: without the test below, a record that was not
    // read whole could remove a processor that another domain's record supports.
    if (isProcPort(postRecord_, exb, port)) {
      attachPort(exb, port);
    } else if (canGivePort(exb, port)) {
      detachProc(procAt(exb, port));
    }
  });
}

void Domain::removeProcs() {
  forEachProcPort(postRecord_, [this](int exb, int port) {
    // An empty claim never equals id_, so a port that nobody claims is passed over just as another
    // domain's is. The reference lets the reset act on the shared table itself.
    if (std::optional<qx_DomainID>& claim = portClaims[exb][port]; claim == id_) {
      claim.reset();
      detachProc(procAt(exb, port));
    }
  });
}

// A processor that was made from another domain's record, or from an older one, would otherwise
// keep what that record said.
void Domain::attachPort(int exb, int port) {
  const NomenId proc = procAt(exb, port);
  if (canGivePort(exb, port)) {
    // The claim comes before attachProc because getPort tries the claimant first; made later, the
    // processor could be built from another domain's record. The detach is needed as well, since
    // attaching alone only adds what is missing.
    claimPort(exb, port);
    detachProc(proc);
  }
  attachProc(proc);
}

bool Domain::canGivePort(int exb, int port) const {
  // The range tests stand before the record is indexed, and the short circuit makes that order
  // matter: port -1 gives false without touching the array.
  return getErr() == SUCCESS && hasPostRecord() && inRange(exb, kNumExpanders) &&
         inRange(port, kPortsPerExpander) &&
         postRecord_.ports[exb][port].status != kPostOtherDomain;
}

void Domain::claimPort(int exb, int port) {
  if (inRange(exb, kNumExpanders) && inRange(port, kPortsPerExpander)) {
    portClaims[exb][port] = id_;
  }
}

void Domain::claimRecordedPorts() {
  forEachProcPort(postRecord_, [this](int exb, int port) { claimPort(exb, port); });
}

bool Domain::isBoardFree(int exb, int slot) {
  // Where a board is held, its own state decides and the domains' assignments are not asked. Only
  // a slot without one falls back to the assignments, where a single assignee is enough to make it
  // taken.
  if (const SysBoard* board = SysBoardUtil::boardAt(exb, slot)) {
    return board->isBoardStateFree() || board->isBoardStateUnknown();
  }
  return Managers::domainManager.assigneeOf(exb, slot) == nullptr;
}

bool Domain::isBoardAvailable(int exb, int slot) const {
  // Being on the available list is not enough by itself. If an empty slot is on domain 0's list
  // but assigned to domain 2, it is available to domain 2 and not to domain 0, unless domain 0 has
  // it assigned or active too.
  return isBoardAssigned(exb, slot) || isBoardActive(exb, slot) ||
         (isBoardAbl(exb, slot) && isBoardFree(exb, slot));
}

void Domain::getPLUMDomainBoardProps(int exb, int slot, std::string& text) const {
  // The letter is added only when a board record was written, so a null result leaves no stray
  // letter. The callers add their blank either way.
  if (SysBoardUtil::appendBoardRecord(text, exb, slot, "Domain::getPLUMDomainBoardProps") !=
      nullptr) {
    text += DomainGlob::domainId[id_];
  }
}

void Domain::getDomainBoards(std::string& text) const {
  for (const auto [exb, slot] : kEverySlot) {
    // The available list is not consulted here, so a free board is listed even when this domain's
    // list lacks it; getDomainSlotBoards is stricter.
    if (SysBoardUtil::isDetected(exb, slot) &&
        (isBoardAssigned(exb, slot) || isBoardFree(exb, slot))) {
      getPLUMDomainBoardProps(exb, slot, text);
      text += ' ';
    }
  }
}

void Domain::getDomainSlotBoards(MoId_t slotKind, std::string& text) const {
  for (const auto [exb, slot] : kEverySlot) {
    if (slotKind == MoId::slotKind(slot) && SysBoardUtil::isDetected(exb, slot) &&
        isBoardAvailable(exb, slot)) {
      getPLUMDomainBoardProps(exb, slot, text);
      text += ' ';
    }
  }
}

void Domain::getDomainACLBoards(std::string& text) const {
  for (const auto [exb, slot] : kEverySlot) {
    if (isBoardAbl(exb, slot)) {
      appendFields(text, Util::exbSlotToNewSlotIdStr(exb, slot));
    }
  }
}

void Domain::getDomainEmptySlots(std::string& text) const {
  for (const auto [exb, slot] : kEverySlot) {
    if (SysBoardUtil::isDetected(exb, slot) || !isBoardAbl(exb, slot)) {
      continue;
    }
    // The last argument names the assignee, or null for a free slot. A slot assigned only to
    // another domain meets neither test and is left out, though this domain's available list has
    // it.
    if (isBoardAssigned(exb, slot)) {
      SysBoardUtil::appendEmptySlotRecord(text, exb, slot, this);
    } else if (isBoardFree(exb, slot)) {
      SysBoardUtil::appendEmptySlotRecord(text, exb, slot, nullptr);
    }
  }
}
