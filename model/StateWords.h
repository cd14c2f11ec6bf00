#pragma once

#include <array>
#include <string>

#include "model/Util.h"
#include "platform/Records.h"
#include "platform/ZphUtil.h"

// The values that a component last reported for some of its states. One that it did not report is
// UNKNOWN_VAL.
template <int... Ids>
class StateWords {
 public:
  StateWords() { reset(); }

  void reset() { values_.fill(ZphUtil::UNKNOWN_VAL); }

  // A state with another id is ignored.
  void take(const qx_State& state) {
    if (const auto index = indexOf(kIds, state.id)) {
      values_[*index] = state.value;
    }
  }

  // By place among the ids.
  int operator[](std::size_t index) const { return values_[index]; }

  // Appends each value's word and a blank, in the order of the ids.
  void appendTo(std::string& text, const auto& words) const {
    for (const int value : values_) {
      appendFields(text, wordOf(words, value));
    }
  }

 private:
  static constexpr std::array kIds{Ids...};
  std::array<int, sizeof...(Ids)> values_;
};
