# The far side of inFreshHost: vigil freshHost.tcl FOLDER LIBRARY

source [file join [file dirname [info script]] procs.tcl]

apply {{folder library} {
    cd $folder
    if {$library ne "none"} {
        provideLibrary $library
    }
    loadModule
    catch {uplevel #0 {source -encoding utf-8 script.tcl}} result outcome
    writeFile $folder/outcome [list $result $outcome]
}} {*}$argv
