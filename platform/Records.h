// The records that cross the platform library's boundary, and the codes in them.
// Integers are in native byte order; a text field ends at a NUL or fills its whole width.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kNumDomains = 18;
inline constexpr int kNumExpanders = 18;
inline constexpr int kSlotsPerExpander = 2;
inline constexpr int kPortsPerExpander = 6;  // 0 to 3 belong to slot 0, 4 and 5 to slot 1
inline constexpr int kPortsPerSlot = 4;
inline constexpr int kBanksPerProc = 2;
inline constexpr int kDimmsPerBank = 4;
inline constexpr int kCardsPerBoard = 4;
inline constexpr int kOpticalCardsPerBoard = 2;
inline constexpr int kNumSupportBoards = 2;
inline constexpr int kNumControllers = 2;  // each with one peripheral board
inline constexpr int kNumFanTrays = 8;
inline constexpr int kNumPowerSupplies = 6;

// The ports of the board in a slot, which are its processors' places.
constexpr int portsOfSlot(int slot) {
  return slot == 0 ? kPortsPerSlot : kPortsPerExpander - kPortsPerSlot;
}
// A processor's port on its expander, from its slot and its number on the board, and back.
constexpr int portOf(int slot, int proc) { return slot * kPortsPerSlot + proc; }
constexpr int slotOfPort(int port) { return port / kPortsPerSlot; }
constexpr int procOfPort(int port) { return port % kPortsPerSlot; }

// The library may hand back any number for these, so they are not enumerations.
using qx_DomainID = std::int32_t;
using qx_Time = std::int32_t;  // seconds since the epoch
using qx_GroupKey = std::uintptr_t;

using qx_OnOff = std::int32_t;
inline constexpr qx_OnOff kOn = 0;
inline constexpr qx_OnOff kOff = 1;

using qx_PassFail = std::int32_t;
inline constexpr qx_PassFail kPass = 0;
inline constexpr qx_PassFail kFail = 1;

using qx_BoardDRState = std::int32_t;
inline constexpr qx_BoardDRState kDrUnknown = 0;
inline constexpr qx_BoardDRState kDrFree = 1;
inline constexpr qx_BoardDRState kDrAssigned = 2;
inline constexpr qx_BoardDRState kDrActive = 3;

using qx_BoardTestStatus = std::int32_t;
inline constexpr qx_BoardTestStatus kTestUnknown = 0;
inline constexpr qx_BoardTestStatus kTestInProgress = 1;
inline constexpr qx_BoardTestStatus kTestPassed = 2;
inline constexpr qx_BoardTestStatus kTestDegraded = 3;
inline constexpr qx_BoardTestStatus kTestFailed = 4;

// The POST result of a board, a port, a memory bank or a DIMM.
using qx_prdrsv = std::int32_t;
inline constexpr qx_prdrsv kPostUnknown = 0;
inline constexpr qx_prdrsv kPostOk = 1;
inline constexpr qx_prdrsv kPostAbsent = 4;
inline constexpr qx_prdrsv kPostOtherDomain = 10;
inline constexpr qx_prdrsv kPostOkToo = 12;

constexpr bool isPostGood(qx_prdrsv status) {
  return status == kPostUnknown || status == kPostOk || status == kPostOkToo;
}

// Names a component in the queries for its readings, states and FRU record.
struct qx_CompAddress {
  std::int32_t location = 0;
  std::int32_t type = 0;
  std::int32_t index = 0;    // the expander for all that sits on one, else the component's number
  std::uint8_t sub[4] = {};  // processor, bank and DIMM; or the cassette; or the optical card
  std::int32_t carrier = 0;  // for a card, the type of its board
};
static_assert(sizeof(qx_CompAddress) == 20 && offsetof(qx_CompAddress, index) == 8 &&
              offsetof(qx_CompAddress, sub) == 12 && offsetof(qx_CompAddress, carrier) == 16);

// The part of an address that all components of one type share.
struct HardwareType {
  std::int32_t location;
  std::int32_t type;

  constexpr qx_CompAddress at(int index) const {
    return {.location = location, .type = type, .index = index};
  }
};

inline constexpr HardwareType kCpuBoard{0, 0};
inline constexpr HardwareType kQibBoard{0, 1};
inline constexpr HardwareType kPciBoard{1, 2};
inline constexpr HardwareType kCpciBoard{1, 3};
inline constexpr HardwareType kDualCpuBoard{1, 4};
inline constexpr HardwareType kQpciBoard{1, 5};
inline constexpr HardwareType kHpcixBoard{1, 7};
inline constexpr HardwareType kExpanderBoard{2, 9};
inline constexpr HardwareType kSupportBoard{3, 10};
inline constexpr HardwareType kCenterplane{4, 11};
inline constexpr HardwareType kController{5, 12};
inline constexpr HardwareType kFanTray{6, 13};
inline constexpr HardwareType kPowerSupply{7, 14};
inline constexpr HardwareType kDimm{0, 17};
inline constexpr HardwareType kPciCard3V{1, 25};
inline constexpr HardwareType kPciCard5V{1, 26};
inline constexpr HardwareType kOpticalCard{1, 28};
inline constexpr HardwareType kPeripheralBoard{10, 34};

