#pragma once

#include <deque>
#include <list>
#include <string>
#include <string_view>

#include "cache/QueuedEvent.h"
#include "model/Board.h"
#include "model/ChangeQueue.h"
#include "sensors/ThreshGlob.h"

// All that the commands can ask of the model. An operation that fails has logged why. Lists are
// appended to the text given, and an identifier given as text is in the slot form, PROC(SB3/P1).
class CacheInterface {
 public:
  // ---- The fill: CacheInterface.cpp ----

  // Builds the whole model anew and writes the tree file. It goes on past a manager that fails,
  // and gives the last such failure.
  static int populateCache();
  // Counts one change of configuration.
  static void updateSystem(ChangeQueue& changes);

  static constexpr const auto& modelNodeName = MoId::modelNodeName;
  static void insertMoidToQ(ChangeQueue& changes, MoId_t kind) { enqueueOnce(changes, kind); }

  // ---- The event queue: EventQueue.cpp ----

  struct EventForward_t {
    std::string toeId;
    std::string callback;
  };

  // The queue, which only EventQueue.cpp writes, and the forwarders that the host has registered,
  // which only the forwarders' commands in EventCommands.cpp write.
  static std::list<QueuedEvent> eventList;
  static std::deque<EventForward_t> eventForwardQ;

  static int qEvent(std::string_view source, std::string_view code, std::string_view priority,
                    std::string_view text, std::string_view time);
  // Applies every queued event. One that is rejected is dropped; the others stay queued for the
  // forwarders, unless forced out. The flag is set when components came or went, and never cleared.
  static int processEvents(ChangeQueue& changes, bool& changed, bool force);
  static int flushQueue();

  // ---- Hardware events: AmbraEvents.cpp ----

  static int processAmbraEvents(const qx_EventFrame& frame, ChangeQueue& changes, bool& changed);
  // These two refuse a position that the platform lacks, and any before the first fill.
  static int insertComp(const NomenId& id, ChangeQueue& changes, bool& changed);
  static int removeComp(const NomenId& id, ChangeQueue& changes, bool& changed);
  // Queues the kinds whose place in the tree depends on the component, which must be in the tree.
  static void compInsertRemoveChanged(const NomenId& id, ChangeQueue& changes, bool inserted);

  // ---- Configuration and domain events: DomainEvents.cpp ----

  static int processKordEvents(const qx_EventFrame& frame, ChangeQueue& changes);
  static int processLumoEvents(const qx_EventFrame& frame, ChangeQueue& changes, bool& changed);
  static int processTivEvents(const qx_EventFrame& frame, ChangeQueue& changes, bool& changed);
  static int processGolEvents(const qx_EventFrame& frame, ChangeQueue& changes);

  // ---- The two system controllers: Failover.cpp ----

  static int processRhunEvents(const qx_EventFrame& frame, ChangeQueue& changes);
  // The role that an event gives this controller: "MAIN", "SPARE" or "OTHER_EVENT".
  static std::string_view checkFailover(std::string_view source, std::string_view code);
  // "MAIN", "SPARE" or "ERROR". Unlike zphAvailability, this does not bind the library.
  static std::string_view getMyRole();
  static bool zphAvailability();

  // ---- Power: PowerQueries.cpp ----

  static int powerStatus(std::string_view id, Board::PowerState_t& power);
  static int powerStatus(const NomenId& id, Board::PowerState_t& power);
  static int powerSupplyPower(const NomenId& id, qx_PassFail& status);
  // The power of a fan tray, card or processor; or, named by the property, of a board's processors
  // or of a supply's output. These last count as on while the board or the supply is off.
  static int compPowerStatus(std::string_view id, qx_OnOff& power, std::string_view property);
  static int compPowerStatus(const NomenId& id, qx_OnOff& power, std::string_view property);

  // ---- Health: StatusQueries.cpp and ThresholdQueries.cpp ----
  // For a component without power each of these gives a healthy value, so that no alarm is raised
  // for what is merely switched off.

  static int testStatus(std::string_view id, qx_BoardTestStatus& status);
  static int drState(std::string_view id, qx_BoardDRState& state);
  static int hPciCondition(std::string_view id, int& condition);

  // These check a word that the host took from a property list, and hand it back.
  static int OBURule(std::string_view id, std::string_view value, std::string_view& word);
  static int okFail(std::string_view id, std::string_view value, std::string_view& word);
  static int okFail(std::string_view value, std::string_view& word);
  static int heartBeat(std::string_view id, std::string_view value, std::string_view& word);
  static int breakerState(std::string_view id, std::string_view value, std::string_view& word);

  // Judges a reading by a board type's limits. The identifier only says whether there is power,
  // except that a processor or an optical card also stands for the type of its board.
  static int boardThreshLevel(std::string_view id, std::string_view boardType,
                              std::string_view compType, double reading,
                              ThreshGlob::Verdict& verdict);
  static int currentStatus(std::string_view id, std::string_view currentType, int probe, bool& good,
                           std::string& tolerance);

  // ---- Domains: DomainQueries.cpp ----

  // These give OUT_OF_RANGE_E, and warn in the caller's name.
  static int checkValidDomain(qx_DomainID domain, std::string_view caller);
  static int checkValidExb(int exb, std::string_view caller);
  static int checkValidSlot(int slot, std::string_view caller);

  static int getDomainInfo(qx_DomainID domain, std::string& text);
  static int getDomainBoards(qx_DomainID domain, std::string& text);
  static int getDomainSlot0Boards(qx_DomainID domain, std::string& text);
  static int getDomainSlot1Boards(qx_DomainID domain, std::string& text);
  static int getDomainACLBoards(qx_DomainID domain, std::string& text);
  static int getDomainEmptySlots(qx_DomainID domain, std::string& text);
  static int getDomainsSysBoardIsAvailableTo(int exb, int slot, std::string& text);
  static int isSysBoardInDomainACL(int exb, int slot, qx_DomainID domain, std::string& text);

  enum class Bus { Address, Data, Response, None };

  // For a number that names no domain these give true, "info" and "warning". The host's rules
  // count the index from 1.
  static bool isDomainDown(qx_DomainID domain);
  static std::string_view getDomainAlarmLevel(int index);
  static std::string_view getDomainBusAlarmLevel(int index, Bus bus);

  // ---- The platform: PlatformQueries.cpp ----

  static int getCache(std::string_view kindName, std::string& text);
  static int getPlatformInfo(std::string& text);
  static void getPLUMPlatformBoardProps(int exb, int slot, std::string& text);
  static int getPlatformBoards(std::string& text);
  static int getPlatformSlotBoards(MoId_t slotKind, std::string& text);
  static int getPlatformSlot0Boards(std::string& text) {
    return getPlatformSlotBoards(SLOT0_MO, text);
  }
  static int getPlatformSlot1Boards(std::string& text) {
    return getPlatformSlotBoards(SLOT1_MO, text);
  }
  static int getPlatformEmptySlots(std::string& text);
  static int getPlatformExbBoards(std::string& text);
  static int getSysBoardPlatformInfo(std::string_view id, std::string& text);
  static int getPowerSupplyStates(std::string& text);
  static int getFanTrayStates(std::string& text);
  static int isSysBoardPresent(int exb, int slot, std::string& text);
  // Replaces the text. For a component without a FRU record it leaves it, which is no failure.
  static int getSerialNum(std::string_view id, std::string& text);
};
