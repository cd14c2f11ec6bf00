/*
 * Turns the numbers in event frames into names, for the log and for the commands that translate a
 * single number. Each table is indexed by the number itself, and nameIn does the lookup and
 * supplies the fallback. For a whole frame, the source decides which table explains the code,
 * since the same code means different things from different sources. CacheInterface::processEvents
 * prints each frame this way before it applies it.
 */
#include "cache/EventUtil.h"

#include "cache/KordUtil.h"
#include "model/Error.h"

// The position is the source's number and must agree with EventSource: QX_ESRC_AMBRA is entry 3
// and QX_ESRC_RHUN entry 13. The empty entries at 15, 21 and 22 keep the later names in place.
constinit const Words<24> EventUtil::eventSourceStr{"QX_ESRC_HOB",
                                                    "QX_ESRC_ZEK",
                                                    "QX_ESRC_ULV",
                                                    "QX_ESRC_AMBRA",
                                                    "QX_ESRC_LUMO",
                                                    "QX_ESRC_KORD",
                                                    "QX_ESRC_YID",
                                                    "QX_ESRC_TIV",
                                                    "QX_ESRC_TRIL",
                                                    "QX_ESRC_SETKEYSWITCH",
                                                    "QX_ESRC_SETUPPLATFORM",
                                                    "QX_ESRC_BIM",
                                                    "QX_ESRC_GOL",
                                                    "QX_ESRC_RHUN",
                                                    "QX_ESRC_SETDEFAULTS",
                                                    "",
                                                    "QX_ESRC_POWERON",
                                                    "QX_ESRC_POWEROFF",
                                                    "QX_ESRC_RESETSC",
                                                    "QX_ESRC_ZPHCONNECTSC",
                                                    "QX_ESRC_THERMCAL",
                                                    "",
                                                    "",
                                                    "QX_ESRC_NISP"};

// Entries 8 to 10 have no counterpart in AmbraEvent; they are here so that such codes can be
// named.
constinit const Words<11> EventUtil::ambraEventStr{
    "QX_ESRC_AMBRA_COMPONENT_INSERT",  "QX_ESRC_AMBRA_COMPONENT_REMOVE",
    "QX_ESRC_AMBRA_BOARD_POWER_ON",    "QX_ESRC_AMBRA_BOARD_POWER_OFF",
    "QX_ESRC_AMBRA_TEMP_CHANGE",       "QX_ESRC_AMBRA_VOLT_CHANGE",
    "QX_ESRC_AMBRA_CURRENT_CHANGE",    "QX_ESRC_AMBRA_STATE_CHANGE",
    "QX_ESRC_AMBRA_POWERED_OFF_BOARD", "QX_ESRC_AMBRA_DOMAIN_POFF_OK",
    "QX_ESRC_AMBRA_ALL_DOMAIN_OFF_OK"};

constinit const Words<10> EventUtil::lumoEventStr{
    "QX_ESRC_LUMO_NULL_DO_NOT_USE",      "QX_ESRC_LUMO_DOMAIN_UP",
    "QX_ESRC_LUMO_STATE_CHANGED",        "QX_ESRC_LUMO_DOMAIN_DOWN",
    "QX_ESRC_LUMO_DOMAIN_STOP",          "QX_ESRC_LUMO_RECORD_STOP",
    "QX_ESRC_LUMO_DOMAIN_SHUTDOWN_RQST", "QX_ESRC_LUMO_ALL_DOMAIN_SHUTDOWN_RQST",
    "QX_ESRC_LUMO_DOMAIN_RESUME",        "QX_ESRC_LUMO_HOSTNAME_CHANGE"};

constinit const Words<1> EventUtil::golEventStr{"QX_ESRC_GOL_GOL_CHANGE"};
// The empty entry 0 puts GDCD_CHANGE at its number, 1.
constinit const Words<2> EventUtil::tivEventStr{"", "QX_ESRC_TIV_GDCD_CHANGE"};

namespace {

constexpr std::string_view kPrefix = "EventUtil::printZPHEventFrame()-- ";
constexpr std::string_view kUnknownType = "UNKNOWN";

// Asking wordOf for an empty default lets one test cover both a number outside the table and an
// unnamed entry: as sources, 15 and 99 both give "QX_ESRC_UNKNOWN". The names are taken by
// reference because the returned view points into them.
std::string_view nameIn(const auto& names, int number, std::string_view unknown = kUnknownType) {
  const std::string_view name = wordOf(names, number, "");
  return name.empty() ? unknown : name;
}

std::string_view typeNameOf(const qx_EventFrame& frame) {
  switch (frame.source) {
    case QX_ESRC_AMBRA:
      return EventUtil::ambraEventTypeToStr(frame.code);
    case QX_ESRC_LUMO:
      return EventUtil::lumoEventTypeToStr(frame.code);
    case QX_ESRC_KORD:
      return EventUtil::kordEventTypeToStr(frame.code);
    case QX_ESRC_TIV:
      return EventUtil::tivEventTypeToStr(frame.code);
    case QX_ESRC_GOL:
      return EventUtil::golEventTypeToStr(frame.code);
    case QX_ESRC_RHUN:
      return EventUtil::rhunEventTypeToStr(frame.code);
    // A source may have a name and still end here: 0 is QX_ESRC_HOB, but no table explains its
    // codes. The type is then empty rather than "UNKNOWN".
    default:
      logInternal(Warning, kPrefix, "Invalid eventSource ", frame.source);
      return {};
  }
}

}  // namespace

std::string_view EventUtil::eventSourceToStr(int source) {
  return nameIn(eventSourceStr, source, "QX_ESRC_UNKNOWN");
}

std::string_view EventUtil::ambraEventTypeToStr(int code) { return nameIn(ambraEventStr, code); }

std::string_view EventUtil::lumoEventTypeToStr(int code) {
  // Entry 0 holds a placeholder, not an empty word, so nameIn would return it; the test keeps code
  // 0 at "UNKNOWN".
  return code < DOMAIN_UP ? kUnknownType : nameIn(lumoEventStr, code);
}

std::string_view EventUtil::kordEventTypeToStr(int code) {
  return nameIn(KordUtil::kordEventsStr, code);
}

std::string_view EventUtil::golEventTypeToStr(int code) { return nameIn(golEventStr, code); }

std::string_view EventUtil::tivEventTypeToStr(int code) { return nameIn(tivEventStr, code); }

// The named codes are 0, 2 and 6. NOW_MAIN and NOW_SPARE, which CacheInterface::checkFailover
// recognises, read as "UNKNOWN" here.
std::string_view EventUtil::rhunEventTypeToStr(int code) {
  switch (code) {
    case ACTION_FAILOVER:
      return "QX_ESRC_RHUN_ACTION_FAILOVER";
    case ACTION_TAKEOVER:
      return "QX_ESRC_RHUN_ACTION_TAKEOVER";
    case STATUS_FAILOVER:
      return "QX_ESRC_RHUN_STATUS_FAILOVER";
    default:
      return kUnknownType;
  }
}

void EventUtil::printZPHEventFrame(const qx_EventFrame& frame) {
  // Source 3 with code 4 prints as QX_ESRC_AMBRA and QX_ESRC_AMBRA_TEMP_CHANGE.
  logInternal(Message, kPrefix, "Source=", eventSourceToStr(frame.source),
              " Code=", typeNameOf(frame), " Text=", frame.text, '\n');
}
