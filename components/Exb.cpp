/*
 * Reads an expander board's state and writes its property texts, including what sits in its two
 * slots. The slots are filled from outside, through setSysBoard and unsetSysBoard, so the texts
 * show the boards linked at that moment and a state read does not change them.
 */
#include "components/Exb.h"

#include "boards/SysBoard.h"

namespace {

constexpr ReaderWording kTemp{"Exb::Exb() -- Error in trying to get temperature ",
                              "Exb::setTemp() -- Error in trying to get temperature "};
constexpr ReaderWording kVolt{"Exb::Exb() -- Error in trying to get voltage ",
                              "Exb::setVolt() -- Error in trying to get Volt "};
constexpr StateWording kState{
    .prefix = "Exb::setState() -- ",
    .statesUnbound = "ComponentInfoInterfaces::getComponentState NULL Ptr from ZPH Ext Lib"};

}  // namespace

Exb::Exb(int number) : CpBoard(number, kTemp, kVolt) {
  // A failure is logged and not passed on, so the object exists even when its state could not be
  // read.
  logIfFailed(setState(), "Exb::Exb() -- Error in trying to get state ");
}

int Exb::setState() { return readBoardState(kState, kExpanderBoard.at(number()), conditions_); }

void Exb::getProperties(std::string& text) const {
  getBoardProps(text);
  text += ' ';
  appendSlots(text);
  conditions_.appendTo(text, ZphUtil::OkBadUnknownStr);
  appendReadings(text);
}

void Exb::getPLUMProps(std::string& text) const {
  getPowerStr(text);
  text += ' ';
  appendSlots(text);
}

// An empty slot still gets a field, so the fields that follow keep their places.
void Exb::appendSlots(std::string& text) const {
  for (int slot = 0; slot < kSlotsPerExpander; ++slot) {
    if (const SysBoard* board = sysBoards_[slot]) {
      appendFields(text, SlotName{board->getNomenId()});
    } else {
      appendFields(text, "NOT_PRESENT");
    }
  }
}

void Exb::setSysBoard(const SysBoard* board) { sysBoards_.set(board->slot(), board); }
// Clears the entry by slot number without comparing pointers. The board is asked for its slot, so
// it must still be alive here.
void Exb::unsetSysBoard(const SysBoard* board) { sysBoards_.set(board->slot(), nullptr); }
