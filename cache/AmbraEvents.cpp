// A hardware event carries no values. It names a component, which then asks the platform library.
#include "boards/SysBoardUtil.h"
#include "cache/CacheInterface.h"
#include "cache/EventUtil.h"
#include "cache/QuerySteps.h"
#include "model/Managers.h"
#include "model/PlatformInfo.h"
#include "model/TreeUtil.h"
#include "sensors/Current.h"

namespace {

constexpr std::string_view kPrefix = "CacheInterface::processAmbraEvents() ";

std::optional<NomenId> componentNamedIn(std::string_view eventText) {
  constexpr std::string_view kFailure = "-- error in trying to make ";
  std::string text;
  if (EventUtil::newAmbraTextToOld(eventText, text) != SUCCESS) {
    logInternal(Warning, kPrefix, kFailure, "old-style text from new text.  ", eventText);
    return std::nullopt;
  }
  // The parser would take a dot or a parenthesis in the free text for part of the name.
  EventUtil::dropFreeText(text);
  const auto id = NomenId::makeFromNomenStr(text);
  if (!id) {
    logInternal(Warning, kPrefix, kFailure, "nomenId from text.  ", text);
  }
  return id;
}

// Logs when the event's subject is not held, or is not of the class that the event needs.
template <class Comp>
Comp* findSubject(const NomenId& id, std::string_view event, std::string_view needed) {
  return findOrWarn<Comp>(id, needed, kPrefix, "-- ", event, ' ');
}

int switchPower(const NomenId& id, std::string_view event, Board::PowerState_t power) {
  auto* board = findSubject<Board>(id, event, "board");
  if (board == nullptr) {
    return INVALID_ARG_E;
  }
  board->setPowerState(power);
  return SUCCESS;
}

int readSensors(const NomenId& id, std::string_view event, int (Board::*read)(),
                std::string_view ifFailed) {
  auto* board = findSubject<Board>(id, event, "board");
  if (board == nullptr) {
    return INVALID_ARG_E;
  }
  const int result = (board->*read)();
  if (result != SUCCESS) {
    logInternal(Warning, kPrefix, ifFailed, id);
  }
  return result;
}

int readVoltages(const NomenId& id) {
  const int result =
      readSensors(id, "volt change", &Board::setVolt, "Error in trying to update volt for ");
  if (auto* board = Managers::find<CurrentBoard>(id); board != nullptr && result == SUCCESS) {
    board->setCurrent();
  }
  return result;
}

int readCurrents(const NomenId& id) {
  auto* board = findSubject<CurrentBoard>(id, "current change", "current board");
  if (board == nullptr) {
    return INVALID_ARG_E;
  }
  board->setCurrent();
  return SUCCESS;
}

int readState(const NomenId& id) {
  auto* comp = findSubject<Component>(id, "state change", "component");
  if (comp == nullptr) {
    return INVALID_ARG_E;
  }
  if (comp->setState() != SUCCESS) {
    logInternal(Warning, kPrefix, "Error in trying to update state for ", id);
  }
  return SUCCESS;
}

// Only temperatures and voltages that cannot be read reject their event.
int refresh(const NomenId& id, int code) {
  switch (code) {
    case BOARD_POWER_ON:
      return switchPower(id, "poweron.", Board::PowerOn);
    case BOARD_POWER_OFF:
      return switchPower(id, "poweroff.", Board::PowerOff);
    case TEMP_CHANGE:
      return readSensors(id, "temp change", &Board::setTemp, "Error in tryig to update temp for ");
    case VOLT_CHANGE:
      return readVoltages(id);
    case CURRENT_CHANGE:
      return readCurrents(id);
    case STATE_CHANGE:
      return readState(id);
    default:
      return refuse(kPrefix, "-- Invalid event code ", code);
  }
}

// A stray dot in a slot id can name a card of a Qpci board where another board sits. The presence
// table would take it for one of that board's cards.
bool isOnAnotherBoard(const NomenId& id) {
  return id.getMoid() == PCI_C_MO &&
         id.getParentMoid() != PlatformInfo::presence().getS1Type(id.getPos(0));
}

// Null, with the reason logged, when the component cannot come or go.
HpCompManager* hotPlugManagerFor(const NomenId& id, std::string_view prefix) {
  HpCompManager* manager = Managers::hotPlugOf(id.getMoid());
  if (manager == nullptr) {
    logInternal(Warning, prefix, id, "is not a hotplug component");
  } else if (!PlatformInfo::devPres) {
    logInternal(Warning, prefix, id, " -- cache not ready");
  } else if (!PlatformInfo::devPres->hasEntry(id) || isOnAnotherBoard(id)) {
    logInternal(Warning, prefix, id, " is not a position of this platform");
  } else {
    return manager;
  }
  return nullptr;
}

// An event may name another type of board than the one that we hold in its slot. That one stays.
void keepHeldBoardPresent(const NomenId& named) {
  const int exb = named.getPos(0);
  const int slot = named.getPos();
  if (named.isBoardInSlot() && SysBoardUtil::isDetected(exb, slot)) {
    PlatformInfo::devPres->setCompPres(SysBoardUtil::idAt(exb, slot), true);
  }
}

void enqueueChildKinds(ChangeQueue& changes, MoId_t board) {
  if (MoId::carriesProcs(board)) {
    enqueueOnce(changes, {PROC_MO, MEMBANK_MO, DIMM_MO});
  }
  if (board == QPCI_MO) {
    enqueueOnce(changes, PAROLI_MO);
  }
  if (MoId::carriesCards(board)) {
    enqueueOnce(changes, PCI_C_MO);
  }
}

}  // namespace

