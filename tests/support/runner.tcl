# Runs one tcltest file with the module loaded: vigil runner.tcl FILE FOLDER
# The folder is emptied first. Unlike tcltest's own runner, this one exits with 1 unless all is well.

set testFile [file normalize [lindex $argv 0]]
set testFolder [file normalize [lindex $argv 1]]
set argv {}

source [file join [file dirname [info script]] procs.tcl]
file delete -force $testFolder
file mkdir $testFolder
cd $testFolder

package require tcltest 2.5
namespace import tcltest::test tcltest::testConstraint

# cleanupTests resets the counts, and the file may call it too.
namespace eval runner {
    variable passed 0
    variable failed 0
}
proc tcltest::cleanupTestsHook {} {
    variable numTests
    incr ::runner::passed $numTests(Passed)
    incr ::runner::failed $numTests(Failed)
}

loadModule
source -encoding utf-8 $testFile
tcltest::cleanupTests

if {$runner::passed + $runner::failed == 0} {
    puts "no test ran"
}
exit [expr {$runner::failed > 0 || $runner::passed == 0}]
