// The queries whose answers come through an output argument. Callers see values, never free.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/ZPHExtLibInterfaces.h"

// How most messages about an unbound entry point end.
inline constexpr std::string_view kUnboundTail = " -- NULL ptr in ZPH Ext Lib. ";

template <class T>
struct Answer : Outcome {
  T value;
};

struct FreeBlock {
  void operator()(void* block) const { std::free(block); }
};

// The library may hand back a block even when the call fails.
template <class T>
using LibraryBlock = std::unique_ptr<T[], FreeBlock>;

// An array that the library allocated. It is empty unless the call succeeded.
template <class T>
class Entries : public Outcome {
 public:
  Entries(Outcome outcome, T* block, unsigned count)
      : Outcome(outcome), block_(block), count_(ok() && block != nullptr ? count : 0) {}

  const T* begin() const { return block_.get(); }
  const T* end() const { return begin() + count_; }

 private:
  LibraryBlock<T> block_;
  unsigned count_;
};

using States = Entries<qx_State>;
using Readings = Entries<qx_Reading>;

// The library does not say how many limits there are: each board type knows its own positions.
using Limits = Answer<LibraryBlock<double>>;

struct DomainState {
  std::string text;
  int code;
};

// Calls with the arguments and then the value's address. Whatever the outcome, the answer holds
// the value as the library left it.
template <class T>
Answer<T> readValue(const auto& entry, T value, auto... args) {
  const Outcome outcome = entry(args..., &value);
  return {outcome, value};
}

// The text is empty unless the call succeeded and handed one back.
Answer<std::string> readText(const auto& entry, auto... args) {
  const Answer<char*> answer = readValue<char*>(entry, nullptr, args...);
  const LibraryBlock<char> text(answer.value);
  return {answer, answer.ok() && text ? text.get() : ""};
}

// Unbound when either the function or the keys are missing.
Answer<std::string> readGroupName(const GroupKeys& keys, int index = 0);
States readStates(const qx_CompAddress& address);
Readings readSensors(const ReadingsProbe& entry, const qx_CompAddress& address);
// A call that hands back no array has failed, whatever it returns.
Limits readLimits(const LimitsQuery& entry, const qx_CompAddress& address);
Answer<qx_ManRec> readManRec(const qx_CompAddress& address);
Answer<DomainState> readDomainState(qx_DomainID domain);
