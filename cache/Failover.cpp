// Which of the two system controllers is in charge, and whether the platform's daemons answer.
#include "cache/CacheInterface.h"
#include "cache/EventUtil.h"
#include "components/SystemManager.h"
#include "model/Managers.h"

// Only STATUS_FAILOVER alters the model, by storing the frame's text as the failover state, and it
// needs the system record to exist. A refused event is dropped from the queue by processEvents.
int CacheInterface::processRhunEvents(const qx_EventFrame& frame, ChangeQueue& changes) {
  constexpr std::string_view kPrefix = "CacheInterface::processRhunEvents() -- ";
  if (frame.code == ACTION_FAILOVER || frame.code == ACTION_TAKEOVER) {
    logInternal(Message, kPrefix, "ACTION_FAILOVER/ACTION_TAKEOVER currently ignored");
  } else if (frame.code != STATUS_FAILOVER) {
    return refuse(kPrefix, "Invalid event code ", frame.code);
  } else if (System* system = Managers::systemManager.record()) {
    system->setFoState(frame.text);
  } else {
    return refuse(kPrefix, "cache not ready");
  }
  // The two ignored actions reach this too, so they also report the system node as changed.
  insertMoidToQ(changes, SYSTEM_MO);
  return SUCCESS;
}

// Judges the two numbers alone and reads nothing from the cache: source 13 with code 3 is "MAIN",
// and with code 5 "SPARE".
std::string_view CacheInterface::checkFailover(std::string_view source, std::string_view code) {
  const bool isFailover = Util::toInt(source) == QX_ESRC_RHUN;
  if (isFailover && Util::toInt(code) == NOW_MAIN) {
    return "MAIN";
  }
  return isFailover && Util::toInt(code) == NOW_SPARE ? "SPARE" : "OTHER_EVENT";
}

std::string_view CacheInterface::getMyRole() {
  constexpr std::string_view kPrefix = "CacheInterface::getMyRole -- FailoverInterfaces::getRole ";
  constexpr std::string_view kNoRole = "ERROR";
  // Roles 1 and 2 both count as main, 3 is the spare, and 0 reads as an error.
  constexpr Words<4> kRoles{kNoRole, "MAIN", "MAIN", "SPARE"};

  const auto role = readValue(FailoverInterfaces::getRole, 0);
  if (!role.ok()) {
    logExternal(Warning, kPrefix, role.unbound() ? kUnboundTail : "returns B_FALSE ");
    return kNoRole;
  }
  return wordOf(kRoles, role.value, kNoRole);
}

bool CacheInterface::zphAvailability() {
  // Without the library the daemon is not asked, and nothing is logged here.
  if (!ZPHExtLibInterfaces::zphExtLibAvailability()) {
    return false;
  }
  const Outcome answer = ZPHDaemonAvailInterfaces::zphAvailability();
  if (answer.unbound()) {
    logExternal(Warning, "CacheInterface::zphAvailability() -- Null ptr for ",
                ZPHDaemonAvailInterfaces::zphAvailability.name());
  }
  return answer.ok();
}
