#include "standin/host/Log.h"

#include <utility>

namespace vigil {
namespace {

bool discarding = false;

// Never destroyed, so that whatever logs while the process ends still finds it.
std::vector<LogLine>& lines() {
  static auto* const kept = new std::vector<LogLine>;
  return *kept;
}

}  // namespace

std::vector<LogLine> takeLog() { return std::exchange(lines(), {}); }

void discardLog(bool on) { discarding = on; }

}  // namespace vigil

void ddlPrint(const char* category, const char* text) {
  if (!vigil::discarding) {
    vigil::lines().push_back({category, text});
  }
}
