# What a sweep does to the module on the sample platform, whatever state the library is in.

namespace eval sweep {
    # A component of every kind: its identifier, its name in events and its position in the machine.
    variable components {
        CP(CP0)             CP0           CP0
        CSB(CS0)            CS0           CS0
        SC(SC0)             SC0           SC0
        SCPER(SCPER0)       SCPER0        SCPER0
        FT(FT0)             FT0           FT0
        PS(PS0)             PS0           PS0
        EXB(EX0)            EX0           EX0
        CPU(SB0)            {0 SB0}       SB0
        QIB(C5)             {1 SB5}       SB5
        HPCI(IO0)           {2 IO0}       IO0
        MCPU(IO2)           {4 IO2}       IO2
        QPCI(IO1)           {5 IO1}       IO1
        HPCIX(IO3)          {7 IO3}       IO3
        UNKNOWN(IO5)        {8 IO5}       IO5
        C3V(IO0/C3V0)       {2 IO0/C3V0}  IO0/C3V0
        C5V(IO1/C5V0)       {5 IO1/C5V0}  IO1/C5V0
        C3V(IO3/C3V2)       {7 IO3/C3V2}  IO3/C3V2
        PARS(IO1/PAR1)      {5 IO1/PAR1}  IO1/PAR1
        DIMM(SB0/P0/B0/D0)  {}            SB0/P0/B0/D0
        PROC(SB0/P0)        {}            {}
        PROC(IO2/P1)        {}            {}
    }
    variable kinds {
        system DOMAIN CP CSB SC SCPER EXB CPU QIB MCPU HPCI QPCI HPCIX IOA PARS PROC MEMBANK DIMM
        PS FT UNKNOWN
    }
}

# Every query that reads the model or asks the library, and the reading of the tree file.
proc sweep::listQueries {} {
    variable components
    variable kinds
    set queries {
        getPlatformInfoCC getPlatformBoardsCC getPlatformSlot0BoardsCC getPlatformSlot1BoardsCC
        getPlatformEmptySlotsCC getPlatformExbBoardsCC getPowerSupplyStatesCC getFanTrayStatesCC
        getFoStateRulCC getRoleCC zphAvailableCC treeLines
        {isSysBoardPresentCC 0 0} {isSysBoardInDomainACLCC 5 0 A}
        {getDomainsSysBoardIsAvailableToCC 5 0}
        {getOnOffRuleCC CPU(SB0) proc23Power} {getOnOffRuleCC MCPU(IO2) proc1Power}
        {getThreshValCC PROC(SB0/P0) CPU PROC 70} {getThreshValCC PROC(IO2/P1) MCPU PROC_CORE 1.6}
    }
    foreach kind $kinds {
        lappend queries [list getCacheCC $kind]
    }
    foreach domain {A C} number {0 2} {
        foreach what {Info Boards Slot0Boards Slot1Boards ACLBoards EmptySlots} {
            lappend queries [list getDomain${what}CC $domain]
        }
        lappend queries [list isDomainDownCC $number] [list getDomainAlarmLevelCC [incr number]] \
            [list getDomainBusAlarmLevelCC $number data]
    }
    foreach {id name position} $components {
        set kind [lindex [split $id (] 0]
        foreach {command arguments} [list \
            getPowerStatCC {} getTestStatCC {} getDrStateCC {} gethPciConditionCC {} \
            getSysBoardPlatformInfoCC {} getSerialNumCC {} getOBURulCC BAD getOkFailCC FAIL \
            getHeartBeatCC DISABLED getBreakerCC OPEN getOnOffRuleCC dc0State \
            getCurrentStatCC {P_5V_C 0} getThreshValCC [list $kind ASIC 70]] {
            lappend queries [list $command $id {*}$arguments]
        }
    }
    return $queries
}
set sweep::queries [sweep::listQueries]

# The answer to each query, be it an error. The time of the fill is left out.
proc sweep::answers {} {
    variable queries
    foreach query $queries {
        catch $query answer
        dict set answers $query $answer
    }
    set system {getCacheCC system}
    dict set answers $system [regsub {\{[\w :]+\}( \d+ )$} [dict get $answers $system] {TIME\1}]
}

# Sends events of every source, so that all is read again or made anew. Returns the answer.
proc sweep::sendEvents {} {
    variable components
    set events {
        5 0 {}  5 1 {}  5 19 {}  5 37 {}
        4 3 A  4 1 A  4 2 A:Running  4 9 {A host}  4 4 A  4 5 A
        7 1 {0 SB0 0}  7 1 {0 SB0 1}  7 1 {0 IO2 1}
        12 0 M3A1R2D3
        13 6 DISABLED
    }
    # Insertion comes first, for what a fill under the fault has missed.
    foreach {id name position} $components {
        foreach code {0 3 2 4 5 6 7} {
            if {$name ne ""} {lappend events 3 $code $name}
        }
    }
    foreach name {FT0 {5 IO1/PAR1} {0 SB1}} {
        lappend events 3 1 $name 3 0 $name
    }
    foreach {source code text} $events {
        qEventCC $source $code 0 $text 0
    }
    try {processEventsCC} finally {
        flushQueueCC
        resetStopCountCC A dStop
        resetStopCountCC A rStop
    }
}

# Whether the host reads the answer as a list. A serial number comes in a sentence.
proc sweep::wantsList {query} {
    expr {[lindex $query 0] ni {getSerialNumCC treeLines}}
}

# Sends the events and asks the queries, on the model as it is and again after a fill. Returns those
# whose answer was no list.
proc sweep::malformed {} {
    set malformed {}
    foreach prelude {{} fillCacheCC} {
        eval $prelude
        dict for {query answer} [list processEventsCC [sendEvents] {*}[answers]] {
            if {[wantsList $query] && ![string is list $answer]} {
                lappend malformed $query
            }
        }
    }
    return $malformed
}

proc sweep::refilled {} {
    fillCacheCC
    answers
}

# The queries whose answers differ.
proc sweep::differences {answers others} {
    dict keys [dict filter $answers script {query answer} {
        expr {$answer ne [dict get $others $query]}
    }]
}
