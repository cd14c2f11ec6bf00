#include "components/DomainGlob.h"

#include "components/DomainManager.h"
#include "model/Managers.h"

namespace {

void resetCount(DomainGlob::StopCounts& counts, qx_DomainID domain, std::string_view operation) {
  counts[domain] = 0;
  logInternal(Message, "DomainGlob::", operation, "() -- Domain: ", domain, " Stop = 0");
}

}  // namespace

void DomainGlob::resetDomainStop(qx_DomainID domain) {
  resetCount(domainStop, domain, "resetDomainStop");
}

void DomainGlob::resetRecordStop(qx_DomainID domain) {
  resetCount(recordStop, domain, "resetRecordStop");
}

const qx_prd* DomainGlob::getPort(int exb, int port, int type, qx_prdrsv& status) {
  if (!inRange(exb, kNumExpanders) || !inRange(port, kPortsPerExpander)) {
    return nullptr;
  }
  for (qx_DomainID id = 0; id < kNumDomains; ++id) {
    const Domain* domain = Managers::domainManager.at(id);
    if (domain == nullptr || domain->getErr() != SUCCESS || !domain->hasPostRecord()) {
      continue;
    }
    const qx_prd& record = domain->postRecord().ports[exb][port];
    if (record.status == kPostOtherDomain) {
      continue;
    }
    if (type != kAnyPort && type != record.prd_ptype) {
      logInternal(Message, "DomainGlob::getPort() -- port ", exb, '.', port, ", Post prd_ptype is ",
                  record.prd_ptype);
      return nullptr;
    }
    status = domain->getSysBoardPostStat(exb, slotOfPort(port));
    return &record;
  }
  return nullptr;
}
