// The module's mutable state, all of it, each piece with who may write it. The classes declare
// these under their own names. All but two are defined here, and those two are named here, so that
// one look shows all there is and reset misses none.
#include "cache/ModuleState.h"

#include "boards/SysBoardUtil.h"
#include "cache/CacheInterface.h"
#include "cache/PkgTesselCorvane.h"
#include "cache/VigilTest.h"
#include "components/Domain.h"
#include "components/DomainGlob.h"
#include "model/Managers.h"
#include "model/PlatformInfo.h"
#include "model/TreeUtil.h"
#include "platform/ZPHExtLibInterfaces.h"
#include "sensors/ThreshCompsBoard.h"

// ---- The model ----
// Every component and view node is owned by its kind's manager, in model/Managers.cpp. The fill
// creates them, and the hardware and domain events add and remove them, always through a manager.

// The presence table: replaced by each fill, changed by the hardware events.
constinit std::optional<DevPres> PlatformInfo::devPres;
// Which board the model holds in each slot: the system boards' managers alone, so it empties as
// the boards go.
constinit decltype(SysBoardUtil::sbSetupTbl) SysBoardUtil::sbSetupTbl{};
// Each board kind's limits: ThreshGlob::initThreshComps, at the first fill.
constinit LimitRegistry ThreshGlob::threshCompsBoard;
// The domains' stop counts: their stop events, and resetStopCountCC.
constinit DomainGlob::StopCounts DomainGlob::domainStop{};
constinit DomainGlob::StopCounts DomainGlob::recordStop{};
// Which domain claimed each processor port last: the domains, as they read their POST records and
// go down; an attach event, through its domain, where that domain's record gives the port; and the
// domains' manager, clearing it at a fill.
constinit Domain::PortClaims Domain::portClaims{};

// ---- The commands ----
// The queue: the event queue's commands, in cache/EventQueue.cpp. The registered forwarders:
// eventForwardRegCC and eventForwardUnregCC.
std::list<QueuedEvent> CacheInterface::eventList;
std::deque<CacheInterface::EventForward_t> CacheInterface::eventForwardQ;
// Whether a fill has been tried: fillCacheCC.
constinit bool PkgTesselCorvane::firstCachePopulate = false;
// The controllers' host names: setScHostNamesCC.
std::string PlatformInfo::mainSCHostName;
std::string PlatformInfo::spareSCHostName;
// The room of the last answer: the commands' dispatch. What it holds between commands is no answer.
std::string PkgTesselCorvane::answerRoom;
// The command that is running: the commands' dispatch, for as long as that command lasts. It is
// null between commands, when reset runs.
constinit const char* PkgTesselCorvane::runningCommand = nullptr;
// The batch of tree-file writes that a run of the queue has open: TreeUtil::Batch, which clears it
// again before its command ends.
constinit TreeUtil::Batch* TreeUtil::openBatch = nullptr;
// The outcome of the host's last read through VigilTest::getFromFile.
constinit int VigilTest::result = 0;

// ---- The platform library ----
// Each symbol's address, and whether the library is open: ZPHExtLibInterfaces alone, in
// platform/ZPHExtLibInterfaces.cpp.

void ModuleState::reset() {
  Managers::freeAll();
  PlatformInfo::devPres.reset();
  ThreshGlob::threshCompsBoard = {};
  DomainGlob::domainStop = {};
  DomainGlob::recordStop = {};
  Domain::portClaims = {};

  CacheInterface::eventList.clear();
  CacheInterface::eventForwardQ.clear();
  PkgTesselCorvane::firstCachePopulate = false;
  PlatformInfo::mainSCHostName.clear();
  PlatformInfo::spareSCHostName.clear();
  PkgTesselCorvane::answerRoom = {};
  VigilTest::result = 0;

  ZPHExtLibInterfaces::forgetLibrary();
}
