#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/DevPres.h"
#include "model/Moid.h"

// A board's slot ids, one for each position of a card. A table that is short would fill with
// empty ids.
template <class... Ids>
constexpr Words<kCardsPerBoard> slotIdsOfCards(Ids... ids) {
  static_assert(sizeof...(Ids) == kCardsPerBoard,
                "a slot-id table must have an id for each of kCardsPerBoard positions");
  return {std::string_view(ids)...};
}

// The fixed shape of the platform, and the little that is global about the one we run on.
class PlatformInfo {
 public:
  struct Containment {
    MoId_t type = NO_MO;
    int max = 0;
  };
  using ContainmentRow = std::array<Containment, 5>;

  // -1 is no limit.
  struct Maxima {
    int total = -1;
    int perParent = -1;
  };

  // A kind's texts in the tree file.
  struct pvInfo_t {
    std::string_view treeClass = "-";
    std::string_view view = "null";
    std::array<std::string_view, 3> reserved{"null", "null", "null"};
  };

  using CardSlotIds = Words<kCardsPerBoard>;

  // The kinds of children that each kind has, in the order in which the tree lists them.
  static const PerKind<ContainmentRow> containInfoTbl;
  // Each kind's total is its manager's number of positions, but for the domains', which is -1:
  // their manager has one for each domain.
  static const PerKind<Maxima> CompMaxTbl;
  static const PerKind<pvInfo_t> pvInfoTbl;

  static constexpr CardSlotIds hpciCardSlotId = slotIdsOfCards("C3V0", "C5V0", "C3V1", "C5V1");
  static constexpr CardSlotIds hpcixCardSlotId = slotIdsOfCards("C3V0", "C5V0", "C3V1", "C3V2");
  static constexpr CardSlotIds qpciCardSlotId = slotIdsOfCards("PAR0", "C3V0", "PAR1", "C5V0");

  // How many children of a kind a parent of its kind contains: none when it lists no such column.
  static constexpr int childrenOf(MoId_t parent, MoId_t child);

  // There is one of each of these, and what they contain has a single level, numbered among its
  // parent's children.
  static constexpr std::array kSingleParents{SYSTEM_MO, CP_MO};
  // The one of kSingleParents whose row lists the kind, or NO_MO.
  static constexpr MoId_t singleParentOf(MoId_t kind);

  // Null for a kind of board that carries no cards.
  static const CardSlotIds* cardSlotIds(MoId_t board);

  // Empty until the first fill; every fill replaces it, and the hardware events change it.
  static std::optional<DevPres> devPres;
  // The presence table, or before the first fill one in which everything is absent.
  static const DevPres& presence();

  // As setScHostNamesCC gave them last, which alone writes them.
  static std::string mainSCHostName;
  static std::string spareSCHostName;
};

// The counts come from the platform's records, as do the records' readers'. Those written here as
// numbers are of what the platform's records do not hold. The managers size themselves by
// CompMaxTbl.
inline constexpr PerKind<PlatformInfo::ContainmentRow> PlatformInfo::containInfoTbl =
    perKind<ContainmentRow>({}, {
                                    {SYSTEM_MO,
                                     {{{CP_MO, 1},
                                       {FANTRAY_MO, kNumFanTrays},
                                       {POWERSUPPLY_MO, kNumPowerSupplies},
                                       {DOMAIN_MO, 0}}}},
                                    {CP_MO,
                                     {{{CSB_MO, kNumSupportBoards},
                                       {EXB_MO, kNumExpanders},
                                       {SC_MO, kNumControllers},
                                       {SCPER_MO, kNumControllers}}}},
                                    {EXB_MO, {{{SLOT0_MO, 1}, {SLOT1_MO, 1}}}},
                                    {CPU_B_MO, {{{PROC_MO, MoId::numProcsOn(CPU_B_MO)}}}},
                                    {QIB_MO, {{{PROC_MO, 2}, {NO_MO, 0}, {QIC_MO, 2}}}},
                                    {DUALCPU_MO, {{{PROC_MO, MoId::numProcsOn(DUALCPU_MO)}}}},
                                    {CPCI3U_MO, {{{CPCI3U_C_MO, 4}}}},
                                    {CPCI6U_MO, {{{CPCI6U_C_MO, 2}}}},
                                    {PCI_MO, {{{PCI_C_MO, kCardsPerBoard}}}},
                                    {QPCI_MO,
                                     {{{PCI_C_MO, kCardsPerBoard - kOpticalCardsPerBoard},
                                       {PAROLI_MO, kOpticalCardsPerBoard}}}},
                                    {HPCIX_B_MO, {{{PCI_C_MO, kCardsPerBoard}}}},
                                    {PROC_MO, {{{MEMBANK_MO, kBanksPerProc}}}},
                                    {MEMBANK_MO, {{{DIMM_MO, kDimmsPerBank}}}},
                                    {POWERCHASSIS_MO, {{{POWERSUPPLY_MO, 4}}}},
                                    {FANCHASSIS_MO, {{{FANTRAY_MO, 4}}}},
                                });

