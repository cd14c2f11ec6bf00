/*
 * Keeps the names of the kinds in one table with a row per kind, and splits it during compilation
 * into the separate arrays that MoId offers, each indexed by kind. Two further arrays translate
 * numeric type codes into kinds; they share their first eight entries and differ in what they give
 * for the rest. The order of the rows matters, because the kind is used directly as the index, and
 * a static assertion checks it.
 */
#include "model/Moid.h"

#include <algorithm>

namespace {

// The kind repeats the row's own index, which gives the assertion below something to compare.
struct Names {
  MoId_t kind = NO_MO;
  std::string_view ascii;
  std::string_view display;
  std::string_view slotIdPrefix;
  std::string_view node;
};

constexpr PerKind<Names> kNames{{
    {SYSTEM_MO, "SYSTEM_MO", "system", "", "system"},
    {DOMAIN_MO, "DOMAIN_MO", "DOMAIN", "", "domain"},
    {CP_MO, "CP_MO", "CP", "CP", "centerPlane"},
    {CSB_MO, "CSB_MO", "CSB", "CS", "CenterPlaneSupport"},
    {SC_MO, "SC_MO", "SC", "SC", "SystemController"},
    {SCPART_MO, "SCPART_MO", "SCPART", "", ""},
    {SCPER_MO, "SCPER_MO", "SCPER", "SCPER", "ScPeripheral"},
    {EXB_MO, "EXB_MO", "EXB", "EX", "expanderBoard"},
    {CPU_B_MO, "CPU_B_MO", "CPU", "SB", "CpuBoard"},
    {QIB_MO, "QIB_MO", "QIB", "C", "QibBoard"},
    {DUALCPU_MO, "DUALCPU_MO", "MCPU", "IO", "DualCpuBoard"},
    {CPCI3U_MO, "CPCI3U_MO", "cPCI", "", "CpciBoard"},
    {CPCI6U_MO, "CPCI6U_MO", "cPCI6U", "", ""},
    {PCI_MO, "PCI_MO", "HPCI", "IO", "PciBoard"},
    {QPCI_MO, "QPCI_MO", "QPCI", "IO", "QpciBoard"},
    {HPCIX_B_MO, "HPCIX_B_MO", "HPCIX", "IO", "HpcixBoard"},
    {CPCI3U_C_MO, "CPCI3U_C_MO", "cIOA", "", ""},
    {CPCI6U_C_MO, "CPCI6U_C_MO", "cIOA", "", ""},
    {PCI_C_MO, "PCI_C_MO", "IOA", "", "HpciCassette"},
    {PROC_MO, "PROC_MO", "PROC", "P", "Processor"},
    {MEMBANK_MO, "MEMBANK_MO", "MEMBANK", "B", "MemBank"},
    {DIMM_MO, "DIMM_MO", "DIMM", "D", "Dimm"},
    {QIC_MO, "QIC_MO", "QIC", "", ""},
    {POWERCHASSIS_MO, "POWERCHASSIS_MO", "POWERCHASS", "", "PowerChassis"},
    {POWERSUPPLY_MO, "POWERSUPPLY_MO", "PS", "PS", "PowerSupply"},
    {FANCHASSIS_MO, "FANCHASSIS_MO", "FANCHASS", "", "FanChassis"},
    {FANTRAY_MO, "FANTRAY_MO", "FT", "FT", "FanTray"},
    {IORACK_MO, "IORACK_MO", "IORACK", "", ""},
    {SLOT0_MO, "SLOT0_MO", "SLOT0", "SB", ""},
    {SLOT1_MO, "SLOT1_MO", "SLOT1", "IO", ""},
    {PAROLI_MO, "PAROLI_MO", "PARS", "PARS", "ParoliCard"},
    {UNKNOWN_MO, "UNKNOWN_MO", "UNKNOWN", "UNKNOWN", ""},
}};

// A row deleted, moved or missing leaves a row out of its place.
constexpr bool eachRowInPlace(const auto& table) {
  // If the DOMAIN_MO row were deleted, the CP_MO row would move into its place and the comparison
  // would fail there.
  return forAll(table.size(), [&table](int kind) { return table[kind].kind == kind; });
}
static_assert(eachRowInPlace(kNames),
              "kNames must have a row for each kind, in the order of MoId_t");

// The views point at string literals, which last as long as the program, so copying them out of
// the table is enough.
constexpr PerKind<std::string_view> column(std::string_view Names::*name) {
  PerKind<std::string_view> words{};
  std::transform(kNames.begin(), kNames.end(), words.begin(),
                 [name](const Names& names) { return names.*name; });
  return words;
}

// Both maps begin with the system boards' codes, and hold 0 for their last two.
constexpr std::array<MoId_t, 41> typeMap(MoId_t usual,
                                         std::initializer_list<std::pair<int, MoId_t>> rows) {
  std::array<MoId_t, 41> map{CPU_B_MO,   QIB_MO,  PCI_MO, PCI_MO,
                             DUALCPU_MO, QPCI_MO, PCI_MO, HPCIX_B_MO};
  // Fills codes 8 to 38. The last two, 39 and 40, are left as the initialiser set them.
  std::fill(map.begin() + 8, map.end() - 2, usual);
  for (const auto& [code, kind] : rows) {
    // Must follow the fill, which would overwrite these rows. A code past the end would stop the
    // compilation, as the maps are constant-initialised.
    map[code] = kind;
  }
  return map;
}

}  // namespace

constinit const PerKind<std::string_view> MoId::moidAscii = column(&Names::ascii);
constinit const PerKind<std::string_view> MoId::moidName = column(&Names::display);
constinit const PerKind<std::string_view> MoId::slotIdPrefixStr = column(&Names::slotIdPrefix);
constinit const PerKind<std::string_view> MoId::modelNodeName = column(&Names::node);

// Without extra rows, codes 8 to 38 all become UNKNOWN_MO. In the map below, code 8 is EXB_MO,
// while one without a row, such as 15, is NO_MO.
constinit const std::array<MoId_t, 41> MoId::zphSysBoardTypeToMoid = typeMap(UNKNOWN_MO, {});
constinit const std::array<MoId_t, 41> MoId::zphCompTypeToMoid =
    typeMap(NO_MO, {
                       {8, EXB_MO},
                       {9, CSB_MO},
                       {10, CP_MO},
                       {11, SC_MO},
                       {12, FANTRAY_MO},
                       {13, POWERSUPPLY_MO},
                       {14, PROC_MO},
                       {16, DIMM_MO},
                       {24, PCI_C_MO},
                       {25, PCI_C_MO},
                       {32, SCPER_MO},
                   });

MoId_t MoId::named(std::string_view name) {
  // Searches the display names, so it is "CPU" that gives CPU_B_MO. CPCI3U_C_MO and CPCI6U_C_MO
  // share the name "cIOA", so that name cannot tell them apart. A name that is not found gives
  // NO_MO.
  return static_cast<MoId_t>(indexOf(moidName, name).value_or(NO_MO));
}
