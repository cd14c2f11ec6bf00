// The machine's records, field by field, as "sim get" and "sim set" see them.
#pragma once

#include <functional>
#include <vector>

#include "standin/host/TclValues.h"

namespace sim {

struct Field {
  template <class T>
  Field(std::string_view fieldName, T& value)
      : name(fieldName),
        get([&value] { return toTcl(value); }),
        set([&value](Tcl_Obj* word) { fromTcl(word, value); }) {}

  std::string_view name;
  std::function<Tcl_Obj*()> get;
  std::function<void(Tcl_Obj*)> set;
};

using Fields = std::vector<Field>;

// The subject is "platform", a domain's letter, a kind's word, a position's name, or a domain's
// letter and a position, as in B:SB0/P1, for what that domain's POST record says about it.
Fields fieldsOf(std::string_view subject);

}  // namespace sim
