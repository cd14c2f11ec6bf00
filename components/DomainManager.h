#pragma once

#include "components/Domain.h"
#include "model/ImpCompManager.h"

// Domains are no hardware, so they have no presence and no view nodes.
class DomainManager final : public ImpCompManager {
 public:
  DomainManager() : ImpCompManager("DomainManager", kNumDomains) {}

  // The domains claim their processor ports afresh, each in turn overriding those before it.
  int setupComps() override {
    Domain::portClaims = {};
    return makeComps(NomenId::makeDomain(0));
  }
  int addCompPrivate(const NomenId& id) override;

  // Null before the first fill, and for a number that names no domain.
  Domain* at(qx_DomainID id) const { return static_cast<Domain*>(compAt(id)); }
  // The first domain to which the slot is assigned, or null.
  const Domain* assigneeOf(int exb, int slot) const;
  int getNumActiveDom() const;

 private:
  void unlink(const NomenId& id, const Component& comp) override;
};
