#pragma once

#include <string>

#include "cache/CommandCall.h"

// The one function that the host calls by name. It provides the package and creates the commands;
// all else waits for the first fill. It fails in a process that has a copy of the module from
// another file, as the two would not share one cache.
extern "C" [[gnu::visibility("default")]] int Tesselcv_Init(Tcl_Interp* interp);

// The handlers of the Tcl commands: fooCmd serves "fooCC". The command table sees to the number of
// words, the answer before the first fill and the text of a failure.
class PkgTesselCorvane {
 public:
  static constexpr const char* name = "PkgTesselCorvane";
  static constexpr const char* version = "1.0";

  // Whether a fill has been tried, however it went. Only fillCacheCmd sets it.
  static bool firstCachePopulate;
  // The room in which each answer is written, kept from the last so that it need not grow again.
  // Only the commands' dispatch uses it.
  static std::string answerRoom;
  // The command that is running, as the command table names it, or null. A command of the module
  // called while another runs fails at once.
  static const char* runningCommand;

  // Any result but SUCCESS is a Tcl error.
  using Handler = int(CommandCall& call);

  // CacheCommands.cpp: the fill, and what the cache holds.
  static Handler fillCacheCmd;
  static Handler getCacheCmd;
  static Handler getDomainInfoCmd;
  static Handler getDomainBoardsCmd;
  static Handler getDomainSlot0BoardsCmd;
  static Handler getDomainSlot1BoardsCmd;
  static Handler getDomainACLBoardsCmd;
  static Handler getDomainEmptySlotsCmd;
  static Handler getSysBoardPlatformInfoCmd;
  static Handler getPowerSupplyStatesCmd;
  static Handler getFanTrayStatesCmd;
  static Handler getPlatformInfoCmd;
  static Handler getPlatformBoardsCmd;
  static Handler getPlatformSlot0BoardsCmd;
  static Handler getPlatformSlot1BoardsCmd;
  static Handler getPlatformEmptySlotsCmd;
  static Handler getPlatformExbBoardsCmd;
  static Handler getDomainsSysBoardIsAvailableToCmd;
  static Handler isSysBoardPresentCmd;
  static Handler isSysBoardInDomainACLCmd;
  static Handler getSerialNumCmd;
  static Handler resetStopCountCmd;

  // RuleCommands.cpp: the words for the host's alarm rules.
  static Handler getThreshValCmd;
  static Handler getCurrentStatCmd;
  static Handler getPowerStatCmd;
  static Handler getTestStatCmd;
  static Handler getDrStateCmd;
  static Handler gethPciConditionCmd;
  static Handler getOnOffRuleCmd;
  static Handler getOBURulCmd;
  static Handler getOkFailNoPowerCmd;
  static Handler getOkFailCmd;
  static Handler getHeartBeatCmd;
  static Handler getBreakerCmd;
  static Handler getKeySwitchCmd;
  static Handler getFoStateRulCmd;
  static Handler postStatCmd;
  static Handler isDomainDownCmd;
  static Handler getDomainAlarmLevelCmd;
  static Handler getDomainBusAlarmLevelCmd;

  // EventCommands.cpp: events, their forwarding, and the two system controllers.
  static Handler qEventCmd;
  static Handler processEventsCmd;
  static Handler flushQueueCmd;
  static Handler getEventForwardCmd;
  static Handler eventForwardRegCmd;
  static Handler eventForwardUnregCmd;
  static Handler eventSourceToStrCmd;
  static Handler kordEventTypeToStrCmd;
  static Handler ambraEventTypeToStrCmd;
  static Handler lumoEventTypeToStrCmd;
  static Handler checkFailoverCmd;
  static Handler getRoleCmd;
  static Handler zphAvailableCmd;
  static Handler setScHostNamesCmd;
  static Handler getSpareSCHostnameCmd;
};
