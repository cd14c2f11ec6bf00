// The commands that give the host's alarm rules one word for a property: "ok", or a severity and
// the property's value.
#include <array>

#include "boards/PciCard.h"
#include "cache/CacheInterface.h"
#include "cache/PkgTesselCorvane.h"
#include "components/DomainGlob.h"
#include "components/System.h"
#include "model/Managers.h"

namespace {

// The answer is a view, so its characters must outlive the table; the tables below use string
// literals.
template <class Value>
struct Rule {
  Value value;
  std::string_view answer;
};

// The answers for one property, and what is logged around a value that has none.
template <class Value, std::size_t N>
struct Rules {
  // Searched from the front, so the first of two equal values would win.
  std::array<Rule<Value>, N> rules;
  std::string_view invalid;
  std::string_view closing = ") ";

  // Appends the word for the value and returns true. For a value that is not in the table it logs,
  // leaves the answer as it was and returns false; the caller decides whether that is an error.
  bool answer(CommandCall& call, Value value) const {
    for (const Rule<Value>& rule : rules) {
      if (rule.value == value) {
        call.answer += rule.answer;
        return true;
      }
    }
    logInternal(Warning, invalid, value, closing);
    return false;
  }

  // Answers if the operation succeeded, and passes its result on: a value without an answer is no
  // error.
  int answerAfter(int result, CommandCall& call, Value value) const {
    // After a failure the value may still be the one the caller began with. Without this check an
    // id that cannot be parsed would leave PowerUnknown in getPowerStatCmd and be answered as
    // "warning-UNKNOWN".
    if (result == SUCCESS) {
      answer(call, value);
    }
    return result;
  }
};

template <std::size_t N>
using CodeRules = Rules<int, N>;
// Views compare by their characters, so a word matches wherever it is stored, but it must agree in
// case.
template <std::size_t N>
using WordRules = Rules<std::string_view, N>;

constexpr Rules<Board::PowerState_t, 3> kPowerRules{
    {{{Board::PowerOn, "ok"},
      {Board::PowerOff, "info-OFF"},
      {Board::PowerUnknown, "warning-UNKNOWN"}}},
    "CacheInterface::powerStatus() -- Invalid powerStatus (",
    ")"};

// An unknown or unfinished test keeps the severity "ok" and shows its state after it, so a rule
// that looks for the bare word "ok" does not match those two.
constexpr CodeRules<5> kTestRules{{{{kTestPassed, "ok"},
                                    {kTestUnknown, "ok-UNKNOWN"},
                                    {kTestInProgress, "ok-iPOST"},
                                    {kTestDegraded, "warning-DEGRADED"},
                                    {kTestFailed, "error-FAILED"}}},
                                  "CacheInterface::testStatus() -- Invalid testStatus ("};

// Free, assigned and active are all healthy and cannot be told apart from the answer.
constexpr CodeRules<4> kDrRules{
    {{{kDrFree, "ok"}, {kDrAssigned, "ok"}, {kDrActive, "ok"}, {kDrUnknown, "info-UNKNOWN"}}},
    "CacheInterface::drState() -- Invalid boardState ("};

constexpr CodeRules<4> kConditionRules{
    {{{PciCard::ConditionUnknown, "info-UNKNOWN"},
      {PciCard::Good, "ok"},
      {PciCard::BadSlot, "error-SLOT"},
      {PciCard::BadCard, "error-CARD"}}},
    "PkgTesselCorvane::hPciCondition() --Invalid hpci condition ("};

constexpr CodeRules<2> kOnOffRules{{{{kOn, "ok"}, {kOff, "info-OFF"}}},
                                   "PkgTesselCorvane::getOnOffRule() -- Invalid value string ("};

// This table knows "UNKNOWN", while the next one does not: there the same word would be logged and
// get no answer.
constexpr WordRules<3> kOkBadRules{
    {{{"OK", "ok"}, {"UNKNOWN", "info-UNKNOWN"}, {"BAD", "error-BAD"}}},
    "PkgTesselCorvane::getOBURulCmd() -- Invalid rule string ("};

constexpr WordRules<2> kOkFailRules{{{{"OK", "ok"}, {"FAIL", "error-FAIL"}}},
                                    "PkgTesselCorvane::getOkFail() -- Invalid rule string ("};

constexpr WordRules<2> kHeartBeatRules{{{{"ENABLED", "ok"}, {"DISABLED", "error-DISABLED"}}},
                                       "PkgTesselCorvane::getHeartBeat() -- Invalid rule string ("};

constexpr WordRules<2> kBreakerRules{{{{"CLOSE", "ok"}, {"OPEN", "info-OPEN"}}},
                                     "PkgTesselCorvane::getBreaker() -- Invalid rule string ("};

// A change that is still under way counts as "ok", as does the "--" state.
constexpr WordRules<5> kFailoverRules{
    {{{"--", "ok"},
      {"ACTIVE", "ok"},
      {"ACTIVATING", "ok"},
      {"DISABLED", "info-DISABLED"},
      {"FAILED", "error-FAILED"}}},
    "PkgTesselCorvane::getFoStateRulCmd() -- Invalid foState string ("};

// By key-switch position.
constexpr Words<ZphUtil::KeyswitchPositionStr.size()> kKeySwitchAnswers{
    "ok", "info-STANDBY", "info-OFF", "info-DIAG", "info-SECURE", "info-UNKNOWN"};

// By POST status. A status without a severity is "ok".
constexpr Words<DomainGlob::postDisplayStr.size()> kPostSeverities{
    "info-",  "",      "warning-", "warning-", "warning-", "warning-", "error-",
    "error-", "info-", "info-",    "warning-", "warning-", "",         "info-"};

// Brings its own leading space and writes a word even when there is no limit, so the host finds
// the lower and the upper bound at fixed places in the answer.
void appendBound(std::string& text, double bound) {
  if (bound == kNoLimit) {
    text += " no-need";
  } else {
    append(text, ' ', bound);
  }
}

CacheInterface::Bus busNamedIn(std::string_view property) {
  using enum CacheInterface::Bus;
  // The order decides for a property that holds more than one of these words: with both "address"
  // and "data" it is Address. A property with none of them gives None.
  if (contains(property, "address")) {
    return Address;
  }
  if (contains(property, "data")) {
    return Data;
  }
  return contains(property, "response") ? Response : None;
}

}  // namespace

