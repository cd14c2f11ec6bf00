// The host's log: what the module has passed to ddlPrint, kept until somebody takes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

// May be called at any time, even while the process exits.
extern "C" [[gnu::visibility("default")]] void ddlPrint(const char* category, const char* text);

namespace vigil {

struct LogLine {
  std::string category;
  std::string text;
};

// Everything logged since the last call.
std::vector<LogLine> takeLog();

// While on, new lines are dropped.
void discardLog(bool on);

// Called with each line as ddlPrint is, after the line is kept or dropped; empty for none. The hook
// may replace itself.
void onEachLine(std::function<void(const LogLine&)> hook);

}  // namespace vigil
