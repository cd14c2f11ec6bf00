// How the machine shares its boards out among the domains.
#include <algorithm>

#include "platform/Lookup.h"
#include "standin/sim/Machine.h"

namespace sim {
namespace {

constexpr int kPostTestLevel = 16;

// A record that showed anything on another domain's ports would be taken for their owner's.
constexpr PostReport kForeignBoard = [] {
  PostReport report{.status = kPostOtherDomain};
  for (qx_prd& port : report.ports) {
    port.status = kPostOtherDomain;
  }
  return report;
}();

void writeReport(const PostReport& report, qx_BoardLocation at, qx_gdcd& record) {
  const int firstPort = portOf(at.slot, 0);
  record.boardStatus[at.expander][at.slot] = report.status;
  std::copy_n(report.ports.begin(), portsOfSlot(at.slot), &record.ports[at.expander][firstPort]);
}

}  // namespace

Domain& Machine::domain(std::string_view name) {
  for (Domain& candidate : domains_) {
    if (candidate.name == name) {
      return candidate;
    }
  }
  refuse("no such domain", name);
}

const Domain* Machine::findDomain(qx_DomainID id) const {
  return inRange(id, kNumDomains) ? &domains_[id] : nullptr;
}

void Machine::allow(std::string_view domainName, std::string_view slotName) {
  Domain& owner = domain(domainName);
  Slot& target = slot(slotName);
  owner.available.add(target.location);
  target.abl |= 1U << owner.id;
}

void Machine::assign(std::string_view domainName, std::string_view slotName) {
  allow(domainName, slotName);
  release(slotName);
  Domain& owner = domain(domainName);
  Slot& target = slot(slotName);
  owner.assigned.add(target.location);
  target.domain = owner.id;
  target.drState = kDrAssigned;
}

void Machine::attach(std::string_view domainName, std::string_view slotName) {
  if (!slot(slotName).board.present) {
    refuse("the slot is empty", slotName);
  }
  assign(domainName, slotName);
  activate(domain(domainName), slot(slotName));
}

void Machine::release(std::string_view slotName) {
  Slot& target = slot(slotName);
  deactivate(target);
  for (Domain& owner : domains_) {
    owner.assigned.remove(target.location);
  }
  target.domain = kNumDomains;
  target.drState = kDrFree;
}

void Machine::bringUp(std::string_view domainName) {
  Domain& owner = domain(domainName);
  owner.setRunning(true);
  for (Slot& candidate : slots_) {
    if (candidate.board.present && owner.assigned.has(candidate.location)) {
      activate(owner, candidate);
    }
  }
}

void Machine::bringDown(std::string_view domainName) {
  Domain& owner = domain(domainName);
  owner.setRunning(false);
  for (Slot& candidate : slots_) {
    if (owner.active.has(candidate.location)) {
      candidate.drState = kDrAssigned;
    }
  }
  owner.active = {};
  chooseBoards(owner);
}

void Machine::activate(Domain& domain, Slot& slot) {
  slot.drState = kDrActive;
  slot.testStatus = kTestPassed;
  slot.testLevel = kPostTestLevel;
  domain.active.add(slot.location);
  domain.tested.add(slot.location);
  chooseBoards(domain);
}

void Machine::deactivate(Slot& slot) {
  slot.drState = inRange(slot.domain, kNumDomains) ? kDrAssigned : kDrFree;
  slot.testStatus = kTestUnknown;
  slot.testLevel = 0;
  for (Domain& owner : domains_) {
    owner.tested.remove(slot.location);
    if (owner.active.has(slot.location)) {
      owner.active.remove(slot.location);
      chooseBoards(owner);
    }
  }
}

// The golden SRAM is on the first active I/O board and the ethernet on the last. A domain without
// one makes do with another board for its golden SRAM, which keeps small machines small.
void Machine::chooseBoards(Domain& domain) {
  domain.goldenSram = domain.ethernet = {};
  for (const Slot& candidate : slots_) {
    if (!domain.active.has(candidate.location)) {
      continue;
    }
    if (domain.ethernet.expander < 0) {
      domain.goldenSram = candidate.location;
    }
    if (!candidate.board.kind->bays.empty()) {
      domain.ethernet = candidate.location;
    }
  }
}

const PostReport& Machine::postReport(const Domain& domain, const Slot& slot) {
  return domain.tested.has(slot.location) ? slot.post : kForeignBoard;
}

PostReport& Machine::overridePost(std::string_view domainName, std::string_view slotName) {
  Domain& owner = domain(domainName);
  const Slot& target = slot(slotName);
  return owner.overrides.try_emplace(target.board.name, postReport(owner, target)).first->second;
}

void Machine::writePostRecord(const Domain& domain, qx_gdcd& record) const {
  record.addressBus = domain.addressBus;
  record.dataBus = domain.dataBus;
  record.responseBus = domain.responseBus;
  for (const Slot& each : slots_) {
    writeReport(postReport(domain, each), each.location, record);
  }
  for (const auto& [name, report] : domain.overrides) {
    writeReport(report, slotNamed(name), record);
  }
}

}  // namespace sim
