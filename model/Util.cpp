#include "model/Util.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "model/Error.h"
#include "platform/ZphUtil.h"

namespace {

constexpr Words<2> kSlotPrefixes{"SB", "IO"};

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view skipWhiteSpace(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) {
    text.remove_prefix(1);
  }
  return text;
}

std::array<char, 2> twoDigits(int value, char padding) {
  return {value < 10 ? padding : static_cast<char>('0' + value / 10),
          static_cast<char>('0' + value % 10)};
}

// Readings and limits are small and seldom lie near the middle between two printed values. Then
// the error of one multiplication cannot change how they round, and an integer prints far faster.
bool appendAsMillionths(std::string& text, double value) {
  constexpr std::int64_t kMillion = 1'000'000;
  const double scaled = std::abs(value) * kMillion;
  const double rounded = std::rint(scaled);
  if (!(scaled < 1e12 && std::abs(scaled - rounded) < 0.49)) {
    return false;
  }
  const auto millionths = static_cast<std::int64_t>(rounded);
  if (std::signbit(value)) {
    text += '-';
  }
  // The extra million keeps the fraction's leading zeros, and its 1 makes room for the point.
  append(text, millionths / kMillion, kMillion + millionths % kMillion);
  text[text.size() - 7] = '.';
  return true;
}

}  // namespace

std::string Util::intToString(int value) { return concat(value); }

std::string Util::longToString(long value) { return concat(value); }

std::string Util::doubleToString(double value) { return concat(value); }

void Util::appendInteger(std::string& text, std::int64_t value) {
  // Most of our numbers are positions of one digit.
  if (value >= 0 && value <= 9) {
    text += static_cast<char>('0' + value);
    return;
  }
  std::array<char, 20> digits;
  const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
  text.append(digits.data(), end - digits.data());
}

void Util::appendDouble(std::string& text, double value) {
  constexpr int kPrecision = 6;
  constexpr int kTooLong = 100;
  if (appendAsMillionths(text, value)) {
    return;
  }

  std::array<char, std::numeric_limits<double>::max_exponent10 + kPrecision + 4> buffer;
  const auto print = [&](std::chars_format format) {
    const char* end = std::to_chars(buffer.begin(), buffer.end(), value, format, kPrecision).ptr;
    return std::string_view(buffer.data(), end);
  };

  std::string_view printed = print(std::chars_format::fixed);
  if (printed.size() >= kTooLong) {
    logInternal(Critical, "Util::doubleToString() : numChars is ", printed.size());
    printed = print(std::chars_format::general);
    std::fputs(concat("Util::doubleToString() : BAD VALUE IS ", printed, '\n').c_str(), stderr);
  }
  text += printed;
}

std::string Util::hexStrToBinStr(std::string_view hex, int nbits) {
  const std::uint32_t value = hexToBits(hex);
  std::string digits;
  for (int left = nbits; left > 0; --left) {
    const std::uint32_t quotient = left <= 32 ? value >> (left - 1) : 0;
    append(digits, left == nbits ? quotient : quotient & 1U);
  }
  return digits;
}

std::optional<int> Util::slotNamedBy(std::string_view slotId) {
  return indexOf(kSlotPrefixes, slotId.substr(0, kSlotPrefixLength));
}

std::string Util::exbSlotToNewSlotIdStr(int exb, int slot) {
  return concat(wordOf(kSlotPrefixes, slot, ""), exb);
}

// By hand because ctime looks the time zone up at every call, and a fill reads hundreds of stamps.
std::string Util::timeToString(std::time_t time) {
  static constexpr Words<7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr Words<12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) {
    return "";
  }
  std::string text = "Www Mmm dd hh:mm:ss yyyy";
  const auto put = [&text](int offset, const auto& field) {
    std::copy(field.begin(), field.end(), text.begin() + offset);
  };
  put(0, kDays[local.tm_wday]);
  put(4, kMonths[local.tm_mon]);
  put(8, twoDigits(local.tm_mday, ' '));
  put(11, twoDigits(local.tm_hour, '0'));
  put(14, twoDigits(local.tm_min, '0'));
  put(17, twoDigits(local.tm_sec, '0'));
  text.resize(20);
  append(text, local.tm_year + std::int64_t{1900});
  return text;
}

int Util::toInt(std::string_view text) {
  constexpr std::int64_t kBeyondInt = std::int64_t{1} << 32;

  text = skipWhiteSpace(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) {
    text.remove_prefix(1);
  }
  std::int64_t value = 0;
  for (; !text.empty() && isDigit(text.front()); text.remove_prefix(1)) {
    value = std::min(value * 10 + (text.front() - '0'), kBeyondInt);
  }
  return saturate(negative ? -value : value);
}

double Util::toDouble(const char* text) {
  const char* const end = text + std::strlen(text);
  double value = 0;
  if (const auto [stop, error] = std::from_chars(text, end, value);
      error == std::errc() && stop == end) {
    return value;
  }
  // Leading blanks, a plus sign, hexadecimal and overflow are beyond from_chars.
  static const auto cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(text, nullptr, cLocale);
}

std::uint32_t Util::hexToBits(std::string_view text) {
  text = skipWhiteSpace(text);
  if (text.starts_with('+')) {
    text.remove_prefix(1);
  }
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
  }
  std::uint32_t value = 0;
  std::from_chars(text.begin(), text.end(), value, 16);
  return value;
}

int Util::saturate(std::int64_t value) {
  using Limit = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limit::min(), Limit::max()));
}
