// Measures what the module costs its host, on the full platform: bench MODULE
// Times are in units: one call, with the same words, of a command that only answers "ok".
#include <malloc.h>
#include <tcl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "standin/host/Log.h"
#include "standin/sim/Platforms.h"

namespace {

Tcl_Interp* interp = nullptr;

using Words = std::vector<std::string>;

// A command with its words ready, so that a call costs no parsing. An error ends the program.
class Call {
 public:
  explicit Call(const Words& words) {
    for (const std::string& word : words) {
      words_.push_back(Tcl_NewStringObj(word.c_str(), -1));
      Tcl_IncrRefCount(words_.back());
    }
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  ~Call() {
    for (Tcl_Obj* word : words_) {
      Tcl_DecrRefCount(word);
    }
  }

  void operator()(int times = 1) const {
    for (int n = 0; n < times; ++n) {
      if (Tcl_EvalObjv(interp, static_cast<int>(words_.size()), words_.data(), 0) != TCL_OK) {
        std::fprintf(stderr, "%s: %s\n", Tcl_GetString(words_[0]), Tcl_GetStringResult(interp));
        std::exit(EXIT_FAILURE);
      }
    }
  }

 private:
  std::vector<Tcl_Obj*> words_;
};

int answerOk(ClientData /*none*/, Tcl_Interp* host, int /*argc*/, const char** /*argv*/) {
  Tcl_AppendResult(host, "ok", nullptr);
  return TCL_OK;
}

double secondsFor(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes turns and keeps the best time of each, so that a busy machine disturbs both alike.
double timeRatio(const auto& work, const auto& reference, int rounds = 60) {
  double best = std::numeric_limits<double>::max();
  double bestReference = best;
  for (int round = 0; round < rounds; ++round) {
    best = std::min(best, secondsFor(work));
    bestReference = std::min(bestReference, secondsFor(reference));
  }
  return best / bestReference;
}

// What the work costs for each of its items.
double unitsPerItem(Words words, int items, const auto& work) {
  words[0] = "answerOk";
  const Call unit(words);
  return timeRatio(work, [&] { unit(items); });
}

constexpr int kCalls = 5'000;

double unitsPerCall(const Words& words) {
  const Call call(words);
  return unitsPerItem(words, kCalls, [&] { call(kCalls); });
}

// An event, with what processEventsCC answers to a queue of them.
struct Event {
  const char* name;
  Words words;
  std::string_view answer;
};

const Event kTemperatureEvent{.name = "temperature",
                              .words = {"qEventCC", "3", "4", "0", "0 SB3", "0"},
                              .answer = "0 CpuBoard Processor "};
// An insert of what is held already changes nothing, but is written to the tree file.
const Event kInsertEvent{.name = "insert",
                         .words = {"qEventCC", "3", "0", "0", "FT0", "0"},
                         .answer = "1 FanTray centerPlane system "};

void runEvents(int queued, int times = 1, const Event& event = kTemperatureEvent) {
  const Call queue(event.words);
  const Call process({"processEventsCC"});
  const Call drain({"getEventForwardCC"});
  for (int n = 0; n < times; ++n) {
    queue(queued);
    process();
    if (std::string_view(Tcl_GetStringResult(interp)) != event.answer) {
      std::fprintf(stderr, "the %s event was not applied\n", event.name);
      std::exit(EXIT_FAILURE);
    }
    drain();
  }
}

int treeFileLines() {
  std::ifstream file("TesselCorvane.tree");
  return static_cast<int>(std::count(std::istreambuf_iterator<char>(file), {}, '\n'));
}

double heapBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Whether a figure was over its limit, which makes the run fail.
bool anyOver = false;

void report(const char* work, double cost, double limit, const char* unit) {
  anyOver = anyOver || cost > limit;
  std::printf("%-56s %6.2f %-5s (at most %g)%s\n", work, cost, unit, limit,
              cost > limit ? "  OVER" : "");
}

void measureTimes() {
  report("getPowerStatCC", unitsPerCall({"getPowerStatCC", "CPU(SB3)"}), 1.8, "units");
  report("getThreshValCC", unitsPerCall({"getThreshValCC", "CPU(SB3)", "CPU", "ASIC", "87.5"}), 3.5,
         "units");

  const Call first({"getSerialNumCC", "DIMM(SB0/P0/B0/D0)"});
  const Call last({"getSerialNumCC", "DIMM(SB17/P3/B1/D3)"});
  report("a query on the last DIMM, against one on the first",
         timeRatio([&] { last(kCalls); }, [&] { first(kCalls); }), 1.3, "times");

  report("a temperature event, queued and processed",
         unitsPerItem(kTemperatureEvent.words, 1'000, [] { runEvents(1'000); }), 15, "units");
  report("cost per event with 100,000 queued, against 1,000",
         timeRatio([] { runEvents(100'000); }, [] { runEvents(1'000, 100); }, 5), 2, "times");
  report("an insert among 10,000, against a temperature event",
         timeRatio([] { runEvents(10'000, 1, kInsertEvent); }, [] { runEvents(10'000); }, 5), 2,
         "times");

  constexpr int kDimms = 576;
  const Words listDimms{"getCacheCC", "DIMM"};
  report("getCacheCC DIMM, per DIMM", unitsPerItem(listDimms, kDimms, Call(listDimms)), 6, "units");
  const Words refill{"fillCacheCC"};
  report("a refill, per line of the tree file", unitsPerItem(refill, treeFileLines(), Call(refill)),
         12, "units");
}

// The allocators keep some freed blocks, so the same work runs once before it is measured.
// A leak grows the heap in every round, where the allocator's own bookkeeping moves it by some
// bytes either way. So this is the least growth of three rounds, after one to warm up.
double heapGrowth() {
  const auto work = [] {
    for (int n = 0; n < 300; ++n) {
      Call({"fillCacheCC"})();
      runEvents(1'000);
    }
  };
  work();
  double least = std::numeric_limits<double>::infinity();
  for (int round = 0; round < 3; ++round) {
    const double before = heapBytes();
    work();
    least = std::min(least, heapBytes() - before);
  }
  return least;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bench MODULE\n", stderr);
    return EXIT_FAILURE;
  }
  Tcl_FindExecutable(argv[0]);
  interp = Tcl_CreateInterp();
  Tcl_CreateCommand(interp, "answerOk", answerOk, nullptr, nullptr);
  vigil::discardLog(true);
  sim::reset("full");

  const double unloaded = heapBytes();
  Call({"load", argv[1], "Tesselcv"})();
  Call({"fillCacheCC"})();
  const double held = heapBytes() - unloaded;

  measureTimes();
  report("heap held after a fill", held / (1 << 20), 1.5, "MiB");
  report("least heap growth over 300 refills and 300,000 events", heapGrowth(), 0, "bytes");
  Tcl_DeleteInterp(interp);
  if (anyOver) {
    std::fputs("A figure is over its limit.\n", stderr);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
