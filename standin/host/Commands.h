// The Tcl commands that the stand-in host offers.
#pragma once

struct Tcl_Interp;

namespace sim {

// Creates "sim", which changes the simulated machine.
void createCommand(Tcl_Interp* interp);

}  // namespace sim

namespace vigil {

// Creates "vigil::log", "vigil::discard" and "vigil::onLog".
void createCommands(Tcl_Interp* interp);

}  // namespace vigil
