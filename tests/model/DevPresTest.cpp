// The presence table: how it is read from the library, and how events keep it current.
#include "model/DevPres.h"
#include "model/Util.h"
#include "platform/ZPHExtLibInterfaces.h"
#include "tests/support/Fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// All that the table has present, asking also a little beyond either end of each row.
std::string presentIn(const DevPres& table) {
  // Each test compares this one string, so an entry that is present without being expected shows
  // up as readily as one that is missing.
  std::string list = table.isCPPresent() ? "CP " : "";
  // The name parts are arguments, so they are evaluated even when nothing is present; wordOf is
  // therefore also called with NO_MO.
  const auto note = [&list](bool present, const auto&... name) {
    // Each entry brings its own trailing blank, which is why the expected strings end in one.
    list += present ? concat(name..., ' ') : "";
  };
  // Expanders run from 0 to 17, so -1, 18 and 19 ask beyond both ends. The shorter rows, such as
  // two CSBs or eight fan trays, are overrun much further by the same loop.
  for (int n = -1; n <= 19; ++n) {
    note(table.isCSBPresent(n), "CS", n);
    note(table.isSCPresent(n), "SC", n);
    note(table.isSCPERPresent(n), "SCPER", n);
    note(table.isFTPresent(n), "FT", n);
    note(table.isPSPresent(n), "PS", n);
    note(table.isEXBPresent(n), "EX", n);
    note(table.isS0Present(n), "SB", n);
    // The type is noted apart from the presence, so a board that is present without a known type
    // appears as its slot name alone.
    note(table.getS0Type(n) != NO_MO, wordOf(MoId::moidAscii, table.getS0Type(n)));
    note(table.isS1Present(n), "IO", n);
    note(table.getS1Type(n) != NO_MO, wordOf(MoId::moidAscii, table.getS1Type(n)));
    // Four cassettes and two optical cards are the most an expander has, so -1 and 4 lie outside
    // both rows.
    for (int card = -1; card <= 4; ++card) {
      note(table.isHpciCassettePresent(n, card), "cassette", n, '.', card);
      note(table.isParoliCardPresent(n, card), "optical", n, '.', card);
    }
  }
  return list;
}

class PresenceTable : public ModuleTest {
  void SetUp() override {
    ZPHExtLibInterfaces::initZPHExtLibInterfaces();
    sim::reset("empty");
  }
};

TEST_F(PresenceTable, HoldsWhatTheLibraryReports) {
  // SB2 stays in place while EX2 is reported absent, and IO16 brings EX16 along without being told
  // to. The table must copy each answer as it comes and not derive an expander from its boards.
  eval(R"(
    foreach position {CP0 CS0 SC1 SCPER0 FT7 PS5 SB2} {sim insert $position}
    sim insert IO16 pci
    sim insert IO17 qpci
    sim pull IO16/C5V0 IO17/PAR0 IO17/C5V0
    sim set EX2 present 0
  )");
  // The order is that of presentIn, position by position, not that of insertion. Pulling C5V0
  // leaves out cassette 1 of both boards, and pulling PAR0 leaves optical17.1 as the only optical
  // card.
  EXPECT_EQ(presentIn(DevPres()),
            "CP CS0 SCPER0 SC1 SB2 CPU_B_MO PS5 FT7 "
            "EX16 IO16 PCI_MO cassette16.0 cassette16.2 cassette16.3 "
            "EX17 IO17 QPCI_MO cassette17.0 optical17.1 ");
  EXPECT_THAT(takeLog(), IsEmpty());
}

// Both slots get the same code in each round. Codes 0 and 1 mean something only in slot 0, and 2
// to 7 only in slot 1; in the other slot they give UNKNOWN_MO.
TEST_F(PresenceTable, KnowsEachTypeCodeOnlyInItsOwnSlot) {
  struct Case {
    int code;
    MoId_t inSlot0;
    MoId_t inSlot1;
  };
  eval("sim insert SB4; sim insert IO4");
  for (const auto& [code, inSlot0, inSlot1] : std::initializer_list<Case>{
           {0, CPU_B_MO, UNKNOWN_MO},
           {1, QIB_MO, UNKNOWN_MO},
           {2, UNKNOWN_MO, PCI_MO},
           {3, UNKNOWN_MO, PCI_MO},
           {4, UNKNOWN_MO, DUALCPU_MO},
           {5, UNKNOWN_MO, QPCI_MO},
           {6, UNKNOWN_MO, PCI_MO},
           {7, UNKNOWN_MO, HPCIX_B_MO},
           {8, UNKNOWN_MO, UNKNOWN_MO},
           {40, UNKNOWN_MO, UNKNOWN_MO},
           {41, UNKNOWN_MO, UNKNOWN_MO},
           {-1, UNKNOWN_MO, UNKNOWN_MO},
       }) {
    // Dropping the messages of the previous round leaves only those of the last row, code -1, for
    // the check after the loop.
    takeLog();
    sim::machine().slot("SB4").typeCode = code;
    sim::machine().slot("IO4").typeCode = code;
    // The constructor reads the library, so the codes have to be set before this line.
    const DevPres table;
    EXPECT_EQ(table.getS0Type(4), inSlot0) << code;
    EXPECT_EQ(table.getS1Type(4), inSlot1) << code;
  }
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("DevicePresenseInterfaces::getS0Type  -- not supported board type (-1)",
                          "DevicePresenseInterfaces::getS1Type  -- not supported board type (-1)"));
}

