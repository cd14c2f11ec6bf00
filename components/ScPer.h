#pragma once

#include "components/CpBoard.h"

// A system controller's peripheral board. Its parent is the centerplane, not the controller.
class ScPer final : public CpBoard<SCPER_MO, TempScPer, VoltScPer> {
 public:
  explicit ScPer(int number);

  void getProperties(std::string& text) const override;
  int setState() override;
};
