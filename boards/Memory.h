// A processor's memory. All that POST found out about it is kept by the processor.
#pragma once

#include "boards/Proc.h"
#include "model/FruComp.h"

class Dimm;

// A bank holds little more than its number and passes questions about size and status to its
// processor, so its answers follow the record that the processor holds.
class MemBank final : public Component {
 public:
  // The processor outlives its banks.
  MemBank(const Proc* proc, int number) : proc_(proc), number_(number) {}

  void getProperties(std::string& text) const override { proc_->getMemBankProp(text, number_); }
  NomenId getNomenId() const override { return NomenId::makeMemBank(proc_->getNomenId(), number_); }
  // There is nothing to read again, as the POST results reach the processor through Proc::setInfo.
  int setState() override { return SUCCESS; }

  const Proc* getProc() const { return proc_; }
  int getBankNo() const { return number_; }
  int getSize() const { return proc_->getMemBankSize(number_); }
  void getDimmProp(std::string& text, int dimm) const {
    // The processor counts DIMMs through both banks, so DIMM 2 of bank 1 is asked for as
    // kDimmsPerBank + 2.
    proc_->getDimmProp(text, number_ * kDimmsPerBank + dimm);
  }

  void setDimm(const Dimm* dimm);
  void unsetDimm(const Dimm* dimm);
  const auto& dimms() const { return dimms_; }

 private:
  const Proc* proc_;
  int number_;
  Links<Dimm, kDimmsPerBank> dimms_;
};

// Unlike its bank, a DIMM has data of its own to read, the FRU record, which setState fetches.
class Dimm final : public FruComp {
 public:
  // The bank outlives its DIMMs.
  Dimm(const MemBank* bank, int number);

  int number() const { return number_; }
  void getProperties(std::string& text) const override;
  NomenId getNomenId() const override { return NomenId::makeDimm(bank_->getNomenId(), number_); }
  int setState() override;

 private:
  const MemBank* bank_;
  int number_;
};
