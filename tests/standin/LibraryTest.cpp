// The simulated library has to be strict, or the module's mistakes would go unseen.
#include "platform/Queries.h"
#include "tests/support/Fixture.h"

namespace {

class SimulatedLibrary : public ModuleTest {
  // ASSERT_TRUE returns from the function it is in, which a constructor does not allow, hence
  // SetUp(). If it fails, the test's body is skipped.
  void SetUp() override { ASSERT_TRUE(ZPHExtLibInterfaces::zphExtLibAvailability()); }
};

TEST_F(SimulatedLibrary, FailsAnAddressThatIsWrongInAnyMember) {
  const qx_CompAddress card{.location = 1, .type = 26, .index = 0, .sub = {1}, .carrier = 2};
  EXPECT_STREQ(readManRec(card).value.serialNum, "V00102");

  // The first six addresses differ from card in one member each: location, type, index, the first
  // and the fourth place of sub, and carrier. As card itself can be read, that one change must be
  // what fails them.
  for (const qx_CompAddress& wrong : std::initializer_list<qx_CompAddress>{
           {0, 26, 0, {1}, 2},
           {1, 28, 0, {1}, 2},
           {1, 26, 4, {1}, 2},
           {1, 26, 0, {2}, 2},
           {1, 26, 0, {1, 0, 0, 1}, 2},
           {1, 26, 0, {1}, 7},
           {0, 17, 0, {0, 0, 4}, 0},  // a fifth DIMM is not the next bank's first
           {6, 13, 7, {}, 0},         // a fan tray that is missing
           {6, 13, 8, {}, 0},
       }) {
    EXPECT_TRUE(readManRec(wrong).failed()) << testing::PrintToString(wrong);
  }
}

TEST_F(SimulatedLibrary, ListsEveryFunctionForASweepOfFailures) {
  std::vector<std::string> functions;
  for (const LibrarySymbol* symbol : ZPHExtLibInterfaces::symbols) {
    if (symbol->symbol().starts_with("qx_")) {
      // Cuts off the three characters of "qx_". The names are compared in order too, so
      // kEntryPoints has to follow the order of symbols.
      functions.push_back(symbol->symbol().substr(3));
    }
  }
  EXPECT_THAT(functions, testing::ElementsAreArray(sim::kEntryPoints));
}

TEST_F(SimulatedLibrary, FailsInTheWayAskedFor) {
  struct Case {
    std::string options;
    bool succeeds;
    bool handsBackBlock;
  };
  // FT0 is the tray asked about, so "-only FT1" leaves it alone. With -null the call succeeds
  // without a block, while "-result 0" and "-result 2" fail and still hand one back.
  for (const Case& each : std::initializer_list<Case>{{"", false, false},
                                                      {"-only FT1", true, true},
                                                      {"-only FT0 -null", true, false},
                                                      {"-result 0", false, true},
                                                      {"-result 2", false, true}}) {
    // Healing first keeps the failure set up by one case out of the next.
    eval("sim heal; sim fail getComponentState " + each.options);
    qx_State* states = nullptr;
    unsigned count = 0;
    const Outcome outcome =
        ComponentInfoInterfaces::getComponentState(kFanTray.at(0), &states, &count);
    const LibraryBlock<qx_State> block(states);
    EXPECT_EQ(outcome.ok(), each.succeeds) << each.options;
    EXPECT_EQ(block != nullptr, each.handsBackBlock) << each.options;
  }
}

}  // namespace
