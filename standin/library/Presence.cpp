// Which positions are filled, and with what.
#include "standin/library/Serve.h"

namespace sim {
namespace {

constexpr int kBothHalves = 3;

int presence(const char* function, const Unit* unit, std::initializer_list<int> arguments) {
  return serve({function, nameOf(unit), arguments}, isPresent(unit));
}

int presence(const char* function, HardwareType hardware, int index) {
  return presence(function, machine().find(hardware.at(index)), {index});
}

const Unit* boardIn(const Slot* slot) { return slot == nullptr ? nullptr : &slot->board; }

int boardType(const char* function, qx_BoardLocation location, int* type) {
  const Slot* slot = machine().findSlot(location);
  return serve({function, nameOf(boardIn(slot)), {location.expander}}, isPresent(boardIn(slot)),
               [&](Reply) { *type = slot->typeCode; });
}

}  // namespace

extern "C" {

int qx_setDevicePresence() { return serve({__func__}, true); }

int qx_isSCBPresent(int index) { return presence(__func__, kController, index); }
int qx_isSCPBPresent(int index) { return presence(__func__, kPeripheralBoard, index); }
int qx_isCSBPresent(int index) { return presence(__func__, kSupportBoard, index); }
int qx_isEXBPresent(int index) { return presence(__func__, kExpanderBoard, index); }
int qx_isFTPresent(int index) { return presence(__func__, kFanTray, index); }
int qx_isBPSPresent(int index) { return presence(__func__, kPowerSupply, index); }

int qx_isCPPresent(int halves) {
  return presence(__func__, halves == kBothHalves ? machine().find(kCenterplane.at(0)) : nullptr,
                  {halves});
}

int qx_isS0Present(int expander) {
  return presence(__func__, boardIn(machine().findSlot({expander, 0})), {expander});
}

int qx_isS1Present(int expander) {
  return presence(__func__, boardIn(machine().findSlot({expander, 1})), {expander});
}

int qx_isHPCassettePresent(int expander, int number) {
  const Slot* slot = machine().findSlot({expander, 1});
  return presence(__func__, slot != nullptr ? slot->cassette(number) : nullptr, {expander, number});
}

int qx_isParoliCardPresent(int expander, int number) {
  const Slot* slot = machine().findSlot({expander, 1});
  return presence(__func__, slot != nullptr ? slot->opticalCard(number) : nullptr,
                  {expander, number});
}

int qx_getS0Type(int expander, int* type) { return boardType(__func__, {expander, 0}, type); }
int qx_getS1Type(int expander, int* type) { return boardType(__func__, {expander, 1}, type); }

}  // extern "C"

}  // namespace sim
