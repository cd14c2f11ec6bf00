/*
 * Answers queries about domains: lists for the commands, access checks, up or down, and alarm
 * words. Queries that fill a text return a status code, and a text is only worth reading on
 * success. The others return their answer directly and use a fixed one when the domain is missing.
 * Domains come from Managers::domainManager and are only read here.
 */
#include "cache/CacheInterface.h"
#include "components/DomainGlob.h"
#include "components/DomainManager.h"
#include "model/Managers.h"

namespace {

int checkRange(int number, int count, std::string_view what, std::string_view caller) {
  if (inRange(number, count)) {
    return SUCCESS;
  }
  logInternal(Warning, "CacheInterface::", caller, "(), ", what, " is ", number,
              ", valid range is 0-", count - 1);
  return OUT_OF_RANGE_E;
}

int appendList(qx_DomainID id, void (Domain::*list)(std::string&) const, std::string& text,
               std::string_view caller) {
  // The id has to pass before it serves as an index, for the lookup and for the name in the
  // warning below.
  if (const int result = CacheInterface::checkValidDomain(id, caller); result != SUCCESS) {
    return result;
  }
  const Domain* domain = Managers::domainManager.at(id);
  if (domain == nullptr) {
    logInternal(Warning, "CacheInterface::", caller,
                "() -- could not find Domain Manager for domain ", DomainGlob::domainId[id]);
    return INTERNAL_E;
  }
  (domain->*list)(text);
  return SUCCESS;
}

// Null when there is none, with a warning if there cannot be one.
const Domain* checkedDomain(qx_DomainID id, std::string_view caller) {
  // The result goes unused: the call is here for its warning, and the lookup is made either way.
  CacheInterface::checkValidDomain(id, caller);
  return Managers::domainManager.at(id);
}

// Rule indexes start at 1, so index 1 gives domain 0, and index 0 gives -1, which the range check
// then reports. Subtracting in 64 bits keeps the lowest int from overflowing.
qx_DomainID fromRuleIndex(int index) { return Util::saturate(std::int64_t{index} - 1); }

}  // namespace

int CacheInterface::checkValidDomain(qx_DomainID domain, std::string_view caller) {
  return checkRange(domain, kNumDomains, "domainId", caller);
}

int CacheInterface::checkValidExb(int exb, std::string_view caller) {
  return checkRange(exb, kNumExpanders, "expander board", caller);
}

int CacheInterface::checkValidSlot(int slot, std::string_view caller) {
  return checkRange(slot, kSlotsPerExpander, "slot", caller);
}

int CacheInterface::getDomainInfo(qx_DomainID domain, std::string& text) {
  return appendList(domain, &Domain::getPLUMDomainInfo, text, "getDomainInfo");
}

int CacheInterface::getDomainBoards(qx_DomainID domain, std::string& text) {
  return appendList(domain, &Domain::getDomainBoards, text, "getDomainBoards");
}

int CacheInterface::getDomainSlot0Boards(qx_DomainID domain, std::string& text) {
  return appendList(domain, &Domain::getDomainSlot0Boards, text, "getDomainSlot0Boards");
}

int CacheInterface::getDomainSlot1Boards(qx_DomainID domain, std::string& text) {
  return appendList(domain, &Domain::getDomainSlot1Boards, text, "getDomainSlot1Boards");
}

int CacheInterface::getDomainACLBoards(qx_DomainID domain, std::string& text) {
  return appendList(domain, &Domain::getDomainACLBoards, text, "getDomainACLBoards");
}

int CacheInterface::getDomainEmptySlots(qx_DomainID domain, std::string& text) {
  return appendList(domain, &Domain::getDomainEmptySlots, text, "getDomainEmptySlots");
}

// Names are added in ascending order of domain number. A board available to no domain adds nothing
// and is still a success.
int CacheInterface::getDomainsSysBoardIsAvailableTo(int exb, int slot, std::string& text) {
  for (qx_DomainID id = 0; id < kNumDomains; ++id) {
    const Domain* domain = Managers::domainManager.at(id);
    if (domain != nullptr && domain->isBoardAvailable(exb, slot)) {
      appendFields(text, DomainGlob::domainId[id]);
    }
  }
  return SUCCESS;
}

int CacheInterface::isSysBoardInDomainACL(int exb, int slot, qx_DomainID domain,
                                          std::string& text) {
  constexpr std::string_view kCaller = "isSysBoardInDomainACL";
  // The checks stop at the first failure, so one warning is logged and the text stays untouched.
  if (checkValidDomain(domain, kCaller) != SUCCESS || checkValidExb(exb, kCaller) != SUCCESS ||
      checkValidSlot(slot, kCaller) != SUCCESS) {
    return OUT_OF_RANGE_E;
  }
  const Domain* held = Managers::domainManager.at(domain);
  // A domain that the model does not hold counts as a plain no here, whereas appendList reports it
  // as INTERNAL_E.
  text += digitOf(held != nullptr && held->isBoardAbl(exb, slot));
  return SUCCESS;
}

bool CacheInterface::isDomainDown(qx_DomainID domain) {
  const Domain* held = checkedDomain(domain, "isDomainDown");
  // A missing domain counts as down.
  return held == nullptr || held->isDown();
}

std::string_view CacheInterface::getDomainAlarmLevel(int index) {
  constexpr Words<4> kLevels{"ok", "info", "warning", "error"};
  const Domain* domain = checkedDomain(fromRuleIndex(index), "getDomainAlarmLevel");
  // Levels 0 to 3 pick a word, so 2 gives "warning". A missing domain gives "info".
  return domain != nullptr ? wordOf(kLevels, domain->getDomainAlarmLevel(), "info") : "info";
}

// A bus is well only while both support boards serve it.
std::string_view CacheInterface::getDomainBusAlarmLevel(int index, Bus bus) {
  const Domain* domain = checkedDomain(fromRuleIndex(index), "getDomainBusAlarmLevel");
  if (domain == nullptr) {
    return "warning";
  }
  const auto [address, data, response] = domain->dynamicBus();
  // The array's order must match the values of Bus, which index it.
  const int servedBy = entryOr(std::array{address, data, response}, static_cast<int>(bus), 0);
  return servedBy == DomainGlob::kBothSupportBoards ? "ok" : "warning";
}
