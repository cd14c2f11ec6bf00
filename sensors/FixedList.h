#pragma once

#include <array>
#include <initializer_list>

// A short list that can stand in a constexpr table. One that is too long does not compile.
template <class T, std::size_t Capacity>
class FixedList {
 public:
  constexpr FixedList() = default;
  consteval FixedList(std::initializer_list<T> items) {
    for (const T& item : items) {
      items_.at(size_++) = item;
    }
  }

  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return begin() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr const T& operator[](std::size_t index) const { return items_[index]; }

 private:
  std::array<T, Capacity> items_{};
  std::size_t size_ = 0;
};
