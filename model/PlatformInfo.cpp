/*
 * Holds the tree file's texts for each kind and answers which slot ids a board's cards have and
 * which hardware is present. Identifiers are parsed, written and stepped with these lookups.
 */
#include "model/PlatformInfo.h"

// A kind without a row keeps pvInfo_t's defaults, "-" and "null". constinit has the table ready
// before any dynamic initialisation.
constinit const PerKind<PlatformInfo::pvInfo_t> PlatformInfo::pvInfoTbl =
    perKind<pvInfo_t>({}, {
                              {SYSTEM_MO, {"chassis", "front rear"}},
                              {SC_MO, {"sc"}},
                              {SCPER_MO, {"scper"}},
                              {CPU_B_MO, {"cpu", "top"}},
                              {DUALCPU_MO, {"dcpu", "top"}},
                              {PCI_MO, {"hpci", "top"}},
                              {QPCI_MO, {"qpci", "top"}},
                              {HPCIX_B_MO, {"hpcix", "top"}},
                              {PCI_C_MO, {"cassette"}},
                              {PROC_MO, {"proc"}},
                              {DIMM_MO, {"dimm"}},
                              {POWERSUPPLY_MO, {"power_supply"}},
                              {FANTRAY_MO, {"fan_tray"}},
                              {PAROLI_MO, {"paroli"}},
                              {UNKNOWN_MO, {"null"}},
                          });

const PlatformInfo::CardSlotIds* PlatformInfo::cardSlotIds(MoId_t board) {
  switch (board) {
    case PCI_MO:
      return &hpciCardSlotId;
    case HPCIX_B_MO:
      return &hpcixCardSlotId;
    case QPCI_MO:
      return &qpciCardSlotId;
    default:
      return nullptr;
  }
}

const DevPres& PlatformInfo::presence() {
  // Lets callers ask before the first fill. A reference taken then stays on this empty table, so
  // ask again after a fill instead of keeping it.
  static constexpr DevPres kNothingPresent{DevPres::Empty{}};
  return devPres ? *devPres : kNothingPresent;
}
