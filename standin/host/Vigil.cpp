// A host for the module: a Tcl shell that provides ddlPrint and can change the simulated machine.
#include <tcl.h>

#include "standin/host/Commands.h"

namespace {

int setUp(Tcl_Interp* interp) {
  sim::createCommand(interp);
  vigil::createCommands(interp);
  return Tcl_Init(interp);
}

}  // namespace

int main(int argc, char** argv) { Tcl_Main(argc, argv, setUp); }
