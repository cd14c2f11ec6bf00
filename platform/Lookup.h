// Checked access to tables whose index comes from outside, and checks over a table's indices.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

// What an answer shows in place of a value that is not known.
inline constexpr std::string_view kNoValue = "--";

constexpr bool inRange(int index, auto size) { return index >= 0 && std::cmp_less(index, size); }

// Whether holds(n) for each n from 0 to count - 1.
constexpr bool forAll(auto count, const auto& holds) {
  for (int n = 0; std::cmp_less(n, count); ++n) {
    if (!holds(n)) {
      return false;
    }
  }
  return true;
}

template <class Table>
constexpr auto entryOr(const Table& table, int index, typename Table::value_type otherwise) {
  return inRange(index, table.size()) ? table[index] : otherwise;
}

// The table's word for a code. A code outside the table, -1 among them, has none.
constexpr std::string_view wordOf(const auto& table, int code,
                                  std::string_view otherwise = kNoValue) {
  return inRange(code, table.size()) ? table[code] : otherwise;
}

// Where the value first stands in the table.
constexpr std::optional<int> indexOf(const auto& table, const auto& value) {
  const auto found = std::find(table.begin(), table.end(), value);
  if (found == table.end()) {
    return std::nullopt;
  }
  return static_cast<int>(std::distance(table.begin(), found));
}
