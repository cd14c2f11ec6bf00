#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/Moid.h"
#include "platform/Records.h"

// Names one component by its path: a kind and a position for each level, outermost first.
// Whatever sits on an expander starts with the expander; all else has a single level.
//
// An identifier may hold any numbers. Whoever indexes with them checks them.
class NomenId {
 public:
  // Invalid: it has no levels.
  constexpr NomenId() = default;
  constexpr explicit NomenId(int exb) : NomenId(single(EXB_MO, exb)) {}
  constexpr NomenId(MoId_t board, int exb, int slot) : NomenId(NomenId(exb).child(board, slot)) {}

  constexpr void initNomenid() { *this = {}; }

  static constexpr NomenId single(MoId_t kind, int pos) { return NomenId().child(kind, pos); }
  // This identifier with one more level. A DIMM's has room for just one more; past the last
  // level, the child is invalid.
  constexpr NomenId child(MoId_t kind, int pos) const {
    if (std::cmp_greater_equal(depth_, levels_.size())) {
      return {};
    }
    NomenId id = *this;
    id.levels_[id.depth_++] = {kind, pos};
    return id;
  }

  static constexpr NomenId makeSystem() { return single(SYSTEM_MO, 0); }
  static constexpr NomenId makeDomain(int n) { return single(DOMAIN_MO, n); }
  static constexpr NomenId makeCp() { return single(CP_MO, 0); }
  static constexpr NomenId makeCsb(int n) { return single(CSB_MO, n); }
  static constexpr NomenId makeExb(int n) { return single(EXB_MO, n); }
  static constexpr NomenId makeSc(int n) { return single(SC_MO, n); }
  static constexpr NomenId makeScPer(int n) { return single(SCPER_MO, n); }
  static constexpr NomenId makeFanChassis(int n) { return single(FANCHASSIS_MO, n); }
  static constexpr NomenId makeFanTray(int n) { return single(FANTRAY_MO, n); }
  static constexpr NomenId makePowerChassis(int n) { return single(POWERCHASSIS_MO, n); }
  static constexpr NomenId makePowerSupply(int n) { return single(POWERSUPPLY_MO, n); }

  // Invalid unless the platform has that slot.
  static constexpr NomenId makeSysBoard(int exb, int slot, MoId_t kind) {
    return inRange(exb, kNumExpanders) && inRange(slot, kSlotsPerExpander)
               ? NomenId(kind, exb, slot)
               : NomenId();
  }
  static constexpr NomenId makeUnknownBoard(int exb, int slot, MoId_t kind = UNKNOWN_MO) {
    return makeSysBoard(exb, slot, kind);
  }

  static constexpr NomenId makeProc(int exb, int slot, MoId_t board, int proc) {
    return NomenId(board, exb, slot).child(PROC_MO, proc);
  }
  static constexpr NomenId makeMemBank(const NomenId& proc, int bank) {
    return makeProc(proc).child(MEMBANK_MO, bank);
  }
  static constexpr NomenId makeDimm(const NomenId& bank, int dimm) {
    return makeMemBank(bank).child(DIMM_MO, dimm);
  }

  // The positions of a Qpci board that hold optical cards, in the order of their numbers. Every
  // other position in range holds a cassette, numbered in turn.
  static constexpr std::array<int, kOpticalCardsPerBoard> kOpticalPositions{0, 2};

  // An optical position of a Qpci board holds an optical card, whichever of these is asked.
  static constexpr NomenId makePciCard(int exb, MoId_t board, int card) {
    const bool optical = board == QPCI_MO && opticalIndexOf(card) >= 0;
    return NomenId(board, exb, 1).child(optical ? PAROLI_MO : PCI_C_MO, card);
  }
  static constexpr NomenId makePciCard(int exb, int card) { return makePciCard(exb, PCI_MO, card); }
  static constexpr NomenId makeParoliCard(int exb, int card) {
    return makePciCard(exb, QPCI_MO, card);
  }

  // The board, processor or bank that holds a component.
  static constexpr NomenId makeProcBoard(const NomenId& id) { return id.firstLevels(2); }
  static constexpr NomenId makeParoliBoard(const NomenId& card) { return card.firstLevels(2); }
  static constexpr NomenId makeProc(const NomenId& id) { return id.firstLevels(3); }
  static constexpr NomenId makeMemBank(const NomenId& id) { return id.firstLevels(4); }

