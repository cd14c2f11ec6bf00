// From text to identifier. Numbers are read as atoi reads them, and their range is not tested.
#include <cstdint>

#include "model/Error.h"
#include "model/Nomenid.h"
#include "model/PlatformInfo.h"
#include "model/SlotId.h"

namespace {

using Parsed = std::optional<NomenId>;

// NAME(rest), NAME rest, or a lone NAME that is its own rest.
struct NameAndRest {
  // The parenthesis is looked for first, so PROC(SB3/P1) gives PROC and SB3/P1, and PROC 3.0.1
  // gives PROC and 3.0.1. Both members are views into the caller's text, which must outlive them.
  explicit NameAndRest(std::string_view text) : name(text), rest(text) {
    if (const Split parenthesis(text, '('); parenthesis.found) {
      name = parenthesis.before;
      rest = Split(parenthesis.after, ')').before;
    } else if (const Split blank(text, ' '); blank.found) {
      name = blank.before;
      rest = blank.after;
    }
  }

  std::string_view name;
  std::string_view rest;
};

// ---- The slot form: PROC(SB3/P1) ----

// The numbers of a slot id stand at fixed offsets, whatever letters come before them.
int numberAt(std::string_view text, std::size_t offset) { return Util::toInt(text.substr(offset)); }

// Whether the expander's number and the one at this offset after the "/" are there to be read.
bool reaches(const SlotId& slotId, std::size_t offset) {
  // substr throws when its offset lies beyond the end, so this test has to come before numberAt. A
  // size equal to the offset passes and leaves an empty text to read.
  return slotId.hasPrefix() && slotId.onBoard().size() >= offset;
}

Parsed tooShort(const SlotId& slotId) {
  logInternal(Warning, "NomenId::makeFromNewNomenStr(): slot id (", slotId.text(),
              ") is too short");
  return std::nullopt;
}

// Offsets in P1/B0/D2.
constexpr std::size_t kProcOffset = 1;
// These two hold only while the processor and the bank have one digit each; a second digit would
// shift everything after it.
constexpr std::size_t kBankOffset = 4;
constexpr std::size_t kDimmOffset = 7;

// Only the length of the kind's prefix counts here; its letters are not compared with the table's.
Parsed makeSingleFromSlotId(MoId_t kind, const SlotId& slotId) {
  const std::size_t offset = MoId::slotIdPrefixStr[kind].size();
  if (slotId.text().size() < offset) {
    return tooShort(slotId);
  }
  return NomenId::single(kind, numberAt(slotId.text(), offset));
}

Parsed makeSysBoardFromSlotId(MoId_t kind, const SlotId& slotId) {
  // The host hands back whatever we print, so both of a Qib board's prefixes parse.
  if (kind == QIB_MO && slotId.board().starts_with(MoId::slotIdPrefixStr[kind])) {
    // starts_with has already shown that the board's text is at least as long as the prefix, so
    // this offset needs no test of its own.
    return NomenId(kind, numberAt(slotId.board(), MoId::slotIdPrefixStr[kind].size()),
                   MoId::slotOf(kind));
  }
  if (!slotId.hasPrefix()) {
    return tooShort(slotId);
  }
  // The slot follows from the kind, not from the text.
  return NomenId(kind, slotId.expander(), MoId::slotOf(kind));
}

// PROC(SB3/P1) becomes expander 3, CPU_B_MO in slot 0, processor 1. The kind of board is inferred
// from the slot alone, so a processor is never placed on a Qib board here.
Parsed makeProcFromSlotId(const SlotId& slotId) {
  if (!reaches(slotId, kProcOffset)) {
    return tooShort(slotId);
  }
  const MoId_t board = slotId.slot() == 0 ? CPU_B_MO : DUALCPU_MO;
  return NomenId::makeProc(slotId.expander(), MoId::slotOf(board), board,
                           numberAt(slotId.onBoard(), kProcOffset));
}

Parsed makeDimmFromSlotId(const SlotId& slotId) {
  if (!reaches(slotId, kDimmOffset)) {
    return tooShort(slotId);
  }
  // The test for the DIMM's offset covers the smaller ones too, so the processor is sure to parse
  // and can be dereferenced. P1/B0/D2 adds bank 0 and DIMM 2.
  return makeProcFromSlotId(slotId)
      ->child(MEMBANK_MO, numberAt(slotId.onBoard(), kBankOffset))
      .child(DIMM_MO, numberAt(slotId.onBoard(), kDimmOffset));
}

std::optional<int> cardNumber(std::string_view builder, const PlatformInfo::CardSlotIds& slotIds,
                              const SlotId& slotId) {
  // The card's position is the place of its id in the board's table, and the match is exact: C3V1
  // is position 2 on a Pci board, while C5V1 is found there but not on an Hpcix board.
  const auto card = indexOf(slotIds, slotId.onBoard());
  if (!card) {
    logInternal(Warning, "NomenId::", builder, "():  invalid cardSLotId ", slotId.onBoard());
  }
  return card;
}

Parsed makePciCardFromSlotId(const SlotId& slotId) {
  if (!reaches(slotId, 0)) {
    return tooShort(slotId);
  }
  // The text does not tell the kind of board, yet the position depends on it: C3V0 is position 0
  // on a Pci board and 1 on a Qpci board. Hence the presence table must be filled first; before
  // that, no cassette parses.
  const int exb = slotId.expander();
  if (!PlatformInfo::presence().isS1Present(exb)) {
    logInternal(Warning, "Nomenid::makePciCardFromSlotId() -- Exb ", exb, " Slot 1 is not present");
    return std::nullopt;
  }
  const MoId_t board = PlatformInfo::presence().getS1Type(exb);
  const auto* slotIds = PlatformInfo::cardSlotIds(board);
  // A board that is present but carries no cards gives nothing, and without a logged reason.
  if (slotIds == nullptr) {
    return std::nullopt;
  }
  const auto card = cardNumber("makePciCardFromSlotId", *slotIds, slotId);
  return card ? Parsed(NomenId::makePciCard(exb, board, *card)) : std::nullopt;
}

Parsed makeParoliCardFromSlotId(const SlotId& slotId) {
  if (!reaches(slotId, 0)) {
    return tooShort(slotId);
  }
  // The board is taken to be a Qpci board without asking the presence table, so this works before
  // the first fill. PAR1 gives position 2.
  const auto card = cardNumber("makeParoliCardFromSlotId", PlatformInfo::qpciCardSlotId, slotId);
  return card ? Parsed(NomenId(QPCI_MO, slotId.expander(), 1).child(PAROLI_MO, *card))
              : std::nullopt;
}

// ---- The old form: PROC 3.0.1 ----

// The numbers between the dots. One that is missing is -1, so that a text that is too short names
// no component.
class Dotted {
 public:
  explicit Dotted(std::string_view text) {
    // 3.0.1 leaves the array at 3, 0, 1, -1 with a count of 3. Even an empty text counts as one
    // number, and whatever follows a fourth number is ignored.
    for (bool more = true; more && count_ < numbers_.size(); ++count_) {
      const Split dot(text, '.');
      numbers_[count_] = Util::toInt(dot.before);
      more = dot.found;
      text = dot.after;
    }
  }

