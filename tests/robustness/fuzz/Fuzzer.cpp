// An input has a command on each line, with tabs between its words; a form feed in a word stands
// for a newline. It is played twice: to a module that has not been filled, and then to one filled
// from the sample platform. Besides pleasing the sanitizers, the answers must be well-formed lists
// and the model must stay consistent.
//
// To replay an input, give its file to build/fuzz/fuzzer. The tree file goes to the working folder.
#include <tcl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <vector>

#include "cache/ModuleState.h"
#include "cache/PkgTesselCorvane.h"
#include "model/Managers.h"
#include "standin/host/Log.h"
#include "tests/robustness/Consistency.h"

namespace {

// Follows every input, so that one line is enough to have an event applied and its text come back.
constexpr std::string_view kEpilogue =
    "processEventsCC\n"
    "getEventForwardCC\n"
    "getCacheCC\tsystem\n"
    "getCacheCC\tDOMAIN";

Tcl_Interp* interp = nullptr;
std::map<std::string, Tcl_CmdInfo, std::less<>> commands;

void require(bool sound, std::string_view line, const auto&... otherwise) {
  if (!sound) {
    std::cerr << concat("After: ", line, '\n', otherwise..., '\n');
    std::abort();
  }
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (bool more = true; more;) {
    const Split next(text, separator);
    pieces.push_back(next.before);
    more = next.found;
    text = next.after;
  }
  return pieces;
}

// Tcl takes its strings from a pool, where reading past one goes unseen. So this goes round the
// interpreter, and gives each word a block of its own.
int call(const Tcl_CmdInfo& command, const std::vector<std::string_view>& words) {
  std::vector<std::vector<char>> blocks;
  std::vector<const char*> argv(words.size() + 1);
  for (const std::string_view word : words) {
    std::vector<char>& block = blocks.emplace_back(word.size() + 1);
    std::replace_copy(word.begin(), word.end(), block.begin(), '\f', '\n');
    argv[blocks.size() - 1] = block.data();
  }
  Tcl_ResetResult(interp);
  return command.proc(command.clientData, interp, static_cast<int>(words.size()), argv.data());
}

void playLine(std::string_view line) {
  const std::vector<std::string_view> words = split(line, '\t');
  // A mangled name stands for the next in the alphabet, so that few lines go to waste.
  const auto command = commands.lower_bound(words.front());
  if (command == commands.end()) {
    return;
  }
  const std::string& name = command->first;

  // The spare's host name is no list: it is the host's own word, handed back.
  if (call(command->second, words) == TCL_OK && name != "getSpareSCHostnameCC") {
    Tcl_Obj* const answer = Tcl_GetObjResult(interp);
    int length = 0;
    require(Tcl_ListObjLength(nullptr, answer, &length) == TCL_OK, line,
            "The answer is no list: ", Tcl_GetString(answer));
  }
  if (name == "processEventsCC") {
    const std::string findings = inconsistencies();
    require(findings.empty(), line, findings);
  }
}

void play(std::string_view script) {
  for (const std::string_view line : split(script, '\n')) {
    playLine(line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
  Tcl_FindExecutable(**argv);
  interp = Tcl_CreateInterp();
  require(Tesselcv_Init(interp) == TCL_OK, "Tesselcv_Init", Tcl_GetStringResult(interp));
  Tcl_Eval(interp, "info commands *CC");
  for (const std::string_view word : split(Tcl_GetStringResult(interp), ' ')) {
    const std::string name(word);
    Tcl_GetCommandInfo(interp, name.c_str(), &commands[name]);
  }
  vigil::discardLog(true);

  play("fillCacheCC");
  require(Managers::of(DIMM_MO)->getNumComps() > 0, "fillCacheCC", "The platform is missing");
  ModuleState::reset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const std::string_view script : {input, kEpilogue, {"fillCacheCC"}, input, kEpilogue}) {
    play(script);
  }
  // So that an input does the same whatever came before it.
  ModuleState::reset();
  return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Most of an input's bytes are commands' names and separators, and every run costs a fill. So
// three times in four this changes a single argument, chosen the more often the longer it is.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> arguments;
  for (const std::string_view line : split(input, '\n')) {
    for (const std::string_view word : split(Split(line, '\t').after, '\t')) {
      arguments.insert(arguments.end(), word.size(), word);
    }
  }
  if (seed % 4 == 0 || arguments.empty() || size > maxSize) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }

  const std::string_view word = arguments[seed / 4 % arguments.size()];
  const std::size_t start = word.data() - input.data();
  const std::string rest(input.substr(start + word.size()));
  const std::size_t end =
      start + LLVMFuzzerMutate(data + start, word.size(), maxSize - start - rest.size());
  std::copy(rest.begin(), rest.end(), data + end);
  return end + rest.size();
}
