#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Conversions between numbers and texts. None of them heeds the locale that the host has set.
class Util {
 public:
  static std::string intToString(int value);
  static std::string longToString(long value);
  // As "%f". A value that would need 100 characters or more is reported, and given as "%g".
  static std::string doubleToString(double value);
  // The number as nbits binary digits. What does not fit goes into the first digit, in decimal.
  static std::string hexStrToBinStr(std::string_view hex, int nbits);
  // A slot id begins with "SB" for slot 0, and with "IO" for slot 1.
  static constexpr std::size_t kSlotPrefixLength = 2;
  static std::optional<int> slotNamedBy(std::string_view slotId);
  // "SB3" for slot 0, "IO3" for slot 1, and the bare expander number for any other.
  static std::string exbSlotToNewSlotIdStr(int exb, int slot);
  // As ctime, without its newline, in the time zone that tzset last found.
  static std::string timeToString(std::time_t time);

  // As atoi, except that a number too large for an int stops at the limit.
  static int toInt(std::string_view text);
  // As atof.
  static double toDouble(const char* text);
  // As "%x". A text that is no such number, or needs more than 32 bits, gives 0.
  static std::uint32_t hexToBits(std::string_view text);
  // The nearest int.
  static int saturate(std::int64_t value);

  static void appendInteger(std::string& text, std::int64_t value);
  static void appendDouble(std::string& text, double value);
};

// Appends each piece in turn: texts as they are, numbers as Util prints them, and anything else
// through its own operator+=.
template <class... Pieces>
void append(std::string& text, const Pieces&... pieces) {
  const auto appendOne = [&text]<class Piece>(const Piece& piece) {
    if constexpr (std::is_floating_point_v<Piece>) {
      Util::appendDouble(text, piece);
    } else if constexpr (std::is_enum_v<Piece> ||
                         (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>)) {
      Util::appendInteger(text, piece);
    } else {
      text += piece;
    }
  };
  (appendOne(pieces), ...);
}

// Appends each piece with a blank after it.
void appendFields(std::string& text, const auto&... fields) { (append(text, fields, ' '), ...); }

std::string concat(const auto&... pieces) {
  std::string text;
  append(text, pieces...);
  return text;
}

// Appends nameOf(i) for each set bit i below count, with commas between, or ifNone when no bit at
// all is set.
void appendBitList(std::string& text, std::uint32_t bits, int count, std::string_view ifNone,
                   const auto& nameOf) {
  if (bits == 0) {
    text += ifNone;
  }
  std::string_view separator;
  for (int bit = 0; bit < count; ++bit) {
    if ((bits >> bit & 1U) != 0) {
      append(text, separator, nameOf(bit));
      separator = ",";
    }
  }
}

// How an answer says yes or no.
constexpr std::string_view digitOf(bool flag) { return flag ? "1" : "0"; }

constexpr bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A text cut at the first separator. Without one, all of it comes before.
struct Split {
  constexpr Split(std::string_view text, char separator)
      : before(text.substr(0, text.find(separator))),
        found(before.size() < text.size()),
        after(found ? text.substr(before.size() + 1) : std::string_view()) {}

  std::string_view before;
  bool found;
  std::string_view after;
};
