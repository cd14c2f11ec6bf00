#pragma once

#include "components/CpBoard.h"
#include "model/Links.h"

class SysBoard;

// An expander board, with its two slots for system boards.
class Exb final : public CpBoard<EXB_MO, TempExb, VoltExb> {
 public:
  explicit Exb(int number);

  void getProperties(std::string& text) const override;
  int setState() override;
  // The power word and what each slot holds, each followed by a blank.
  void getPLUMProps(std::string& text) const;

  void setSysBoard(const SysBoard* board);
  void unsetSysBoard(const SysBoard* board);
  const auto& sysBoards() const { return sysBoards_; }

 private:
  void appendSlots(std::string& text) const;

  Links<SysBoard, kSlotsPerExpander> sysBoards_;
  Conditions conditions_;
};
