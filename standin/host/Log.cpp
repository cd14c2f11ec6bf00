#include "standin/host/Log.h"

#include <utility>

namespace vigil {
namespace {

bool discarding = false;

std::function<void(const LogLine&)>& lineHook() {
  static auto* const kept = new std::function<void(const LogLine&)>;
  return *kept;
}

// Never destroyed, so that whatever logs while the process ends still finds it.
std::vector<LogLine>& lines() {
  static auto* const kept = new std::vector<LogLine>;
  return *kept;
}

}  // namespace

std::vector<LogLine> takeLog() { return std::exchange(lines(), {}); }

void discardLog(bool on) { discarding = on; }

void onEachLine(std::function<void(const LogLine&)> hook) { lineHook() = std::move(hook); }

}  // namespace vigil

void ddlPrint(const char* category, const char* text) {
  vigil::LogLine line{category, text};
  if (!vigil::discarding) {
    vigil::lines().push_back(line);
  }
  // A copy, as the hook may replace itself.
  if (const auto hook = vigil::lineHook()) {
    hook(line);
  }
}
