#include <limits>
#include <stdexcept>

#include "standin/host/Commands.h"
#include "standin/host/Fields.h"
#include "standin/sim/Machine.h"
#include "standin/sim/Platforms.h"
#include "standin/sim/Switchboard.h"

namespace sim {
namespace {

// Each handler gets the words after its own name.

void resetPlatform(Tcl_Interp* /*interp*/, Words words) { reset(textOf(words[0])); }

void insert(Tcl_Interp* /*interp*/, Words words) {
  std::optional<int> typeCode;
  Cards cards = Cards::All;
  for (Tcl_Obj* word : words.subspan(1)) {
    if (textOf(word) == "-nocards") {
      cards = Cards::None;
    } else {
      const Kind* kind = kindNamed(textOf(word));
      typeCode = kind != nullptr ? kind->hardware.type : valueOf<int>(word);
    }
  }
  machine().insert(textOf(words[0]), typeCode, cards);
}

template <void (Machine::*Operation)(std::string_view)>
void forEach(Tcl_Interp* /*interp*/, Words words) {
  for (Tcl_Obj* name : words) {
    (machine().*Operation)(textOf(name));
  }
}

template <void (Machine::*Operation)(std::string_view, std::string_view)>
void forEachSlot(Tcl_Interp* /*interp*/, Words words) {
  for (Tcl_Obj* slot : words.subspan(1)) {
    (machine().*Operation)(textOf(words[0]), textOf(slot));
  }
}

template <class Value, void (Unit::*Set)(int, std::optional<Value>)>
void setEntries(Tcl_Interp* /*interp*/, Words words) {
  Unit& unit = machine().unit(textOf(words[0]));
  for (Words rest = inPairs(words.subspan(1)); !rest.empty(); rest = rest.subspan(2)) {
    if (textOf(rest[1]) == "none") {
      (unit.*Set)(valueOf<int>(rest[0]), std::nullopt);
    } else {
      (unit.*Set)(valueOf<int>(rest[0]), valueOf<Value>(rest[1]));
    }
  }
}

void power(Tcl_Interp* /*interp*/, Words words) {
  machine().unit(textOf(words[0])).setPower(flagOf(words[1]));
}

const Field& fieldNamed(const Fields& fields, Tcl_Obj* name) {
  for (const Field& field : fields) {
    if (field.name == textOf(name)) {
      return field;
    }
  }
  refuse("no such field", textOf(name));
}

void get(Tcl_Interp* interp, Words words) {
  const Fields fields = fieldsOf(textOf(words[0]));
  if (words.size() == 2) {
    Tcl_SetObjResult(interp, fieldNamed(fields, words[1]).get());
    return;
  }
  for (const Field& field : fields) {
    append(Tcl_GetObjResult(interp), toTcl(field.name));
    append(Tcl_GetObjResult(interp), field.get());
  }
}

void set(Tcl_Interp* /*interp*/, Words words) {
  const Fields fields = fieldsOf(textOf(words[0]));
  for (Words rest = inPairs(words.subspan(1)); !rest.empty(); rest = rest.subspan(2)) {
    fieldNamed(fields, rest[0]).set(rest[1]);
  }
}

void fail(Tcl_Interp* /*interp*/, Words words) {
  Fault fault;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view option = textOf(words[i]);
    const bool hasValue = i + 1 < words.size();
    if (option == "-null") {
      fault.output = Fault::Null;
      fault.result = 1;
    } else if (option == "-result" && hasValue) {
      fault.output = Fault::Filled;
      fault.result = valueOf<int>(words[++i]);
    } else if (option == "-only" && hasValue) {
      fault.only = textOf(words[++i]);
    } else {
      refuse("bad option", option);
    }
  }
  switchboard().fail(textOf(words[0]), fault);
}

void heal(Tcl_Interp* /*interp*/, Words words) {
  if (words.empty()) {
    switchboard().heal();
  }
  for (Tcl_Obj* entry : words) {
    switchboard().heal(textOf(entry));
  }
}

void entries(Tcl_Interp* interp, Words /*words*/) {
  for (const std::string_view entry : kEntryPoints) {
    append(Tcl_GetObjResult(interp), toTcl(entry));
  }
}

void record(Tcl_Interp* /*interp*/, Words words) { switchboard().record(flagOf(words[0])); }

void calls(Tcl_Interp* interp, Words words) {
  const char* const pattern = words.empty() ? "*" : Tcl_GetString(words[0]);
  for (const Call& call : switchboard().takeCalls()) {
    if (Tcl_StringMatch(call.entry.c_str(), pattern) != 0) {
      Tcl_Obj* arguments = listOf({});
      for (const int argument : call.arguments) {
        append(arguments, toTcl(argument));
      }
      append(Tcl_GetObjResult(interp), listOf({toTcl(call.entry), toTcl(call.subject), arguments}));
    }
  }
}

struct Subcommand {
  const char* name;
  int fewestWords;
  int mostWords;
  const char* usage;
  void (*run)(Tcl_Interp*, Words);
};

constexpr int kAny = std::numeric_limits<int>::max();

// Tcl looks for the null name at the end.
constexpr Subcommand kSubcommands[] = {
    {"reset", 1, 1, "empty|bare|sample|full", resetPlatform},
    {"insert", 1, 3, "position ?type? ?-nocards?", insert},
    {"pull", 1, kAny, "position ...", forEach<&Machine::pull>},
    {"allow", 2, kAny, "domain slot ...", forEachSlot<&Machine::allow>},
    {"assign", 2, kAny, "domain slot ...", forEachSlot<&Machine::assign>},
    {"attach", 2, kAny, "domain slot ...", forEachSlot<&Machine::attach>},
    {"release", 1, kAny, "slot ...", forEach<&Machine::release>},
    {"up", 1, kAny, "domain ...", forEach<&Machine::bringUp>},
    {"down", 1, kAny, "domain ...", forEach<&Machine::bringDown>},
    {"temp", 3, kAny, "position sensor value ...", setEntries<double, &Unit::setTemp>},
    {"volt", 3, kAny, "position sensor value ...", setEntries<double, &Unit::setVolt>},
    {"current", 3, kAny, "position sensor value ...", setEntries<double, &Unit::setCurrent>},
    {"state", 3, kAny, "position id value ...", setEntries<int, &Unit::setState>},
    {"power", 2, 2, "position on|off", power},
    {"get", 1, 2, "subject ?field?", get},
    {"set", 3, kAny, "subject field value ...", set},
    {"fail", 1, kAny, "entry ?-only subject? ?-null? ?-result code?", fail},
    {"heal", 0, kAny, "?entry ...?", heal},
    {"entries", 0, 0, nullptr, entries},
    {"record", 1, 1, "on|off", record},
    {"calls", 0, 1, "?pattern?", calls},
    {},
};

int dispatch(void* /*data*/, Tcl_Interp* interp, int objc, Tcl_Obj* const* objv) {
  if (objc < 2) {
    Tcl_WrongNumArgs(interp, 1, objv, "subcommand ?arg ...?");
    return TCL_ERROR;
  }
  int index = 0;
  if (Tcl_GetIndexFromObjStruct(interp, objv[1], kSubcommands, sizeof(Subcommand), "subcommand",
                                TCL_EXACT, &index) != TCL_OK) {
    return TCL_ERROR;
  }
  const Subcommand& subcommand = kSubcommands[index];
  if (objc - 2 < subcommand.fewestWords || objc - 2 > subcommand.mostWords) {
    Tcl_WrongNumArgs(interp, 2, objv, subcommand.usage);
    return TCL_ERROR;
  }
  try {
    subcommand.run(interp, Words(objv + 2, objv + objc));
    return TCL_OK;
  } catch (const std::invalid_argument& complaint) {
    Tcl_SetObjResult(interp, toTcl(complaint.what()));
    return TCL_ERROR;
  }
}

}  // namespace

void createCommand(Tcl_Interp* interp) {
  Tcl_CreateObjCommand(interp, "sim", dispatch, nullptr, nullptr);
}

}  // namespace sim
