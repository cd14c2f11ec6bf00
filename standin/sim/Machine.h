// The simulated machine. Its operations keep it consistent; its records are open to whoever wants
// it otherwise. Whatever takes a name throws std::invalid_argument for one that makes no sense.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/sim/Domain.h"

namespace sim {

struct PlatformFacts {
  std::string type = "Tessel-18";
  std::string name = "corvane1";
  std::string rack = "rack-7";
  double clockFrequency = 150;
  int clockType = 1;
  std::uint8_t controller = 0;  // the one that the module runs on
  std::string controllerAddress = "192.0.2.10";
  std::string adminGroup = "admins";
  std::string operatorGroup = "operators";
  std::string serviceGroup = "service";
  int failoverState = 1;  // active
  int role = 1;           // main
  bool daemonsAvailable = true;
};

struct Limits {
  std::vector<double> temp;
  std::vector<double> volt;
};

class Machine {
 public:
  // Every position is empty, and every domain down.
  Machine();

  // Puts in a new, healthy component in place of whatever was there. A system board has the given
  // type code, or else is a CPU or PCI board, and brings its expander along if that is missing.
  void insert(std::string_view name, std::optional<int> typeCode = {}, Cards cards = Cards::All);
  // Takes out a component and all that sits on it. A slot stays assigned to its domain.
  void pull(std::string_view name);

  // Each of these includes those before it. A slot leaves any other domain that has it.
  void allow(std::string_view domainName, std::string_view slotName);
  void assign(std::string_view domainName, std::string_view slotName);
  void attach(std::string_view domainName, std::string_view slotName);
  // Frees the slot. It stays available.
  void release(std::string_view slotName);

  // Attaches every assigned board.
  void bringUp(std::string_view domainName);
  // The domain keeps its boards and its POST record, but has no golden SRAM to read that from.
  void bringDown(std::string_view domainName);

  PlatformFacts platform;

  // These last until the board is replaced or the machine is reset.
  Unit& unit(std::string_view name);
  Slot& slot(std::string_view name) { return slotAt(slotNamed(name)); }
  Domain& domain(std::string_view name);
  Limits& limits(const Kind& kind) { return limits_.at(kind.hardware.type); }
  // What the domain's POST record says about the slot, for good and regardless of the board.
  PostReport& overridePost(std::string_view domainName, std::string_view slotName);

  // For the library: the position, filled or not, or null if the machine has no such position.
  const Unit* find(const qx_CompAddress& address) const;
  const Slot* findSlot(qx_BoardLocation location) const;
  const Domain* findDomain(qx_DomainID id) const;
  void writePostRecord(const Domain& domain, qx_gdcd& record) const;

 private:
  Slot& slotAt(qx_BoardLocation at) { return slots_[at.slot * kNumExpanders + at.expander]; }
  Slot& slotAt(const Place& place) { return slotAt({place.index, place.row->location}); }
  void pullBoard(Slot& slot);
  void activate(Domain& domain, Slot& slot);
  void deactivate(Slot& slot);
  void chooseBoards(Domain& domain);
  static const PostReport& postReport(const Domain& domain, const Slot& slot);

  std::array<Slot, std::size_t{kSlotsPerExpander} * kNumExpanders>
      slots_;                                                           // SB0 to SB17, IO0 to IO17
  std::array<std::vector<Unit>, kPeripheralBoard.location + 1> units_;  // the rest, by location
  std::array<Domain, kNumDomains> domains_;
  std::array<Limits, kPeripheralBoard.type + 1> limits_;  // by type code
};

// The one behind the library. It starts as the sample platform and is never destroyed.
Machine& machine();

}  // namespace sim
