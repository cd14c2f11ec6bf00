// The simulated machine's values as Tcl words, and back. A bad word throws std::invalid_argument.
#pragma once

#include <tcl.h>

#include <algorithm>
#include <concepts>
#include <span>

#include "standin/sim/Domain.h"

namespace sim {

using Words = std::span<Tcl_Obj* const>;

std::string_view textOf(Tcl_Obj* word);
Tcl_WideInt integerOf(Tcl_Obj* word);
bool flagOf(Tcl_Obj* word);
Words elementsOf(Tcl_Obj* list);
// The words themselves, provided that they come in pairs.
Words inPairs(Words words);

Tcl_Obj* listOf(std::initializer_list<Tcl_Obj*> elements);
void append(Tcl_Obj* list, Tcl_Obj* element);

Tcl_Obj* toTcl(std::string_view text);
void fromTcl(Tcl_Obj* word, std::string& text);

// Takes "nan" and "inf" too, which Tcl's own conversion would not.
Tcl_Obj* toTcl(double number);
void fromTcl(Tcl_Obj* word, double& number);

template <std::integral T>
Tcl_Obj* toTcl(T number) {
  return Tcl_NewWideIntObj(number);
}

template <std::integral T>
void fromTcl(Tcl_Obj* word, T& number) {
  number = static_cast<T>(integerOf(word));
}

// A text field of a record. A text that fills it is cut there, and has no NUL.
template <std::size_t Width>
Tcl_Obj* toTcl(const char (&field)[Width]) {
  return toTcl(std::string_view(field, std::find(field, field + Width, '\0') - field));
}

template <std::size_t Width>
void fromTcl(Tcl_Obj* word, char (&field)[Width]) {
  std::fill_n(field, Width, '\0');
  textOf(word).copy(field, Width);
}

// A slot's name, "none", or any expander and slot number.
Tcl_Obj* toTcl(qx_BoardLocation location);
void fromTcl(Tcl_Obj* word, qx_BoardLocation& location);

// A list of slot names.
Tcl_Obj* toTcl(const BoardSet& set);
void fromTcl(Tcl_Obj* word, BoardSet& set);

Tcl_Obj* toTcl(const std::vector<double>& numbers);
void fromTcl(Tcl_Obj* word, std::vector<double>& numbers);

// Flat lists of ids and values.
Tcl_Obj* toTcl(const std::vector<qx_Reading>& readings);
void fromTcl(Tcl_Obj* word, std::vector<qx_Reading>& readings);
Tcl_Obj* toTcl(const std::vector<qx_State>& states);
void fromTcl(Tcl_Obj* word, std::vector<qx_State>& states);

template <class T>
T valueOf(Tcl_Obj* word) {
  T value{};
  fromTcl(word, value);
  return value;
}

}  // namespace sim
