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
    show flushQueueCC
}

# The lines that the module logged during the last command at the prompt, trace included.
proc logged {} {
    if {[llength $::lastLog] == 0} {
        return "nothing was logged"
    }
    join [lmap line $::lastLog {
        lassign $line category text
        format "%-7s %s" $category [string trimright $text]
    }] \n
}

# Reads commands until the end of the input. A failure shows as "error:" with its message, and with
# the warnings and errors that the command logged.
proc prompt {} {
    set command ""
    vigil::log
    while 1 {
        puts -nonewline [expr {$command eq "" ? "% " : "> "}]
        flush stdout
        if {[gets stdin line] < 0} break
        # Without line editing, an arrow key sends an escape sequence, whose "[" would open a command.
        regsub -all {\x1b(\[[0-9;?]*[ -/]*[@-~]|O.|.)?} $line {} line
        append command $line \n
        if {![info complete $command]} continue
        set failed [catch {uplevel #0 $command} answer]
        if {$command ne "logged\n"} {
            set ::lastLog [vigil::log]
        }
        if {$failed} {
            puts [expr {$answer eq "" ? "error, with no message" : "error: $answer"}]
            foreach line $::lastLog {
                lassign $line category text
                if {$category in {warning error}} {
                    puts "  $category: [string trimright $text]"
                }
            }
        } elseif {$answer ne ""} {
            puts $answer
        }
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
show {getThreshValCC CPU(SB0) CPU ASIC [lindex [getCacheCC CPU] 20]}
show {sim temp SB0 4 97.5}
report 3 4 {0 SB0}
show {getThreshValCC CPU(SB0) CPU ASIC [lindex [getCacheCC CPU] 20]}

say "A fan tray is pulled."
show {sim pull FT2}
report 3 1 FT2
show {lmap {tray power speed} [getFanTrayStatesCC] {set tray}}

say "Domain C comes up, and brings its processors."
show {sim up C}
report 4 1 C
show {lsearch -all -inline [getCacheCC PROC] PROC(SB3/P?)}

if {$mode eq "-i"} {
    say "Your turn, on a fresh fill of the sample platform. \"info commands *CC\" lists the\n#\
        commands, \"logged\" shows what the module logged during the last command, and \"exit\"\n#\
        leaves."
    show {sim reset sample; fillCacheCC}
    set lastLog {}
    prompt
}
