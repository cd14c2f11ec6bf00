// The operations on thresholds that no command uses.
#include "sensors/LimitSets.h"
#include "sensors/Threshold.h"
#include "tests/sensors/SensorFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Level = ThreshGlob::ThreshLevel_t;
using Limits = std::vector<double>;
using enum ThreshGlob::ThreshLevel_t;

// What becomes of the limits when the level's is set to 0.5. They are read as the lower edges of
// all levels but the lowest.
template <class Kind>
Limits afterSetting(Level level, std::initializer_list<Level> upperLevels, auto... limits) {
  Kind threshold;
  threshold.setAll(limits...);
  threshold.setThreshold(level, 0.5);

  Limits lowerEdges;
  for (const Level upper : upperLevels) {
    double hi = 0;
    // getBounds() writes the lower edge straight into the new element, which it gets by reference;
    // the upper edge is not looked at.
    threshold.getBounds(upper, lowerEdges.emplace_back(), hi);
  }
  return lowerEdges;
}

Limits ambientAfterSetting(Level level) {
  // The limits 1 to 5 are the lower edges of the levels listed, in that order, so the place of 0.5
  // in the result shows which one was set.
  return afterSetting<AmbTempThreshold>(
      level, {LOW_WARNING, NORMAL, HIGH_WARNING, HIGH_CRITICAL, OVER_LIMIT}, 1, 2, 3, 4, 5);
}

Limits boardAfterSetting(Level level) {
  return afterSetting<BoardTempThreshold>(level, {HIGH_WARNING, HIGH_CRITICAL, OVER_LIMIT}, 1, 2,
                                          3);
}

Limits voltAfterSetting(Level level) {
  return afterSetting<VoltThreshold>(level, {NORMAL, ABOVE_MAXIMUM}, 1, 2);
}

