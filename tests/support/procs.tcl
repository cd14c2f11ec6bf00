# What every test file, and every script in a fresh host, can call.

namespace eval support {
    variable folder [file dirname [file normalize [info script]]]
    variable hosts 0
}

# The runner has done this for the main interpreter.
proc loadModule {{interp {}}} {
    load $::env(TESSELCV_MODULE) Tesselcv $interp
}

proc readFile {path} {
    set channel [open $path]
    fconfigure $channel -encoding utf-8 -translation lf
    try {read $channel} finally {close $channel}
}

proc writeFile {path text} {
    set channel [open $path w]
    fconfigure $channel -encoding utf-8 -translation lf
    try {puts -nonewline $channel $text} finally {close $channel}
}

# The lines of the tree file, or those that match a glob pattern.
proc treeLines {{pattern *}} {
    set lines [split [readFile TesselCorvane.tree] \n]
    lsearch -all -inline [lrange $lines 0 end-1] $pattern
}

# The names in the tree file that match a glob pattern, as in CPU(SB3).
proc namesInTree {pattern} {
    lsearch -all -inline [lmap line [treeLines] {lindex [split $line :] 3}] $pattern
}

# Empties the log. Returns the texts of the given categories, or of all, without their last newline.
proc takeLog {args} {
    lmap line [vigil::log] {
        lassign $line category text
        if {[llength $args] > 0 && $category ni $args} continue
        regsub {\n$} $text {}
    }
}

# Empties the log. Returns each line of the given categories as {category text}, without the
# newlines at its end, of which some texts have two.
proc takeLines {args} {
    lmap line [vigil::log] {
        lassign $line category text
        if {$category ni $args} continue
        list $category [string trimright $text \n]
    }
}

# Builds a platform, lets the script change it, fills the cache and forgets what that logged.
proc fillFrom {platform {script {}}} {
    sim reset $platform
    uplevel 1 $script
    flushQueueCC
    fillCacheCC
    vigil::log
    return
}

# Queues one event, processes it and empties the queue. Returns the answer of processEventsCC.
proc sendEvent {source code {text {}}} {
    qEventCC $source $code 0 $text 0
    try {processEventsCC} finally {flushQueueCC}
}

# The same for a hardware event, named as below. The text is "FT2", "0 SB3" or "2 IO0/C3V0".
proc hardwareEvent {event text} {
    set code [lsearch -exact {insert remove on off temp volt current state} $event]
    if {$code < 0} {
        error "no such hardware event: $event"
    }
    sendEvent 3 $code $text
}

# The names of the components that a kind's manager holds, as in CPU(SB3).
proc namesOf {kind} {
    dict keys [support::propertiesByName $kind]
}

# The property text of the component with that name, blank for blank.
proc propertiesOf {name} {
    set kind [string map {C3V IOA C5V IOA} [lindex [split $name (] 0]]
    dict get [support::propertiesByName $kind] $name
}

# The system's count of configuration changes, which is 1 after a fill.
proc configChanges {} {
    lindex [getCacheCC system] end
}

# Raises an error unless the script gives exactly this answer, and logs exactly these warnings and
# errors. Empties the log.
proc expect {script answer args} {
    support::compareOutcome $script [list answers $answer logs $args]
}

# The same for a script that must fail with this text.
proc expectError {script text args} {
    support::compareOutcome $script [list fails $text logs $args]
}

# Runs the script in a new vigil, in a folder of its own and with the module loaded but not filled.
# Returns its result or raises its error. A host that exits badly, or says anything on its standard
# error as the sanitizers do, is an error too.
#
#   -library full|partial|nosymbols|none    the platform library that the module will find
#   -procs names                            procedures of the caller that the script needs
proc inFreshHost {args} {
    set options [dict merge {-library full -procs {}} [lrange $args 0 end-1]]
    if {[dict size $options] != 2} {
        error "usage: inFreshHost ?-library variant? ?-procs names? script"
    }
    set script ""
    foreach name [dict get $options -procs] {
        append script [support::definitionOf $name] \n
    }
    append script [lindex $args end]

    set folder [file normalize host-[incr support::hosts]]
    file mkdir $folder
    writeFile $folder/script.tcl $script
    exec env LD_LIBRARY_PATH=$folder [info nameofexecutable] $support::folder/freshHost.tcl \
        $folder [dict get $options -library] >@ stdout

    lassign [readFile $folder/outcome] result outcome
    return -options $outcome $result
}

# Runs the demo on the module under test, in the current folder, with these arguments for exec:
# "-i << INPUT" types at its prompt. Returns what it printed.
proc runDemo {args} {
    exec [info nameofexecutable] $support::folder/../../standin/demo/demo.tcl \
        $::env(TESSELCV_MODULE) {*}$args
}

# Installs the module under test, with its documents, below the prefix.
proc installModule {prefix} {
    exec cmake --install [file dirname $::env(TESSELCV_MODULE)] --prefix $prefix
}

# In a fresh host that started with none, puts a platform library where the module will find it.
proc provideLibrary {variant} {
    file link -symbolic $::env(LD_LIBRARY_PATH)/libzphext.so.1 \
        $::env(ZPHEXT_DIR)/$variant/libzphext.so.1
    return
}

proc support::compareOutcome {script expected} {
    vigil::log
    set verb [expr {[catch {uplevel 2 $script} result] ? "fails" : "answers"}]
    set outcome [list $verb $result logs [takeLog warning error]]
    if {$outcome ne $expected} {
        # With the values of its variables, the script shows which row of a table it was.
        catch {set script [uplevel 2 [list subst -nocommands $script]]}
        error "$script\n  got:      $outcome\n  expected: $expected"
    }
}

proc support::definitionOf {name} {
    set parameters [lmap parameter [info args ::$name] {
        if {[info default ::$name $parameter value]} {
            list $parameter $value
        } else {
            list $parameter
        }
    }]
    list proc $name $parameters [info body ::$name]
}

# getCacheCC gives each component's view text, a blank, its properties and another blank.
proc support::propertiesByName {kind} {
    set viewText {\{[^ :]+:[^\}]*:null\} ([^ ]+) [0-9_]* [0-9]+ }
    set pieces [split [regsub -all $viewText [getCacheCC $kind] "\0\\1\0"] \0]
    dict map {name text} [lrange $pieces 1 end] {string range $text 0 end-1}
}