inline constexpr PerKind<PlatformInfo::Maxima> PlatformInfo::CompMaxTbl = [] {
  constexpr int kBoards = kNumExpanders;
  constexpr int kProcs = kNumExpanders * kPortsPerExpander;
  constexpr int kBanks = kProcs * kBanksPerProc;
  return perKind<Maxima>(
      {}, {
              {SYSTEM_MO, {1, 1000}},
              {CP_MO, {1, 1}},
              {CSB_MO, {kNumSupportBoards, kNumSupportBoards}},
              {SC_MO, {kNumControllers, 1}},
              {SCPART_MO, {kNumControllers, 1}},
              {SCPER_MO, {kNumControllers, 1}},
              {EXB_MO, {kNumExpanders, kNumExpanders}},
              {CPU_B_MO, {kBoards, 1}},
              {QIB_MO, {kBoards, 1}},
              {DUALCPU_MO, {kBoards, 1}},
              {CPCI3U_MO, {kBoards, 1}},
              {CPCI6U_MO, {kBoards, 1}},
              {PCI_MO, {kBoards, 1}},
              {QPCI_MO, {kBoards, 1}},
              {HPCIX_B_MO, {kBoards, 1}},
              {CPCI3U_C_MO, {4, 2}},
              {CPCI6U_C_MO, {2, 1}},
              {PCI_C_MO, {kNumExpanders * kCardsPerBoard, kCardsPerBoard}},
              {PROC_MO, {kProcs, MoId::numProcsOn(CPU_B_MO)}},
              {MEMBANK_MO, {kBanks, kBanksPerProc}},
              {DIMM_MO, {kBanks * kDimmsPerBank, kDimmsPerBank}},
              {QIC_MO, {32, 2}},
              {POWERCHASSIS_MO, {2, 2}},
              {POWERSUPPLY_MO, {kNumPowerSupplies, kNumPowerSupplies}},
              {FANCHASSIS_MO, {2, 2}},
              {FANTRAY_MO, {kNumFanTrays, kNumFanTrays}},
              {IORACK_MO, {1, 1}},
              {PAROLI_MO, {kNumExpanders * kOpticalCardsPerBoard, kOpticalCardsPerBoard}},
              {UNKNOWN_MO, {kNumExpanders * kSlotsPerExpander, 1}},
          });
}();

constexpr int PlatformInfo::childrenOf(MoId_t parent, MoId_t child) {
  for (const Containment& column : containInfoTbl[parent]) {
    if (column.type == child) {
      return column.max;
    }
  }
  return 0;
}

// A board's cards are told apart by their slot ids.
constexpr bool idsGivenOnce(const PlatformInfo::CardSlotIds& ids) {
  return forAll(ids.size(),
                [&ids](int card) { return !ids[card].empty() && indexOf(ids, ids[card]) == card; });
}
static_assert(idsGivenOnce(PlatformInfo::hpciCardSlotId) &&
                  idsGivenOnce(PlatformInfo::hpcixCardSlotId) &&
                  idsGivenOnce(PlatformInfo::qpciCardSlotId),
              "a slot-id table must have a distinct id, not empty, for each card position");

// A Qpci board's optical positions, alone, have PAR and their number.
constexpr bool opticalSlotIdsInPlace() {
  return forAll(kCardsPerBoard, [](int card) {
    const std::string_view slotId = PlatformInfo::qpciCardSlotId[card];
    const int number = NomenId::opticalIndexOf(card);
    const bool named = slotId.size() == 4 && slotId.starts_with("PAR");
    return named == (number >= 0) && (!named || slotId[3] == '0' + number);
  });
}
static_assert(
    opticalSlotIdsInPlace(),
    "qpciCardSlotId must have PAR0, PAR1... at NomenId::kOpticalPositions, and only there");

constexpr MoId_t PlatformInfo::singleParentOf(MoId_t kind) {
  for (const MoId_t parent : kSingleParents) {
    for (const Containment& column : containInfoTbl[parent]) {
      if (kind != NO_MO && column.type == kind) {
        return parent;
      }
    }
  }
  return NO_MO;
}

// The fill and the reset go through the managers by kind, and the unload backwards, so that a
// parent is there for its children to be linked to, and gone only after them.
constexpr bool kindsListParentsFirst() {
  for (std::size_t parent = 0; parent < kNumKinds; ++parent) {
    for (const PlatformInfo::Containment& column : PlatformInfo::containInfoTbl[parent]) {
      for (std::size_t kind = 0; kind <= parent; ++kind) {
        const auto earlier = static_cast<MoId_t>(kind);
        if (column.type == earlier || MoId::isMoidSynonym(column.type, earlier)) {
          return false;
        }
      }
    }
  }
  return true;
}
static_assert(kindsListParentsFirst(), "a kind of child comes before its parent in MoId_t");

// What hangs off the system and the centerplane goes by its number among its parent's children, so
// each of a manager's positions has a place in the parent's node.
constexpr bool numbersFitParents() {
  for (const MoId_t parent : PlatformInfo::kSingleParents) {
    for (const PlatformInfo::Containment& column : PlatformInfo::containInfoTbl[parent]) {
      if (column.type != NO_MO && column.type != DOMAIN_MO &&
          PlatformInfo::CompMaxTbl[column.type].total != column.max) {
        return false;
      }
    }
  }
  return true;
}
static_assert(numbersFitParents(), "a manager's total differs from its parent's count");

// The walk of the fill steps from a parent's last bank or DIMM to the next parent's first.
static_assert(PlatformInfo::CompMaxTbl[MEMBANK_MO].perParent ==
              PlatformInfo::childrenOf(PROC_MO, MEMBANK_MO));
static_assert(PlatformInfo::CompMaxTbl[DIMM_MO].perParent ==
              PlatformInfo::childrenOf(MEMBANK_MO, DIMM_MO));
