#include "components/Csb.h"

namespace {

constexpr ReaderWording kTemp{"Csb::Csb() -- Error in trying to get temp ",
                              "Csb::setTemp() -- Error in trying to get temperature "};
constexpr ReaderWording kVolt{"Csb::Csb() -- Error in trying to get volt ",
                              "Csb::setVolt() -- Error in trying to get Volt "};
constexpr StateWording kState{
    .prefix = "Csb::setState() -- ",
    .statesUnbound =
        "ComponentInfoInterfaces::getComponentState "
        " -- NULL ptr for getComponentState in  ZPH Ext Lib. ",
    .fruUnbound = "FRUManRecInfoInterfaces::getFruManRec -- NULL ptr from ZPH Ext Lib. "};

}  // namespace

Csb::Csb(int number) : CpBoard(number, kTemp, kVolt) {
  logIfFailed(setState(), "Csb::Csb() -- Error in trying to get state ");
}

int Csb::setState() { return readBoardState(kState, kSupportBoard.at(number()), conditions_); }

void Csb::getProperties(std::string& text) const {
  getBoardProps(text);
  text += ' ';
  conditions_.appendTo(text, ZphUtil::OkBadUnknownStr);
  appendReadings(text);
}
