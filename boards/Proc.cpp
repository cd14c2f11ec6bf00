/*
 * Answers questions about a processor and its memory from two sources: the port record copied in
 * by setInfo, and the board, which is asked anew each time for power, temperature and voltage. The
 * processor holds its expander, slot and number and finds the board through them, so a board that
 * is gone shows as null and each caller must deal with that.
 */
#include "boards/Proc.h"

#include <algorithm>
#include <iterator>

#include "boards/Memory.h"
#include "boards/ProcSysBoard.h"
#include "boards/SysBoardUtil.h"
#include "components/DomainGlob.h"
#include "model/Managers.h"

Proc::Proc(int exb, int slot, int number) : exb_(exb), slot_(slot), number_(number) {
  // The record starts as zeros but for the bank sizes; setInfo later replaces all of it.
  std::fill(std::begin(port_.bankSize), std::end(port_.bankSize), UINT16_MAX);
}

NomenId Proc::getNomenId() const { return SysBoardUtil::idAt(exb_, slot_).child(PROC_MO, number_); }

const ProcSysBoard* Proc::board() const {
  return Managers::find<ProcSysBoard>(SysBoardUtil::idAt(exb_, slot_));
}

int Proc::getProcPower(qx_OnOff& power) const {
  const ProcSysBoard* carrier = board();
  if (carrier == nullptr) {
    logInternal(Warning, "Proc::getProcPower -- can't get containing systemBoard");
    return INVALID_ARG_E;
  }
  return carrier->getProcPower(number_, power);
}

void Proc::getProperties(std::string& text) const {
  // Set to unknown beforehand, because getProcPower leaves it untouched when there is no board.
  qx_OnOff power = ZphUtil::UNKNOWN_VAL;
  getProcPower(power);
  appendFields(text, wordOf(ZphUtil::OnOffStr, power),
               wordOf(DomainGlob::postDisplayStr, port_.status), port_.portId);

  if (const ProcSysBoard* carrier = board()) {
    appendFields(text, carrier->getProcTemp(number_), carrier->getProcVolt(number_));
  } else {
    logInternal(Critical, "Proc::getProperties() -- unable to get containing systemBoard");
    appendFields(text, kNoValue);
  }
  appendFields(text, port_.portInfo);
  memBanks_.appendNumbers(text, kNoValue);
}

bool Proc::verifyMemBank(int bank) const {
  // The range check must come first, as it guards the array access after it.
  return inRange(bank, kBanksPerProc) &&
         (port_.bankStatus[bank][0] != kPostAbsent || port_.bankStatus[bank][1] != kPostAbsent);
}

int Proc::getMemBankSize(int bank) const {
  const auto& halves = port_.bankStatus[bank];
  const auto good = std::count_if(std::begin(halves), std::end(halves), isPostGood);
  // bankSize is the size of one half: with 512 there, two good halves give 1024, one gives 512 and
  // none gives 0.
  return static_cast<int>(good) * port_.bankSize[bank];
}

void Proc::getMemBankProp(std::string& text, int bank) const {
  for (const qx_prdrsv half : port_.bankStatus[bank]) {
    DomainGlob::postToString(half, text);
    text += ' ';
  }
  append(text, getMemBankSize(bank));
}

void Proc::getDimmProp(std::string& text, int dimm) const {
  // Undoes the sum made in MemBank::getDimmProp: the quotient is the bank and the remainder the
  // DIMM within it.
  DomainGlob::postToString(port_.dimmStatus[dimm / kDimmsPerBank][dimm % kDimmsPerBank], text);
}

void Proc::setMemBank(const MemBank* bank) { memBanks_.set(bank->getBankNo(), bank); }
void Proc::unsetMemBank(const MemBank* bank) { memBanks_.set(bank->getBankNo(), nullptr); }
