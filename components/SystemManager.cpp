#include "components/SystemManager.h"

int SystemManager::addCompPrivate(const NomenId& id) {
  store(id, std::make_unique<System>());
  addPLView(id, 0, kRoot);
  return SUCCESS;
}

void SystemManager::getPlatformInfo(std::string& text) const {
  const System* system = record();
  if (system == nullptr) {
    return;
  }
  system->getPlatformNameStr(text);
  text += ' ';
  system->getPlatformTypeStr(text);
  text += ' ';
  System::getMaxNumDomainsStr(text);
  text += ' ';
  system->getActiveNumDomainsStr(text);
}
