// The command table, and the steps that all commands share.
#include "cache/PkgTesselCorvane.h"

#include <dlfcn.h>
#include <tcl.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace {

enum Failure {
  AsAnswered,  // the error's text is the handler's answer, which is mostly empty
  NamesOperation,
};

struct Command {
  const char* name;
  PkgTesselCorvane::Handler* handler;
  int words;  // with the command itself
  std::string_view usage = {};
  // Where there is one, it is the answer until the first fill, and the handler does not run.
  std::optional<std::string_view> beforeFill = {};
  Failure failure = AsAnswered;
  std::string_view loggedBeforeFill = {};  // a second line

  // What the handler and the operation of CacheInterface are named after.
  std::string_view stem() const {
    const std::string_view whole = name;
    return whole.substr(0, whole.rfind("CC"));
  }
};

constexpr int kAnyWords = -1;
constexpr auto kUnguarded = std::nullopt;
// Most of the status commands take other arguments than this says, but hosts know the text.
constexpr std::string_view kStatusUsage = "<board-moid> <current-type>";
constexpr std::string_view kDomainUsage = " <domainID>";

using Pkg = PkgTesselCorvane;

// In the order of creation.
constexpr std::array<Command, 55> kCommands{{
    {"fillCacheCC", Pkg::fillCacheCmd, kAnyWords},
    {"getCacheCC", Pkg::getCacheCmd, 2, "<flag>", "", NamesOperation},
    {"getThreshValCC", Pkg::getThreshValCmd, 5, "<nomenId> <board-type> <comp-type> <temp>"},
    {"getCurrentStatCC", Pkg::getCurrentStatCmd, 4,
     "<board-moid> <current-type> <probepoint-number>"},
    {"getPowerStatCC", Pkg::getPowerStatCmd, 2, kStatusUsage},
    {"getTestStatCC", Pkg::getTestStatCmd, 2, kStatusUsage},
    {"getDrStateCC", Pkg::getDrStateCmd, 2, kStatusUsage},
    {"getOBURulCC", Pkg::getOBURulCmd, 3, kStatusUsage},
    {"getOkFailNoPowerCC", Pkg::getOkFailNoPowerCmd, 2, kStatusUsage},
    {"getOkFailCC", Pkg::getOkFailCmd, 3, kStatusUsage},
    {"getHeartBeatCC", Pkg::getHeartBeatCmd, 3, kStatusUsage},
    {"getKeySwitchCC", Pkg::getKeySwitchCmd, 2, "<current-type>"},
    {"getBreakerCC", Pkg::getBreakerCmd, 3, "<current-type>"},
    {"getOnOffRuleCC", Pkg::getOnOffRuleCmd, 3, kStatusUsage},
    {"gethPciConditionCC", Pkg::gethPciConditionCmd, 2, kStatusUsage},
    {"qEventCC", Pkg::qEventCmd, 6, "<source> <code> <priority> <text> <time>"},
    {"processEventsCC", Pkg::processEventsCmd, 1},
    {"getEventForwardCC", Pkg::getEventForwardCmd, kAnyWords},
    {"eventForwardRegCC", Pkg::eventForwardRegCmd, 3, " <toeId> <callback>"},
    {"eventForwardUnregCC", Pkg::eventForwardUnregCmd, 2, " <toeId>"},
    {"getDomainInfoCC", Pkg::getDomainInfoCmd, 2, kDomainUsage,
     "-- -- -- -- -- -- -- -- -- -- -- -- --", NamesOperation},
    {"getDomainBoardsCC", Pkg::getDomainBoardsCmd, 2, kDomainUsage, kUnguarded, NamesOperation},
    {"getDomainSlot0BoardsCC", Pkg::getDomainSlot0BoardsCmd, 2, kDomainUsage, "", NamesOperation},
    {"getDomainSlot1BoardsCC", Pkg::getDomainSlot1BoardsCmd, 2, kDomainUsage, "", NamesOperation},
    {"getDomainACLBoardsCC", Pkg::getDomainACLBoardsCmd, 2, kDomainUsage, "", NamesOperation},
    {"getDomainEmptySlotsCC", Pkg::getDomainEmptySlotsCmd, 2, kDomainUsage, "", NamesOperation},
    {"getSysBoardPlatformInfoCC", Pkg::getSysBoardPlatformInfoCmd, 2, " <sysBoardNomenID>",
     kUnguarded, NamesOperation},
    {"getPowerSupplyStatesCC", Pkg::getPowerSupplyStatesCmd, 1, "", "", NamesOperation},
    {"getFanTrayStatesCC", Pkg::getFanTrayStatesCmd, 1, "", "", NamesOperation},
    {"getPlatformInfoCC", Pkg::getPlatformInfoCmd, 1, "", "-- -- -1 -1", NamesOperation,
     "-- returning dashes --"},
    {"getPlatformBoardsCC", Pkg::getPlatformBoardsCmd, 1, "", "", NamesOperation},
    {"getPlatformSlot0BoardsCC", Pkg::getPlatformSlot0BoardsCmd, 1, "", "", NamesOperation},
    {"getPlatformSlot1BoardsCC", Pkg::getPlatformSlot1BoardsCmd, 1, "", "", NamesOperation},
    {"getPlatformEmptySlotsCC", Pkg::getPlatformEmptySlotsCmd, 1, "", "", NamesOperation},
    {"getPlatformExbBoardsCC", Pkg::getPlatformExbBoardsCmd, 1, "", "", NamesOperation},
    {"getDomainsSysBoardIsAvailableToCC", Pkg::getDomainsSysBoardIsAvailableToCmd, 3,
     " <exb> <slot>", "", NamesOperation},
    {"isSysBoardPresentCC", Pkg::isSysBoardPresentCmd, 3, " <exb> <slot>", "", NamesOperation},
    {"isSysBoardInDomainACLCC", Pkg::isSysBoardInDomainACLCmd, 4, " <exb> <slot> <domainID>", "",
     NamesOperation},
    {"eventSourceToStrCC", Pkg::eventSourceToStrCmd, 2, " <eventSource>"},
    {"kordEventTypeToStrCC", Pkg::kordEventTypeToStrCmd, 2, " <eventType>"},
    {"ambraEventTypeToStrCC", Pkg::ambraEventTypeToStrCmd, 2, " <eventType>"},
    {"lumoEventTypeToStrCC", Pkg::lumoEventTypeToStrCmd, 2, " <eventType>"},
    {"checkFailoverCC", Pkg::checkFailoverCmd, kAnyWords},
    {"flushQueueCC", Pkg::flushQueueCmd, kAnyWords},
    {"getRoleCC", Pkg::getRoleCmd, kAnyWords},
    {"isDomainDownCC", Pkg::isDomainDownCmd, 2, " <domainNum>", "1"},
    {"getDomainAlarmLevelCC", Pkg::getDomainAlarmLevelCmd, 2, " <domain_index>", "ok"},
    {"getDomainBusAlarmLevelCC", Pkg::getDomainBusAlarmLevelCmd, 3,
     " <domain_index> <property_name>", "ok"},
    {"postStatCC", Pkg::postStatCmd, 2, " <post-string-value>"},
    {"zphAvailableCC", Pkg::zphAvailableCmd, 1},
    {"setScHostNamesCC", Pkg::setScHostNamesCmd, 3, "<main-SC-hostname> <spare-SC-hostname>"},
    {"resetStopCountCC", Pkg::resetStopCountCmd, 3, " <domainID> <dStop|rStop>"},
    {"getSerialNumCC", Pkg::getSerialNumCmd, 2, " <nomenId>"},
    {"getFoStateRulCC", Pkg::getFoStateRulCmd, 1},
    {"getSpareSCHostnameCC", Pkg::getSpareSCHostnameCmd, kAnyWords},
}};

