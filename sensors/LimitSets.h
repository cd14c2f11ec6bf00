// The limits of each board type. A row names a component, the position at which its limits begin in
// the platform library's array, and the limits that hold when the library gives none.
#pragma once

#include <algorithm>

#include "sensors/ThreshCompsBoard.h"

// With no voltage rows, the ThreshCompsBoard constructor does not ask the library for voltage
// limits at all.
struct ThreshCompsCp : ThreshCompsBoard {
  static constexpr LimitSet kLimits{
      .name = "ThreshCompsCp",
      .board = kCenterplane,
      .temperatures =
          {
              {ASIC, 0, {70, 80, 85}},
          },
      .voltages = {},
  };
};

// A temperature row takes three positions and a voltage row two, the low limit first. ASIC thus
// reads positions 0 to 2 and PROX 3 to 5, while P_1P5V reads 0 and 1 of the separate voltage
// array. A wrong start would silently give a component its neighbour's limits.
struct ThreshCompsCsb : ThreshCompsBoard {
  static constexpr LimitSet kLimits{
      .name = "ThreshCompsCsb",
      .board = kSupportBoard,
      .temperatures =
          {
              {ASIC, 0, {85, 95, 105}},
              {PROX, 3, {45, 50, 55}},
          },
      .voltages =
          {
              {P_1P5V, 0, {1.4, 1.6}},
              {P_2P5V, 2, {2.3, 2.7}},
              {P_3P3V, 4, {3.0, 3.5}},
              {P_3P3HK, 6, {3.0, 3.5}},
          },
  };
};

// AMBIENT has five limits instead of three, and its marker makes them come from this table even
// when the library answers. The rails end at position 11. Current asks with this same board type
// and finds its tolerances from position 12 on, so the two must not overlap. The negative rail
// also lists its lower number first, -12.6 before -11.4.
struct ThreshCompsSc : ThreshCompsBoard {
  static constexpr LimitSet kLimits{
      .name = "ThreshCompsSc",
      .board = kController,
      .temperatures =
          {
              {ASIC, 0, {85, 95, 105}},
              {PROX, 3, {45, 50, 55}},
              {POWERSUPPLY, 6, {70, 75, 80}},
              {AMBIENT, kAlwaysBuiltIn, {5, 15, 25, 35, 40}},
          },
      .voltages =
          {
              {P_1P5V, 0, {1.4, 1.6}},
              {P_3P3V, 2, {3.0, 3.5}},
              {P_3P3HK, 4, {3.0, 3.5}},
              {P_5P0V, 6, {4.75, 5.25}},
              {P_12V, 8, {11.4, 12.6}},
              {N_12V, 10, {-12.6, -11.4}},
          },
  };
};

// AMBIENT reads positions 5 to 9 here, unlike on the controller, where it is always built in. The
// voltages begin at 2, so the positions before these rows are not used.
struct ThreshCompsScPer : ThreshCompsBoard {
  static constexpr LimitSet kLimits{
      .name = "ThreshCompsScPer",
      .board = kPeripheralBoard,
      .temperatures =
          {
              {AMBIENT, 5, {5, 15, 25, 35, 40}},
          },
      .voltages =
          {
              {P_3P3HK, 2, {3.0, 3.5}},
              {P_5P0V, 4, {4.75, 5.25}},
              {P_12V, 6, {11.4, 12.6}},
          },
  };
};

// ASIC3 has a row of its own because its built-in limits are lower than those of ASIC, 70 against
// 85 for the first one.
struct ThreshCompsExb : ThreshCompsBoard {
  static constexpr LimitSet kLimits{
      .name = "ThreshCompsExb",
      .board = kExpanderBoard,
      .temperatures =
          {
              {ASIC, 0, {85, 95, 105}},
              {PROX, 3, {45, 50, 55}},
              {ASIC3, 6, {70, 80, 85}},
          },
      .voltages =
          {
              {P_1P5V, 0, {1.4, 1.6}},
              {P_2P5V, 2, {2.3, 2.7}},
              {P_3P3V, 4, {3.0, 3.5}},
              {P_3P3HK, 6, {3.0, 3.5}},
          },
  };
};

// PROC and PROC_PLUS are both filled whatever processors the board holds, as nothing here knows
// their type. The built-in limits of PROC_PLUS lie 8 below those of PROC at each step.
struct ThreshCompsCpu : ThreshCompsBoard {
  static constexpr LimitSet kLimits{
      .name = "ThreshCompsCpu",
      .board = kCpuBoard,
      .temperatures =
          {
              {ASIC, 0, {85, 95, 105}},
              {PROC, 3, {88, 93, 98}},
              {PROC_PLUS, 6, {80, 85, 90}},
          },
      .voltages =
          {
              {P_1P5V, 0, {1.4, 1.6}},
              {P_3P3V, 2, {3.0, 3.5}},
          },
  };
};

