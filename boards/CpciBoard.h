#pragma once

#include "boards/SysBoard.h"
#include "boards/SysBoardOf.h"
#include "sensors/Temperatures.h"
#include "sensors/Voltages.h"

// The base of a CompactPCI board. The platform has none, and so it has no setState and no manager.
// A reader that failed stays, and prints "n/a".
class CpciBoard : public SysBoardOf<CPCI3U_MO, WithCurrent<SysBoard>, TempCpci, VoltCpci> {
 public:
  // Its voltages are read only when it is built.
  int setVolt() override { return SUCCESS; }

 protected:
  // The error code becomes that of the voltage reader.
  explicit CpciBoard(int exb);
};
