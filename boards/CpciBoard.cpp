#include "boards/CpciBoard.h"

namespace {

constexpr ReaderWording kTemp{"CpciBoard::CpciBoard()() -- Error in trying to get temperature ",
                              "CpciBoard::setTemp() -- Error in trying to get temperature "};
constexpr ReaderWording kVolt{"CpciBoard::CpciBoard()() -- Error in trying to get voltage ", {}};

}  // namespace

CpciBoard::CpciBoard(int exb)
    : SysBoard(CPCI3U_MO, exb),
      CurrentBoard(CPCI3U_MO, exb),
      temp_(kTemp, exb, slot()),
      volt_(kVolt, exb, slot()) {
  keepErr(volt_.getErr());
}

void CpciBoard::getProperties(std::string& text) const {
  getSysBoardProps(text);
  append(text, ' ', temp_, ' ', volt_, ' ');
  current().getCurrentStr(text);
}
