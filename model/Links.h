#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/Util.h"
#include "platform/Lookup.h"

// A parent's plain links to its children of one kind, by their numbers. The children's manager
// owns them, and sets and clears the links. A number outside the array is never linked.
template <class Child, std::size_t N>
class Links {
 public:
  const Child* operator[](int number) const { return entryOr(children_, number, nullptr); }

  void set(int number, const Child* child) {
    if (inRange(number, N)) {
      children_[number] = child;
    }
  }

  // Visits the linked children in order. The visit may unlink its child.
  void forEach(const auto& visit) const {
    for (const Child* child : children_) {
      if (child != nullptr) {
        visit(*child);
      }
    }
  }

  // Appends the numbers that are linked, as "0,3,17".
  void appendNumbers(std::string& text, std::string_view ifNone) const {
    std::uint32_t linked = 0;
    for (std::size_t number = 0; number < N; ++number) {
      linked |= children_[number] != nullptr ? 1U << number : 0U;
    }
    appendBitList(text, linked, N, ifNone, std::identity());
  }

 private:
  std::array<const Child*, N> children_{};
};