int PkgTesselCorvane::getThreshValCmd(CommandCall& call) {
  const std::string_view boardType = call.word(2);
  const std::string_view compType = call.word(3);
  ThreshGlob::Verdict verdict;
  const int result = CacheInterface::boardThreshLevel(call.word(1), boardType, compType,
                                                      Util::toDouble(call.word(4)), verdict);
  // A lookup that succeeds without finding a threshold is treated as a failure too. Both cases end
  // in the same text and in INVALID_ARG_E, whatever code the lookup returned.
  if (result != SUCCESS || verdict.level == ThreshGlob::NO_THRESHOLD) {
    append(call.answer, call.word(0), " board type: ", boardType, " compType: ", compType,
           " invalid argument");
    return INVALID_ARG_E;
  }
  // The host gets three parts in this order: the rule, the lower bound and the upper bound. If
  // only the upper limit is set, the middle part is "no-need".
  call.answer += verdict.rule;
  appendBound(call.answer, verdict.lo);
  appendBound(call.answer, verdict.hi);
  return SUCCESS;
}

int PkgTesselCorvane::getCurrentStatCmd(CommandCall& call) {
  bool good = true;
  std::string tolerance;
  const int result =
      CacheInterface::currentStatus(call.word(1), call.word(2), call.number(3), good, tolerance);
  if (result == SUCCESS) {
    // The tolerance follows in either case, so a good current is answered with "ok " and the
    // tolerance, not with the bare word.
    append(call.answer, good ? "ok " : "error ", tolerance);
  }
  return result;
}

int PkgTesselCorvane::getPowerStatCmd(CommandCall& call) {
  Board::PowerState_t power = Board::PowerUnknown;
  const int result = CacheInterface::powerStatus(call.word(1), power);
  return kPowerRules.answerAfter(result, call, power);
}

int PkgTesselCorvane::getTestStatCmd(CommandCall& call) {
  qx_BoardTestStatus status = kTestUnknown;
  const int result = CacheInterface::testStatus(call.word(1), status);
  return kTestRules.answerAfter(result, call, status);
}

// Begins as kDrUnknown, which has a rule of its own, so a state left unset by a successful read
// would be answered as "info-UNKNOWN" and not logged.
int PkgTesselCorvane::getDrStateCmd(CommandCall& call) {
  qx_BoardDRState state = kDrUnknown;
  const int result = CacheInterface::drState(call.word(1), state);
  return kDrRules.answerAfter(result, call, state);
}

int PkgTesselCorvane::gethPciConditionCmd(CommandCall& call) {
  int condition = PciCard::ConditionUnknown;
  const int result = CacheInterface::hPciCondition(call.word(1), condition);
  return kConditionRules.answerAfter(result, call, condition);
}