  // A Qpci board counts its two cassettes and its two optical cards apart. Both give -1 for a
  // position that holds no such card.
  static constexpr int cassetteOf(MoId_t board, int card) {
    if (!inRange(card, kCardsPerBoard) || (board == QPCI_MO && opticalIndexOf(card) >= 0)) {
      return -1;
    }
    return board == QPCI_MO ? card - opticalCardsBefore(card) : card;
  }
  static constexpr int opticalIndexOf(int card) {
    return indexOf(kOpticalPositions, card).value_or(-1);
  }
  // The old dotted form numbers a Qpci board's cassettes as cassetteOf does, but writes any
  // position's half and reads any number, in range or not.
  static constexpr std::int64_t oldFormQpciPosition(std::int64_t cassette) {
    return cassette * 2 + 1;
  }
  static constexpr int oldFormQpciCassette(int card) { return card / 2; }

  // The slot form, PROC(SB3/P1), and the old dotted form, PROC 3.0.1. A text that does not parse
  // gives nothing, mostly with a logged reason. A card's board is the one in the presence table.
  static std::optional<NomenId> makeFromNewNomenStr(std::string_view text);
  static std::optional<NomenId> makeFromNomenStr(std::string_view text);

  constexpr bool isValid() const { return depth_ > 0; }
  // A level that is not in use has the kind NO_MO and the position -1.
  constexpr MoId_t getMoid() const { return getMoid(depth_ - 1); }
  constexpr MoId_t getMoid(int level) const { return levelAt(level).moid; }
  constexpr int getPos() const { return getPos(depth_ - 1); }
  constexpr int getPos(int level) const { return levelAt(level).pos; }
  // These two log when there is no level above.
  constexpr MoId_t getParentMoid() const {
    return hasParentLevel("getParentMoid") ? getMoid(depth_ - 2) : NO_MO;
  }
  int getParentPos() const;

  // A system board, or one whose type we do not know.
  constexpr bool isBoardInSlot() const {
    return MoId::isSysBoardMoid(getMoid()) || getMoid() == UNKNOWN_MO;
  }

  constexpr bool operator==(const NomenId& other) const {
    return std::equal(levels_.begin(), levels_.begin() + depth_, other.levels_.begin(),
                      other.levels_.begin() + other.depth_);
  }

  // Steps to the next position of the kind. Some walks stop at their last position; the others
  // run on past it.
  void setNextSequential();
  // Steps to the same place in the next parent.
  void setNextParent();
  // Invalid for the system, and for what has no parent.
  NomenId setupParent() const;

  // The writers append.
  void toStandardStr(std::string& text) const;                 // PROC 3.0.1
  void toString(std::string& text, char sep, char dot) const;  // the same with other separators
  void dotNotationStr(std::string& text, char dot) const;      // 3.0.1
  void slotIdStr(std::string& text) const;                     // SB3/P1
  void toNewNomenStr(std::string& text) const;                 // PROC(SB3/P1)
  // { (EXB_MO,3) (CPU_B_MO,0) (PROC_MO,1) }
  friend std::string& operator+=(std::string& text, const NomenId& id);

  // The distribution text of the tree file, for which it asks the managers.
  void getPvPdistr(std::string& text) const;
  // Replaces the text with the name of the DIMM's board.
  void getPvParentForDimm(std::string& text) const;

 private:
  struct Level {
    MoId_t moid = NO_MO;
    int pos = -1;
    constexpr bool operator==(const Level&) const = default;
  };

  static constexpr int opticalCardsBefore(int card) {
    return static_cast<int>(std::count_if(kOpticalPositions.begin(), kOpticalPositions.end(),
                                          [card](int optical) { return optical < card; }));
  }
  constexpr Level levelAt(int level) const {
    return inRange(level, depth_) ? levels_[level] : Level{};
  }
  constexpr NomenId firstLevels(int count) const {
    NomenId id = *this;
    id.depth_ = std::min(depth_, count);
    return id;
  }
  // The depth as messages give it.
  constexpr int reportedDepth() const { return isValid() ? depth_ : -1; }
  constexpr bool hasParentLevel(std::string_view operation) const {
    if (depth_ < 2) {
      logNoParentLevel(operation);
    }
    return depth_ >= 2;
  }
  void logNoParentLevel(std::string_view operation) const;
  void nextProc();
  void nextOpticalCard();
  void nextPciCard();
  void nextByMaxima();
  std::string_view cardSlotId() const;

  std::array<Level, 6> levels_{};
  int depth_ = 0;
};

// Appends as the slot form, where an identifier by itself appends as the braces form.
struct SlotName {
  NomenId id;

  friend std::string& operator+=(std::string& text, const SlotName& name) {
    name.id.toNewNomenStr(text);
    return text;
  }
};
