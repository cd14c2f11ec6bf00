#include "components/System.h"

#include "components/Domain.h"
#include "components/FanTray.h"
#include "components/GroupName.h"
#include "components/PowerSupply.h"
#include "platform/Queries.h"

namespace {

using Platform = PlatformInfoInterfaces;
using Security = SecurityInterfaces;

constexpr std::string_view kPrefix = "System::setPlatformInfo() -- ";

template <class T>
void take(T& fact, Answer<T> answer, const LibrarySymbol& entry, std::string_view what) {
  if (answer.ok()) {
    fact = std::move(answer.value);
  } else if (answer.unbound()) {
    logExternal(Warning, kPrefix, " -- ", entry.name(), ' ', kUnboundTail);
  } else {
    logExternal(Warning, kPrefix, "error in trying to get ", what, " from ZPH Ext Lib\n");
  }
}

void readFact(std::string& fact, const Query<char**>& entry, std::string_view what) {
  take(fact, readText(entry), entry, what);
}

template <class Number>
void readFact(Number& fact, const Query<Number*>& entry, std::string_view what) {
  take(fact, readValue(entry, fact), entry, what);
}

std::string readFoState() {
  static constexpr Words<4> kStates{"ACTIVATING", "ACTIVE", "DISABLED", "FAILED"};
  const Query<int*>& entry = FailoverInterfaces::getFailoverState;
  const auto state = readValue(entry, ZphUtil::UNKNOWN_VAL);
  if (!state.ok()) {
    logExternal(Warning, "System::setPlatformInfo -- ", entry.name(), ' ',
                state.unbound() ? kUnboundTail : "returns B_FALSE ");
    return "";
  }
  return std::string(wordOf(kStates, state.value, "ERROR"));
}

}  // namespace

System::System() { setPlatformInfo(); }

int System::setPlatformInfo() {
  facts_ = {};
  readFact(facts_.platformType, Platform::getPlatformType, "platformType");
  readFact(facts_.platformName, Platform::getPlatformName, "PlatformName");
  readFact(facts_.rackId, Platform::getRackID, "RackID");
  readGroup(facts_.adminGroup, Security::QX_PLATFORM_ADMIN_NAME, 0, kPrefix, "adminGroup");
  readGroup(facts_.operGroup, Security::QX_PLATFORM_OPER_NAME, 0, kPrefix, "operGroup");
  readGroup(facts_.servGroup, Security::QX_PLATFORM_SVC_NAME, 0, kPrefix, "servGroup");
  readFact(facts_.scNum, Platform::getSCNum, "SC Num");
  readFact(facts_.scIpAddress, Platform::getSCIPAddress, "SCIPAddress");
  readFact(facts_.clockFreq, Platform::getClockFreq, "clockFreq");
  readFact(facts_.clockType, Platform::getClockType, "clockType");
  facts_.foState = readFoState();
  return SUCCESS;
}

int System::getActiveNumDomains() const {
  int active = 0;
  domains_.forEach([&active](const Domain& domain) { active += domain.isDown() ? 0 : 1; });
  return active;
}

void System::setFt(const FanTray* tray) { fanTrays_.set(tray->number(), tray); }
void System::unsetFt(const FanTray* tray) { fanTrays_.set(tray->number(), nullptr); }
void System::setPs(const PowerSupply* supply) { powerSupplies_.set(supply->number(), supply); }
void System::unsetPs(const PowerSupply* supply) { powerSupplies_.set(supply->number(), nullptr); }
void System::setDomain(const Domain* domain) { domains_.set(domain->getDomainId(), domain); }
void System::unsetDomain(const Domain* domain) { domains_.set(domain->getDomainId(), nullptr); }
