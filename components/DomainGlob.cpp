/*
 * Finds the one domain whose POST record speaks for a port, and zeroes the stop counts. getPort
 * checks the range and asks holderOf, which reads the claims shared through Domain::portClaims and
 * then the domains held by the domain manager. The record and the board's status are both taken
 * from the domain it returns, so they cannot disagree about whose they are.
 */
#include "components/DomainGlob.h"

#include <optional>

#include "components/DomainManager.h"
#include "model/Managers.h"

namespace {

void resetCount(DomainGlob::StopCounts& counts, qx_DomainID domain, std::string_view operation) {
  counts[domain] = 0;
  logInternal(Message, "DomainGlob::", operation, "() -- Domain: ", domain, " Stop = 0");
}

bool speaksFor(const Domain* domain, int exb, int port) {
  return domain != nullptr && domain->canGivePort(exb, port);
}

// A board that moved is still listed in the record that its old domain read last, and that domain
// may come first; the domain that claimed the port last has the newer word.
const Domain* holderOf(int exb, int port) {
  if (const std::optional<qx_DomainID> claim = Domain::portClaims[exb][port]) {
    // A claim alone does not settle it: the claimant may be gone, or its record may no longer be
    // able to give the port.
    if (const Domain* claimant = Managers::domainManager.at(*claim);
        speaksFor(claimant, exb, port)) {
      return claimant;
    }
  }
  // Without a usable claimant the lowest number wins: if domains 3 and 7 can both give the port, 3
  // is taken.
  for (qx_DomainID id = 0; id < kNumDomains; ++id) {
    if (const Domain* domain = Managers::domainManager.at(id); speaksFor(domain, exb, port)) {
      return domain;
    }
  }
  return nullptr;
}

}  // namespace

void DomainGlob::resetDomainStop(qx_DomainID domain) {
  resetCount(domainStop, domain, "resetDomainStop");
}

void DomainGlob::resetRecordStop(qx_DomainID domain) {
  resetCount(recordStop, domain, "resetRecordStop");
}

const qx_prd* DomainGlob::getPort(int exb, int port, int type, qx_prdrsv& status) {
  // Must come first, since holderOf indexes the claims unchecked. Each return of null leaves
  // status as the caller set it.
  if (!inRange(exb, kNumExpanders) || !inRange(port, kPortsPerExpander)) {
    return nullptr;
  }
  const Domain* domain = holderOf(exb, port);
  if (domain == nullptr) {
    return nullptr;
  }
  const qx_prd& record = domain->postRecord().ports[exb][port];
  if (type != kAnyPort && type != record.prd_ptype) {
    logInternal(Message, "DomainGlob::getPort() -- port ", exb, '.', port, ", Post prd_ptype is ",
                record.prd_ptype);
    return nullptr;
  }
  status = domain->getSysBoardPostStat(exb, slotOfPort(port));
  return &record;
}
