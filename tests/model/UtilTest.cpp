// Conversions between numbers and texts. Several stand in for a C function, and answer to it.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>

#include "model/Util.h"
#include "tests/support/Fixture.h"

namespace {

TEST(TextHelpers, PrintIntegersToTheirLimits) {
  EXPECT_EQ(concat(0, ' ', 9, ' ', 10, ' ', -1), "0 9 10 -1");
  // The smallest value has no positive counterpart in its type, so a conversion that merely
  // negated it would overflow.
  EXPECT_EQ(Util::intToString(INT_MIN), "-2147483648");
  EXPECT_EQ(Util::longToString(LONG_MIN), std::to_string(LONG_MIN));
}

TEST(TextHelpers, PrintDoublesAsPrintfDoes) {
  const auto expectAsPrintf = [](double value) {
    // Holds 99 characters and the closing null, which is just enough for the longest value below:
    // 2e91 has 92 digits, a point and 6 decimals.
    std::array<char, 100> expected{};
    std::snprintf(expected.data(), expected.size(), "%f", value);
    EXPECT_EQ(Util::doubleToString(value), expected.data());
  };
  // Among them halves of the last digit, both exact and merely nearest.
  for (const double value : {0.0, 27.5, 99999.99, 4e-7, 5e-7, 1.5e-6, 0.0078125, 0.0234375,
                             0.9999995, 1e15 + 0.25, 1e90, HUGE_VAL, std::nan("")}) {
    expectAsPrintf(value);
    // The negative also covers the sign of zero and of infinity. It makes 1e90 one longer, 91 + 7
    // + 1 = 99 characters, which still fits.
    expectAsPrintf(-value);
  }
  expectAsPrintf(2e91);  // 99 characters
  EXPECT_THAT(takeLog(), testing::IsEmpty());
}

TEST(TextHelpers, ReportADoubleOfAHundredCharactersOrMore) {
  testing::internal::CaptureStderr();
  // 2e92 has 93 digits, a point and 6 decimals, so it is the first power here to reach 100. The
  // lowest double takes 309 + 7 characters and a sign, which makes 317. Both fall back to the
  // short form with an exponent.
  const std::string texts = concat(2e92, ' ', -DBL_MAX);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Util::doubleToString() : BAD VALUE IS 2e+92\n"
            "Util::doubleToString() : BAD VALUE IS -1.79769e+308\n");
  EXPECT_EQ(texts, "2e+92 -1.79769e+308");
  EXPECT_THAT(takeLog({"error"}), testing::ElementsAre("Util::doubleToString() : numChars is 100",
                                                       "Util::doubleToString() : numChars is 317"));
}

TEST(TextHelpers, PrintTimesAsCtimeDoesInTheLocalZone) {
  // A zone 3:30 hours ahead of UTC, with summer time from the last Sunday in March to the last in
  // October. The half hour and the change of season would expose a conversion that knows only
  // whole hours or one fixed offset.
  setenv("TZ", "EAST-3:30SUMMER,M3.5.0,M10.5.0", 1);
  tzset();
  constexpr std::time_t kOddStep = 7'654'321;
  // The step is 88 days, 14 hours, 12 minutes and 1 second, so the time of day and the season
  // shift with each of the roughly 560 samples.
  for (std::time_t time = INT_MIN; time < INT_MAX - kOddStep; time += kOddStep) {
    ASSERT_EQ(Util::timeToString(time) + '\n', std::ctime(&time));
  }
}

TEST(TextHelpers, ReadIntegersAsAtoiDoesButNeverWrap) {
  for (const char* text : {"", "x1", "007", " \t\n12x", "+3", "-3", "- 3", "+-3", "1.9", "0x10",
                           "2147483647", "-2147483648"}) {
    EXPECT_EQ(Util::toInt(text), std::atoi(text)) << text;
  }
  // These have no atoi to answer to, as its result is undefined out of range. Cut to 32 bits they
  // would give 0, 1 and 1, so the limits prove that the value is held at the end of the range.
  EXPECT_EQ(Util::toInt("4294967296"), INT_MAX);
  EXPECT_EQ(Util::toInt("18446744073709551617"), INT_MAX);
  EXPECT_EQ(Util::toInt("-4294967295"), INT_MIN);
}

TEST(TextHelpers, ReadDoublesAsAtofDoes) {
  // Covers texts where reading stops early, as in 12abc or 1e, as well as hexadecimal, overflow to
  // infinity and underflow to zero.
  for (const char* text : {"", "--", "85.01", "-.5", " +1.5", "12abc", "1e3", "1e", "0x10", "1e999",
                           "1e-999", "inf"}) {
    EXPECT_EQ(Util::toDouble(text), std::atof(text)) << text;
  }
}

// Reading stops at the first character that is no hexadecimal digit, so 12 34 counts as 0x12, or
// 010010. A value too wide for the width stays whole in the leading place: ff is 255 = 31 * 8 + 7,
// which gives 31 and then 111. A value beyond 32 bits counts as 0, and one with the top bit set is
// not taken as negative.
TEST(TextHelpers, SpellAHexadecimalMaskInBinary) {
  EXPECT_EQ(Util::hexStrToBinStr("3", 18), "000000000000000011");
  EXPECT_EQ(Util::hexStrToBinStr(" 0x2000A", 18), "100000000000001010");
  EXPECT_EQ(Util::hexStrToBinStr("12 34", 6), "010010");
  EXPECT_EQ(Util::hexStrToBinStr("ff", 4), "31111");
  EXPECT_EQ(Util::hexStrToBinStr("zz", 4), "0000");
  EXPECT_EQ(Util::hexStrToBinStr("100000001", 4), "0000");
  EXPECT_EQ(Util::hexStrToBinStr("80000001", 34), "0010000000000000000000000000000001");
  EXPECT_EQ(Util::hexStrToBinStr("1", 0), "");
}

// Slot 0 gives SB and slot 1 gives IO. With another slot number, the expander's number stands
// alone.
TEST(TextHelpers, NameASlot) {
  EXPECT_EQ(Util::exbSlotToNewSlotIdStr(3, 0), "SB3");
  EXPECT_EQ(Util::exbSlotToNewSlotIdStr(17, 1), "IO17");
  EXPECT_EQ(Util::exbSlotToNewSlotIdStr(5, 2), "5");
  EXPECT_EQ(Util::exbSlotToNewSlotIdStr(5, -1), "5");
}

}  // namespace
