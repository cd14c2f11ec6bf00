/*
 * Gives Tcl access to the simulated machine's records by field name. fieldsOf finds the record for
 * a subject and returns a list of fields, each bound by reference to one member, so a set writes
 * straight into the machine and a later get sees it. The list must not outlive the records.
 * Positions in a slot can join the lists of several records, and the depth of the name decides
 * which.
 */
#include "standin/host/Fields.h"

#include "standin/sim/Machine.h"

namespace sim {
namespace {

// Takes the left list by value, so the caller's stays as it was. Nothing looks for a name that is
// in both, so lists that are joined must not share one.
Fields operator+(Fields fields, const Fields& more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

Fields platformFields(PlatformFacts& facts) {
  return {{"type", facts.type},
          {"name", facts.name},
          {"rack", facts.rack},
          {"clockFrequency", facts.clockFrequency},
          {"clockType", facts.clockType},
          {"controller", facts.controller},
          {"controllerAddress", facts.controllerAddress},
          {"adminGroup", facts.adminGroup},
          {"operatorGroup", facts.operatorGroup},
          {"serviceGroup", facts.serviceGroup},
          {"failoverState", facts.failoverState},
          {"role", facts.role},
          {"daemonsAvailable", facts.daemonsAvailable}};
}

Fields domainFields(Domain& domain) {
  return {{"tag", domain.tag},
          {"hostName", domain.hostName},
          {"internalHostName", domain.internalHostName},
          {"internalAddress", domain.internalAddress},
          {"osVersion", domain.osVersion},
          {"osType", domain.osType},
          {"adminGroup", domain.adminGroup},
          {"reconfigGroup", domain.reconfigGroup},
          {"created", domain.created},
          {"stateText", domain.stateText},
          {"stateCode", domain.stateCode},
          {"keyswitch", domain.keyswitch},
          {"available", domain.available},
          {"assigned", domain.assigned},
          {"active", domain.active},
          {"goldenSram", domain.goldenSram},
          {"ethernet", domain.ethernet},
          {"addressBus", domain.addressBus},
          {"dataBus", domain.dataBus},
          {"responseBus", domain.responseBus},
          {"tested", domain.tested}};
}

Fields limitFields(Limits& limits) {
  return {{"tempLimits", limits.temp}, {"voltLimits", limits.volt}};
}

Fields unitFields(Unit& unit) {
  Fields fields{{"present", unit.present},
                {"temps", unit.temps},
                {"volts", unit.volts},
                {"currents", unit.currents},
                {"states", unit.states},
                {"partNum", unit.fru.partNum},
                {"partSuffix1", unit.fru.partSuffix1},
                {"partSuffix2", unit.fru.partSuffix2},
                {"serialNum", unit.fru.serialNum},
                {"shortText", unit.fru.shortText},
                {"longText1", unit.fru.longText1},
                {"longText2", unit.fru.longText2},
                {"manTime", unit.fru.manTime},
                {"numCode", unit.fru.numCode}};
  if (unit.isCassette()) {
    return fields + Fields{{"status0", unit.cassette[0]},
                           {"status1", unit.cassette[1]},
                           {"status2", unit.cassette[2]}};
  }
  return fields;
}

Fields slotFields(Slot& slot) {
  return {{"typeCode", slot.typeCode},
          {"cpuType", slot.cpuType},
          {"drState", slot.drState},
          {"testStatus", slot.testStatus},
          {"testLevel", slot.testLevel},
          {"domain", slot.domain},
          {"abl", slot.abl}};
}

// The deeper the place, the narrower the answer: a slot gives the report's own status, a processor
// its port, a bank two statuses and a size, a DIMM a single status.
Fields postFields(PostReport& report, const Place& place) {
  if (!place.proc) {
    return {{"post", report.status}};
  }
  // Must be a reference: the fields still point at its members after this function returns.
  qx_prd& port = report.ports[*place.proc];
  if (!place.bank) {
    return {{"post", port.status},
            {"portType", port.prd_ptype},
            {"portId", port.portId},
            {"portInfo", port.portInfo}};
  }
  if (!place.dimm) {
    return {{"post0", port.bankStatus[*place.bank][0]},
            {"post1", port.bankStatus[*place.bank][1]},
            {"size", port.bankSize[*place.bank]}};
  }
  return {{"post", port.dimmStatus[*place.bank][*place.dimm]}};
}

// SB0/P1 gives SB0. Without a slash, find returns npos and the whole name stays.
std::string_view slotPartOf(std::string_view name) { return name.substr(0, name.find('/')); }

Fields positionFields(std::string_view name) {
  const Place place(name);
  // A card in a slot leaves here too, with the positions outside the slots, and gets no slot or
  // POST fields.
  if (!place.inSlot() || !place.card.empty()) {
    return unitFields(machine().unit(name));
  }
  Slot& slot = machine().slot(slotPartOf(name));
  const Fields post = postFields(slot.post, place);
  if (!place.proc) {
    return unitFields(slot.board) + slotFields(slot) + post;
  }
  // Below the slot itself, a DIMM has a unit as well as its POST status; a processor or bank has
  // POST fields alone.
  return place.dimm ? unitFields(slot.part(place)) + post : post;
}

}  // namespace

Fields fieldsOf(std::string_view subject) {
  if (subject == "platform") {
    return platformFields(machine().platform);
  }
  // Any single character counts as a domain, before kinds and positions are tried.
  if (subject.size() == 1) {
    return domainFields(machine().domain(subject));
  }
  if (const Kind* kind = kindNamed(subject)) {
    return limitFields(machine().limits(*kind));
  }
  // B:SB0/P1 splits into domain B and name SB0/P1. The record is the one for slot SB0, and the
  // whole name then picks the fields in it.
  if (subject.find(':') == 1) {
    const std::string_view name = subject.substr(2);
    return postFields(machine().overridePost(subject.substr(0, 1), slotPartOf(name)), Place(name));
  }
  return positionFields(subject);
}

}  // namespace sim