  bool hasDots() const { return count_ > 1; }
  int operator[](std::size_t index) const { return numbers_[index]; }

  // The sum of the first numbers, each times its weight.
  int weighted(std::initializer_list<std::int64_t> weights) const {
    // The sum is kept in 64 bits so that large numbers in the text cannot overflow it; saturate
    // brings it back to an int.
    std::int64_t sum = 0;
    for (std::size_t index = 0; const std::int64_t weight : weights) {
      sum += weight * numbers_[index++];
    }
    // With fewer numbers than weights the sum would include the -1 of a missing one, so it is
    // dropped.
    return count_ < weights.size() ? -1 : Util::saturate(sum);
  }

 private:
  std::array<int, 4> numbers_{-1, -1, -1, -1};
  std::size_t count_ = 0;
};

// Unlike the slot form, this takes the slot as written, even if the kind belongs in the other one.
NomenId makeSysBoard(MoId_t kind, const Dotted& numbers) { return {kind, numbers[0], numbers[1]}; }

NomenId makeUnknownBoard(const Dotted& numbers) { return makeSysBoard(UNKNOWN_MO, numbers); }

NomenId makeProc(const Dotted& numbers) {
  const int slot = numbers[1];
  return NomenId::makeProc(numbers[0], slot, slot == 1 ? DUALCPU_MO : CPU_B_MO, numbers[2]);
}

NomenId makeSingle(MoId_t kind, const Dotted& numbers) {
  // Both 2.0.1 and a lone 9 name fan tray 9, since 2*4 + 0*2 + 1 = 9. In the same way 2.1 is power
  // supply 7. dotNotationStr divides by the same weights, so they must change together.
  if (numbers.hasDots() && kind == FANTRAY_MO) {
    return NomenId::makeFanTray(numbers.weighted({4, 2, 1}));
  }
  if (numbers.hasDots() && kind == POWERSUPPLY_MO) {
    return NomenId::makePowerSupply(numbers.weighted({3, 1}));
  }
  return NomenId::single(kind, numbers[0]);
}

// The old form numbers a Qpci board's cassettes apart from its optical cards.
constexpr bool oldFormNumbersCassettes() {
  // Optical positions give -1 and are passed over. Position 3 is cassette 1: 1*2 + 1 = 3, and 3 /
  // 2 = 1 leads back.
  return forAll(kCardsPerBoard, [](int card) {
    const int cassette = NomenId::cassetteOf(QPCI_MO, card);
    return cassette < 0 || (NomenId::oldFormQpciPosition(cassette) == card &&
                            NomenId::oldFormQpciCassette(card) == cassette);
  });
}
static_assert(oldFormNumbersCassettes(),
              "the old form must number a Qpci board's cassettes as NomenId::cassetteOf does");

Parsed makeCassette(const Dotted& numbers) {
  const int exb = numbers[0];
  if (!PlatformInfo::presence().isS1Present(exb)) {
    logInternal(Warning, "Nomenid::() Pci Card ", exb, ".1.", numbers[3], " is not present");
    return std::nullopt;
  }
  const MoId_t board = PlatformInfo::presence().getS1Type(exb);
  const int card = board == QPCI_MO ? Util::saturate(NomenId::oldFormQpciPosition(numbers[3]))
                                    : numbers.weighted({0, 0, 2, 1});
  return NomenId::makePciCard(exb, board, card);
}

}  // namespace

