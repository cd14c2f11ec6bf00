# Tcl::Stubs is what a loadable extension links; Tcl::Library is what a host links.
find_path(TCL_INCLUDE_PATH tcl.h PATH_SUFFIXES tcl8.6 REQUIRED)
find_library(TCL_STUB_LIBRARY NAMES tclstub8.6 tclstub86 REQUIRED)
find_library(TCL_LIBRARY NAMES tcl8.6 tcl86)

add_library(Tcl::Stubs UNKNOWN IMPORTED)
set_target_properties(Tcl::Stubs PROPERTIES
  IMPORTED_LOCATION ${TCL_STUB_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${TCL_INCLUDE_PATH})

add_library(Tcl::Library UNKNOWN IMPORTED)
set_target_properties(Tcl::Library PROPERTIES
  IMPORTED_LOCATION ${TCL_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${TCL_INCLUDE_PATH})
