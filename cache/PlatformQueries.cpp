/*
 * Answers queries about the whole platform by appending text to the caller's string and returning
 * a result code apart from it. The list queries walk the expanders and slots in a fixed order and
 * leave out those that do not apply, so an empty list is still a success. The others find one
 * manager or one component through Managers and let it write its own fields. Those that look up a
 * single object check that it is there before they append anything, so a failed lookup leaves the
 * text as it was.
 */
#include "boards/SysBoardUtil.h"
#include "cache/CacheInterface.h"
#include "cache/QuerySteps.h"
#include "components/ChassisManagers.h"
#include "components/DomainManager.h"
#include "components/Exb.h"
#include "components/SystemManager.h"
#include "model/PlatformInfo.h"

namespace {

// The space ends each record, so that records appended in a loop stay apart. A slot without a
// detected board adds nothing, not even the space.
void appendBoardIfHeld(int exb, int slot, std::string& text) {
  if (SysBoardUtil::isDetected(exb, slot)) {
    CacheInterface::getPLUMPlatformBoardProps(exb, slot, text);
    text += ' ';
  }
}

// The list method comes as a member pointer, so one body serves several manager classes. The class
// name is used for the log alone: "FanTray" gives "CacheInterface::getFanTrayStates()".
template <class Manager>
int appendStates(MoId_t kind, void (Manager::*list)(std::string&) const, std::string& text,
                 std::string_view className) {
  // A dynamic_cast of a null pointer is null, so the one check below covers both a kind without a
  // manager and a manager of another class.
  const auto* manager = dynamic_cast<const Manager*>(Managers::of(kind));
  if (manager == nullptr) {
    logInternal(Warning, "CacheInterface::get", className, "States() -- could not find ", className,
                " Component Manager");
    return INTERNAL_E;
  }
  (manager->*list)(text);
  return SUCCESS;
}

}  // namespace

int CacheInterface::getCache(std::string_view kindName, std::string& text) {
  const CompManager* manager = Managers::of(MoId::named(kindName));
  if (manager == nullptr) {
    return refuse("CacheInterface::getCache() -- ", kindName, " is not not valid");
  }
  manager->getProperties(text);
  return SUCCESS;
}

int CacheInterface::getPlatformInfo(std::string& text) {
  // Exactly one system must be held; none is refused just as two would be, with the text
  // untouched.
  if (Managers::systemManager.getNumComps() != 1) {
    logInternal(Warning, "CacheInterface::getPlatformInfo() -- system count not equal to 1.");
    return INTERNAL_E;
  }
  Managers::systemManager.getPlatformInfo(text);
  return SUCCESS;
}

void CacheInterface::getPLUMPlatformBoardProps(int exb, int slot, std::string& text) {
  // The domain id goes after the record, and only if appendBoardRecord returned a board to ask.
  if (const SysBoard* board = SysBoardUtil::appendBoardRecord(
          text, exb, slot, "CacheInterface::getPLUMPlatformBoardProps")) {
    board->getDomainIdStr(text);
  }
}

int CacheInterface::getPlatformBoards(std::string& text) {
  for (const auto [exb, slot] : kEverySlot) {
    appendBoardIfHeld(exb, slot, text);
  }
  return SUCCESS;
}

int CacheInterface::getPlatformSlotBoards(MoId_t slotKind, std::string& text) {
  // The position in this array is the slot number: SLOT1_MO is found at index 1 and so selects
  // slot 1. Keep the array in slot order. Any other kind is refused.
  const auto slot = indexOf(std::array{SLOT0_MO, SLOT1_MO}, slotKind);
  if (!slot) {
    return INVALID_ARG_E;
  }
  for (int exb = 0; exb < kNumExpanders; ++exb) {
    appendBoardIfHeld(exb, *slot, text);
  }
  return SUCCESS;
}

// This goes by presence and not by the slot table, so a board that we do not know fills its slot.
int CacheInterface::getPlatformEmptySlots(std::string& text) {
  for (const auto [exb, slot] : kEverySlot) {
    // Unknown presence is not taken for an empty slot: nothing is added for it and the result
    // stays SUCCESS.
    if (!PlatformInfo::devPres) {
      logExternal(Critical,
                  "CacheInterface::getPlatformEmptySlots -- PlatformInfo::devPres is NULL. Failed "
                  "to get device presence.");
    } else if (!PlatformInfo::devPres->isSlotPresent(exb, slot)) {
      SysBoardUtil::appendEmptySlotRecord(text, exb, slot,
                                          Managers::domainManager.assigneeOf(exb, slot));
    }
  }
  return SUCCESS;
}

int CacheInterface::getPlatformExbBoards(std::string& text) {
  for (int number = 0; number < kNumExpanders; ++number) {
    const NomenId id = NomenId::makeExb(number);
    // An expander number without a component in the cache is passed over. The name goes first,
    // since the properties that follow are appended straight after it.
    if (const auto* expander = Managers::find<Exb>(id)) {
      appendFields(text, SlotName{id});
      expander->getPLUMProps(text);
      text += ' ';
    }
  }
  return SUCCESS;
}

int CacheInterface::getSysBoardPlatformInfo(std::string_view id, std::string& text) {
  constexpr std::string_view kPrefix = "CacheInterface::getSysBoardPlatformInfo() -- ";
  const auto parsed = NomenId::makeFromNewNomenStr(id);
  if (!parsed) {
    return refuse(kPrefix, "error in trying to make nomenId from string.  ", id);
  }
  // An id can be well formed and still fail here, when it names no component or one of another
  // class.
  const auto* board = Managers::find<SysBoard>(*parsed);
  if (board == nullptr) {
    return refuse(kPrefix, id, " is not a SysBoard");
  }
  board->getSysBoardProps(text);
  return SUCCESS;
}

int CacheInterface::getPowerSupplyStates(std::string& text) {
  return appendStates(POWERSUPPLY_MO, &PowerSupplyManager::getPowerSupplyStates, text,
                      "PowerSupply");
}

int CacheInterface::getFanTrayStates(std::string& text) {
  return appendStates(FANTRAY_MO, &FanTrayManager::getFanTrayStates, text, "FanTray");
}

int CacheInterface::isSysBoardPresent(int exb, int slot, std::string& text) {
  constexpr std::string_view kCaller = "isSysBoardPresent";
  // A number out of range is an error, but an absent board is an answer, given as a digit with
  // SUCCESS. With a bad expander the slot is not checked at all.
  if (checkValidExb(exb, kCaller) != SUCCESS || checkValidSlot(slot, kCaller) != SUCCESS) {
    return OUT_OF_RANGE_E;
  }
  text += digitOf(SysBoardUtil::isDetected(exb, slot));
  return SUCCESS;
}

int CacheInterface::getSerialNum(std::string_view id, std::string& text) {
  return withId(id, [&text](const NomenId& comp) {
    if (const auto* fru = Managers::find<FruComp>(comp)) {
      fru->getSerialStr(text);
    } else {
      // A component that is not a FRU adds no text but is no failure; only an id that cannot be
      // parsed makes this query fail.
      logInternal(Trace, "CacheInterface::getSerialNum() -- ", comp, " is not a FRU component.");
    }
    return SUCCESS;
  });
}
