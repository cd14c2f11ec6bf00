#pragma once

#include <string>

#include "model/Component.h"
#include "model/Links.h"

class MemBank;
class ProcSysBoard;

// A processor. What it knows of itself and its memory is what POST found when it was created; its
// power, temperature and core voltage it asks of its board.
class Proc final : public Component {
 public:
  Proc(int exb, int slot, int number);

  void setInfo(const qx_prd* port) { port_ = *port; }

  void getProperties(std::string& text) const override;
  NomenId getNomenId() const override;
  int setState() override { return SUCCESS; }

  int getExbNo() const { return exb_; }
  int getProcNo() const { return number_; }
  bool isGood() const { return isPostGood(port_.status); }
  int getProcPower(qx_OnOff& power) const;

  // Whether POST found either half of the bank.
  bool verifyMemBank(int bank) const;
  // The size of the bank's good halves, in the library's unit.
  int getMemBankSize(int bank) const;
  void getMemBankProp(std::string& text, int bank) const;
  // DIMMs are counted through both banks here.
  void getDimmProp(std::string& text, int dimm) const;

  void setMemBank(const MemBank* bank);
  void unsetMemBank(const MemBank* bank);
  const auto& memBanks() const { return memBanks_; }

 private:
  const ProcSysBoard* board() const;

  int exb_;
  int slot_;
  int number_;
  qx_prd port_{};
  Links<MemBank, kBanksPerProc> memBanks_;
};