// Close to ThreshCompsCpu, but the first two ASIC limits are 5 higher, and P_3P3HK is added with a
// narrower range of 5 per cent either side of 3.3.
struct ThreshCompsDcpu : ThreshCompsBoard {
  static constexpr LimitSet kLimits{
      .name = "ThreshCompsDcpu",
      .board = kDualCpuBoard,
      .temperatures =
          {
              {ASIC, 0, {90, 100, 105}},
              {PROC, 3, {88, 93, 98}},
              {PROC_PLUS, 6, {80, 85, 90}},
          },
      .voltages =
          {
              {P_1P5V, 0, {1.4, 1.6}},
              {P_3P3V, 2, {3.0, 3.5}},
              {P_3P3HK, 4, {3.135, 3.465}},
          },
  };
};

// ThreshCompsCpci copies these rows, so a change here changes that board type as well.
struct ThreshCompsPci : ThreshCompsBoard {
  static constexpr LimitSet kLimits{
      .name = "ThreshCompsPci",
      .board = kPciBoard,
      .temperatures =
          {
              {ASIC, 0, {85, 95, 105}},
              {POWERSUPPLY, 3, {70, 75, 80}},
          },
      .voltages =
          {
              {P_1P5V, 0, {1.4, 1.6}},
              {P_3P3V, 2, {3.0, 3.5}},
              {P_3P3HK, 4, {3.0, 3.5}},
              {P_5P0V, 6, {4.75, 5.25}},
              {P_12V, 8, {11.4, 12.6}},
              {N_12V, 10, {-12.6, -11.4}},
          },
  };
};

// Must stand after ThreshCompsPci, whose rows it copies at compile time. Only the rows are shared:
// the library is still asked with this board's own type, and warnings carry its own name.
struct ThreshCompsCpci : ThreshCompsBoard {
  static constexpr LimitSet kLimits{
      .name = "ThreshCompsCpci",
      .board = kCpciBoard,
      .temperatures = ThreshCompsPci::kLimits.temperatures,
      .voltages = ThreshCompsPci::kLimits.voltages,
  };
};

// The rails stand in another order than on ThreshCompsPci, with P_12V first, so rows cannot be
// carried over without new positions. The two rails ending in PAR have tighter built-in limits
// than their namesakes, such as 1.42 to 1.57 against 1.4 to 1.6.
struct ThreshCompsQpci : ThreshCompsBoard {
  static constexpr LimitSet kLimits{
      .name = "ThreshCompsQpci",
      .board = kQpciBoard,
      .temperatures =
          {
              {ASIC, 0, {80, 95, 105}},
              {ASIC3, 3, {70, 80, 85}},
          },
      .voltages =
          {
              {P_12V, 0, {11.4, 12.6}},
              {N_12V, 2, {-12.6, -11.4}},
              {P_3P3HK, 4, {3.0, 3.5}},
              {P_3P3V, 6, {3.0, 3.5}},
              {P_1P5V, 8, {1.4, 1.6}},
              {P_2P5V, 10, {2.3, 2.7}},
              {P_5P0V, 12, {4.75, 5.25}},
              {P_1P5V_PAR, 14, {1.42, 1.57}},
              {P_3P3V_PAR, 16, {3.13, 3.47}},
          },
  };
};

// POWERSUPPLY begins at 6, not at 3 as on ThreshCompsPci, so positions 3 to 5 are skipped.
struct ThreshCompsHpcix : ThreshCompsBoard {
  static constexpr LimitSet kLimits{
      .name = "ThreshCompsHpcix",
      .board = kHpcixBoard,
      .temperatures =
          {
              {ASIC, 0, {85, 95, 105}},
              {POWERSUPPLY, 6, {70, 75, 80}},
          },
      .voltages =
          {
              {P_1P5V, 0, {1.4, 1.6}},
              {P_1D2P5V, 2, {2.3, 2.7}},
              {P_3P3V, 4, {3.0, 3.5}},
              {P_3P3HK, 6, {3.0, 3.5}},
              {P_5P0V, 8, {4.75, 5.25}},
              {P_12V, 10, {11.4, 12.6}},
              {N_12V, 12, {-12.6, -11.4}},
          },
  };
};

// Every kind that has limits, in the order in which the library is asked for them.
struct KindLimits {
  MoId_t kind;
  const LimitSet& set;
};

// The array size must equal the number of rows. A surplus row does not compile, and neither does a
// missing one, since its reference would have nothing to bind to. CPU_B_MO comes before EXB_MO,
// unlike the structs above.
inline constexpr std::array<KindLimits, 11> kLimitSetsByKind{{
    {CP_MO, ThreshCompsCp::kLimits},
    {CSB_MO, ThreshCompsCsb::kLimits},
    {SC_MO, ThreshCompsSc::kLimits},
    {SCPER_MO, ThreshCompsScPer::kLimits},
    {CPU_B_MO, ThreshCompsCpu::kLimits},
    {EXB_MO, ThreshCompsExb::kLimits},
    {DUALCPU_MO, ThreshCompsDcpu::kLimits},
    {CPCI3U_MO, ThreshCompsCpci::kLimits},
    {PCI_MO, ThreshCompsPci::kLimits},
    {QPCI_MO, ThreshCompsQpci::kLimits},
    {HPCIX_B_MO, ThreshCompsHpcix::kLimits},
}};

// False for any kind without a row in the table. It can be evaluated at compile time.
constexpr bool hasLimitSet(MoId_t kind) {
  return std::any_of(kLimitSetsByKind.begin(), kLimitSetsByKind.end(),
                     [kind](const KindLimits& row) { return row.kind == kind; });
}
