/*
 * Fills the model in a fixed order, with the libraries and thresholds first, then a fresh presence
 * table, then the managers' components, and counts the fill and later updates as configuration
 * changes.
 */
#include "cache/CacheInterface.h"

#include <ctime>

#include "components/SystemManager.h"
#include "model/Managers.h"
#include "model/PlatformInfo.h"
#include "model/TreeUtil.h"
#include "platform/ZPHExtLibInterfaces.h"

int CacheInterface::populateCache() {
  ZPHExtLibInterfaces::initZPHExtLibInterfaces();
  ThreshGlob::initThreshComps();
  // Replaces the old table, so marks that insert and remove events left there do not survive a
  // refill.
  PlatformInfo::devPres.emplace();
  tzset();  // once here, and not for every FRU's date

  int result = SUCCESS;
  Managers::forEachByKind([&result](MoId_t kind, CompManager& manager) {
    if (const int failure = manager.setupComps()) {
      logInternal(Critical, "setupComps() fails for ", MoId::moidAscii[kind]);
      result = failure;
    }
  });

  System& system = *Managers::systemManager.record();
  system.setRefreshTime();
  system.incrTotalConfigChanges(1);
  TreeUtil::dumpTree();
  return result;
}

void CacheInterface::updateSystem(ChangeQueue& changes) {
  // Without a system record nothing is counted, but the system's kind is queued all the same.
  if (System* system = Managers::systemManager.record()) {
    system->incrTotalConfigChanges(1);
  }
  insertMoidToQ(changes, SYSTEM_MO);
}
