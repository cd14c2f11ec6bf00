// The vocabulary of the platform's events.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "model/Moid.h"
#include "platform/Records.h"

// The sources whose events change the model.
enum EventSource : int {
  QX_ESRC_AMBRA = 3,  // environmental monitoring
  QX_ESRC_LUMO = 4,   // domain status
  QX_ESRC_KORD = 5,   // platform configuration
  QX_ESRC_TIV = 7,    // a domain's golden configuration
  QX_ESRC_GOL = 12,   // bus configuration
  QX_ESRC_RHUN = 13,  // failover of the system controllers
};

// Each source's codes, as far as we act on them. A frame may hold any number.
enum AmbraEvent : int {
  COMPONENT_INSERT,
  COMPONENT_REMOVE,
  BOARD_POWER_ON,
  BOARD_POWER_OFF,
  TEMP_CHANGE,
  VOLT_CHANGE,
  CURRENT_CHANGE,
  STATE_CHANGE,
};
enum LumoEvent : int {
  DOMAIN_UP = 1,
  STATE_CHANGED,
  DOMAIN_DOWN,
  DOMAIN_STOP,
  RECORD_STOP,
  HOSTNAME_CHANGE = 9,
};
enum TivEvent : int { GDCD_CHANGE = 1 };
enum GolEvent : int { GOL_CHANGE };
enum RhunEvent : int {
  ACTION_FAILOVER = 0,
  ACTION_TAKEOVER = 2,
  NOW_MAIN = 3,
  NOW_SPARE = 5,
  STATUS_FAILOVER = 6,
};

class EventUtil {
 public:
  // By number. A number without a name has an empty entry, or none.
  static const Words<24> eventSourceStr;
  static const Words<11> ambraEventStr;
  static const Words<10> lumoEventStr;
  static const Words<1> golEventStr;
  static const Words<2> tivEventStr;

  // The first word that occurs anywhere in a slot id gives its kind.
  static const std::array<std::pair<std::string_view, MoId_t>, 14> slotIdToMoid;

  // "QX_ESRC_UNKNOWN" for a source without a name, and "UNKNOWN" for such a code.
  static std::string_view eventSourceToStr(int source);
  static std::string_view ambraEventTypeToStr(int code);
  static std::string_view lumoEventTypeToStr(int code);
  static std::string_view kordEventTypeToStr(int code);
  static std::string_view golEventTypeToStr(int code);
  static std::string_view tivEventTypeToStr(int code);
  static std::string_view rhunEventTypeToStr(int code);

  static void printZPHEventFrame(const qx_EventFrame& frame);

  // Appends the old dotted form of a hardware event's text: "0 SB5 is hot" gives "CPU 5.0 is hot".
  // A text that does not fit is logged, and nothing is appended.
  static int newAmbraTextToOld(std::string_view newText, std::string& oldText);
  // Cuts the free text off an old-style text, from its second blank on: "CPU 5.0 is hot" becomes
  // "CPU 5.0". A text without a second blank stays whole.
  static void dropFreeText(std::string& oldText);
};
