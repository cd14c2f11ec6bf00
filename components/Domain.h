#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/Component.h"

// One partition of the platform. All 18 always exist, whether or not they run.
//
// The error code says that the domain has not been read whole since the fill. Until it has, its
// POST record yields no processors.
class Domain final : public Component {
 public:
  // Which support boards serve each bus, as an index into DomainGlob::DynamicBusStr.
  struct DynamicBus {
    int address = 0;
    int data = 0;
    int response = 0;
  };

  // For each slot, one bit for each expander.
  using BoardSet = std::array<unsigned, kSlotsPerExpander>;

  // For each expander and port, the domain that claimed the processor port last, if any.
  using PortClaims =
      std::array<std::array<std::optional<qx_DomainID>, kPortsPerExpander>, kNumExpanders>;
  // A domain claims a port by reading a POST record that lists it as a processor's, or by an
  // attach event for its board where its record can give the port; the domain's down event gives
  // the claim up. The claimant's record, if it can give one, is the one that a processor is made
  // from (DomainGlob::getPort). The domain manager clears them all before the domains read their
  // records at a fill, and ModuleState::reset clears them too. Only these write them.
  static PortClaims portClaims;

  explicit Domain(qx_DomainID id);

  void getProperties(std::string& text) const override { getDomainProps(text); }
  NomenId getNomenId() const override { return NomenId::makeDomain(id_); }
  // Reads all again. A query that fails is logged, and the others still run.
  int setState() override;

  // -1 when the state cannot be read, which leaves the domain "Unknown" and in error.
  int setDomainStateAndAlarmLevel();
  // The state always comes from the library, whatever the event said.
  int setDomainState(std::string_view /*text*/) { return setDomainStateAndAlarmLevel(); }
  // Reads the POST record again, and claims the processor ports that it lists. A domain without a
  // golden SRAM has none, which is no failure: it keeps the last one that it read, and claims none.
  int getDomainPostInfo();
  void setDynamicBus(int address, int response, int data) {
    config_.bus = {.address = address, .data = data, .response = response};
  }
  void setExHostName(std::string_view name) { config_.externalHostName = name; }

  qx_DomainID getDomainId() const { return id_; }
  bool isDown() const { return config_.state != "Running Quillon"; }
  // 0 ok, 1 info, 2 warning, 3 error.
  int getDomainAlarmLevel() const { return config_.alarmLevel; }
  const DynamicBus& dynamicBus() const { return config_.bus; }

  bool isGoldenSramValid() const { return config_.goldenSram.isValid(); }
  int getIosramErr() const { return postRecordUnread_ ? 1 : 0; }
  bool hasPostRecord() const { return isGoldenSramValid() && getIosramErr() == 0; }
  // Whether this domain's record can speak for the port: the domain was read whole since the fill,
  // has a POST record, and does not say that the port is another domain's.
  bool canGivePort(int exb, int port) const;
  const qx_gdcd& postRecord() const { return postRecord_; }
  // -1 without a POST record, and for a slot that the platform lacks.
  qx_prdrsv getSysBoardPostStat(int exb, int slot) const;

  void getDomainProps(std::string& text) const;
  // The summary of 13 fields.
  void getPLUMDomainInfo(std::string& text) const;
  static void getBitsetStr(unsigned bits, std::string& text);

  // These are false for a slot that the platform lacks.
  bool isBoardAssigned(int exb, int slot) const { return holds(config_.assigned, exb, slot); }
  bool isBoardActive(int exb, int slot) const { return holds(config_.active, exb, slot); }
  bool isBoardAbl(int exb, int slot) const { return holds(config_.available, exb, slot); }
  bool isBoardAvailable(int exb, int slot) const;
  // Whether no domain has a claim on the board, or on the empty slot.
  static bool isBoardFree(int exb, int slot);

  // One board's entry, which ends with this domain's letter whoever has the board.
  void getPLUMDomainBoardProps(int exb, int slot, std::string& text) const;
  // The board lists. Each entry is followed by a blank.
  void getDomainBoards(std::string& text) const;
  void getDomainSlotBoards(MoId_t slotKind, std::string& text) const;
  void getDomainSlot0Boards(std::string& text) const { getDomainSlotBoards(SLOT0_MO, text); }
  void getDomainSlot1Boards(std::string& text) const { getDomainSlotBoards(SLOT1_MO, text); }
  void getDomainACLBoards(std::string& text) const;
  void getDomainEmptySlots(std::string& text) const;

  // Attaches the POST record's processors on active boards, with their banks and DIMMs. On those
  // boards, a processor held at a port that the record can give but lists with another type is
  // removed, with its banks and DIMMs; no port is claimed for it.
  void addProcs();
  // Removes the processors of the POST record's ports that this domain still claims, whether their
  // boards are active or not, and gives up those claims. So until the domain reads a record again,
  // a second call removes nothing; and a board that has gone to another domain keeps the
  // processors that the other domain claimed, however old this domain's record is.
  void removeProcs();
  // Where this domain's record can give the port, claims it, and makes its processor, banks and
  // DIMMs afresh from that record: whatever was held there goes first. Elsewhere it only adds what
  // is missing, from the record that getPort chooses.
  void attachPort(int exb, int port);

 private:
  static constexpr int kUnknownKeyswitch = 5;

  struct Config {
    std::string tag;
    std::string internalHostName;
    std::string externalHostName;
    std::string internalIpAddress;
    std::string state;
    int alarmLevel = 0;
    std::string osVersion;
    std::string osType;
    BoardSet available{};
    BoardSet assigned{};
    BoardSet active{};
    NomenId goldenSram;
    int keyswitch = kUnknownKeyswitch;
    NomenId activeEthernet;
    DynamicBus bus;
    std::string adminGroup;
    std::string reconfigGroup;
    qx_Time creationTime = 0;
  };

  static bool holds(const BoardSet& set, int exb, int slot) {
    return inRange(exb, kNumExpanders) && (entryOr(set, slot, 0) >> exb & 1U) != 0;
  }

  // A port that the platform lacks is passed over.
  void claimPort(int exb, int port);
  void claimRecordedPorts();

  qx_DomainID id_;
  Config config_;
  bool postRecordUnread_ = false;
  qx_gdcd postRecord_;
};
