#include "model/PlatformInfo.h"

constinit const PerKind<PlatformInfo::ContainmentRow> PlatformInfo::containInfoTbl =
    perKind<ContainmentRow>(
        {}, {
                {SYSTEM_MO, {{{CP_MO, 1}, {FANTRAY_MO, 8}, {POWERSUPPLY_MO, 6}, {DOMAIN_MO, 0}}}},
                {CP_MO, {{{CSB_MO, 2}, {EXB_MO, 18}, {SC_MO, 2}, {SCPER_MO, 2}}}},
                {EXB_MO, {{{SLOT0_MO, 1}, {SLOT1_MO, 1}}}},
                {CPU_B_MO, {{{PROC_MO, 4}}}},
                {QIB_MO, {{{PROC_MO, 2}, {NO_MO, 0}, {QIC_MO, 2}}}},
                {DUALCPU_MO, {{{PROC_MO, 2}}}},
                {CPCI3U_MO, {{{CPCI3U_C_MO, 4}}}},
                {CPCI6U_MO, {{{CPCI6U_C_MO, 2}}}},
                {PCI_MO, {{{PCI_C_MO, 4}}}},
                {QPCI_MO, {{{PCI_C_MO, 2}, {PAROLI_MO, 2}}}},
                {HPCIX_B_MO, {{{PCI_C_MO, 4}}}},
                {PROC_MO, {{{MEMBANK_MO, 2}}}},
                {MEMBANK_MO, {{{DIMM_MO, 4}}}},
                {POWERCHASSIS_MO, {{{POWERSUPPLY_MO, 4}}}},
                {FANCHASSIS_MO, {{{FANTRAY_MO, 4}}}},
            });

constinit const PerKind<PlatformInfo::Maxima> PlatformInfo::CompMaxTbl = perKind<Maxima>(
    {}, {
            {SYSTEM_MO, {1, 1000}},  {CP_MO, {1, 1}},           {CSB_MO, {2, 2}},
            {SC_MO, {2, 1}},         {SCPART_MO, {2, 1}},       {SCPER_MO, {2, 1}},
            {EXB_MO, {18, 18}},      {CPU_B_MO, {18, 1}},       {QIB_MO, {18, 1}},
            {DUALCPU_MO, {18, 1}},   {CPCI3U_MO, {18, 1}},      {CPCI6U_MO, {18, 1}},
            {PCI_MO, {18, 1}},       {QPCI_MO, {18, 1}},        {HPCIX_B_MO, {18, 1}},
            {CPCI3U_C_MO, {4, 2}},   {CPCI6U_C_MO, {2, 1}},     {PCI_C_MO, {72, 4}},
            {PROC_MO, {108, 4}},     {MEMBANK_MO, {216, 2}},    {DIMM_MO, {864, 4}},
            {QIC_MO, {32, 2}},       {POWERCHASSIS_MO, {2, 2}}, {POWERSUPPLY_MO, {6, 6}},
            {FANCHASSIS_MO, {2, 2}}, {FANTRAY_MO, {8, 8}},      {IORACK_MO, {1, 1}},
            {PAROLI_MO, {36, 2}},    {UNKNOWN_MO, {36, 1}},
        });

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
  static constexpr DevPres kNothingPresent{DevPres::Empty{}};
  return devPres ? *devPres : kNothingPresent;
}
