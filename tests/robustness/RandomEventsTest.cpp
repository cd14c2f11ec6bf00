// Random histories of a platform, in which the module hears of a change rightly, wrongly, twice or
// not at all. Each step is a line of Tcl, so the steps that a failure prints replay in a test file.
#include <iostream>
#include <map>
#include <random>
#include <span>

#include "model/Managers.h"
#include "tests/robustness/Consistency.h"
#include "tests/support/Fixture.h"

namespace {

constexpr int kStepsPerRun = 3000;

struct Step {
  int weight;
  std::string_view script;
};

// The machine refuses some changes, such as a card for an empty slot. The event is sent anyway.
constexpr Step kSteps[] = {
    // Changes that the module is told of.
    {12, "sim insert <slot> <type>; sendEvent 3 0 EX<exb>; sendEvent 3 0 {<type> <slot>}"},
    {6, R"(sendEvent 3 1 "[sim get <slot> typeCode] <slot>"; sim pull <slot>)"},
    {12, R"(catch {sim insert <card>}; sendEvent 3 0 "[sim get IO<exb> typeCode] <card>")"},
    {6, R"(catch {sim pull <card>}; sendEvent 3 1 "[sim get IO<exb> typeCode] <card>")"},
    {4, "sim insert <unit>; sendEvent 3 0 <unit>"},
    {4, "sim pull <unit>; sendEvent 3 1 <unit>"},
    {1, "sim pull EX<exb>; sendEvent 3 1 EX<exb>"},
    {6, "sim assign <letter> <slot>; sim up <letter>; sendEvent 4 1 <letter>"},
    {2, "sim down <letter>; sendEvent 4 3 <letter>"},
    {6, "catch {sim attach <letter> <slot>}; sendEvent 7 1 {<domain> <slot> 1}"},
    {2, "sim release <slot>; sendEvent 7 1 {<domain> <slot> 0}"},
    // Events that need not be true.
    {4, "sendEvent 3 <inOrOut> {<anyType> <slot>}"},
    {3, "sendEvent 3 <inOrOut> {<anyType> <card>}"},
    {1, "sendEvent 3 <inOrOut> EX<exb>"},
    {1, "sendEvent 3 <inOrOut> <unit>"},
    {2, "sendEvent 3 <refresh> {<type> <slot>}; sendEvent 5 <config>"},
    {2, "sendEvent 4 <upOrDown> <letter>"},
    {2, "sendEvent 7 1 {<domain> <slot> <inOrOut>}"},
    // An event that stays queued is applied again, after the others in the queue.
    {3, "qEventCC 3 <inOrOut> 0 {<type> <slot>} 0; processEventsCC"},
    {2, "qEventCC 4 <upOrDown> 0 <letter> 0; processEventsCC"},
    // Changes that only a refill brings to light.
    {3, "sim insert <slot> <anyType>"},
    {1, "sim pull <slot>"},
    {1, "catch {sim pull <slot>/<part>}"},
    {1, "sim fail <entry>"},
    {3, "sim heal"},
    {2, "fillCacheCC"},
    // For the sanitizers to see every pointer followed.
    {2, "sweep::answers"},
};
// These would leave little to test if they came as often as the others.
constexpr std::string_view kUpheavals[] = {
    "sim pull CP0; fillCacheCC; sim insert CP0",
    "sim reset sample; fillCacheCC",
    "sim reset full; fillCacheCC",
};
constexpr int kStepsPerUpheaval = 200;

// Boards move between domains, which come and go, processors pass and fail their tests, and their
// ports change type. The module hears of each rightly, wrongly, twice or not at all; a detach,
// which takes all, only after the board has left.
constexpr Step kMoves[] = {
    {6, "catch {truth::move <letter> <slot>}; sendEvent 7 1 {<domain> <slot> 1}"},
    {3, "catch {truth::move <letter> <slot>}"},
    {4, "sendEvent 7 1 {<domain> <slot> 1}"},
    {3, "sim release <slot>; sendEvent 7 1 {<domain> <slot> 0}"},
    {2, "sim release <slot>"},
    {1, "sim assign <letter> <slot>"},
    {3, "sim up <letter>; sendEvent 4 1 <letter>"},
    {2, "sim down <letter>; sendEvent 4 3 <letter>"},
    {1, "sim <upOrDownWord> <letter>"},
    {2, "sendEvent 4 <upOrDown> <letter>"},
    {3, "catch {sim set <slot>/<proc> post <post>}"},
    {1, "catch {sim set <slot> post <post>}"},
    {1, "catch {sim set <slot>/<proc> post <post>}; sendEvent 4 1 <letter>"},
    {2, "catch {sim set <slot>/<proc> portType <portType>}"},
    {1, "catch {sim set <slot>/<proc> portType <portType>}; sendEvent 4 1 <letter>"},
    {1, "fillCacheCC"},
};
constexpr int kStepsPerTruth = 20;

class Storyteller {
 public:
  Storyteller(unsigned seed, std::span<const Step> steps,
              std::span<const std::string_view> upheavals)
      : random_(seed), details_(~seed), upheavals_(upheavals) {
    for (const auto& [weight, script] : steps) {
      scripts_.insert(scripts_.end(), weight, script);
    }
  }

