# What a platform says of its domains when every event is heard, and what a refill would change.

namespace eval truth {
    variable letters {A B C D E F G H I J K L M N O P Q R}
}

proc truth::isRunning {letter} {
    expr {[dict get [sim get $letter] stateText] eq "Running Quillon"}
}

# A running domain takes the board at once; one that is down only has it assigned.
proc truth::move {letter slot} {
    sim [expr {[isRunning $letter] ? "attach" : "assign"}] $letter $slot
}

# A detach for each slot that no running domain has active, then each domain's up or down event.
proc truth::tell {} {
    variable letters
    set active {}
    foreach letter $letters {
        if {[isRunning $letter]} {
            lappend active {*}[dict get [sim get $letter] active]
        }
    }
    for {set exb 0} {$exb < 18} {incr exb} {
        foreach slot [list SB$exb IO$exb] {
            if {$slot ni $active} {
                sendEvent 7 1 [list 0 $slot 0]
            }
        }
    }
    foreach letter $letters {
        sendEvent 4 [expr {[isRunning $letter] ? 1 : 3}] $letter
    }
}

# The processors, banks and DIMMs by name, with their properties.
proc truth::held {} {
    set held {}
    foreach kind {PROC MEMBANK DIMM} {
        set held [dict merge $held [support::propertiesByName $kind]]
    }
    return $held
}

# Refills, and names each processor, bank or DIMM that the refill made, took or changed.
proc truth::unlikeRefill {} {
    set before [held]
    fillCacheCC
    set after [held]
    set names [lsort -unique [concat [dict keys $before] [dict keys $after]]]
    lmap name $names {
        if {[dict exists $before $name] && [dict exists $after $name] &&
            [dict get $before $name] eq [dict get $after $name]} continue
        set name
    }
}
