/*
 * Sets up the temperature and voltage readers of a CompactPCI board and takes over the voltage
 * reader's error.
 */
#include "boards/CpciBoard.h"

namespace {

constexpr ReaderWording kTemp{"CpciBoard::CpciBoard()() -- Error in trying to get temperature ",
                              "CpciBoard::setTemp() -- Error in trying to get temperature "};
// The second wording stays empty, as setVolt never reads again.
constexpr ReaderWording kVolt{"CpciBoard::CpciBoard()() -- Error in trying to get voltage ", {}};

}  // namespace

CpciBoard::CpciBoard(int exb) : SysBoardOf(exb, kTemp, kVolt) { keepErr(volt().getErr()); }
