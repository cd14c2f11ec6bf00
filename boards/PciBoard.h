#pragma once

#include "boards/IoBoard.h"
#include "sensors/BoardReader.h"
#include "sensors/Current.h"
#include "sensors/Temperatures.h"
#include "sensors/Voltages.h"

// The hot-plug PCI board, with four cassettes.
class PciBoard final : public IoBoard, public CurrentBoard {
 public:
  explicit PciBoard(int exb);

  void getProperties(std::string& text) const override;
  int setState() override;
  int setTemp() override { return keepErr(temp_.refresh()); }
  int setVolt() override { return keepErr(volt_.refresh()); }

 private:
  BoardReader<TempPci> temp_;
  BoardReader<VoltPci> volt_;
};
