// The security groups: their keys, which are the library's data objects, and their names.
#include "standin/library/Serve.h"

namespace sim {
namespace {

constexpr int kAdminKey = 1;
constexpr int kOperatorKey = 2;
constexpr int kServiceKey = 3;
constexpr int kFirstDomainAdminKey = 100;
constexpr int kFirstDomainReconfigKey = 200;

using DomainKeys = std::array<qx_GroupKey, kNumDomains>;

constexpr DomainKeys keysFrom(qx_GroupKey next) {
  DomainKeys keys{};
  for (qx_GroupKey& key : keys) {
    key = next++;
  }
  return keys;
}

struct Group {
  std::string_view subject{};
  const std::string* name = nullptr;
};

Group groupOf(int key) {
  if (const Domain* domain = machine().findDomain(key - kFirstDomainAdminKey)) {
    return {domain->name, &domain->adminGroup};
  }
  if (const Domain* domain = machine().findDomain(key - kFirstDomainReconfigKey)) {
    return {domain->name, &domain->reconfigGroup};
  }
  switch (key) {
    case kAdminKey:
      return {"adminGroup", &machine().platform.adminGroup};
    case kOperatorKey:
      return {"operatorGroup", &machine().platform.operatorGroup};
    case kServiceKey:
      return {"serviceGroup", &machine().platform.serviceGroup};
    default:
      return {};
  }
}

}  // namespace

extern "C" {

qx_GroupKey QX_PLATFORM_ADMIN_NAME = kAdminKey;
qx_GroupKey QX_PLATFORM_OPER_NAME = kOperatorKey;
qx_GroupKey QX_PLATFORM_SVC_NAME = kServiceKey;
DomainKeys QX_DOMAIN_ADMIN_NAMES = keysFrom(kFirstDomainAdminKey);
DomainKeys QX_DOMAIN_RECONFIG_NAMES = keysFrom(kFirstDomainReconfigKey);

int qx_getGroupName(qx_GroupKey key, char** out) {
  const int number = key < kFirstDomainReconfigKey + kNumDomains ? static_cast<int>(key) : 0;
  const Group group = groupOf(number);
  return serve({__func__, group.subject, {number}}, group.name != nullptr,
               [&](Reply reply) { *out = reply.text(*group.name); });
}

}  // extern "C"

}  // namespace sim
