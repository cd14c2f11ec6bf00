#pragma once

#include "boards/IoBoard.h"
#include "boards/SysBoardOf.h"
#include "sensors/Temperatures.h"
#include "sensors/Voltages.h"

// The hot-plug PCI board, with four cassettes.
class PciBoard final : public SysBoardOf<PCI_MO, WithCurrent<IoBoard>, TempPci, VoltPci> {
 public:
  explicit PciBoard(int exb);

  int setState() override;
};
