// Stands between the library's entry points and the machine, to record calls and make them fail.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// The library's functions, without their prefix "qx_".
extern const std::array<std::string_view, 54> kEntryPoints;

// By default a plain failure: the call returns 0 and touches nothing.
struct Fault {
  enum Output {
    Untouched,
    Null,    // filled in, counts included, but with null for every text and array
    Filled,  // as if all were well
  };

  int result = 0;
  Output output = Untouched;
  std::string only{};  // the subject of the calls that it applies to, or empty for all
};

struct Call {
  std::string entry;
  // A component's name, a domain's letter, the word of a kind whose limits were asked for, or the
  // field name of a platform group. Empty if the call has no subject or names nothing.
  std::string subject;
  std::vector<int> arguments;  // an address is eight: location, type, index, four bytes, carrier
};

class Switchboard {
 public:
  // The latest fault that applies to a call decides. An unknown name throws std::invalid_argument.
  void fail(std::string_view entry, Fault fault = {});
  void heal(std::string_view entry);
  void heal() { faults_.clear(); }

  void record(bool on) { recording_ = on; }
  std::vector<Call> takeCalls();

  // For the library. While the switchboard is idle, calls need not be announced.
  bool idle() const { return !recording_ && faults_.empty(); }
  const Fault* announce(std::string_view entry, std::string_view subject,
                        std::span<const int> arguments);

 private:
  std::vector<std::pair<std::string_view, Fault>> faults_;
  std::vector<Call> calls_;
  bool recording_ = false;
};

// Never destroyed.
Switchboard& switchboard();

}  // namespace sim
