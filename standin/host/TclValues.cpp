#include "standin/host/TclValues.h"

#include <charconv>

#include "platform/Lookup.h"

namespace sim {
namespace {

template <class Entry>
Tcl_Obj* entriesToTcl(const std::vector<Entry>& entries, std::int32_t Entry::*id) {
  Tcl_Obj* list = listOf({});
  for (const Entry& entry : entries) {
    append(list, toTcl(entry.*id));
    append(list, toTcl(entry.value));
  }
  return list;
}

template <class Entry>
std::vector<Entry> entriesFromTcl(Tcl_Obj* list, std::int32_t Entry::*id) {
  const Words words = inPairs(elementsOf(list));
  std::vector<Entry> entries(words.size() / 2);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    fromTcl(words[2 * i], entries[i].*id);
    fromTcl(words[2 * i + 1], entries[i].value);
  }
  return entries;
}

}  // namespace

std::string_view textOf(Tcl_Obj* word) { return Tcl_GetString(word); }

Tcl_WideInt integerOf(Tcl_Obj* word) {
  Tcl_WideInt number = 0;
  if (Tcl_GetWideIntFromObj(nullptr, word, &number) != TCL_OK) {
    refuse("not an integer", textOf(word));
  }
  return number;
}

bool flagOf(Tcl_Obj* word) {
  int flag = 0;
  if (Tcl_GetBooleanFromObj(nullptr, word, &flag) != TCL_OK) {
    refuse("neither on nor off", textOf(word));
  }
  return flag != 0;
}

Words elementsOf(Tcl_Obj* list) {
  int count = 0;
  Tcl_Obj** elements = nullptr;
  if (Tcl_ListObjGetElements(nullptr, list, &count, &elements) != TCL_OK) {
    refuse("not a list", textOf(list));
  }
  return {elements, static_cast<std::size_t>(count)};
}

Words inPairs(Words words) {
  if (words.size() % 2 != 0) {
    refuse("a value is missing after", textOf(words.back()));
  }
  return words;
}

Tcl_Obj* listOf(std::initializer_list<Tcl_Obj*> elements) {
  return Tcl_NewListObj(static_cast<int>(elements.size()), elements.begin());
}

void append(Tcl_Obj* list, Tcl_Obj* element) { Tcl_ListObjAppendElement(nullptr, list, element); }

Tcl_Obj* toTcl(std::string_view text) {
  return Tcl_NewStringObj(text.data(), static_cast<int>(text.size()));
}

void fromTcl(Tcl_Obj* word, std::string& text) { text = textOf(word); }

Tcl_Obj* toTcl(double number) { return Tcl_NewDoubleObj(number); }

void fromTcl(Tcl_Obj* word, double& number) {
  const std::string_view text = textOf(word);
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) {
    refuse("not a number", text);
  }
}

Tcl_Obj* toTcl(qx_BoardLocation location) {
  if (inRange(location.expander, kNumExpanders) && inRange(location.slot, kSlotsPerExpander)) {
    return toTcl(slotName(location));
  }
  if (location.expander == -1 && location.slot == -1) {
    return toTcl("none");
  }
  return listOf({toTcl(location.expander), toTcl(location.slot)});
}

void fromTcl(Tcl_Obj* word, qx_BoardLocation& location) {
  if (const Words numbers = elementsOf(word); numbers.size() == 2) {
    location = {.expander = valueOf<int>(numbers[0]), .slot = valueOf<int>(numbers[1])};
  } else {
    location = textOf(word) == "none" ? qx_BoardLocation{} : slotNamed(textOf(word));
  }
}

Tcl_Obj* toTcl(const BoardSet& set) {
  Tcl_Obj* list = listOf({});
  for (int slot = 0; slot < kSlotsPerExpander; ++slot) {
    for (int expander = 0; expander < kNumExpanders; ++expander) {
      if (set.has({expander, slot})) {
        append(list, toTcl(slotName({expander, slot})));
      }
    }
  }
  return list;
}

void fromTcl(Tcl_Obj* word, BoardSet& set) {
  set = {};
  for (Tcl_Obj* name : elementsOf(word)) {
    set.add(slotNamed(textOf(name)));
  }
}

Tcl_Obj* toTcl(const std::vector<double>& numbers) {
  Tcl_Obj* list = listOf({});
  for (const double number : numbers) {
    append(list, toTcl(number));
  }
  return list;
}

void fromTcl(Tcl_Obj* word, std::vector<double>& numbers) {
  numbers.clear();
  for (Tcl_Obj* number : elementsOf(word)) {
    numbers.push_back(valueOf<double>(number));
  }
}

Tcl_Obj* toTcl(const std::vector<qx_Reading>& readings) {
  return entriesToTcl(readings, &qx_Reading::sensor);
}

void fromTcl(Tcl_Obj* word, std::vector<qx_Reading>& readings) {
  readings = entriesFromTcl(word, &qx_Reading::sensor);
}

Tcl_Obj* toTcl(const std::vector<qx_State>& states) { return entriesToTcl(states, &qx_State::id); }

void fromTcl(Tcl_Obj* word, std::vector<qx_State>& states) {
  states = entriesFromTcl(word, &qx_State::id);
}

}  // namespace sim
