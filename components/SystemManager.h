#pragma once

#include <string>

#include "components/System.h"
#include "model/ImpCompManager.h"

// There is one system, so every identifier names it.
class SystemManager final : public ImpCompManager {
 public:
  SystemManager() : ImpCompManager("SystemManager", SYSTEM_MO) {}

  int setupComps() override { return makeComps(NomenId::makeSystem()); }
  int indexCal(const NomenId& /*id*/) const override { return 0; }
  System* getComp(const NomenId& /*id*/) const override { return record(); }
  int addCompPrivate(const NomenId& id) override;

  // Null before the first fill.
  System* record() const { return static_cast<System*>(compAt(0)); }
  // Appends the platform's name and type, and how many domains it can have and has running; or
  // nothing, before the first fill.
  void getPlatformInfo(std::string& text) const;
};