  std::string nextStep() {
    std::string step(!upheavals_.empty() && below(kStepsPerUpheaval) == 0 ? among(upheavals_)
                                                                          : among(scripts_));
    const auto blanks = drawBlanks();
    for (std::size_t open = 0; (open = step.find('<', open)) != std::string::npos;) {
      const std::size_t length = step.find('>', open) + 1 - open;
      step.replace(open, length, blanks.at(step.substr(open + 1, length - 2)));
    }
    return step;
  }

 private:
  // The standard distributions differ between libraries, and a seed must tell the same story.
  std::size_t below(std::size_t count) { return random_() % count; }
  std::string among(const auto& choices) {
    return concat(std::data(choices)[below(std::size(choices))]);
  }
  template <class T>
  std::string anyOf(std::initializer_list<T> choices) {
    return among(choices);
  }

  // A few expanders and domains, the first and the last among them, so that the steps collide.
  std::map<std::string, std::string> drawBlanks() {
    const std::string exb = anyOf({0, 1, 2, 17});
    const std::string domain = anyOf({0, 1, 17});
    const std::string card =
        below(3) == 0 ? anyOf({"PAR0", "PAR1"}) : anyOf({"C3V0", "C5V0", "C3V1", "C5V1", "C3V2"});
    const bool io = below(2) == 1;
    std::map<std::string, std::string> blanks{
        {"exb", exb},
        {"slot", concat(io ? "IO" : "SB", exb)},
        {"type", io ? anyOf({2, 3, 4, 4, 5, 5, 5, 7, 7, 8}) : anyOf({0, 0, 0, 0, 0, 1, 1, 8})},
        {"anyType", anyOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 39})},
        {"card", concat("IO", exb, '/', card)},
        {"part", anyOf({"P0", "P1", "P3", "P0/B1", "P1/B0/D3"})},
        {"unit",
         anyOf({"CS0", "CS1", "SC0", "SC1", "SCPER0", "SCPER1", "FT0", "FT7", "PS0", "PS5"})},
        {"domain", domain},
        {"letter", std::string(1, static_cast<char>('A' + std::stoi(domain)))},
        {"inOrOut", anyOf({0, 1})},
        {"upOrDown", anyOf({1, 3})},
        {"refresh", anyOf({2, 3, 4, 5, 6, 7})},
        {"config", std::to_string(below(55))},
        {"entry", among(sim::kEntryPoints)},
    };
    blanks["upOrDownWord"] = blanks["upOrDown"] == "1" ? "up" : "down";
    // Drawn apart, so that the stories told without them stay as they were.
    blanks["proc"] = concat('P', details_() % MoId::numProcsOn(CPU_B_MO));
    blanks["post"] = details_() % 2 == 0 ? "1" : "7";
    blanks["portType"] = std::to_string(details_() % 4);
    return blanks;
  }

  std::mt19937 random_;
  std::mt19937 details_;
  std::span<const std::string_view> upheavals_;
  std::vector<std::string_view> scripts_;
};

