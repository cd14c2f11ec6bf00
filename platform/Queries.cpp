#include "platform/Queries.h"

#include "platform/ZPHExtLibUtil.h"

namespace {

template <class T>
Entries<T> readEntries(const auto& entry, const qx_CompAddress& address) {
  T* block = nullptr;
  unsigned count = 0;
  const Outcome outcome = entry(address, &block, &count);
  return {outcome, block, count};
}

}  // namespace

Answer<std::string> readGroupName(const GroupKeys& keys, int index) {
  if (!keys.bound()) {
    return {Outcome(Outcome::Unbound), ""};
  }
  return readText(SecurityInterfaces::getGroupName, keys[index]);
}

States readStates(const qx_CompAddress& address) {
  return readEntries<qx_State>(ComponentInfoInterfaces::getComponentState, address);
}

Readings readSensors(const ReadingsProbe& entry, const qx_CompAddress& address) {
  return readEntries<qx_Reading>(entry, address);
}

Limits readLimits(const LimitsQuery& entry, const qx_CompAddress& address) {
  const Answer<double*> answer = readValue<double*>(entry, nullptr, address);
  if (answer.ok() && answer.value == nullptr) {
    return {Outcome(Outcome::Failed), nullptr};
  }
  return {answer, LibraryBlock<double>(answer.value)};
}

Answer<qx_ManRec> readManRec(const qx_CompAddress& address) {
  qx_ManRec record{};
  ZPHExtLibUtil::initManRec(record);
  return readValue(FRUManRecInfoInterfaces::getFruManRec, record, address);
}

Answer<DomainState> readDomainState(qx_DomainID domain) {
  qx_ShowDomainInfo info{};
  qx_ShowDomainError error{};
  ZPHExtLibUtil::initShowDomainInfo(info);
  ZPHExtLibUtil::initShowDomainError(error);

  const Outcome outcome = DomainInfoInterfaces::gatherDomainInfo(domain, &info, &error);
  const bool hasText = outcome.ok() && info.stateText != nullptr;
  Answer<DomainState> answer{outcome, {hasText ? info.stateText : "", info.stateCode}};
  ZPHExtLibUtil::freeShowDomainInfo(info);
  return answer;
}
