/*
 * Translates configuration event codes into names and slot positions, following the code order set
 * out in KordUtil.
 */
#include "cache/KordUtil.h"

#include "components/DomainGlob.h"
#include "model/Error.h"

namespace {

std::string subjectOf(int code) {
  int exb = 0;
  int slot = 0;
  if (KordUtil::kordCodeToExbSlot(code, exb, slot) == SUCCESS) {
    return concat("SYSBRD", exb, '_', slot);
  }
  // Slot codes are gone by now, so what is not the platform is a domain.
  return code == KordUtil::kPlatformCode
             ? "PLATFORM"
             : concat("DOMAIN", DomainGlob::domainId[code - KordUtil::kFirstDomainCode]);
}

}  // namespace

const decltype(KordUtil::kordEventsStr) KordUtil::kordEventsStr = [] {
  std::array<std::string, kNumCodes> names;
  for (int code = 0; code < kNumCodes; ++code) {
    names[code] = concat("QX_ESRC_KORD_", subjectOf(code), "_CONFIG_CHANGE");
  }
  return names;
}();

int KordUtil::kordCodeToExbSlot(int code, int& exb, int& slot) {
  if (code < kFirstSlotCode || code >= kNumCodes) {
    exb = slot = -1;
    return INVALID_ARG_E;
  }
  // Expanders vary fastest: kFirstSlotCode + kNumExpanders gives expander 0, slot 1.
  exb = (code - kFirstSlotCode) % kNumExpanders;
  slot = (code - kFirstSlotCode) / kNumExpanders;
  return SUCCESS;
}
