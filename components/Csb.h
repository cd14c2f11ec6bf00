#pragma once

#include "components/CpBoard.h"

// A centerplane support board.
class Csb final : public CpBoard<CSB_MO, TempCsb, VoltCsb> {
 public:
  explicit Csb(int number);

  void getProperties(std::string& text) const override;
  int setState() override;

 private:
  Conditions conditions_;
};
