#include "standin/host/Commands.h"
#include "standin/host/Log.h"
#include "standin/host/TclValues.h"

namespace vigil {
namespace {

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
}

}  // namespace vigil