struct qx_BoardLocation {
  std::int32_t expander = -1;  // -1, -1 is no board
  std::int32_t slot = -1;
};
static_assert(sizeof(qx_BoardLocation) == 8 && offsetof(qx_BoardLocation, slot) == 4);

struct qx_Reading {
  double value;
  std::int32_t sensor;
  std::int32_t reserved;
};
static_assert(sizeof(qx_Reading) == 16 && offsetof(qx_Reading, sensor) == 8);

struct qx_State {
  std::int8_t value;
  std::int32_t id;
};
static_assert(sizeof(qx_State) == 8 && offsetof(qx_State, id) == 4);

// The id of a component's power state, and the value with which a board says it is on.
inline constexpr std::int32_t kPowerState = 19;
inline constexpr std::int8_t kStatePowered = 1;

// Only the first three bytes mean anything to us. The rest is room for whatever else the library
// writes.
struct alignas(8) qx_CassetteStatus {
  std::uint8_t bytes[64];
};

// The manufacturing record of a field-replaceable unit.
struct qx_ManRec {
  qx_Time manTime;
  char longText1[81];
  char longText2[65];
  char partNum[8];
  char serialNum[7];
  std::uint16_t numCode;
  char partSuffix1[3];
  char partSuffix2[3];
  char shortText[17];
};
static_assert(sizeof(qx_ManRec) == 192 && offsetof(qx_ManRec, longText1) == 4 &&
              offsetof(qx_ManRec, longText2) == 85 && offsetof(qx_ManRec, partNum) == 150 &&
              offsetof(qx_ManRec, serialNum) == 158 && offsetof(qx_ManRec, numCode) == 166 &&
              offsetof(qx_ManRec, partSuffix1) == 168 && offsetof(qx_ManRec, partSuffix2) == 171 &&
              offsetof(qx_ManRec, shortText) == 174);

// The library allocates the three texts.
struct qx_ShowDomainInfo {
  std::int32_t reserved;
  char* text1;
  char* text2;
  char* stateText;
  std::int32_t stateCode;
};
static_assert(sizeof(qx_ShowDomainInfo) == 5 * sizeof(char*) &&
              offsetof(qx_ShowDomainInfo, stateText) == 3 * sizeof(char*) &&
              offsetof(qx_ShowDomainInfo, stateCode) == 4 * sizeof(char*));

// The library's domain state codes run from 0 up to this one, which is none of them.
inline constexpr std::int32_t kNoDomainState = 37;

struct qx_sig_state {
  std::uint16_t signature;
  std::uint8_t state;
  std::uint8_t subState;
};
static_assert(sizeof(qx_sig_state) == 4);

struct qx_ShowDomainError {
  std::int32_t code;
  qx_sig_state sigState;
};
static_assert(sizeof(qx_ShowDomainError) == 8 && offsetof(qx_ShowDomainError, sigState) == 4);

// What POST found on one port of an expander.
struct qx_prd {
  std::uint16_t portId;
  qx_prdrsv status;
  std::uint8_t prd_ptype;
  std::int32_t reserved1[8];
  qx_prdrsv bankStatus[kBanksPerProc][2];
  std::uint16_t bankSize[kBanksPerProc];
  std::int32_t reserved2[15];
  qx_prdrsv dimmStatus[kBanksPerProc][kDimmsPerBank];
  std::uint8_t portInfo;
  std::int32_t reserved3[2];
};
static_assert(sizeof(qx_prd) == 168 && offsetof(qx_prd, status) == 4 &&
              offsetof(qx_prd, prd_ptype) == 8 && offsetof(qx_prd, bankStatus) == 44 &&
              offsetof(qx_prd, bankSize) == 60 && offsetof(qx_prd, dimmStatus) == 124 &&
              offsetof(qx_prd, portInfo) == 156);

inline constexpr std::uint8_t kAnyPort = 0;
inline constexpr std::uint8_t kProcessorPort = 1;

// A domain's golden configuration and POST record.
struct qx_gdcd {
  std::uint8_t addressBus;
  std::uint8_t dataBus;
  std::uint8_t responseBus;
  qx_prdrsv boardStatus[kNumExpanders][kSlotsPerExpander];
  qx_prd ports[kNumExpanders][kPortsPerExpander];
};
static_assert(sizeof(qx_gdcd) == 148 + 108 * 168 && offsetof(qx_gdcd, boardStatus) == 4 &&
              offsetof(qx_gdcd, ports) == 148);

struct qx_EventFrame {
  std::int32_t source;
  std::int32_t code;
  std::int32_t priority;
  const char* text;
  std::int32_t reserved[2];
};
static_assert(offsetof(qx_EventFrame, priority) == 8 &&
              offsetof(qx_EventFrame, text) == 8 + sizeof(char*) &&
              sizeof(qx_EventFrame) == 16 + 2 * sizeof(char*));
