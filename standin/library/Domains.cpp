// The queries about one domain.
#include "standin/library/Serve.h"

namespace sim {
namespace {

int serveDomain(const char* function, qx_DomainID id, auto write) {
  const Domain* domain = machine().findDomain(id);
  return serve({function, nameOf(domain), {id}}, domain != nullptr,
               [&](Reply reply) { write(*domain, reply); });
}

int text(const char* function, qx_DomainID id, std::string Domain::*field, char** out) {
  return serveDomain(function, id,
                     [&](const Domain& domain, Reply reply) { *out = reply.text(domain.*field); });
}

template <class Value>
int value(const char* function, qx_DomainID id, Value Domain::*field, Value* out) {
  return serveDomain(function, id, [&](const Domain& domain, Reply) { *out = domain.*field; });
}

int boards(const char* function, qx_DomainID id, BoardSet Domain::*set, unsigned* slot0,
           unsigned* slot1) {
  return serveDomain(function, id, [&](const Domain& domain, Reply) {
    *slot0 = (domain.*set).bits[0];
    *slot1 = (domain.*set).bits[1];
  });
}

}  // namespace

extern "C" {

int qx_getDomainTag(qx_DomainID id, char** out) { return text(__func__, id, &Domain::tag, out); }

int qx_getDomainInternalHostName(qx_DomainID id, char** out) {
  return text(__func__, id, &Domain::internalHostName, out);
}

int qx_getDomainInternalIPAddress(qx_DomainID id, char** out) {
  return text(__func__, id, &Domain::internalAddress, out);
}

int qx_getDomainExternalHostName(qx_DomainID id, char** out) {
  return text(__func__, id, &Domain::hostName, out);
}

int qx_getDomainOSVersion(qx_DomainID id, char** out) {
  return text(__func__, id, &Domain::osVersion, out);
}

int qx_getDomainOSType(qx_DomainID id, char** out) {
  return text(__func__, id, &Domain::osType, out);
}

int qx_getDomainABL(qx_DomainID id, unsigned* slot0, unsigned* slot1) {
  return boards(__func__, id, &Domain::available, slot0, slot1);
}

int qx_getDomainAssignedBoards(qx_DomainID id, unsigned* slot0, unsigned* slot1) {
  return boards(__func__, id, &Domain::assigned, slot0, slot1);
}

int qx_getDomainActiveBoards(qx_DomainID id, unsigned* slot0, unsigned* slot1) {
  return boards(__func__, id, &Domain::active, slot0, slot1);
}

int qx_getDomainGoldenSRAM(qx_DomainID id, qx_BoardLocation* out) {
  return value(__func__, id, &Domain::goldenSram, out);
}

int qx_getDomainActiveEthernet(qx_DomainID id, qx_BoardLocation* out) {
  return value(__func__, id, &Domain::ethernet, out);
}

int qx_getDomainKeyswitch(qx_DomainID id, int* out) {
  return value(__func__, id, &Domain::keyswitch, out);
}

int qx_getDomainCreationTime(qx_DomainID id, qx_Time* out) {
  return value(__func__, id, &Domain::created, out);
}

int qx_getDomainPostInfo(qx_DomainID id, qx_gdcd* record) {
  return serveDomain(__func__, id, [&](const Domain& domain, Reply) {
    machine().writePostRecord(domain, *record);
  });
}

int qx_gatherDomainInfo(qx_DomainID id, qx_ShowDomainInfo* info, qx_ShowDomainError* /*error*/) {
  return serveDomain(__func__, id, [&](const Domain& domain, Reply reply) {
    *info = {.reserved = id,
             .text1 = reply.text(domain.tag),
             .text2 = reply.text(domain.hostName),
             .stateText = reply.text(domain.stateText),
             .stateCode = domain.stateCode};
  });
}

}  // extern "C"

}  // namespace sim