// A failed type query must not cost the board its presence: the slot stays listed and its type
// stays NO_MO. Only the failure in slot 1 earns a warning.
TEST_F(PresenceTable, KeepsABoardWhoseTypeCannotBeRead) {
  eval("sim insert SB4; sim insert IO4 dualcpu; sim fail getS0Type; sim fail getS1Type");
  EXPECT_EQ(presentIn(DevPres()), "EX4 SB4 IO4 ");
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("DevicePresenseInterfaces::getS1Type  -- UNKNOWN slot1 board type (-1)"));

  // The entry points are static and keep this binding after the test; SetUp initializes the
  // interfaces again for the next one.
  DevicePresenseInterfaces::getS0Type.bind(nullptr);
  DevicePresenseInterfaces::getS1Type.bind(nullptr);
  EXPECT_EQ(presentIn(DevPres()), "EX4 SB4 IO4 ");
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("DevicePresenseInterfaces::getS0Type  -- NULL ptr in ZPH Ext Lib. ",
                          "DevicePresenseInterfaces::getS1Type  -- NULL ptr in ZPH Ext Lib. "));
}

// The whole sequence of calls is compared, so an added, dropped or reordered query fails the test.
// The refresh has to come first, since the answers after it depend on it.
TEST_F(PresenceTable, LetsTheLibraryRefreshAndThenAsksInOrder) {
  eval("sim insert SB0; sim insert IO17; sim record on");
  const DevPres table;

  std::vector<std::string> expected{"setDevicePresence", "isSCBPresent 0",  "isSCBPresent 1",
                                    "isSCPBPresent 0",   "isSCPBPresent 1", "isCPPresent 3",
                                    "isCSBPresent 0",    "isCSBPresent 1"};
  // A count of 0 adds nothing, which lets the loop below leave out a type query without a branch.
  const auto expectEach = [&expected](int count, std::string_view call) {
    for (int n = 0; n < count; ++n) {
      expected.push_back(concat(call, ' ', n));
    }
  };
  for (int exb = 0; exb < 18; ++exb) {
    expected.push_back(concat("isEXBPresent ", exb));
    expected.push_back(concat("isS0Present ", exb));
    // A type is asked for only where a board is present, right after its presence query. SB0 is
    // the only board in slot 0, so expander 0 alone has this call.
    expectEach(exb == 0 ? 1 : 0, "getS0Type");
    expected.push_back(concat("isS1Present ", exb));
  }
  // IO17 sits on the last expander, so its type query falls directly after the loop.
  expected.emplace_back("getS1Type 17");
  expectEach(8, "isFTPresent");
  expectEach(6, "isBPSPresent");
  // Cards are asked for on all 18 expanders, with or without a board: 18 times 4 cassettes, then
  // 18 times 2 optical cards, 108 calls in all.
  for (const auto& [entry, cards] :
       {std::pair{"isHPCassettePresent ", 4}, {"isParoliCardPresent ", 2}}) {
    for (int exb = 0; exb < 18; ++exb) {
      expectEach(cards, concat(entry, exb));
    }
  }

  std::vector<std::string> made;
  // A call is written as its entry and its arguments with blanks between, the form used in the
  // expected list.
  for (const sim::Call& call : sim::switchboard().takeCalls()) {
    made.push_back(call.entry);
    for (const int argument : call.arguments) {
      append(made.back(), ' ', argument);
    }
  }
  EXPECT_EQ(made, expected);
}

