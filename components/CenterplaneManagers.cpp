#include "components/CenterplaneManagers.h"

#include "components/System.h"
#include "model/Managers.h"

int CpManager::addCompPrivate(const NomenId& id) {
  if (!PlatformInfo::presence().isCPPresent()) {
    logInternal(Trace, "CPManager::addCompPrivate -- CP is not present");
    return SUCCESS;
  }
  auto* system = findParent<System>(id, "System");
  if (system == nullptr) {
    return INTERNAL_E;
  }
  auto cp = std::make_unique<Cp>();
  if (cp->getErr() != SUCCESS) {
    logExternal(Critical, "CpManager::setupComps() -- Error in trying to create CenterPlane.");
    return EXTERNAL_E;
  }
  store(id, std::move(cp));
  if (addPLView(id, 0, 0) != SUCCESS) {
    logInternal(Critical, "CpManager::setupComps() -- failed to add PV/LV for CP");
    return INTERNAL_E;
  }
  system->setCp(getComp(id));
  return SUCCESS;
}

void CpManager::unlink(const NomenId& id, const Component& /*comp*/) {
  if (auto* system = Managers::find<System>(id.setupParent())) {
    system->setCp(nullptr);
  }
}
