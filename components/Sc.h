#pragma once

#include "components/CpBoard.h"
#include "sensors/Current.h"

// A system controller. CurrentBoard is the first base because the currents are read first.
class Sc final : public CurrentBoard, public CpBoard<SC_MO, TempSc, VoltSc> {
 public:
  explicit Sc(int number);

  void getProperties(std::string& text) const override;
  int setState() override;
};
