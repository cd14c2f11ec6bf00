#include "boards/PciCard.h"
#include "boards/SysBoard.h"
#include "cache/CacheInterface.h"
#include "cache/QuerySteps.h"

namespace {

using enum Unreported;

Power boardOrProcPower(const NomenId& id, std::string_view operation) {
  return id.getMoid() == PROC_MO ? partPower(id, operation, IsOff)
                                 : boardPower(id, operation, IsOff);
}

int checkWord(const auto& words, std::string_view value, std::string_view& word,
              std::string_view operation) {
  const auto index = indexOf(words, value);
  if (!index) {
    return refuse("CacheInterface::", operation, "() -- Value ", value, " is not valid");
  }
  word = words[*index];
  return SUCCESS;
}

Power powerForOkFail(const NomenId& id, std::string_view idText) {
  switch (id.getMoid()) {
    case FANTRAY_MO:
    case PCI_C_MO:
      return partPower(id, "okFail", IsOff);
    case POWERSUPPLY_MO:
      return supplyPower(id, "okFail", IsOff);
    case CPU_B_MO:
    case DUALCPU_MO:
    case QPCI_MO:
    case HPCIX_B_MO:
      return boardPower(id, "okFail", IsInvalid);
    default:
      logInternal(Warning, "CacheInterface::okFail()--No support for (", idText, ')');
      return Power::Unreadable;
  }
}

}  // namespace

// A processor with power fails here and in drState: it is no system board.
int CacheInterface::testStatus(std::string_view id, qx_BoardTestStatus& status) {
  return withId(id, [&](const NomenId& comp) {
    return whenPowered(boardOrProcPower(comp, "testStatus"), status, kTestPassed, [&] {
      return readFrom(comp, &SysBoard::getTestStat, status, "postStatus", "system board");
    });
  });
}

int CacheInterface::drState(std::string_view id, qx_BoardDRState& state) {
  return withId(id, [&](const NomenId& comp) {
    return whenPowered(boardOrProcPower(comp, "drState"), state, kDrFree, [&] {
      return readFrom(comp, &SysBoard::getDrState, state, "drState", "system board");
    });
  });
}

int CacheInterface::hPciCondition(std::string_view id, int& condition) {
  return withId(id, [&](const NomenId& card) {
    if (card.getMoid() != PCI_C_MO) {
      return refuse("CacheInterface::hPciCondition() -- ", card.getMoid(), "is not a valid moid ");
    }
    return whenPowered(partPower(card, "hPciCondition", IsOff), condition, PciCard::Good, [&] {
      return readFrom(card, &PciCard::getCondition, condition, "hPciCondition", "PciCard");
    });
  });
}

int CacheInterface::OBURule(std::string_view id, std::string_view value, std::string_view& word) {
  return withId(id, [&](const NomenId& comp) {
    return whenPowered(boardOrProcPower(comp, "OBURule"), word, "OK",
                       [&] { return checkWord(ZphUtil::OkBadUnknownStr, value, word, "OBURule"); });
  });
}

int CacheInterface::okFail(std::string_view id, std::string_view value, std::string_view& word) {
  return withId(id, [&](const NomenId& comp) {
    return whenPowered(powerForOkFail(comp, id), word, "OK", [&] { return okFail(value, word); });
  });
}

int CacheInterface::okFail(std::string_view value, std::string_view& word) {
  return checkWord(ZphUtil::PassFailDisplayStr, value, word, "okFailRule");
}

int CacheInterface::heartBeat(std::string_view id, std::string_view value, std::string_view& word) {
  return withId(id, [&](const NomenId& comp) {
    const Power power =
        comp.getMoid() == FANTRAY_MO ? partPower(comp, "heartBeat", IsInvalid) : Power::On;
    return whenPowered(power, word, "ENABLED", [&] {
      return checkWord(ZphUtil::FanHeartBeatStr, value, word, "heartBeat");
    });
  });
}

int CacheInterface::breakerState(std::string_view id, std::string_view value,
                                 std::string_view& word) {
  return withId(id, [&](const NomenId& comp) {
    const Power power =
        comp.getMoid() == POWERSUPPLY_MO ? supplyPower(comp, "breakerState", IsInvalid) : Power::On;
    return whenPowered(power, word, "CLOSE", [&] {
      return checkWord(ZphUtil::BulkPowerTripBreakerStr, value, word, "breaker");
    });
  });
}
