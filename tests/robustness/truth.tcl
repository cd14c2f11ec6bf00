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

# What the platform says when every event is heard: a detach for each slot that no running domain
# has active, and a down event for each domain that is down. Each running domain comes up, or is
# read again and hears of each of its active boards.
proc truth::tell {how} {
    variable letters
    set owners {}
    foreach letter $letters {
        if {[isRunning $letter]} {
            foreach slot [dict get [sim get $letter] active] {
                dict set owners $slot $letter
            }
        }
    }
    for {set exb 0} {$exb < 18} {incr exb} {
        foreach slot [list SB$exb IO$exb] {
            if {![dict exists $owners $slot]} {
                sendEvent 7 1 [list 0 $slot 0]
            }
        }
    }
    foreach letter $letters {
        set number [lsearch -exact $letters $letter]
        if {![isRunning $letter]} {
            sendEvent 4 3 $letter
        } elseif {$how eq "up"} {
            sendEvent 4 1 $letter
        } else {
            sendEvent 5 [expr {$number + 1}]
            dict for {slot owner} $owners {
                if {$owner eq $letter} {
                    sendEvent 7 1 [list $number $slot 1]
                }
            }
        }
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
