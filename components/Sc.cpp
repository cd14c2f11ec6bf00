#include "components/Sc.h"

namespace {

constexpr ReaderWording kTemp{"Sc::Sc()() -- Error in trying to get temperature ",
                              "Sc::setTemp() -- Error in trying to get temperature "};
constexpr ReaderWording kVolt{"Sc::Sc()() -- Error in trying to get voltage ",
                              "Sc::setVolt() -- Error in trying to get Volt "};
constexpr StateWording kState{.prefix = "Sc::setState() -- ", .keepsFruIfUnbound = true};

}  // namespace

Sc::Sc(int number)
    : CurrentBoard(SC_MO, number, "Sc::Sc() -- Error in trying to get current "),
      CpBoard(number, kTemp, kVolt) {
  logIfFailed(setState(), "Sc::Sc()() -- Error in trying to get state ");
}

int Sc::setState() { return readBoardState(kState, kController.at(number())); }

void Sc::getProperties(std::string& text) const {
  getBoardProps(text);
  text += ' ';
  appendReadings(text);
  text += ' ';
  current().getCurrentStr(text);
}
