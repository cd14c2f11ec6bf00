#pragma once

#include "model/ImpCompManager.h"

// The manager of a kind that can be inserted and removed while the platform runs.
class HpCompManager : public ImpCompManager {
 public:
  using ImpCompManager::ImpCompManager;

  int addComp(const NomenId& id) { return addCompPrivate(id); }
  void removeComp(const NomenId& id) { removeCompPrivate(id); }
  // Adds what a component of this kind always carries.
  virtual int addStaticSubComps(const NomenId& /*id*/) { return SUCCESS; }
};
