#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "model/Error.h"
#include "platform/Queries.h"

// Reads the name of a security group, for the system or a domain. When it cannot, the name is
// empty and the reason is logged behind the prefix.
inline bool readGroup(std::string& name, const GroupKeys& keys, int index, std::string_view prefix,
                      std::string_view what) {
  auto answer = readGroupName(keys, index);
  if (answer.unbound()) {
    logExternal(Warning, prefix, " -- ", SecurityInterfaces::getGroupName.name(), " or ",
                keys.name(), kUnboundTail);
  } else if (answer.failed()) {
    logExternal(Warning, prefix, "error in trying to get ", what, " from ZPH Ext Lib");
  }
  name = std::move(answer.value);
  return answer.ok();
}