int run(const Command& command, CommandCall& call) {
  if (command.words != kAnyWords && std::cmp_not_equal(call.numWords(), command.words)) {
    append(call.answer, call.word(0), ": incorrect number of arguments. usage: ", call.word(0),
           command.usage);
    return TCL_ERROR;
  }

  if (command.beforeFill && !Pkg::firstCachePopulate) {
    logInternal(Message, Pkg::name, "::", command.stem(), "Cmd -- cache not ready");
    if (!command.loggedBeforeFill.empty()) {
      logInternal(Message, command.loggedBeforeFill);
    }
    call.answer = *command.beforeFill;
    return TCL_OK;
  }

  if (command.handler(call) == SUCCESS) {
    return TCL_OK;
  }
  if (command.failure == NamesOperation) {
    call.answer = concat(call.word(0), "-- failure in CacheInterface::", command.stem(), "()");
  }
  return TCL_ERROR;
}

// Marks a command as running for as long as it lasts, however it ends.
class Running {
 public:
  explicit Running(const char* name) { Pkg::runningCommand = name; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  ~Running() { Pkg::runningCommand = nullptr; }
};

int serve(const Command& command, Tcl_Interp* interp, std::span<const char* const> words) {
  // A host's log handler runs inside the command that logs, and may call the module back. The
  // running command holds queued frames, a batch of tree-file writes and the answer room, which a
  // nested one would free or overwrite: so the nested one touches nothing, and logs nothing, as
  // its line would go to that same handler.
  if (Pkg::runningCommand != nullptr) {
    Tcl_AppendResult(interp, command.name, " -- called while ", Pkg::runningCommand, " runs",
                     nullptr);
    return TCL_ERROR;
  }
  const Running running(command.name);

  // Growing a long list anew for every query, and giving its pages back, would cost more than
  // writing it.
  CommandCall call(interp, words);
  call.answer = std::move(PkgTesselCorvane::answerRoom);
  call.answer.clear();
  const int status = run(command, call);
  if (!call.answer.empty()) {
    Tcl_AppendResult(interp, call.answer.c_str(), nullptr);
  }
  PkgTesselCorvane::answerRoom = std::move(call.answer);
  return status;
}

// The commands have no client data, so each row gets a procedure of its own.
template <std::size_t Row>
int serveRow(ClientData /*none*/, Tcl_Interp* interp, int argc, const char** argv) {
  return serve(kCommands[Row], interp, {argv, argv + argc});
}

template <std::size_t... Rows>
void createCommands(Tcl_Interp* interp, std::index_sequence<Rows...> /*rows*/) {
  (Tcl_CreateCommand(interp, kCommands[Rows].name, serveRow<Rows>, nullptr, nullptr), ...);
}

// Tcl's table of object types is one for the whole process, whichever interpreter or file a copy
// of the module came from. The first copy enters this in it, so that a copy from another file,
// which would have a cache of its own, finds the first and refuses to load. No value is ever of
// this type.
int neverConverts(Tcl_Interp* /*interp*/, Tcl_Obj* /*value*/) { return TCL_ERROR; }
constinit const Tcl_ObjType kThisCopy{.name = "PkgTesselCorvane module",
                                      .freeIntRepProc = nullptr,
                                      .dupIntRepProc = nullptr,
                                      .updateStringProc = nullptr,
                                      .setFromAnyProc = neverConverts};

// The file that holds the address, as the kernel names it: by its absolute path, whatever folder
// the host loaded it from and has gone to since, with its links resolved, and " (deleted)" after it
// once it has been deleted or replaced. Empty when the kernel does not say.
std::string mappedFileOf(const void* address) {
  const auto wanted = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream maps("/proc/self/maps");
  // Each line is "start-end access offset device inode path"; anonymous memory has no path.
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    std::string access;
    std::string offset;
    std::string device;
    std::string inode;
    fields >> std::hex >> start >> dash >> end >> access >> offset >> device >> inode >> std::ws;
    if (fields && start <= wanted && wanted < end) {
      std::string file;
      std::getline(fields, file);
      return file.starts_with('/') ? file : std::string();
    }
  }
  return {};
}

