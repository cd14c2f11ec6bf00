// What the queries about one component share: they parse its name, look it up, and find out whether
// it has power before they believe anything else about it.
#pragma once

#include <string_view>
#include <type_traits>

#include "model/Managers.h"

// The query's result for the component that the text names. The parser logs a text that it refuses.
int withId(std::string_view text, const auto& query) {
  const auto id = NomenId::makeFromNewNomenStr(text);
  return id ? query(*id) : INVALID_ARG_E;
}

// Logs, after the prefix, when there is no such component of that class.
template <class Comp>
Comp* findOrWarn(const NomenId& id, std::string_view className, const auto&... prefix) {
  auto* comp = Managers::find<Comp>(id);
  if (comp == nullptr) {
    logInternal(Warning, prefix..., id, "is not a ", className, ' ');
  }
  return comp;
}

// The same, in a query's name.
template <class Comp>
const Comp* findAs(const NomenId& id, std::string_view operation, std::string_view className) {
  return findOrWarn<Comp>(id, className, "CacheInterface::", operation, "() -- ");
}

// Looks the component up, and passes on the result of its getter.
template <class Comp, class Value>
int readFrom(const NomenId& id, int (Comp::*get)(Value&) const, Value& value,
             std::string_view operation, std::string_view className) {
  const Comp* comp = findAs<Comp>(id, operation, className);
  return comp != nullptr ? (comp->*get)(value) : INVALID_ARG_E;
}

enum class Power { Unreadable, Off, On };

// How a query takes a power that the library has not reported. An invalid power is logged in the
// operation's name, and then taken for on.
enum class Unreported { IsOff, IsInvalid };

Power boardPower(const NomenId& id, std::string_view operation, Unreported unreported);
Power supplyPower(const NomenId& id, std::string_view operation, Unreported unreported);
// Of a fan tray, a card or a processor.
Power partPower(const NomenId& id, std::string_view operation, Unreported unreported);

// Without power the value is the healthy one; with power, read decides.
template <class Value>
int whenPowered(Power power, Value& value, const std::type_identity_t<Value>& healthy,
                const auto& read) {
  if (power == Power::Off) {
    value = healthy;
    return SUCCESS;
  }
  return power == Power::On ? read() : INVALID_ARG_E;
}
