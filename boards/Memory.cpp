/*
 * Links DIMMs to their bank and reads each DIMM's FRU data through an address made from its place
 * in the processor's memory.
 */
#include "boards/Memory.h"

void MemBank::setDimm(const Dimm* dimm) { dimms_.set(dimm->number(), dimm); }
void MemBank::unsetDimm(const Dimm* dimm) { dimms_.set(dimm->number(), nullptr); }

Dimm::Dimm(const MemBank* bank, int number) : bank_(bank), number_(number) {
  logIfFailed(setState(), "Dimm::Dimm() -- Error in trying to get state ");
}

int Dimm::setState() {
  // The address needs the bank and its processor, so bank_ must be set before the constructor
  // calls setState.
  const Proc& proc = *bank_->getProc();
  qx_CompAddress address = kDimm.at(proc.getExbNo());
  address.sub[0] = static_cast<std::uint8_t>(proc.getProcNo());
  address.sub[1] = static_cast<std::uint8_t>(bank_->getBankNo());
  address.sub[2] = static_cast<std::uint8_t>(number_);

  return readFru({.prefix = "Dimm::setState() -- "}, address, concat(" for EXB ", proc.getExbNo()));
}

void Dimm::getProperties(std::string& text) const {
  getFruProps(text);
  text += ' ';
  // The POST result is not kept here; the request goes from the bank on to the processor.
  bank_->getDimmProp(text, number_);
}
