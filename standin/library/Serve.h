// What every entry point does around its own work.
#pragma once

#include <cstdlib>
#include <cstring>

#include "standin/sim/Machine.h"
#include "standin/sim/Switchboard.h"

namespace sim {

// Makes the blocks that the caller frees. They have no byte to spare, so reading past one shows.
class Reply {
 public:
  explicit Reply(bool null = false) : null_(null) {}

  char* text(const std::string& value) const { return block(value.c_str(), value.size() + 1); }

  template <class T>
  T* array(const std::vector<T>& values) const {
    return block(values.data(), values.size());
  }

 private:
  template <class T>
  T* block(const T* values, std::size_t count) const {
    if (null_) {
      return nullptr;
    }
    T* const copy = static_cast<T*>(std::malloc(count * sizeof(T)));
    if (copy != nullptr && count > 0) {
      std::memcpy(copy, values, count * sizeof(T));
    }
    return copy;
  }

  bool null_;
};

struct Request {
  const char* function;  // the entry point's __func__
  std::string_view subject{};
  std::initializer_list<int> arguments{};
};

// Answers through write(Reply) and returns 1, unless what was asked for is not there or the
// switchboard has other plans.
int serve(const Request& request, bool found, auto write) {
  const Fault* fault = nullptr;
  if (Switchboard& board = switchboard(); !board.idle()) {
    const std::string_view entry = request.function + std::strlen("qx_");
    fault = board.announce(entry, request.subject, request.arguments);
  }
  if (!found) {
    return 0;
  }
  if (fault == nullptr) {
    write(Reply());
    return 1;
  }
  if (fault->output != Fault::Untouched) {
    write(Reply(fault->output == Fault::Null));
  }
  return fault->result;
}

// For an entry point whose result is its whole answer.
inline int serve(const Request& request, bool answer) {
  return serve(request, answer, [](Reply) {});
}

inline std::string_view nameOf(const auto* named) {
  return named == nullptr ? std::string_view() : named->name;
}

inline bool isPresent(const Unit* unit) { return unit != nullptr && unit->present; }

}  // namespace sim
