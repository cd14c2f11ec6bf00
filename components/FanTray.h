/*
 * Holds the last states read for one fan tray and turns them into words. setState refills the
 * groups of state words together, and the text methods and getPower only read what it left, so
 * they ask the platform nothing.
 */
#pragma once

#include "model/FruComp.h"
#include "model/StateWords.h"

class FanTray final : public FruComp {
 public:
  // The number is set before the body runs, as setState needs it for the address. Its result is
  // dropped, so a tray that cannot be read is still made.
  explicit FanTray(int number) : number_(number) { setState(); }

  int number() const { return number_; }
  NomenId getNomenId() const override { return NomenId::makeFanTray(number_); }
  void getProperties(std::string& text) const override;
  int setState() override;

  // Gives -1 for a power that was not reported.
  int getPower(qx_OnOff& power) const;

  void getPowerStr(std::string& text) const { text += wordOf(ZphUtil::OnOffStr, power_[0]); }
  void getSpeedStr(std::string& text) const { text += wordOf(ZphUtil::FanSpeedStr, speed_[0]); }
  void getHeartBeatStr(std::string& text) const {
    text += wordOf(ZphUtil::FanHeartBeatStr, heartBeat_[0]);
  }
  void getFansStateStr(std::string& text) const {
    fans_.appendTo(text, ZphUtil::PassFailDisplayStr);
  }

 private:
  int number_;
  // One word for each of seven sensors, which getFansStateStr writes in a single call.
  StateWords<10, 11, 12, 13, 14, 15, 16> fans_;
  StateWords<17> speed_;
  StateWords<18> heartBeat_;
  StateWords<kPowerState> power_;  // unlike a board's, 0 is on
};
