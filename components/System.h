#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "model/Component.h"
#include "model/Links.h"

class Cp;
class Domain;
class FanTray;
class PowerSupply;

// The root of the model: what belongs to the whole platform. Every fill makes a new one.
class System final : public Component {
 public:
  System();

  void getProperties(std::string& text) const override;
  NomenId getNomenId() const override { return NomenId::makeSystem(); }
  int setState() override { return SUCCESS; }

  // Reads every fact again. One that cannot be read is logged and left empty.
  int setPlatformInfo();

  void setRefreshTime() { refreshTime_ = std::time(nullptr); }
  void incrTotalConfigChanges(int n) { totalConfigChanges_ += n; }
  void setFoState(std::string_view state) { facts_.foState = state; }
  // Replaces the text.
  void getFoState(std::string& state) const { state = facts_.foState; }

  void getPlatformTypeStr(std::string& text) const;
  void getPlatformNameStr(std::string& text) const;
  static void getMaxNumDomainsStr(std::string& text) { append(text, kNumDomains); }
  int getActiveNumDomains() const;
  void getActiveNumDomainsStr(std::string& text) const { append(text, getActiveNumDomains()); }

  void setCp(const Cp* cp) { cp_ = cp; }
  void setFt(const FanTray* tray);
  void unsetFt(const FanTray* tray);
  void setPs(const PowerSupply* supply);
  void unsetPs(const PowerSupply* supply);
  void setDomain(const Domain* domain);
  void unsetDomain(const Domain* domain);

  const Cp* cp() const { return cp_; }
  const auto& fanTrays() const { return fanTrays_; }
  const auto& powerSupplies() const { return powerSupplies_; }
  const auto& domains() const { return domains_; }

 private:
  static constexpr unsigned char kNoController = 255;
  static constexpr int kUnknownClock = 4;

  struct Facts {
    std::string platformType;
    std::string platformName;
    std::string rackId;
    std::string adminGroup;
    std::string operGroup;
    std::string servGroup;
    unsigned char scNum = kNoController;
    std::string scIpAddress;
    double clockFreq = 0.0;
    int clockType = kUnknownClock;
    std::string foState;
  };

  Facts facts_;
  std::time_t refreshTime_ = 0;
  std::int64_t totalConfigChanges_ = 0;

  const Cp* cp_ = nullptr;
  Links<FanTray, kNumFanTrays> fanTrays_;
  Links<PowerSupply, kNumPowerSupplies> powerSupplies_;
  Links<Domain, kNumDomains> domains_;
};
