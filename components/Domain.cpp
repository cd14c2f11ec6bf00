// Reading a domain from the platform library.
#include "components/Domain.h"

#include "components/GroupName.h"
#include "platform/Queries.h"
#include "platform/ZPHExtLibUtil.h"

namespace {

using Info = DomainInfoInterfaces;
using Security = SecurityInterfaces;

constexpr std::string_view kPrefix = "Domain::setState() -- ";

// By the library's state code. The last entry is for every code that it ought not to give.
constexpr std::array<int, kNoDomainState + 1> domainAlarmLevels{
    3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 3, 1, 1, 3, 1, 3,
    3, 3, 1, 0, 0, 0, 1, 2, 2, 2, 2, 1, 2, 3, 1, 2, 2, 2, 1};

// Puts queries about one domain, logs those that go unanswered, and remembers whether any did.
class Inquiry {
 public:
  explicit Inquiry(qx_DomainID domain) : domain_(domain) {}

  int result() const { return allAnswered_ ? SUCCESS : EXTERNAL_E; }

  // The library writes straight into the outputs.
  bool ask(const auto& entry, std::string_view what, auto*... outputs) {
    return check(entry(domain_, outputs...), entry, what);
  }

  std::string text(const DomainTextQuery& entry, std::string_view what) {
    auto answer = readText(entry, domain_);
    check(answer, entry, what);
    return std::move(answer.value);
  }

  // The library gives only the slot, and the host expects to see the board named as HPCI.
  NomenId board(const DomainBoardQuery& entry, std::string_view what) {
    qx_BoardLocation location;
    return ask(entry, what, &location)
               ? NomenId::makeSysBoard(location.expander, location.slot, PCI_MO)
               : NomenId();
  }

  Domain::BoardSet boards(const DomainBoardSetQuery& entry, std::string_view what) {
    Domain::BoardSet set{};
    ask(entry, what, &set.front(), &set.back());
    return set;
  }

  std::string group(const GroupKeys& keys, std::string_view what) {
    std::string name;
    allAnswered_ &= readGroup(name, keys, domain_, kPrefix, what);
    return name;
  }

 private:
  bool check(Outcome outcome, const LibrarySymbol& entry, std::string_view what) {
    if (outcome.unbound()) {
      logExternal(Warning, kPrefix, entry.name(), ' ', kUnboundTail);
    } else if (outcome.failed()) {
      logExternal(Warning, kPrefix, entry.name(), "  -- Can't get ", what, " from ZPH Ext Lib. ");
    }
    allAnswered_ &= outcome.ok();
    return outcome.ok();
  }

  qx_DomainID domain_;
  bool allAnswered_ = true;
};

}  // namespace

Domain::Domain(qx_DomainID id) : id_(id) {
  ZPHExtLibUtil::intiGdcd(postRecord_);
  keepErr(setState());
}

int Domain::setState() {
  config_ = {};
  Inquiry inquiry(id_);

  config_.goldenSram = inquiry.board(Info::getDomainGoldenSRAM, "golden SRAM");
  setDomainStateAndAlarmLevel();
  config_.tag = inquiry.text(Info::getDomainTag, "domain tag");
  config_.externalHostName = inquiry.text(Info::getDomainExternalHostName, "external host name");
  config_.internalHostName = inquiry.text(Info::getDomainInternalHostName, "internal host name");
  config_.internalIpAddress = inquiry.text(Info::getDomainInternalIPAddress, "internal IP address");
  config_.osVersion = inquiry.text(Info::getDomainOSVersion, "OS version");
  config_.osType = inquiry.text(Info::getDomainOSType, "OS type");
  config_.available = inquiry.boards(Info::getDomainABL, "ABL");
  config_.assigned = inquiry.boards(Info::getDomainAssignedBoards, "domain assigned boards");
  config_.active = inquiry.boards(Info::getDomainActiveBoards, "domain active boards");
  inquiry.ask(Info::getDomainKeyswitch, "domain keyswitch", &config_.keyswitch);
  config_.activeEthernet = inquiry.board(Info::getDomainActiveEthernet, "active ethernet");
  config_.adminGroup = inquiry.group(Security::QX_DOMAIN_ADMIN_NAMES, "AdminGroup");
  config_.reconfigGroup = inquiry.group(Security::QX_DOMAIN_RECONFIG_NAMES, "reconfigGrp");
  inquiry.ask(Info::getDomainCreationTime, "domain creation time", &config_.creationTime);

  if (getDomainPostInfo() != SUCCESS) {
    logExternal(Trace, kPrefix, "error in trying to getPostDomainInfo\n");
    return EXTERNAL_E;
  }
  if (hasPostRecord()) {
    setDynamicBus(postRecord_.addressBus, postRecord_.responseBus, postRecord_.dataBus);
  }
  // One whole read clears the error code for good: a later failure costs the domain no processors.
  return inquiry.result() == SUCCESS ? keepErr(SUCCESS) : EXTERNAL_E;
}

int Domain::setDomainStateAndAlarmLevel() {
  constexpr std::string_view kOwnPrefix = "Domain::setDomainStateAndAlarmLevel() -- ";

  auto state = readDomainState(id_);
  if (state.unbound()) {
    logExternal(Warning, Info::gatherDomainInfo.name(), ' ', kUnboundTail);
  }
  if (!state.ok()) {
    config_.state = "Unknown";
    config_.alarmLevel = domainAlarmLevels.front();
    logInternal(Warning, kOwnPrefix, "Unable to determine state for domain: ", id_);
    return -1;
  }

  const int code = state.value.code;
  config_.state = std::move(state.value.text);
  config_.alarmLevel = entryOr(domainAlarmLevels, code, domainAlarmLevels.back());
  if (!inRange(code, kNoDomainState)) {
    logInternal(Warning, kOwnPrefix, "Unexpected Domain State: ", code);
  }
  return SUCCESS;
}

int Domain::getDomainPostInfo() {
  Inquiry inquiry(id_);
  postRecordUnread_ = !isGoldenSramValid() ||
                      !inquiry.ask(Info::getDomainPostInfo, "domain POST info", &postRecord_);
  if (hasPostRecord()) {
    claimRecordedPorts();
  }
  return inquiry.result();
}

qx_prdrsv Domain::getSysBoardPostStat(int exb, int slot) const {
  return hasPostRecord() && inRange(exb, kNumExpanders) && inRange(slot, kSlotsPerExpander)
             ? postRecord_.boardStatus[exb][slot]
             : ZphUtil::UNKNOWN_VAL;
}
