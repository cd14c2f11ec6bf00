#pragma once

#include "boards/SysBoard.h"
#include "sensors/BoardReader.h"
#include "sensors/Current.h"
#include "sensors/Temperatures.h"
#include "sensors/Voltages.h"

// The base of a CompactPCI board. The platform has none, and so it has no setState and no manager.
// A reader that failed stays, and prints "n/a".
class CpciBoard : public SysBoard, public CurrentBoard {
 public:
  void getProperties(std::string& text) const override;
  int setTemp() override { return keepErr(temp_.refresh()); }
  int setVolt() override { return SUCCESS; }

 protected:
  // The error code becomes that of the voltage reader.
  explicit CpciBoard(int exb);

 private:
  BoardReader<TempCpci> temp_;
  BoardReader<VoltCpci> volt_;
};
