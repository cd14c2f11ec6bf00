/*
 * Keeps a snapshot of a board's configuration and turns it into text or checked codes.
 * setConfigStates queries the library and, for the POST status, the domain the board is assigned
 * to; the other methods only use what it stored. A value that could not be read stays at its
 * unknown default, which the text methods show as a word or a placeholder.
 */
#include "boards/SysBoard.h"

#include "components/DomainGlob.h"
#include "components/DomainManager.h"
#include "model/Managers.h"

namespace {

// A code is used as an index into these words, so their order must follow the library's values.
constexpr Words<4> kDrStates{"UNKNOWN", "FREE", "ASSIGNED", "ACTIVE"};
constexpr Words<5> kTestStatuses{"UNKNOWN", "iPOST", "PASSED", "DEGRADED", "FAILED"};

// The library finds the field's value in place. The field changes only if the query succeeds.
template <class Value>
bool ask(const BoardStateQuery<Value>& entry, qx_BoardLocation board, std::string_view what,
         Value& field) {
  const auto answer = readValue(entry, field, board);
  if (answer.ok()) {
    field = answer.value;
  } else if (answer.unbound()) {
    logExternal(Critical, entry.name(), " -- NULL ptr. ZPH Ext Lib out of date\n");
  } else {
    logExternal(Critical, entry.name(), " -- error in trying to get ", what, " from ZPHExtLib\n");
  }
  return answer.ok();
}

void appendWord(std::string& text, const auto& words, int code, std::string_view ifInvalid) {
  // UNKNOWN_VAL is what a failed query leaves, and ask has already logged that, so only other
  // codes without a word are logged here.
  if (code != ZphUtil::UNKNOWN_VAL && !inRange(code, words.size())) {
    logInternal(Warning, ifInvalid, " (", code, ')');
  }
  text += wordOf(words, code);
}

}  // namespace

int SysBoard::setConfigStates() {
  using State = SystemBoardStateInterfaces;
  const qx_BoardLocation board{exb_, slot()};

  // Starting from the defaults keeps a failed query from leaving the previous reading in place as
  // if it were current.
  config_ = {};
  bool ok = ask(State::getSysBrdState, board, "drState", config_.drState);
  // The &= evaluates its right side even when ok is already false; with && the first failure would
  // skip the remaining queries.
  ok &= ask(State::getSysBrdTestStatus, board, "testStatus", config_.testStatus);
  ok &= ask(State::getSysBrdTestLevel, board, "getTestLevel", config_.testLevel);
  ok &= ask(State::getSysBrdDomainAssigned, board, "getDomainAssigned", config_.domain);
  // This must follow the domain query, because it looks up the domain that was just stored.
  ok &= readPostStatus();
  // The host knows this failure by the test level's words.
  if (unsigned domains = 0; ask(State::getSysBrdABLState, board, "getTestLevel", domains)) {
    config_.availableTo = domains;
  }
  // The last query does not touch ok; its failure shows as an empty availableTo. A mask of zero is
  // a valid answer and counts as success.
  return ok && config_.availableTo.has_value() ? SUCCESS : EXTERNAL_E;
}

bool SysBoard::readPostStatus() {
  // A board without a domain has no POST status to fetch. That is no failure, and the status stays
  // unknown.
  if (!inRange(config_.domain, kNumDomains)) {
    return true;
  }
  const Domain* domain = Managers::domainManager.at(config_.domain);
  if (domain == nullptr) {
    logInternal(Warning, "SysBoard::setConfigState -- cannot get Domain ");
    return false;
  }
  config_.postStatus = domain->getSysBoardPostStat(exb_, slot());
  return true;
}

void SysBoard::getSysBoardProps(std::string& text) const {
  getBoardProps(text);
  text += ' ';
  getDrStateStr(text);
  text += ' ';
  getTestStatusStr(text);
  text += ' ';
  DomainGlob::postToString(config_.postStatus, text);
  text += ' ';
  getTestLevelStr(text);
  text += ' ';
  getDomainIdStr(text);
  text += ' ';
  getABLStr(text);
}

void SysBoard::getDrStateStr(std::string& text) const {
  appendWord(text, kDrStates, config_.drState,
             "SysBoard::getDrStateStr() -- invalid value of BoardState_t");
}

void SysBoard::getTestStatusStr(std::string& text) const {
  appendWord(text, kTestStatuses, config_.testStatus,
             "SysBoard::getTestStatusStr() -- invalidvalue of BoardTestStatus_t");
}

void SysBoard::getTestLevelStr(std::string& text) const {
  if (config_.testLevel == ZphUtil::UNKNOWN_VAL) {
    text += kNoValue;
  } else {
    append(text, config_.testLevel);
  }
}

void SysBoard::getDomainIdStr(std::string& text) const {
  // The default, kNumDomains, lies just past the last domain, so a board whose domain query failed
  // also reads as UNASSIGNED.
  text += wordOf(DomainGlob::domainId, config_.domain, "UNASSIGNED");
}

void SysBoard::getABLStr(std::string& text) const {
  if (!config_.availableTo) {
    text += kNoValue;
    return;
  }
  // A mask of binary 101 lists domains 0 and 2. Zero gives NONE, unlike the placeholder above for
  // a mask that was never read.
  appendBitList(text, *config_.availableTo, kNumDomains, "NONE",
                [](qx_DomainID domain) { return DomainGlob::domainId[domain]; });
}

int SysBoard::getDrState(qx_BoardDRState& state) const {
  return copyIfValid(config_.drState, kDrUnknown, kDrActive, state,
                     "SysBoard::getDrState() -- invalid value of DR State", Critical);
}

int SysBoard::getTestStat(qx_BoardTestStatus& status) const {
  // The caller's status is overwritten before the check, so it holds the raw code even when
  // INVALID_ARG_E is returned.
  status = config_.testStatus;
  if (!inRange(status, kTestStatuses.size())) {
    logInternal(Warning, "SysBoard::getTestStat() -- invalid value of BoardState_t (", status, ')');
    return INVALID_ARG_E;
  }
  return SUCCESS;
}
