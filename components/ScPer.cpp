#include "components/ScPer.h"

namespace {

constexpr ReaderWording kTemp{"ScPer::ScPer()() -- Error in trying to get temperature ",
                              "ScPer::setTemp() -- Error in trying to get temperature "};
constexpr ReaderWording kVolt{"ScPer::ScPer()() -- Error in trying to get voltage ",
                              "ScPer::setVolt() -- Error in trying to get Volt "};
constexpr StateWording kState{.prefix = "scPer::setState() -- "};

}  // namespace

ScPer::ScPer(int number) : CpBoard(number, kTemp, kVolt) {
  logIfFailed(setState(), "ScPer::ScPer() -- Error in trying to get state ");
}

int ScPer::setState() { return readBoardState(kState, kPeripheralBoard.at(number())); }

void ScPer::getProperties(std::string& text) const {
  getBoardProps(text);
  text += ' ';
  appendReadings(text);
}