// The file of the copy that holds the address; without the kernel's word, the name that it was
// loaded by, if that is absolute. Otherwise empty.
std::string fileOf(const void* address) {
  if (std::string file = mappedFileOf(address); !file.empty()) {
    return file;
  }
  Dl_info where{};
  if (dladdr(address, &where) != 0 && where.dli_fname != nullptr && where.dli_fname[0] == '/') {
    return where.dli_fname;
  }
  return {};
}

// Whether this is the process's first copy of the module, or the one loaded again; otherwise the
// interpreter's result names the file of the first.
bool claimProcess(Tcl_Interp* interp) {
  const Tcl_ObjType* first = Tcl_GetObjType(kThisCopy.name);
  if (first == nullptr) {
    Tcl_RegisterObjType(&kThisCopy);
    return true;
  }
  if (first == &kThisCopy) {
    return true;
  }
  const std::string file = fileOf(first);
  Tcl_AppendResult(interp, Pkg::name, " is already loaded from ",
                   file.empty() ? "another file" : file.c_str(), nullptr);
  return false;
}

}  // namespace

void CommandCall::appendElement(const std::string& element) {
  Tcl_AppendElement(interp_, element.c_str());
}

int Tesselcv_Init(Tcl_Interp* interp) {
  if (Tcl_InitStubs(interp, TCL_VERSION, 0) == nullptr) {
    return TCL_ERROR;
  }
  if (!claimProcess(interp)) {
    return TCL_ERROR;
  }
  const int status = Tcl_PkgProvide(interp, Pkg::name, Pkg::version);
  if (status == TCL_OK) {
    createCommands(interp, std::make_index_sequence<kCommands.size()>());
  }
  return status;
}
