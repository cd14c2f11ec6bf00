/*
 * Reads the power of boards, power supplies and other parts, and judges whether a component has
 * power at all. The CacheInterface functions pass on the code from the component's getter, while
 * boardPower, supplyPower and partPower call them and turn that code into a Power through one of
 * the code tables. compPowerStatus also goes the other way: for a named property it first asks for
 * the power of the whole board or supply, and reads the property only if that is not off. The
 * calls cannot go round in a circle, as partPower passes an empty property.
 */
#include <array>

#include "boards/ParoliCard.h"
#include "boards/PciCard.h"
#include "boards/Proc.h"
#include "boards/ProcSysBoard.h"
#include "cache/CacheInterface.h"
#include "cache/QuerySteps.h"
#include "components/FanTray.h"
#include "components/PowerSupply.h"

namespace {

constexpr std::string_view kCompPower = "compPowerStatus";
constexpr std::string_view kCompPowerPrefix = "CacheInterface::compPowerStatus() -- ";

// The codes in which one kind of component gives its power.
struct PowerCodes {
  int on;
  int off;
  int unreported;

  // Off needs the off code, or the unreported code where the caller takes that for off. All else
  // is on, and a code other than on is logged first. So with kPartCodes, UNKNOWN_VAL is Off under
  // IsOff, but under IsInvalid it is logged and becomes On.
  Power judge(int code, std::string_view operation, Unreported ifUnreported) const {
    if (code == off || (code == unreported && ifUnreported == Unreported::IsOff)) {
      return Power::Off;
    }
    if (code != on) {
      logInternal(Warning, "CacheInterface::", operation, "()--Invalid power (", code, ')');
    }
    return Power::On;
  }
};

constexpr PowerCodes kBoardCodes{Board::PowerOn, Board::PowerOff, Board::PowerUnknown};
// A supply reports pass or fail instead of on or off, so a failed supply is judged as being
// without power.
constexpr PowerCodes kSupplyCodes{kPass, kFail, ZphUtil::UNKNOWN_VAL};
constexpr PowerCodes kPartCodes{kOn, kOff, ZphUtil::UNKNOWN_VAL};

// The next two are for a component whose own power has just been read, so it is there.
int readProcsPower(const NomenId& board, qx_OnOff& power, std::string_view property) {
  // The two lists run in parallel: "proc23Power" is at index 1, which gives processor 2. A pair is
  // read through its first processor, so "proc01Power" and "proc0Power" both read processor 0. Add
  // to both lists together.
  constexpr Words<4> kProperties{"proc01Power", "proc23Power", "proc0Power", "proc1Power"};
  constexpr std::array kProcs{0, 2, 0, 1};
  const auto index = indexOf(kProperties, property);
  if (!index) {
    return refuse(kCompPowerPrefix, property, " :is an unknown property name ");
  }
  return Managers::find<ProcSysBoard>(board)->getProcPower(kProcs[*index], power);
}

int readOutputPower(const NomenId& id, qx_OnOff& power, std::string_view property) {
  const auto* supply = Managers::find<PowerSupply>(id);
  if (property == "dc0State") {
    return supply->getPowerDC0(power);
  }
  if (property == "dc1State") {
    return supply->getPowerDC1(power);
  }
  return refuse(kCompPowerPrefix, property, " : property name not supported ");
}

}  // namespace

Power boardPower(const NomenId& id, std::string_view operation, Unreported unreported) {
  // This first value is never judged unless the read succeeds; a failed read gives Unreadable,
  // which callers can tell from Off.
  Board::PowerState_t power = Board::PowerUnknown;
  return CacheInterface::powerStatus(id, power) == SUCCESS
             ? kBoardCodes.judge(power, operation, unreported)
             : Power::Unreadable;
}

Power supplyPower(const NomenId& id, std::string_view operation, Unreported unreported) {
  qx_PassFail status = kFail;
  return CacheInterface::powerSupplyPower(id, status) == SUCCESS
             ? kSupplyCodes.judge(status, operation, unreported)
             : Power::Unreadable;
}

Power partPower(const NomenId& id, std::string_view operation, Unreported unreported) {
  qx_OnOff power = kOff;
  // The empty property asks for the part's own power. A processor board or a power supply is
  // refused on this path and so comes out as Unreadable.
  return CacheInterface::compPowerStatus(id, power, "") == SUCCESS
             ? kPartCodes.judge(power, operation, unreported)
             : Power::Unreadable;
}

int CacheInterface::powerStatus(std::string_view id, Board::PowerState_t& power) {
  return withId(id, [&](const NomenId& board) { return powerStatus(board, power); });
}

int CacheInterface::powerStatus(const NomenId& id, Board::PowerState_t& power) {
  return readFrom(id, &Board::getPowerState, power, "powerStatus", "board");
}

int CacheInterface::powerSupplyPower(const NomenId& id, qx_PassFail& status) {
  return readFrom(id, &PowerSupply::getPower, status, "PowerSupplyPower", "PowerSupply");
}

int CacheInterface::compPowerStatus(std::string_view id, qx_OnOff& power,
                                    std::string_view property) {
  return withId(id, [&](const NomenId& comp) { return compPowerStatus(comp, power, property); });
}

int CacheInterface::compPowerStatus(const NomenId& id, qx_OnOff& power, std::string_view property) {
  switch (id.getMoid()) {
    case FANTRAY_MO:
      return readFrom(id, &FanTray::getPower, power, kCompPower, "FanTray");
    case PCI_C_MO:
      return readFrom(id, &PciCard::getPower, power, kCompPower, "PciCard");
    case PAROLI_MO:
      return readFrom(id, &ParoliCard::getPower, power, kCompPower, "ParoliCard");
    case PROC_MO:
      return readFrom(id, &Proc::getProcPower, power, kCompPower, "CPU or Dual-CPU Board");
    case CPU_B_MO:
    case DUALCPU_MO:
      if (!property.empty()) {
        // If the board is off, or its power is unreported, the property reads as kOn without
        // asking the processors, so that a board without power does not show up as a processor
        // fault.
        return whenPowered(boardPower(id, kCompPower, Unreported::IsOff), power, kOn,
                           [&] { return readProcsPower(id, power, property); });
      }
      break;
    case POWERSUPPLY_MO:
      if (!property.empty()) {
        // Unlike a board, a supply with unreported power is logged and taken for on, so its
        // outputs are still read.
        return whenPowered(supplyPower(id, kCompPower, Unreported::IsInvalid), power, kOn,
                           [&] { return readOutputPower(id, power, property); });
      }
      break;
    default:
      break;
  }
  // Reached for a kind that has no case, and for a board or supply without a property. The value
  // is set as well as the error, because getOnOffRuleCmd uses the value whatever the result.
  power = kOff;
  return refuse(kCompPowerPrefix, id, "is not supported");
}
