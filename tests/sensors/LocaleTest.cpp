// The host may run in a locale that writes 1234.5 as 1.234,5. Our numbers do not follow it.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>

#include "tests/support/Fixture.h"

namespace {

struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class CommaLocale : public ModuleTest {
 protected:
  // The machine need not have such a locale installed, so one is built in the test's folder.
  void SetUp() override {
    eval("exec localedef -i de_DE -f ISO-8859-1 ./comma");
    setenv("LOCPATH", std::filesystem::current_path().c_str(), 1);
    const char* const locale = std::setlocale(LC_NUMERIC, "comma");
    unsetenv("LOCPATH");
    ASSERT_NE(locale, nullptr);
    ASSERT_EQ(std::to_string(1.5), "1,500000");
    ASSERT_EQ(std::strtod("1.5", nullptr), 1.0);
    std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  }

  // This resets the C library's locale too.
  void TearDown() override { std::locale::global(std::locale::classic()); }
};

TEST_F(CommaLocale, ChangesNeitherHowNumbersArePrintedNorHowTheyAreRead) {
  eval("sim temp CS0 23 1234.5 22 -2.25 9 0.125; fillCacheCC");
  EXPECT_THAT(eval("getCacheCC CSB"), testing::HasSubstr(" 1234.500000 -2.250000 0.125000 "));

  // Cut at its point, each of these would be below the minimum.
  for (const std::string reading : {"1.5", "+1.5", "{ 1.5}", "1.5V", "0x1.8p0"}) {
    EXPECT_EQ(eval("getThreshValCC CSB(CS0) CSB P_1P5V " + reading), "ok 1.410000 1.590000")
        << reading;
  }
  EXPECT_EQ(eval("getThreshValCC CSB(CS0) CSB P_1P5V 1,5"), "error-low-minimum no-need 1.410000");
  EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the host's locale is not ours to change";
}

}  // namespace