// What cannot be read counts as off, and hosts rely on that.
int PkgTesselCorvane::getOnOffRuleCmd(CommandCall& call) {
  qx_OnOff power = kOff;
  // The result is dropped because the value alone decides. An id that cannot be parsed leaves kOff
  // from above and is answered with "info-OFF". A property of a processor board that is itself off
  // comes back as kOn and is answered with "ok".
  CacheInterface::compPowerStatus(call.word(1), power, call.word(2));
  // Here a value without a rule is a Tcl error, unlike in the commands that use answerAfter.
  return kOnOffRules.answer(call, power) ? SUCCESS : INVALID_ARG_E;
}

int PkgTesselCorvane::getOBURulCmd(CommandCall& call) {
  // A view owns no characters, so what OBURule puts here must stay valid until the answer has been
  // appended. The same holds for the other commands below that receive their word in a view.
  std::string_view word;
  const int result = CacheInterface::OBURule(call.word(1), call.word(2), word);
  return kOkBadRules.answerAfter(result, call, word);
}

int PkgTesselCorvane::getOkFailNoPowerCmd(CommandCall& call) {
  std::string_view word;
  const int result = CacheInterface::okFail(call.word(1), word);
  return kOkFailRules.answerAfter(result, call, word);
}

int PkgTesselCorvane::getOkFailCmd(CommandCall& call) {
  std::string_view word;
  const int result = CacheInterface::okFail(call.word(1), call.word(2), word);
  return kOkFailRules.answerAfter(result, call, word);
}

int PkgTesselCorvane::getHeartBeatCmd(CommandCall& call) {
  std::string_view word;
  const int result = CacheInterface::heartBeat(call.word(1), call.word(2), word);
  return kHeartBeatRules.answerAfter(result, call, word);
}

int PkgTesselCorvane::getBreakerCmd(CommandCall& call) {
  std::string_view word;
  const int result = CacheInterface::breakerState(call.word(1), call.word(2), word);
  return kBreakerRules.answerAfter(result, call, word);
}

int PkgTesselCorvane::getKeySwitchCmd(CommandCall& call) {
  // The position of the word in the library's list picks the answer, so kKeySwitchAnswers must
  // keep the order of that list. A word that is not in the list fails without an answer.
  const auto position = indexOf(ZphUtil::KeyswitchPositionStr, std::string_view(call.word(1)));
  return position ? call.reply(kKeySwitchAnswers[*position]) : INVALID_ARG_E;
}

int PkgTesselCorvane::getFoStateRulCmd(CommandCall& call) {
  const auto* system = Managers::find<System>(NomenId::makeSystem());
  if (system == nullptr) {
    return refuse("PkgTesselCorvane::getFoStateRulCmd() -- ", NomenId::makeSystem(),
                  " is not a system");
  }
  // The table compares views, so this string holds the characters while answer runs. A state that
  // the table does not know makes the command fail.
  std::string state;
  system->getFoState(state);
  return kFailoverRules.answer(call, state) ? SUCCESS : INVALID_ARG_E;
}

int PkgTesselCorvane::postStatCmd(CommandCall& call) {
  const std::string_view word = call.word(1);
  // The placeholder for a missing value is healthy. It is tested before the search, so it does not
  // depend on being among the POST words.
  if (word == kNoValue) {
    return call.reply("ok");
  }
  const auto status = indexOf(DomainGlob::postDisplayStr, word);
  if (!status) {
    append(call.answer, call.word(0), "Invalid post string: ", word);
    return refuse("PkgTesselCorvane::postStatCmd() -- Invalid post string (", word, ')');
  }
  // Both lists are indexed by POST status and must keep the same order. The word at index 0 gets
  // "info-" in front of it; the one at index 1 has an empty severity, so the answer is just "ok"
  // and the word is left out.
  const std::string_view severity = kPostSeverities[*status];
  append(call.answer, severity, severity.empty() ? "ok" : word);
  return SUCCESS;
}

int PkgTesselCorvane::isDomainDownCmd(CommandCall& call) {
  return call.reply(digitOf(CacheInterface::isDomainDown(call.number(1))));
}

int PkgTesselCorvane::getDomainAlarmLevelCmd(CommandCall& call) {
  return call.reply(CacheInterface::getDomainAlarmLevel(call.number(1)));
}

int PkgTesselCorvane::getDomainBusAlarmLevelCmd(CommandCall& call) {
  // A property that names no bus is passed on as None and not refused here, so
  // getDomainBusAlarmLevel settles the level for it.
  return call.reply(
      CacheInterface::getDomainBusAlarmLevel(call.number(1), busNamedIn(call.word(2))));
}
