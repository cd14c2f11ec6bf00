# The module at work on the sample platform: vigil demo.tcl MODULE ?-i?

lassign $argv module mode

proc say {text} {
    puts "\n# $text"
}

# Prints the command and its answer, with a line for each record of so many fields.
proc show {command {fields 0}} {
    puts "% $command"
    set answer [uplevel #0 $command]
    if {$fields > 0} {
        for {set first 0} {$first < [llength $answer]} {incr first $fields} {
            puts [lrange $answer $first $first+[expr {$fields - 1}]]
        }
    } elseif {$answer ne ""} {
        puts [string trimright $answer]
    }
}

# As the agent does when the platform reports something.
proc report {source code text} {
    show "[list qEventCC $source $code 0 $text 0]; processEventsCC"
    flushQueueCC
}

# A CPU board's first temperature: 19 fields after its name, behind its FRU record and its states.
proc asicTemp {board} {
    set properties [getCacheCC CPU]
    lindex $properties [lsearch -exact $properties $board]+19
}

proc prompt {} {
    set command ""
    while 1 {
        puts -nonewline [expr {$command eq "" ? "% " : "> "}]
        flush stdout
        if {[gets stdin line] < 0} break
        append command $line \n
        if {![info complete $command]} continue
        catch {uplevel #0 $command} answer
        if {$answer ne ""} {puts $answer}
        set command ""
    }
    puts ""
}

load $module Tesselcv

say "Read the platform: two of its 18 domains run."
show {fillCacheCC; getPlatformInfoCC}
show {lrange [getDomainInfoCC A] 0 6}
show {lrange [getDomainInfoCC C] 0 6}
show getPlatformBoardsCC 6

say "The board in SB0 overheats."
show {getThreshValCC CPU(SB0) CPU ASIC [asicTemp CPU(SB0)]}
show {sim temp SB0 4 97.5}
report 3 4 {0 SB0}
show {getThreshValCC CPU(SB0) CPU ASIC [asicTemp CPU(SB0)]}

say "A fan tray is pulled."
show {sim pull FT2}
report 3 1 FT2
show {lmap {tray power speed} [getFanTrayStatesCC] {set tray}}

say "Domain C comes up, and brings its processors."
show {sim up C}
report 4 1 C
show {lsearch -all -inline [getCacheCC PROC] PROC(SB3/P?)}

if {$mode eq "-i"} {
    say "Your turn: \"info commands *CC\" lists the commands, and \"exit\" leaves."
    prompt
}