int CacheInterface::processAmbraEvents(const qx_EventFrame& frame, ChangeQueue& changes,
                                       bool& changed) {
  const auto id = componentNamedIn(frame.text);
  if (!id) {
    return INVALID_ARG_E;
  }
  if (frame.code == COMPONENT_INSERT) {
    return insertComp(*id, changes, changed);
  }
  if (frame.code == COMPONENT_REMOVE) {
    return removeComp(*id, changes, changed);
  }
  if (const int result = refresh(*id, frame.code); result != SUCCESS) {
    return result;
  }

  insertMoidToQ(changes, id->getMoid());
  // A processor shows the temperature and the voltage that its board has read.
  const bool newReadings = frame.code == TEMP_CHANGE || frame.code == VOLT_CHANGE;
  if (newReadings && MoId::carriesProcs(id->getMoid())) {
    insertMoidToQ(changes, PROC_MO);
  }
  return SUCCESS;
}

int CacheInterface::insertComp(const NomenId& id, ChangeQueue& changes, bool& changed) {
  constexpr std::string_view kInsert = "CacheInterface::insertComp() -- component insert ";
  HpCompManager* manager = hotPlugManagerFor(id, kInsert);
  if (manager == nullptr) {
    return INVALID_ARG_E;
  }

  // The manager adds only what is present. The mark stays even if it then fails.
  PlatformInfo::devPres->setCompPres(id, true);
  const int result = manager->addComp(id);
  keepHeldBoardPresent(id);
  if (result != SUCCESS) {
    logInternal(Warning, kInsert, id, " fails with errcode", result);
    return result;
  }
  compInsertRemoveChanged(id, changes, /*inserted=*/true);
  changed = true;
  return SUCCESS;
}

int CacheInterface::removeComp(const NomenId& id, ChangeQueue& changes, bool& changed) {
  HpCompManager* manager =
      hotPlugManagerFor(id, "CacheInterface::removeComp() -- component remove ");
  if (manager == nullptr) {
    return INVALID_ARG_E;
  }

  compInsertRemoveChanged(id, changes, /*inserted=*/false);
  manager->removeComp(id);
  changed = true;
  PlatformInfo::devPres->setCompPres(id, false);
  keepHeldBoardPresent(id);
  TreeUtil::dumpTree();
  return SUCCESS;
}

void CacheInterface::compInsertRemoveChanged(const NomenId& id, ChangeQueue& changes,
                                             bool inserted) {
  constexpr std::string_view kCannotGet = "CacheInterface::compInsertRemoveChanged -- can't get ";
  const MoId_t kind = id.getMoid();
  insertMoidToQ(changes, kind);
  if (!inserted) {
    enqueueChildKinds(changes, kind);
  }

  const NomenId parentId = id.setupParent();
  const PLView* parent = Managers::findPLView(parentId);
  if (parent == nullptr) {
    logInternal(Warning, kCannotGet, "Plview of ", parentId);
    return;
  }
  const PLView* node = Managers::findPLView(id);
  if (node == nullptr) {
    logInternal(Warning, kCannotGet, "PLView of ", id);
    return;
  }

  // A node's text names its first child and its next brother, each by a number that shifts when
  // another of its kind comes or goes.
  if (parent->getFirstChild() == node) {
    insertMoidToQ(changes, parentId.getMoid());
  }
  if (const PLView* left = node->getLBrother()) {
    insertMoidToQ(changes, left->getNomenId().getMoid());
  }
  Managers::of(kind)->computeLBrotherMoid(changes);

  updateSystem(changes);
  if (inserted) {
    TreeUtil::dumpTree();
  }
}
