#include "components/Cp.h"

#include "components/Csb.h"
#include "components/Exb.h"
#include "components/Sc.h"
#include "components/ScPer.h"

namespace {

constexpr std::string_view kRefreshFailed = "Cp::setTemp() -- Error in trying to get temperature ";
constexpr ReaderWording kHalf0{"Cp::Cp() -- Error in trying to get temperature CP0",
                               kRefreshFailed};
constexpr ReaderWording kHalf1{"Cp::Cp() -- Error in trying to get temperature CP1",
                               kRefreshFailed};
constexpr StateWording kState{.prefix = "Cp::setState() -- "};

void appendLinked(std::string& text, const auto&... links) {
  ((links.appendNumbers(text, "NONE"), text += ' '), ...);
}

}  // namespace

Cp::Cp() : half0_(kHalf0, 0), half1_(kHalf1, 1) {
  logIfFailed(setState(), "Cp::Cp() -- Error in trying to set state ");
}

int Cp::setState() {
  clearHasPower();
  return readFru(kState, kCenterplane.at(0));
}

int Cp::setTemp() {
  const int first = half0_.refresh();
  const int second = half1_.refresh();
  return keepErr(first != SUCCESS ? first : second);
}

void Cp::getProperties(std::string& text) const {
  getBoardProps(text);
  text += ' ';
  appendLinked(text, supportBoards_, expanders_, controllers_, peripheralBoards_);
  append(text, half0_, ' ', half1_);
}

void Cp::setCsb(const Csb* board) { supportBoards_.set(board->number(), board); }
void Cp::unsetCsb(const Csb* board) { supportBoards_.set(board->number(), nullptr); }
void Cp::setExb(const Exb* board) { expanders_.set(board->number(), board); }
void Cp::unsetExb(const Exb* board) { expanders_.set(board->number(), nullptr); }
void Cp::setSc(const Sc* board) { controllers_.set(board->number(), board); }
void Cp::unsetSc(const Sc* board) { controllers_.set(board->number(), nullptr); }
void Cp::setScPer(const ScPer* board) { peripheralBoards_.set(board->number(), board); }
void Cp::unsetScPer(const ScPer* board) { peripheralBoards_.set(board->number(), nullptr); }
