#include "standin/sim/Switchboard.h"

#include <utility>

#include "platform/Lookup.h"
#include "standin/sim/Machine.h"

namespace sim {

constexpr std::array<std::string_view, 54> kEntryPoints{
    "setDevicePresence",
    "isSCBPresent",
    "isSCPBPresent",
    "isCPPresent",
    "isCSBPresent",
    "isEXBPresent",
    "isS0Present",
    "isS1Present",
    "isHPCassettePresent",
    "isParoliCardPresent",
    "isFTPresent",
    "isBPSPresent",
    "getS0Type",
    "getS1Type",
    "getComponentTemp",
    "getComponentVolt",
    "getComponentCurrent",
    "getCompTempRange",
    "getCompVoltRange",
    "getComponentState",
    "getPCICassetteStatus",
    "getCPUType",
    "getPlatformType",
    "getPlatformName",
    "getRackID",
    "getClockFreq",
    "getClockType",
    "getSCNum",
    "getSCIPAddress",
    "getDomainTag",
    "getDomainInternalHostName",
    "getDomainInternalIPAddress",
    "getDomainExternalHostName",
    "getDomainOSVersion",
    "getDomainOSType",
    "getDomainPostInfo",
    "getDomainGoldenSRAM",
    "getDomainABL",
    "getDomainAssignedBoards",
    "getDomainActiveBoards",
    "getDomainKeyswitch",
    "getDomainActiveEthernet",
    "getDomainCreationTime",
    "gatherDomainInfo",
    "getFruManRec",
    "getGroupName",
    "getSysBrdState",
    "getSysBrdTestStatus",
    "getSysBrdTestLevel",
    "getSysBrdDomainAssigned",
    "getSysBrdABLState",
    "getFailoverState",
    "getRole",
    "zphAvailability",
};

namespace {

std::string_view entryNamed(std::string_view name) {
  const auto index = indexOf(kEntryPoints, name);
  if (!index) {
    refuse("no such entry point", name);
  }
  return kEntryPoints[*index];
}

// A fault with a misspelt subject would never apply, and its test would prove nothing.
void checkSubject(std::string_view subject) {
  static constexpr std::array<std::string_view, 4> kWords{"", "adminGroup", "operatorGroup",
                                                          "serviceGroup"};
  if (subject.size() == 1) {
    machine().domain(subject);
  } else if (!indexOf(kWords, subject) && kindNamed(subject) == nullptr) {
    machine().unit(subject);
  }
}

}  // namespace

void Switchboard::fail(std::string_view entry, Fault fault) {
  checkSubject(fault.only);
  faults_.emplace(faults_.begin(), entryNamed(entry), std::move(fault));
}

void Switchboard::heal(std::string_view entry) {
  std::erase_if(faults_,
                [name = entryNamed(entry)](const auto& each) { return each.first == name; });
}

std::vector<Call> Switchboard::takeCalls() { return std::exchange(calls_, {}); }

const Fault* Switchboard::announce(std::string_view entry, std::string_view subject,
                                   std::span<const int> arguments) {
  if (recording_) {
    calls_.push_back(
        {std::string(entry), std::string(subject), {arguments.begin(), arguments.end()}});
  }
  for (const auto& [name, fault] : faults_) {
    if (name == entry && (fault.only.empty() || fault.only == subject)) {
      return &fault;
    }
  }
  return nullptr;
}

Switchboard& switchboard() {
  static auto* const instance = new Switchboard;
  return *instance;
}

}  // namespace sim
