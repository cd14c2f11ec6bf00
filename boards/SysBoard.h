#pragma once

#include <optional>
#include <string>

#include "model/Board.h"

// A board in one of an expander's two slots, with its standing in the platform's configuration.
class SysBoard : public Board {
 public:
  MoId_t kind() const { return kind_; }
  int expander() const { return exb_; }
  int slot() const { return MoId::slotOf(kind_); }
  NomenId getNomenId() const override { return NomenId::makeSysBoard(exb_, slot(), kind_); }

  // Reads the configuration again. A query that fails is logged, and the others still run.
  int setConfigStates();

  // What every system board's property list begins with.
  void getSysBoardProps(std::string& text) const;
  void getDrStateStr(std::string& text) const;
  void getTestStatusStr(std::string& text) const;
  void getTestLevelStr(std::string& text) const;
  void getDomainIdStr(std::string& text) const;
  void getABLStr(std::string& text) const;
  void getExbNoStr(std::string& text) const { append(text, exb_); }
  void getSlotNoStr(std::string& text) const { append(text, slot()); }

  // These two fail, and log, for a value that is unread or has no word.
  int getDrState(qx_BoardDRState& state) const;
  int getTestStat(qx_BoardTestStatus& status) const;

  bool isBoardStateUnknown() const { return config_.drState == kDrUnknown; }
  bool isBoardStateFree() const { return config_.drState == kDrFree; }
  bool isBoardStateAssigned() const { return config_.drState == kDrAssigned; }
  bool isBoardStateActive() const { return config_.drState == kDrActive; }

 protected:
  SysBoard(MoId_t kind, int exb) : kind_(kind), exb_(exb) { setConfigStates(); }

 private:
  struct Config {
    qx_BoardDRState drState = ZphUtil::UNKNOWN_VAL;
    qx_BoardTestStatus testStatus = ZphUtil::UNKNOWN_VAL;
    int testLevel = ZphUtil::UNKNOWN_VAL;
    qx_DomainID domain = kNumDomains;  // none
    qx_prdrsv postStatus = ZphUtil::UNKNOWN_VAL;
    std::optional<unsigned> availableTo;  // a bit for each domain
  };

  bool readPostStatus();

  MoId_t kind_;
  int exb_;
  Config config_;
};
