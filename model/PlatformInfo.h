#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/DevPres.h"
#include "model/Moid.h"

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
  static const PerKind<Maxima> CompMaxTbl;
  static const PerKind<pvInfo_t> pvInfoTbl;

  static constexpr CardSlotIds hpciCardSlotId{"C3V0", "C5V0", "C3V1", "C5V1"};
  static constexpr CardSlotIds hpcixCardSlotId{"C3V0", "C5V0", "C3V1", "C3V2"};
  static constexpr CardSlotIds qpciCardSlotId{"PAR0", "C3V0", "PAR1", "C5V0"};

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
