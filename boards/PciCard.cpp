/*
 * Reads the status and FRU data of a PCI card and hands them out as text or single values.
 * setState goes from the board to the card: it finds the kind of board, asks for the board's
 * power, then reads the cassette's status record and last the FRU. An unpowered board ends the
 * read early, and fields that were not read stay unknown.
 */
#include "boards/PciCard.h"

#include <algorithm>

#include "model/PlatformInfo.h"

namespace {

constexpr StateWording kState{
    .prefix = "PciCard::setState() -- ",
    .fruFailed = "FRUManRecInfoInterfaces::getFruManRec -- Can't get FRU from ZPH Ext Lib. "};

// How the library addresses the cards on one kind of board.
struct Carrier {
  MoId_t kind;
  HardwareType board;
  std::uint8_t (*cassetteNo)(int card);

  qx_CompAddress cardAddress(int exb, int card) const {
    // The slot's name alone decides the voltage: one that does not begin with "C5V" is addressed
    // as 3 V.
    const bool fiveVolts = wordOf(*PlatformInfo::cardSlotIds(kind), card).starts_with("C5V");
    qx_CompAddress address = (fiveVolts ? kPciCard5V : kPciCard3V).at(exb);
    // The number depends on the kind of board: card 3 gets 1 on a PCI_MO board, 0 on a QPCI_MO
    // board and 2 on an HPCIX_B_MO board.
    address.sub[0] = cassetteNo(card);
    address.carrier = board.type;
    return address;
  }
};

// A kind added here also needs slot names in PlatformInfo::cardSlotIds, since cardAddress
// dereferences its result.
constexpr std::array<Carrier, 3> kCarriers{{
    {PCI_MO, kPciBoard, PciCard::cardNoToHpciCassNo},
    {QPCI_MO, kQpciBoard, PciCard::cardNoToQpciCassNo},
    {HPCIX_B_MO, kHpcixBoard, PciCard::cardNoToHpcixCassNo},
}};

// The kind comes from the presence table at the time of the call, not from the card's board_. The
// result is null for a kind that is not in kCarriers.
const Carrier* carrierIn(int exb) {
  const MoId_t kind = PlatformInfo::presence().getS1Type(exb);
  const auto* found = std::find_if(kCarriers.begin(), kCarriers.end(),
                                   [kind](const Carrier& carrier) { return carrier.kind == kind; });
  return found != kCarriers.end() ? found : nullptr;
}

// A card goes by the first power state that its board reports.
qx_OnOff boardPower(const States& states) {
  for (const qx_State& state : states) {
    if (state.id == kPowerState) {
      return state.value == kStatePowered ? kOn : kOff;
    }
  }
  return ZphUtil::UNKNOWN_VAL;
}

}  // namespace

PciCard::PciCard(int exb, MoId_t board, int number) : exb_(exb), board_(board), number_(number) {
  logIfFailed(setState(), "PciCard::PciCard() -- Error in trying to get state ");
}

int PciCard::setState() {
  // Cleared first, so that an early return leaves unknown values and not those of the last read.
  status_ = {};
  const Carrier* carrier = carrierIn(exb_);
  if (carrier == nullptr) {
    logExternal(Critical, kState.prefix, "Error in slotMoid ");
    return EXTERNAL_E;
  }

  const States boardStates = queryStates(kState, carrier->board.at(exb_));
  if (boardStates.failed()) {
    return EXTERNAL_E;
  }
  status_.power = boardPower(boardStates);
  // Only a power known to be off stops here; an unknown one lets the read go on.
  if (status_.power == kOff) {
    logExternal(Warning, kState.prefix, "Board is not powered on");
    return SUCCESS;
  }

  const int cassette = NomenId::cassetteOf(carrier->kind, number_);
  if (cassette < 0) {
    return SUCCESS;
  }
  const int result = readCassette(cassette);
  return result != SUCCESS ? result : readFru(kState, carrier->cardAddress(exb_, number_));
}

int PciCard::readCassette(int cassette) {
  const auto& entry = ComponentInfoInterfaces::getPCICassetteStatus;
  const auto record = readValue(entry, qx_CassetteStatus{}, exb_, cassette);
  // A library without this entry is logged but counts as success, so the FRU is still read and the
  // power stays the board's.
  if (record.unbound()) {
    logExternal(Critical, kState.prefix, "NULL ptr to ", entry.name());
    return SUCCESS;
  }
  if (record.failed()) {
    logExternal(Warning, kState.prefix, entry.name(),
                " -- Can't get PCI cassette status from ZPH Ext Lib. ");
    return EXTERNAL_E;
  }

  const auto& bytes = record.value.bytes;
  const auto isSet = [](std::uint8_t byte, int bit) { return (byte >> bit & 1) != 0; };
  // The whole status is replaced, so the cassette's power takes the place of the board's. Bits 6
  // and 5 of the first byte have opposite senses: set means pass in one and fail in the other. A
  // first byte of 0xC2 gives power on, speed index 2 ("100") and two passes.
  status_ = {.power = isSet(bytes[0], 7) ? kOn : kOff,
             .busSpeed = bytes[0] & 0b11,
             .condition = bytes[1] >> 6,
             .passFail1 = isSet(bytes[0], 6) ? kPass : kFail,
             .passFail2 = isSet(bytes[0], 5) ? kFail : kPass,
             .yesNo = isSet(bytes[2], 7) ? 0 : 1};
  return SUCCESS;
}

void PciCard::getProperties(std::string& text) const {
  // Both lists are indexed by two-bit fields, so four words cover what a record can hold. The
  // conditions must keep the order of PciCard::Condition.
  static constexpr Words<4> kMegahertz{"33", "66", "100", "133"};
  static constexpr Words<4> kConditions{"{UNKNOWN}", "{GOOD}", "{BAD SLOT}", "{BAD CARD}"};

  getFruProps(text);
  text += ' ';
  appendFields(text, wordOf(ZphUtil::OnOffStr, status_.power),
               wordOf(ZphUtil::YesNoStr, status_.yesNo), wordOf(kMegahertz, status_.busSpeed),
               wordOf(kConditions, status_.condition),
               wordOf(ZphUtil::PassFailDisplayStr, status_.passFail1),
               wordOf(ZphUtil::PassFailDisplayStr, status_.passFail2));
}

int PciCard::getPower(qx_OnOff& power) const {
  return copyIfValid(status_.power, kOn, kOff, power, "PciCard::getPower() -- invalid Power");
}

int PciCard::getCondition(int& condition) const {
  // ConditionUnknown is a valid answer from the record; a condition that was never read is not,
  // and fails.
  return copyIfValid(status_.condition, ConditionUnknown, BadCard, condition,
                     "PciCard::getCondition() -- invalid Condition");
}
