// The commands that fill the cache and list what it holds.
#include "cache/CacheInterface.h"
#include "cache/PkgTesselCorvane.h"
#include "components/DomainGlob.h"

// The host goes on with whatever could be read, so this never fails.
int PkgTesselCorvane::fillCacheCmd(CommandCall& /*call*/) {
  if (CacheInterface::populateCache() != SUCCESS) {
    logInternal(Message, "fillCacheCmd() -- failure in populateCache()");
  }
  // Set after a failed fill as well, so the flag tells that a fill was tried and not that the
  // cache is complete.
  firstCachePopulate = true;
  return SUCCESS;
}

// Hands on word 1 as the name of a kind. If the host left it out, the query gets an empty name and
// has to judge that itself.
int PkgTesselCorvane::getCacheCmd(CommandCall& call) {
  return CacheInterface::getCache(call.word(1), call.answer);
}

// B and b both become domain 1. A missing word reads as character 0 and gives 0 - 65 = -65, which
// is passed on unchecked, so it is up to the query to judge the number.
int PkgTesselCorvane::getDomainInfoCmd(CommandCall& call) {
  return CacheInterface::getDomainInfo(call.domainLetter(1), call.answer);
}

int PkgTesselCorvane::getDomainBoardsCmd(CommandCall& call) {
  return CacheInterface::getDomainBoards(call.domainLetter(1), call.answer);
}

// The query's code is returned as it is, and any text that it appended before a failure stays in
// the answer.
int PkgTesselCorvane::getDomainSlot0BoardsCmd(CommandCall& call) {
  return CacheInterface::getDomainSlot0Boards(call.domainLetter(1), call.answer);
}

int PkgTesselCorvane::getDomainSlot1BoardsCmd(CommandCall& call) {
  return CacheInterface::getDomainSlot1Boards(call.domainLetter(1), call.answer);
}

int PkgTesselCorvane::getDomainACLBoardsCmd(CommandCall& call) {
  // The slots are gathered apart from the answer, because appendElement adds them as a single list
  // element and wants the answer left empty. After a failure nothing is added.
  std::string slots;
  const int result = CacheInterface::getDomainACLBoards(call.domainLetter(1), slots);
  if (result == SUCCESS) {
    call.appendElement(slots);
  }
  return result;
}

int PkgTesselCorvane::getDomainEmptySlotsCmd(CommandCall& call) {
  return CacheInterface::getDomainEmptySlots(call.domainLetter(1), call.answer);
}

int PkgTesselCorvane::getSysBoardPlatformInfoCmd(CommandCall& call) {
  return CacheInterface::getSysBoardPlatformInfo(call.word(1), call.answer);
}

int PkgTesselCorvane::getPowerSupplyStatesCmd(CommandCall& call) {
  return CacheInterface::getPowerSupplyStates(call.answer);
}

int PkgTesselCorvane::getFanTrayStatesCmd(CommandCall& call) {
  return CacheInterface::getFanTrayStates(call.answer);
}

int PkgTesselCorvane::getPlatformInfoCmd(CommandCall& call) {
  return CacheInterface::getPlatformInfo(call.answer);
}

int PkgTesselCorvane::getPlatformBoardsCmd(CommandCall& call) {
  return CacheInterface::getPlatformBoards(call.answer);
}

int PkgTesselCorvane::getPlatformSlot0BoardsCmd(CommandCall& call) {
  return CacheInterface::getPlatformSlot0Boards(call.answer);
}

int PkgTesselCorvane::getPlatformSlot1BoardsCmd(CommandCall& call) {
  return CacheInterface::getPlatformSlot1Boards(call.answer);
}

int PkgTesselCorvane::getPlatformEmptySlotsCmd(CommandCall& call) {
  return CacheInterface::getPlatformEmptySlots(call.answer);
}

int PkgTesselCorvane::getPlatformExbBoardsCmd(CommandCall& call) {
  return CacheInterface::getPlatformExbBoards(call.answer);
}

// Word 1 is the expander and word 2 the slot. Neither number is checked here, so the query has to
// deal with one that names no position.
int PkgTesselCorvane::getDomainsSysBoardIsAvailableToCmd(CommandCall& call) {
  return CacheInterface::getDomainsSysBoardIsAvailableTo(call.number(1), call.number(2),
                                                         call.answer);
}

int PkgTesselCorvane::isSysBoardPresentCmd(CommandCall& call) {
  return CacheInterface::isSysBoardPresent(call.number(1), call.number(2), call.answer);
}

// The domain's letter comes third, after the expander and the slot, and not first as in the
// commands that ask about a domain.
int PkgTesselCorvane::isSysBoardInDomainACLCmd(CommandCall& call) {
  return CacheInterface::isSysBoardInDomainACL(call.number(1), call.number(2), call.domainLetter(3),
                                               call.answer);
}

// An identifier that does not parse answers nothing, and is no error.
int PkgTesselCorvane::getSerialNumCmd(CommandCall& call) {
  CacheInterface::getSerialNum(call.word(1), call.answer);
  return SUCCESS;
}

// Unlike the other domain commands, this one wants exactly the capital letter.
int PkgTesselCorvane::resetStopCountCmd(CommandCall& call) {
  const std::string_view letter = call.word(1);
  const std::string_view kind = call.word(2);
  const auto domain = indexOf(DomainGlob::domainId, letter);
  if (!domain) {
    return refuse("PkgtesselCorvane::resetStopCountCmd() can't find the domain (", letter, ") ");
  }
  // Case matters in these two words. With another kind nothing is reset and the command still
  // succeeds, so SUCCESS alone does not prove a reset.
  if (kind == "dStop") {
    DomainGlob::resetDomainStop(*domain);
  } else if (kind == "rStop") {
    DomainGlob::resetRecordStop(*domain);
  }
  return SUCCESS;
}
