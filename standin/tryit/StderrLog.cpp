// ddlPrint for a host that has none, such as a stock tclsh8.6: load this library globally before
// the module. It writes each line as "category: text" to standard error, and leaves out the trace
// unless the environment sets TESSELCV_TRACE.
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" [[gnu::visibility("default")]] void ddlPrint(const char* category, const char* text) {
  static const bool kTrace = std::getenv("TESSELCV_TRACE") != nullptr;
  if (!kTrace && std::strcmp(category, "trace") == 0) {
    return;
  }
  // The module ends each text with a newline, and some with two.
  std::fprintf(stderr, "%s: %s", category, text);
}
