#include <memory>
#include <string>
#include <utility>

#include "standin/host/Commands.h"
#include "standin/host/Log.h"
#include "standin/host/TclValues.h"

namespace vigil {
namespace {

// A log handler that runs Tcl, as a host's may: for each line whose text matches the pattern, it
// runs the script at the global level, leaving the interpreter's result as it found it. What the
// script logs does not run it again, and what it answers or throws is dropped.
class ScriptOnLine {
 public:
  ScriptOnLine(Tcl_Interp* interp, std::string pattern, Tcl_Obj* script)
      : interp_(interp), pattern_(std::move(pattern)), script_(script) {
    Tcl_IncrRefCount(script_);
  }
  ScriptOnLine(const ScriptOnLine&) = delete;
  ScriptOnLine& operator=(const ScriptOnLine&) = delete;
  ~ScriptOnLine() { Tcl_DecrRefCount(script_); }

  void operator()(const LogLine& line) {
    if (running_ || Tcl_StringMatch(line.text.c_str(), pattern_.c_str()) == 0) {
      return;
    }
    running_ = true;
    Tcl_InterpState saved = Tcl_SaveInterpState(interp_, TCL_OK);
    Tcl_EvalObjEx(interp_, script_, TCL_EVAL_GLOBAL);
    Tcl_RestoreInterpState(interp_, saved);
    running_ = false;
  }

 private:
  Tcl_Interp* interp_;
  std::string pattern_;
  Tcl_Obj* script_;
  bool running_ = false;
};

int onLogCommand(void* /*data*/, Tcl_Interp* interp, int objc, Tcl_Obj* const* objv) {
  if (objc != 1 && objc != 3) {
    Tcl_WrongNumArgs(interp, 1, objv, "?pattern script?");
    return TCL_ERROR;
  }
  if (objc == 1) {
    onEachLine({});
    return TCL_OK;
  }
  auto handler = std::make_shared<ScriptOnLine>(interp, std::string(sim::textOf(objv[1])), objv[2]);
  onEachLine([handler](const LogLine& line) { (*handler)(line); });
  return TCL_OK;
}

int logCommand(void* /*data*/, Tcl_Interp* interp, int objc, Tcl_Obj* const* objv) {
  if (objc != 1) {
    Tcl_WrongNumArgs(interp, 1, objv, nullptr);
    return TCL_ERROR;
  }
  for (const LogLine& line : takeLog()) {
    sim::append(Tcl_GetObjResult(interp),
                sim::listOf({sim::toTcl(line.category), sim::toTcl(line.text)}));
  }
  return TCL_OK;
}

int discardCommand(void* /*data*/, Tcl_Interp* interp, int objc, Tcl_Obj* const* objv) {
  if (objc != 2) {
    Tcl_WrongNumArgs(interp, 1, objv, "on|off");
    return TCL_ERROR;
  }
  int on = 0;
  if (Tcl_GetBooleanFromObj(interp, objv[1], &on) != TCL_OK) {
    return TCL_ERROR;
  }
  discardLog(on != 0);
  return TCL_OK;
}

}  // namespace

void createCommands(Tcl_Interp* interp) {
  Tcl_CreateObjCommand(interp, "vigil::log", logCommand, nullptr, nullptr);
  Tcl_CreateObjCommand(interp, "vigil::discard", discardCommand, nullptr, nullptr);
  Tcl_CreateObjCommand(interp, "vigil::onLog", onLogCommand, nullptr, nullptr);
  // The module may log as the process ends, when no script can run.
  Tcl_CreateExitHandler([](ClientData /*none*/) { onEachLine({}); }, nullptr);
}

}  // namespace vigil