std::optional<NomenId> NomenId::makeFromNewNomenStr(std::string_view text) {
  const auto [name, rest] = NameAndRest(text);
  // toNewNomenStr writes a cassette under the first three characters of its slot id, so these two
  // names must be accepted beside the table's.
  const MoId_t kind = name == "C3V" || name == "C5V" ? PCI_C_MO : MoId::named(name);
  const SlotId slotId(rest);

  if (MoId::isSysBoardMoid(kind)) {
    return makeSysBoardFromSlotId(kind, slotId);
  }
  if (MoId::isSingleLevelMoid(kind)) {
    return makeSingleFromSlotId(kind, slotId);
  }
  switch (kind) {
    case PROC_MO:
      return makeProcFromSlotId(slotId);
    case DIMM_MO:
      return makeDimmFromSlotId(slotId);
    case PCI_C_MO:
      return makePciCardFromSlotId(slotId);
    case PAROLI_MO:
      return makeParoliCardFromSlotId(slotId);
    case NO_MO:
      logInternal(Warning, "NomenId::makeFromNewNomenStr((): ", name,
                  " is invalid component name\n");
      return std::nullopt;
    // Not all that toNewNomenStr writes can be read back: banks and domains, for example, end
    // here.
    default:
      logInternal(kind == MEMBANK_MO ? Trace : Warning, "NomenId::makeFromNewNomenStr(): ", name,
                  " is not supported yet !!!");
      return std::nullopt;
  }
}

std::optional<NomenId> NomenId::makeFromNomenStr(std::string_view text) {
  const auto [name, rest] = NameAndRest(text);
  const MoId_t kind = MoId::named(name);
  const Dotted numbers(rest);

  if (MoId::isSysBoardMoid(kind)) {
    // The :: is needed because, inside a member, NomenId's own makeSysBoard hides the helper
    // above. The same goes for makeProc and makeUnknownBoard below.
    return ::makeSysBoard(kind, numbers);
  }
  if (MoId::isSingleLevelMoid(kind)) {
    return makeSingle(kind, numbers);
  }
  switch (kind) {
    case PROC_MO:
      return ::makeProc(numbers);
    case UNKNOWN_MO:
      return ::makeUnknownBoard(numbers);
    case PCI_C_MO:
      return makeCassette(numbers);
    case PAROLI_MO:
      // The third number is not read. A fourth that is no optical position, such as 1, yields a
      // cassette on the Qpci board instead.
      return makeParoliCard(numbers[0], numbers[3]);
    default:
      logInternal(Warning, "NomenId::makeFromNomenStr((): ", name,
                  kind == NO_MO ? " is invalid component name\n" : " is not supported yet !!!\n");
      return std::nullopt;
  }
}
