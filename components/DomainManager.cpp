/*
 * Creates domains, links them to the system and answers questions that span them all. A new domain
 * reaches the system as a plain pointer while the manager's store takes ownership, so unlink has
 * to take that pointer back through System::unsetDomain.
 */
#include "components/DomainManager.h"

#include "components/System.h"

int DomainManager::addCompPrivate(const NomenId& id) {
  auto* system = findParent<System>(id, "System");
  if (system == nullptr) {
    return INTERNAL_E;
  }
  if (isOutOfRange(id.getPos())) {
    return OUT_OF_RANGE_E;
  }
  auto domain = std::make_unique<Domain>(id.getPos());
  // An error is only logged: the domain is still linked and stored, so it can be shown and read
  // again later.
  if (domain->getErr() != SUCCESS) {
    logExternal(Critical, "DomainManager::setupComps() -- Error in trying to create Domain ",
                id.getPos());
  }
  // The pointer must be taken before the move on the next line, which leaves domain empty.
  system->setDomain(domain.get());
  store(id, std::move(domain));
  return SUCCESS;
}

void DomainManager::unlink(const NomenId& id, const Component& comp) {
  unlinkFrom(id, comp, &System::unsetDomain);
}

const Domain* DomainManager::assigneeOf(int exb, int slot) const {
  for (qx_DomainID id = 0; id < kNumDomains; ++id) {
    if (const Domain* domain = at(id); domain != nullptr && domain->isBoardAssigned(exb, slot)) {
      return domain;
    }
  }
  return nullptr;
}

int DomainManager::getNumActiveDom() const {
  int active = 0;
  // A domain whose state could not be read counts as down, because isDown accepts just the one
  // running state.
  forEach<Domain>([&active](const Domain& domain) { active += domain.isDown() ? 0 : 1; });
  return active;
}