// Counts how often events have added and removed each kind, to show that a run was worth making.
class Census {
 public:
  void take(bool afterEvent) {
    for (std::size_t kind = 0; kind < kNumKinds; ++kind) {
      const CompManager* manager = Managers::compManagers[kind];
      const int held = manager != nullptr ? manager->getNumComps() : 0;
      gains[kind] += afterEvent && held > held_[kind] ? 1 : 0;
      losses[kind] += afterEvent && held < held_[kind] ? 1 : 0;
      held_[kind] = held;
    }
  }

  PerKind<int> gains{};
  PerKind<int> losses{};

 private:
  PerKind<int> held_{};
};

class RandomEvents : public ModuleTest, public testing::WithParamInterface<unsigned> {
 protected:
  // The step is printed first, as it may be the one that crashes. ctest shows it only on a failure.
  void play(const std::string& step) {
    std::cout << step << std::endl;
    eval(step);
    EXPECT_EQ(inconsistencies(), "");
    census.take(/*afterEvent=*/!contains(step, "fill"));
  }

  Census census;
};

TEST_P(RandomEvents, LeaveTheModelConsistent) {
  eval("source {" TESTS_DIR "/support/procs.tcl}");
  eval("source {" TESTS_DIR "/robustness/sweep.tcl}");
  eval("vigil::discard on; set healthy [sweep::refilled]");

  std::cout << "# Seed " << GetParam() << '\n';
  Storyteller storyteller(GetParam(), kSteps, kUpheavals);
  play("fillFrom sample");
  for (int count = 0; count < kStepsPerRun; ++count) {
    play(storyteller.nextStep());
    if (HasFailure()) {
      return;
    }
  }
  play("fillFrom sample");
  EXPECT_EQ(eval("sweep::differences $healthy [sweep::answers]"), "");

  for (const MoId_t kind : {CSB_MO, SC_MO, SCPER_MO, EXB_MO, CPU_B_MO, QIB_MO, DUALCPU_MO, PCI_MO,
                            QPCI_MO, HPCIX_B_MO, PCI_C_MO, PAROLI_MO, PROC_MO, MEMBANK_MO, DIMM_MO,
                            POWERSUPPLY_MO, FANTRAY_MO, UNKNOWN_MO}) {
    EXPECT_GT(census.gains[kind], 0) << MoId::moidAscii[kind];
    EXPECT_GT(census.losses[kind], 0) << MoId::moidAscii[kind];
  }
}

// Once every event has been heard, however many were lost, repeated or sent to the wrong domain
// before, each processor is as the record of its domain describes it: whether the running domains
// come up, or are read and hear of their boards.
TEST_P(RandomEvents, LeaveTheProcessorsThatARefillMakes) {
  eval("source {" TESTS_DIR "/support/procs.tcl}");
  eval("source {" TESTS_DIR "/robustness/truth.tcl}");
  eval("vigil::discard on");

  std::cout << "# Seed " << GetParam() << '\n';
  Storyteller storyteller(GetParam(), kMoves, {});
  play("fillFrom sample");
  for (int count = 1; count <= kStepsPerRun; ++count) {
    play(storyteller.nextStep());
    if (count % kStepsPerTruth == 0) {
      play(count % (2 * kStepsPerTruth) == 0 ? "truth::tell up" : "truth::tell attach");
      EXPECT_EQ(eval("truth::unlikeRefill"), "");
    }
    if (HasFailure()) {
      return;
    }
  }
  for (const MoId_t kind : {PROC_MO, MEMBANK_MO, DIMM_MO}) {
    EXPECT_GT(census.gains[kind], 0) << MoId::moidAscii[kind];
    EXPECT_GT(census.losses[kind], 0) << MoId::moidAscii[kind];
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEvents, testing::Values(1, 2, 3, 4),
                         testing::PrintToStringParamName());

}  // namespace
