#include "standin/sim/Kinds.h"

#include <algorithm>
#include <array>

namespace sim {
namespace kinds {

// Temperature limits come in threes (warning, critical, over the limit), ambient ones in fives.
// None equals a limit that the module has built in, so an answer shows where its limits came from.

constexpr Kind centerplane{.word = "centerplane",
                           .description = "Centerplane",
                           .hardware = kCenterplane,
                           .serialLetter = 'M',
                           .tempSensors = {25, 26, 27, 28, 29, 30, 31, 32},
                           .tempLimits = {68, 78, 83}};

constexpr Kind support{.word = "support",
                       .description = "Centerplane support board",
                       .hardware = kSupportBoard,
                       .serialLetter = 'S',
                       .tempSensors = {9, 22, 23},
                       .voltSensors = {5, 13, 15, 17},
                       .statesAtZero = {20, 21},
                       .statesAtOne = {kPowerState},
                       .tempLimits = {83, 93, 103, 46, 51, 56},
                       .voltLimits = {1.41, 1.59, 2.35, 2.65, 3.1, 3.48, 3.15, 3.45}};

// The tolerances at the end are those of the currents, for the PCI boards as well.
constexpr Kind controller{
    .word = "controller",
    .description = "System controller",
    .hardware = kController,
    .serialLetter = 'K',
    .tempSensors = {9, 12, 13, 14, 33, 34},
    .voltSensors = {0, 2, 5, 15, 17, 21},
    .currentSensors = {0, 1, 2, 3},
    .statesAtOne = {kPowerState},
    .tempLimits = {83, 93, 103, 46, 51, 56, 68, 73, 78},
    .voltLimits = {1.41, 1.59, 3.1, 3.48, 3.15, 3.45, 4.8, 5.2, 11.5, 12.5, -12.5, -11.5,  //
                   0.1, 0.15, 0.2}};

constexpr Kind peripheral{.word = "peripheral",
                          .description = "Controller peripheral board",
                          .hardware = kPeripheralBoard,
                          .serialLetter = 'R',
                          .tempSensors = {35, 36, 37},
                          .voltSensors = {0, 17, 21},
                          .statesAtOne = {kPowerState},
                          .tempLimits = {8, 18, 48, 58, 63, 6, 16, 26, 36, 41},
                          .voltLimits = {3.1, 3.48, 3.15, 3.45, 4.8, 5.2, 11.5, 12.5}};

constexpr Kind expander{.word = "expander",
                        .description = "Expander board",
                        .hardware = kExpanderBoard,
                        .serialLetter = 'E',
                        .tempSensors = {9, 22, 23, 24, 38, 39, 40},
                        .voltSensors = {5, 13, 15, 17},
                        .statesAtZero = {20, 21},
                        .statesAtOne = {kPowerState},
                        .tempLimits = {83, 93, 103, 46, 51, 56, 68, 78, 84},
                        .voltLimits = {1.41, 1.59, 2.35, 2.65, 3.1, 3.48, 3.15, 3.45}};

constexpr Kind fan{.word = "fan",
                   .description = "Fan tray",
                   .hardware = kFanTray,
                   .serialLetter = 'F',
                   .statesAtZero = {10, 11, 12, 13, 14, 15, 16, 17, 18, kPowerState}};

constexpr Kind supply{.word = "supply",
                      .description = "Power supply",
                      .hardware = kPowerSupply,
                      .serialLetter = 'W',
                      .voltSensors = {31, 32, 33},
                      .statesAtZero = {58, 59, 60, 61, 62, 65, 66},
                      .statesAtOne = {63, 64}};

constexpr Kind dimm{
    .word = "dimm", .description = "Memory module", .hardware = kDimm, .serialLetter = 'D'};

constexpr Kind card3V{
    .word = "card3v", .description = "3.3 V cassette", .hardware = kPciCard3V, .serialLetter = 'T'};

constexpr Kind card5V{
    .word = "card5v", .description = "5 V cassette", .hardware = kPciCard5V, .serialLetter = 'V'};

constexpr Kind optical{.word = "optical",
                       .description = "Optical link card",
                       .hardware = kOpticalCard,
                       .serialLetter = 'L',
                       .statesAtZero = {kPowerState}};

constexpr Kind cpu{.word = "cpu",
                   .description = "CPU board",
                   .hardware = kCpuBoard,
                   .serialLetter = 'C',
                   .tempSensors = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                   .voltSensors = {5, 15, 23, 24, 25, 26, 27, 28, 29, 30},
                   .statesAtZero = {0, 1},
                   .statesAtOne = {kPowerState},
                   .tempLimits = {83, 93, 103, 86, 91, 96, 78, 84, 89},
                   .voltLimits = {1.41, 1.59, 3.1, 3.48, 0.04},
                   .processors = 4};

constexpr Kind qib{.word = "qib",
                   .description = "Qib board",
                   .hardware = kQibBoard,
                   .serialLetter = 'B',
                   .tempSensors = {25, 26, 27, 28, 29, 30, 31, 32},
                   .statesAtOne = {kPowerState}};

constexpr Kind dualCpu{.word = "dualcpu",
                       .description = "Dual-CPU board",
                       .hardware = kDualCpuBoard,
                       .serialLetter = 'U',
                       .tempSensors = {0, 1, 4, 5, 6, 7, 8, 9, 11},
                       .voltSensors = {5, 15, 17, 23, 24, 27, 28},
                       .statesAtZero = {2, 3, 4, 5, 6, 7, 22, 23, 24, 25},
                       .statesAtOne = {8, 9, kPowerState},
                       .tempLimits = {87, 97, 103, 86, 91, 96, 78, 84, 89},
                       .voltLimits = {1.41, 1.59, 3.1, 3.48, 3.15, 3.45, 0.03},
                       .processors = 2};

constexpr std::array<Bay, kCardsPerBoard> kPciBays{{{"C3V0", &card3V, 0, 0},
                                                    {"C5V0", &card5V, 1, 0},
                                                    {"C3V1", &card3V, 2, 1},
                                                    {"C5V1", &card5V, 3, 1}}};

constexpr Kind pci{
    .word = "pci",
    .description = "PCI I/O board",
    .hardware = kPciBoard,
    .serialLetter = 'P',
    .tempSensors = {4, 5, 8, 9, 11, 12, 13, 14, 15},
    .voltSensors = {0, 2, 5, 7, 8, 15, 17, 21},
    .currentSensors = {0, 1, 2, 3, 7, 8},
    .statesAtOne = {kPowerState},
    .tempLimits = {83, 93, 103, 68, 73, 78},
    .voltLimits = {1.41, 1.59, 3.1, 3.48, 3.15, 3.45, 4.8, 5.2, 11.5, 12.5, -12.5, -11.5},
    .bays = kPciBays};

constexpr Kind cpci{.word = "cpci",
                    .description = "CompactPCI I/O board",
                    .hardware = kCpciBoard,
                    .serialLetter = 'P',
                    .tempSensors = {4, 5, 8, 9, 11, 12, 13, 14, 15, 25, 26},
                    .voltSensors = pci.voltSensors,
                    .currentSensors = pci.currentSensors,
                    .statesAtOne = pci.statesAtOne,
                    .tempLimits = {82, 92, 102, 67, 72, 77},
                    .voltLimits = pci.voltLimits,
                    .bays = pci.bays};

constexpr std::array<Bay, kCardsPerBoard> kQpciBays{{{"PAR0", &optical, 0, 0},
                                                     {"C3V0", &card3V, 0, 0},
                                                     {"PAR1", &optical, 1, 1},
                                                     {"C5V0", &card5V, 1, 0}}};

constexpr Kind qpci{
    .word = "qpci",
    .description = "Qpci I/O board",
    .hardware = kQpciBoard,
    .serialLetter = 'Q',
    .tempSensors = {4, 5, 8, 9, 11, 14, 41, 42},
    .voltSensors = {0, 2, 5, 11, 12, 13, 15, 17, 19, 20, 21},
    .statesAtZero = {32, 33, 34, 35, 38, 39, 40, 41, 44, 45, 46, 47, 48, 49, 54, 55, 56, 57},
    .statesAtOne = {kPowerState},
    .tempLimits = {79, 93, 103, 68, 78, 84},
    .voltLimits = {11.5, 12.5, -12.5, -11.5, 3.15, 3.45, 3.1, 3.48, 1.41, 1.59,  //
                   2.35, 2.65, 4.8, 5.2, 1.44, 1.56, 3.17, 3.43},
    .bays = kQpciBays};

constexpr std::array<Bay, kCardsPerBoard> kPcixBays{{{"C3V0", &card3V, 0, 0},
                                                     {"C5V0", &card5V, 1, 0},
                                                     {"C3V1", &card3V, 2, 1},
                                                     {"C3V2", &card3V, 3, 2}}};

constexpr Kind pcix{
    .word = "pcix",
    .description = "PCI-X I/O board",
    .hardware = kHpcixBoard,
    .serialLetter = 'X',
    .tempSensors = {4, 5, 8, 9, 11, 16, 17, 18, 19, 20, 21, 43, 44},
    .voltSensors = {0, 1, 2, 3, 5, 6, 9, 10, 15, 16, 17, 18, 21, 22},
    .statesAtZero = {20, 21, 26, 27, 28, 29, 30, 31, 36, 37, 42, 43, 50, 51, 52, 53},
    .statesAtOne = {kPowerState},
    .tempLimits = {83, 93, 103, 46, 51, 56, 68, 73, 78},
    .voltLimits = {1.41, 1.59, 2.35, 2.65, 3.1, 3.48, 3.15, 3.45, 4.8, 5.2,  //
                   11.5, 12.5, -12.5, -11.5},
    .bays = kPcixBays};

constexpr Kind unrecognised{.word = "unrecognised",
                            .description = "Prototype board",
                            .hardware = {.location = 0, .type = 8},
                            .serialLetter = 'Z',
                            .statesAtOne = {kPowerState}};

}  // namespace kinds

namespace {

using namespace kinds;

constexpr std::array kKinds{&centerplane, &support, &controller, &peripheral, &expander,
                            &fan,         &supply,  &cpu,        &qib,        &dualCpu,
                            &pci,         &cpci,    &qpci,       &pcix,       &unrecognised,
                            &dimm,        &card3V,  &card5V,     &optical};

constexpr int kLaterPciBoardType = 6;

const Kind* findKind(auto matches) {
  const auto found = std::find_if(kKinds.begin(), kKinds.end(), matches);
  return found == kKinds.end() ? nullptr : *found;
}

}  // namespace

const Kind* kindNamed(std::string_view word) {
  return findKind([&](const Kind* kind) { return kind->word == word; });
}

const Kind* kindOfType(int typeCode) {
  return findKind([&](const Kind* kind) { return kind->hardware.type == typeCode; });
}

const Kind& boardKind(int slot, int typeCode) {
  const Kind* kind = typeCode == kLaterPciBoardType ? &pci : kindOfType(typeCode);
  const bool fits =
      kind != nullptr && kind->hardware.location == slot && kind->hardware.type <= kHpcixBoard.type;
  return fits ? *kind : unrecognised;
}

}  // namespace sim