// Each kind has one limit fewer than levels, so the lowest two levels share the first:
// LOW_CRITICAL and LOW_WARNING both turn 1 into 0.5. A value that breaks the rising order, such as
// 0.5 for OVER_LIMIT after 4, is taken without a log entry.
TEST(Thresholds, SetALevelsLowerEdgeOrTheUpperEdgeOfTheLowest) {
  EXPECT_THAT(ambientAfterSetting(LOW_CRITICAL), ElementsAre(0.5, 2, 3, 4, 5));
  EXPECT_THAT(ambientAfterSetting(LOW_WARNING), ElementsAre(0.5, 2, 3, 4, 5));
  EXPECT_THAT(ambientAfterSetting(NORMAL), ElementsAre(1, 0.5, 3, 4, 5));
  EXPECT_THAT(ambientAfterSetting(OVER_LIMIT), ElementsAre(1, 2, 3, 4, 0.5));
  EXPECT_THAT(boardAfterSetting(NORMAL), ElementsAre(0.5, 2, 3));
  EXPECT_THAT(boardAfterSetting(HIGH_WARNING), ElementsAre(0.5, 2, 3));
  EXPECT_THAT(boardAfterSetting(HIGH_CRITICAL), ElementsAre(1, 0.5, 3));
  EXPECT_THAT(voltAfterSetting(BELOW_MINIMUM), ElementsAre(0.5, 2));
  EXPECT_THAT(voltAfterSetting(NORMAL), ElementsAre(0.5, 2));
  EXPECT_THAT(voltAfterSetting(ABOVE_MAXIMUM), ElementsAre(1, 0.5));
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST(Thresholds, ReportSettingALevelThatTheyLackAndChangeNothing) {
  EXPECT_THAT(ambientAfterSetting(BELOW_MINIMUM), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(boardAfterSetting(LOW_WARNING), ElementsAre(1, 2, 3));
  EXPECT_THAT(voltAfterSetting(HIGH_CRITICAL), ElementsAre(1, 2));
  // The errors come in the order of the calls above, and the number in brackets is the level's
  // enum value.
  EXPECT_THAT(takeLog({"error"}),
              ElementsAre("AmbTempThreshold::setThreshold() -- invalid temp level (0)",
                          "BoardTempThreshold::setThreshold() -- invalid temp level (2)",
                          "VoltThreshold::setThreshold() -- invalid volt level (5)"));
}

TEST(Thresholds, HaveNeitherBoundsNorRuleWordForALevelThatTheyLack) {
  struct Case {
    ThreshGlob::ThreshComp_t comp;
    Level level;
    std::string message;
  };
  const ThreshCompsBoard set(ThreshCompsSc::kLimits);
  // Drops anything logged while the set was built, so that the first case finds its own message
  // alone.
  takeLog();
  for (const auto& [comp, level, message] : std::initializer_list<Case>{
           {ThreshGlob::AMBIENT, ABOVE_MAXIMUM,
            "AmbTempThreshold::getThreshold() -- invalid temp level (7)"},
           {ThreshGlob::ASIC, LOW_CRITICAL,
            "BoardTempThreshold::getThreshold() -- invalid temp level (1)"},
           {ThreshGlob::P_12V, NO_THRESHOLD,
            "VoltThreshold::getBounds() -- invalid volt level (8)"},
       }) {
    const Threshold& threshold = *set.getCompThresh(comp);
    double lo = 0;
    double hi = 0;
    std::string_view rule = "stale";
    threshold.getBounds(level, lo, hi);
    EXPECT_EQ(threshold.toRuleStr(level, rule), 1);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_THAT((Limits{lo, hi}), ElementsAre(-99999.99, -99999.99));
    EXPECT_EQ(rule, "");
    EXPECT_THAT(takeLog({"error"}), ElementsAre(message));
  }
}

// The highest limit decides first. With 90, 80 and 70, a reading of 75 is past 70 and gets the top
// level, though it is below the other two. With 2 and 1, a reading of 1.5 is past the upper limit
// and gets 7, though it is also below the lower one.
TEST(Thresholds, AreTestedFromTheTopEvenIfTheirLimitsAreUnsetOrDoNotRise) {
  EXPECT_EQ(BoardTempThreshold().atLevel(-40), 6);
  EXPECT_EQ(AmbTempThreshold().atLevel(-40), 6);
  EXPECT_EQ(VoltThreshold().atLevel(-12), 7);

  BoardTempThreshold falling;
  falling.setAll(90, 80, 70);
  EXPECT_EQ(falling.atLevel(75), 6);
  VoltThreshold crossed;
  crossed.setAll(2, 1);
  EXPECT_EQ(crossed.atLevel(1.5), 7);
}

TEST(Thresholds, DoNotExistForANumberThatIsNoComponent) {
  const ThreshCompsBoard set(ThreshCompsCp::kLimits);
  for (const int comp : {-1, 8, 19, 20}) {
    // 8 is NO_THRESHOLD, the answer when there is no threshold to compare the 20 with.
    EXPECT_EQ(set.threshLevel(static_cast<ThreshGlob::ThreshComp_t>(comp), 20).level, 8) << comp;
  }
}

using LimitRegistryTest = SensorFixture;

TEST_F(LimitRegistryTest, AsksTheLibraryOnceUntilItIsEmptied) {
  // Counts the recorded calls whose names end in Range. Reading the record also empties it, so
  // each count covers what came since the one before.
  const auto asked = [this] { return eval("llength [sim calls *Range]"); };
  LimitRegistry registry;
  EXPECT_EQ(registry.of(CPU_B_MO), nullptr);

  registry.fill();
  const ThreshCompsBoard* cpu = registry.of(CPU_B_MO);
  ASSERT_NE(cpu, nullptr);
  EXPECT_EQ(cpu->threshLevel(ThreshGlob::ASIC, 90).level, HIGH_WARNING);
  for (const MoId_t kind : {SYSTEM_MO, QIB_MO, NO_MO}) {
    EXPECT_EQ(registry.of(kind), nullptr) << kind;
  }
  EXPECT_EQ(asked(), "21");
  registry.fill();
  // The same pointer shows that a second fill() leaves the sets in place instead of building them
  // anew.
  EXPECT_EQ(registry.of(CPU_B_MO), cpu);
  EXPECT_EQ(asked(), "0");

  // Assigning an empty registry discards the sets, so cpu must not be used from here on.
  registry = {};
  EXPECT_EQ(registry.of(CPU_B_MO), nullptr);
  registry.fill();
  EXPECT_EQ(asked(), "21");
}

}  // namespace