// The sample machine has hardware, so an empty table here shows that nothing was read. Type
// queries earn no warning because no board was found to ask about.
TEST_F(PresenceTable, IsEmptyWithoutTheLibraryAndNamesEachEntryPointThatItMissed) {
  sim::reset("sample");
  ZPHExtLibInterfaces::initFunctionPointers();
  EXPECT_EQ(presentIn(DevPres()), "");

  std::vector<std::string> expected;
  const auto expectMissing = [&expected](std::initializer_list<std::string> members) {
    for (const std::string& member : members) {
      expected.push_back("DevicePresenseInterfaces::" + member + "  -- NULL ptr in ZPH Ext Lib. ");
    }
  };
  expectMissing(
      {"setDevicePresence", "isSCBPresent", "isSCPBPresent", "isCPPresent", "isCSBPresent"});
  // Expander queries warn once per expander, whereas the fan, power supply and card queries below
  // warn once for their whole row: 5 + 54 + 4 = 63 warnings.
  for (int exb = 0; exb < 18; ++exb) {
    expectMissing({"isEXBPresent", "isS0Present", "isS1Present"});
  }
  expectMissing({"isFTPresent", "isBPSPresnet", "isHPCassettePresent", "isParoliCardPresent"});
  EXPECT_EQ(takeLog({"warning"}), expected);
}

// Starting from an empty table shows that setting a board does not set its expander, and that
// clearing it takes its type away too. On a Qpci board the positions interleave: 1 and 3 are
// cassettes 0 and 1, while 0 and 2 are optical cards 0 and 1.
TEST(PresenceUpdate, SetsAndClearsTheComponentsOwnEntry) {
  for (const auto& [id, entry] : std::initializer_list<std::pair<NomenId, std::string>>{
           {NomenId::makeCp(), "CP "},
           {NomenId::makeCsb(1), "CS1 "},
           {NomenId::makeSc(1), "SC1 "},
           {NomenId::makeScPer(1), "SCPER1 "},
           {NomenId::makeExb(17), "EX17 "},
           {NomenId::makeFanTray(7), "FT7 "},
           {NomenId::makePowerSupply(5), "PS5 "},
           {NomenId(QIB_MO, 4, 0), "SB4 QIB_MO "},
           {NomenId(DUALCPU_MO, 4, 1), "IO4 DUALCPU_MO "},
           {NomenId(UNKNOWN_MO, 4, 0), "SB4 UNKNOWN_MO "},
           {NomenId(UNKNOWN_MO, 4, 1), "IO4 UNKNOWN_MO "},
           {NomenId::makePciCard(2, PCI_MO, 3), "cassette2.3 "},
           {NomenId::makePciCard(2, HPCIX_B_MO, 2), "cassette2.2 "},
           {NomenId::makePciCard(2, QPCI_MO, 1), "cassette2.0 "},
           {NomenId::makePciCard(2, QPCI_MO, 3), "cassette2.1 "},
           {NomenId::makeParoliCard(2, 0), "optical2.0 "},
           {NomenId::makeParoliCard(2, 2), "optical2.1 "},
       }) {
    DevPres table{DevPres::Empty{}};
    table.setCompPres(id, true);
    EXPECT_EQ(presentIn(table), entry);
    table.setCompPres(id, false);
    EXPECT_EQ(presentIn(table), "") << entry;
  }
}

// The rows cover positions past either end, kinds without an entry, boards in the wrong slot, and
// an optical card at odd position 1, where only 0 and 2 have entries.
TEST(PresenceUpdate, IgnoresWhatTheTableHasNoEntryFor) {
  DevPres table{DevPres::Empty{}};
  for (const NomenId& id : {
           NomenId(),
           NomenId::makeSystem(),
           NomenId::makeProc(2, 0, CPU_B_MO, 0),
           NomenId::makeCsb(2),
           NomenId::makeSc(2),
           NomenId::makeScPer(-1),
           NomenId::makeExb(18),
           NomenId::makeFanTray(8),
           NomenId::makePowerSupply(6),
           NomenId(CPU_B_MO, 18, 0),
           NomenId(CPU_B_MO, 2, 1),
           NomenId(CPCI3U_MO, 2, 1),
           NomenId(UNKNOWN_MO, 2, 2),
           NomenId::makePciCard(2, PCI_MO, 4),
           NomenId::makePciCard(18, PCI_MO, 0),
           NomenId::makePciCard(2, DUALCPU_MO, 0),
           NomenId::makeParoliCard(-1, 0),
           NomenId(QPCI_MO, 2, 1).child(PAROLI_MO, 1),
       }) {
    // The table is shared by all rows, so hasEntry and setCompPres must agree on every one: a
    // stray entry would also show up in the rows that follow.
    EXPECT_FALSE(table.hasEntry(id)) << concat(id);
    table.setCompPres(id, true);
    EXPECT_EQ(presentIn(table), "") << concat(id);
  }
}

}  // namespace
