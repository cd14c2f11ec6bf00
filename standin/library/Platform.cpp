// The queries about the platform as a whole.
#include "standin/library/Serve.h"

namespace sim {
namespace {

const PlatformFacts& facts() { return machine().platform; }

int text(const char* function, const std::string& fact, char** out) {
  return serve({function}, true, [&](Reply reply) { *out = reply.text(fact); });
}

template <class Value>
int value(const char* function, Value fact, Value* out) {
  return serve({function}, true, [&](Reply) { *out = fact; });
}

}  // namespace

extern "C" {

int qx_getPlatformType(char** out) { return text(__func__, facts().type, out); }
int qx_getPlatformName(char** out) { return text(__func__, facts().name, out); }
int qx_getRackID(char** out) { return text(__func__, facts().rack, out); }
int qx_getSCIPAddress(char** out) { return text(__func__, facts().controllerAddress, out); }
int qx_getClockFreq(double* out) { return value(__func__, facts().clockFrequency, out); }
int qx_getClockType(int* out) { return value(__func__, facts().clockType, out); }
int qx_getSCNum(unsigned char* out) { return value(__func__, facts().controller, out); }
int qx_getFailoverState(int* out) { return value(__func__, facts().failoverState, out); }
int qx_getRole(int* out) { return value(__func__, facts().role, out); }
int qx_zphAvailability() { return serve({__func__}, facts().daemonsAvailable); }

}  // extern "C"

}  // namespace sim
