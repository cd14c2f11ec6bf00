// One symbol of the platform library, and how a call through it ends.
#pragma once

#include <string>
#include <string_view>

#include "platform/Records.h"

class Outcome {
 public:
  enum Kind { Unbound, Failed, Ok };

  constexpr explicit Outcome(Kind kind) : kind_(kind) {}

  // The library or the symbol is missing, so nothing was called.
  constexpr bool unbound() const { return kind_ == Unbound; }
  constexpr bool failed() const { return kind_ == Failed; }
  constexpr bool ok() const { return kind_ == Ok; }

 private:
  Kind kind_;
};

class LibrarySymbol {
 public:
  // The name is "Record::member", as messages give it. The library exports the member with the
  // prefix "qx_", unless another symbol is given.
  constexpr explicit LibrarySymbol(std::string_view name, std::string_view symbol = {})
      : name_(name), symbol_(symbol) {}

  std::string_view name() const { return name_; }
  std::string symbol() const {
    return symbol_.empty() ? std::string("qx_").append(name_.substr(name_.rfind(':') + 1))
                           : std::string(symbol_);
  }

  bool bound() const { return address_ != nullptr; }
  void bind(void* address) { address_ = address; }

 protected:
  void* address() const { return address_; }

 private:
  std::string_view name_;
  std::string_view symbol_;
  void* address_ = nullptr;
};

enum class SucceedsOn { One, NonZero };

template <SucceedsOn Rule, class... Args>
class EntryPoint : public LibrarySymbol {
 public:
  using LibrarySymbol::LibrarySymbol;

  Outcome operator()(Args... args) const {
    if (!bound()) {
      return Outcome(Outcome::Unbound);
    }
    const int result = reinterpret_cast<int (*)(Args...)>(address())(args...);
    const bool succeeded = Rule == SucceedsOn::One ? result == 1 : result != 0;
    return Outcome(succeeded ? Outcome::Ok : Outcome::Failed);
  }
};

// Most of the library's functions succeed on exactly 1; presence and readings on anything but 0.
template <class... Args>
using Query = EntryPoint<SucceedsOn::One, Args...>;
template <class... Args>
using Probe = EntryPoint<SucceedsOn::NonZero, Args...>;

// A data object of the library: one group key, or one for each domain.
class GroupKeys : public LibrarySymbol {
 public:
  constexpr explicit GroupKeys(std::string_view name)
      : LibrarySymbol(name, name.substr(name.rfind(':') + 1)) {}

  qx_GroupKey operator[](int index) const { return static_cast<qx_GroupKey*>(address())[index]; }
};
