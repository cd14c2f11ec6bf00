// From text to identifier. The sample platform has a PCI board in IO0, a Qpci board in IO1, a
// dual-CPU board in IO2, a PCI-X board in IO3 and nothing in IO4.
#include "model/PlatformInfo.h"
#include "model/Util.h"
#include "platform/ZPHExtLibInterfaces.h"
#include "tests/support/Fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Parser = std::optional<NomenId>(std::string_view);
using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The slot form names places as printed on slots, as in PROC(SB13/P1); the dotted form gives plain
// numbers, as in PROC 13.0.1.
constexpr Parser* kSlotForm = NomenId::makeFromNewNomenStr;
constexpr Parser* kDottedForm = NomenId::makeFromNomenStr;

// Each text with the braces form of its identifier.
void expectParsed(Parser* parse, Cases cases) {
  for (const auto& [text, levels] : cases) {
    // A refused text becomes the empty identifier, so it fails the comparison as "{ }" and the
    // remaining cases still run.
    EXPECT_EQ(concat(parse(text).value_or(NomenId())), levels) << text;
    EXPECT_THAT(takeLog(), IsEmpty()) << text;
  }
}

// Each text with the warning that it earns.
void expectRefused(Parser* parse, Cases cases) {
  // Exactly one warning is expected for each text, and taking it leaves the log empty for the
  // next.
  for (const auto& [text, warning] : cases) {
    EXPECT_FALSE(parse(text)) << text;
    EXPECT_THAT(takeLog({"warning"}), ElementsAre(warning)) << text;
  }
}

class IdentifierParsers : public testing::Test {
  // The interfaces must be ready before the presence table is built, because its constructor reads
  // through them. Card parsers then look up the board of a slot in that table. Messages from both
  // steps are dropped.
  void SetUp() override {
    ZPHExtLibInterfaces::initZPHExtLibInterfaces();
    PlatformInfo::devPres.emplace();
    takeLog();
  }
};

// The position of a card depends on its board. C5V1 on a PCI board and C3V2 on a PCI-X board are
// both 3, while on a Qpci board C3V0 is 1 and PAR1 is 2. A processor takes its board from the slot
// prefix instead: IO3 gives DUALCPU_MO although a PCI-X board sits there.
TEST_F(IdentifierParsers, ReadTheSlotFormOfEachKind) {
  expectParsed(kSlotForm,
               {
                   {"CP(CP0)", "{ (CP_MO,0) }"},
                   {"EXB(EX15)", "{ (EXB_MO,15) }"},
                   {"SCPER(SCPER1)", "{ (SCPER_MO,1) }"},
                   {"POWERCHASS(1)", "{ (POWERCHASSIS_MO,1) }"},
                   {"CPU(SB3)", "{ (EXB_MO,3) (CPU_B_MO,0) }"},
                   {"QPCI(IO12)", "{ (EXB_MO,12) (QPCI_MO,1) }"},
                   {"PROC(SB13/P1)", "{ (EXB_MO,13) (CPU_B_MO,0) (PROC_MO,1) }"},
                   {"PROC(IO3/P0)", "{ (EXB_MO,3) (DUALCPU_MO,1) (PROC_MO,0) }"},
                   {"DIMM(SB13/P2/B1/D3)",
                    "{ (EXB_MO,13) (CPU_B_MO,0) (PROC_MO,2) (MEMBANK_MO,1) (DIMM_MO,3) }"},
                   {"C5V(IO0/C5V1)", "{ (EXB_MO,0) (PCI_MO,1) (PCI_C_MO,3) }"},
                   {"C3V(IO3/C3V2)", "{ (EXB_MO,3) (HPCIX_B_MO,1) (PCI_C_MO,3) }"},
                   {"IOA(IO1/C3V0)", "{ (EXB_MO,1) (QPCI_MO,1) (PCI_C_MO,1) }"},
                   {"PARS(IO1/PAR1)", "{ (EXB_MO,1) (QPCI_MO,1) (PAROLI_MO,2) }"},
               });
}

// The digits may begin after one letter or after two, so the parser cannot skip a fixed prefix
// here.
TEST_F(IdentifierParsers, ReadAQibBoardWithEitherPrefix) {
  expectParsed(kSlotForm, {
                              {"QIB(C3)", "{ (EXB_MO,3) (QIB_MO,0) }"},
                              {"QIB(C12)", "{ (EXB_MO,12) (QIB_MO,0) }"},
                              {"QIB(SB3)", "{ (EXB_MO,3) (QIB_MO,0) }"},
                          });
}

// Closing brackets and trailing text do not matter, and CP or EXB without a slot id means position
// 0. The component name decides the board of CPU(IO3x), but the card id decides the kind of card,
// so C3V(IO0/C5V1) is card 3. PARS takes a Qpci board for granted, even in the empty IO4.
TEST_F(IdentifierParsers, AreLenientWithTheSlotForm) {
  expectParsed(kSlotForm, {
                              {"FT FT5", "{ (FANTRAY_MO,5) }"},
                              {"FT(FT5", "{ (FANTRAY_MO,5) }"},
                              {"C3V(IO0/C3V1) and more", "{ (EXB_MO,0) (PCI_MO,1) (PCI_C_MO,2) }"},
                              {"CP", "{ (CP_MO,0) }"},
                              {"EXB", "{ (EXB_MO,0) }"},
                              {"CPU(IO3x)", "{ (EXB_MO,3) (CPU_B_MO,0) }"},
                              {"PROC(XX3/P1)", "{ (EXB_MO,3) (DUALCPU_MO,1) (PROC_MO,1) }"},
                              {"C3V(IO0/C5V1)", "{ (EXB_MO,0) (PCI_MO,1) (PCI_C_MO,3) }"},
                              {"C3V(IO1/PAR0)", "{ (EXB_MO,1) (QPCI_MO,1) (PAROLI_MO,0) }"},
                              {"PARS(IO4/C3V0)", "{ (EXB_MO,4) (QPCI_MO,1) (PAROLI_MO,1) }"},
                          });
}

// Names are case-sensitive, and a known but unsupported name gets a different message from an
// invalid one. An expander beyond the table, such as 99, is reported just like an empty slot.
TEST_F(IdentifierParsers, SayWhyTheyRefuseASlotForm) {
  expectRefused(
      kSlotForm,
      {
          {"cpu(SB3)", "NomenId::makeFromNewNomenStr((): cpu is invalid component name\n"},
          {"", "NomenId::makeFromNewNomenStr(():  is invalid component name\n"},
          {"system", "NomenId::makeFromNewNomenStr(): system is not supported yet !!!"},
          {"UNKNOWN()", "NomenId::makeFromNewNomenStr(): UNKNOWN is not supported yet !!!"},
          {"C3V(IO4/C3V0)", "Nomenid::makePciCardFromSlotId() -- Exb 4 Slot 1 is not present"},
          {"C3V(IO99/C3V0)", "Nomenid::makePciCardFromSlotId() -- Exb 99 Slot 1 is not present"},
          {"C5V(IO3/C5V1)", "NomenId::makePciCardFromSlotId():  invalid cardSLotId C5V1"},
          {"PARS(IO1/PAR2)", "NomenId::makeParoliCardFromSlotId():  invalid cardSLotId PAR2"},
      });

  // This refusal is logged as a trace, so it does not fit the table of warnings above.
  EXPECT_FALSE(kSlotForm("MEMBANK(SB3/P1/B0)"));
  EXPECT_THAT(takeLog({"trace"}),
              ElementsAre("NomenId::makeFromNewNomenStr(): MEMBANK is not supported yet !!!"));
  // A dual-CPU board is present but has no cards to name, and this refusal leaves no message at
  // all.
  EXPECT_FALSE(kSlotForm("C3V(IO2/C3V0)"));
  EXPECT_THAT(takeLog(), IsEmpty());
}

// Numbers are read at fixed offsets behind the prefixes, so a shorter text has to be refused
// first. SC1, for instance, ends before the place where SCPER1 has its digit.
TEST_F(IdentifierParsers, RefuseASlotIdThatEndsBeforeItsNumbers) {
  for (const char* text : {"CPU()", "QIB()", "SCPER(SC1)", "PROC(SB3/)", "PROC(SB3)", "PROC(S/P1)",
                           "DIMM(SB3/P1/B0)", "C3V(/C3V0)", "PARS(I/PAR0)"}) {
    EXPECT_FALSE(kSlotForm(text)) << text;
    EXPECT_THAT(takeLog({"warning"}), ElementsAre(testing::EndsWith("is too short"))) << text;
  }
}

TEST_F(IdentifierParsers, ReadTheDottedFormOfEachKind) {
  expectParsed(kDottedForm, {
                                {"CP", "{ (CP_MO,0) }"},
                                {"EXB 15", "{ (EXB_MO,15) }"},
                                {"FT 1.1.0", "{ (FANTRAY_MO,6) }"},
                                {"FT 1.0.1", "{ (FANTRAY_MO,5) }"},
                                {"FT 5", "{ (FANTRAY_MO,5) }"},
                                {"PS 1.2", "{ (POWERSUPPLY_MO,5) }"},
                                {"PS 4", "{ (POWERSUPPLY_MO,4) }"},
                                {"CPU 3.0", "{ (EXB_MO,3) (CPU_B_MO,0) }"},
                                {"CPU(3.1)", "{ (EXB_MO,3) (CPU_B_MO,1) }"},
                                {"UNKNOWN 4.1", "{ (EXB_MO,4) (UNKNOWN_MO,1) }"},
                                {"PROC 3.0.2", "{ (EXB_MO,3) (CPU_B_MO,0) (PROC_MO,2) }"},
                                {"PROC 3.1.0", "{ (EXB_MO,3) (DUALCPU_MO,1) (PROC_MO,0) }"},
                                {"IOA 0.1.0.1", "{ (EXB_MO,0) (PCI_MO,1) (PCI_C_MO,1) }"},
                                {"IOA 1.1.0.1", "{ (EXB_MO,1) (QPCI_MO,1) (PCI_C_MO,3) }"},
                                {"IOA 2.1.0.1", "{ (EXB_MO,2) (DUALCPU_MO,1) (PCI_C_MO,1) }"},
                                {"IOA 3.0.1.0", "{ (EXB_MO,3) (HPCIX_B_MO,1) (PCI_C_MO,2) }"},
                                {"PARS 4.1.1.2", "{ (EXB_MO,4) (QPCI_MO,1) (PAROLI_MO,2) }"},
                            });
}

TEST_F(IdentifierParsers, SayWhyTheyRefuseADottedForm) {
  expectRefused(
      kDottedForm,
      {
          {"C3V 0.1.0.0", "NomenId::makeFromNomenStr((): C3V is invalid component name\n"},
          {"DIMM 3.0.1.0.2", "NomenId::makeFromNomenStr((): DIMM is not supported yet !!!\n"},
          {"cIOA 2.1.0.0", "NomenId::makeFromNomenStr((): cIOA is not supported yet !!!\n"},
          {"IOA 4.1.0.1", "Nomenid::() Pci Card 4.1.1 is not present"},
          {"IOA -1.1.1.0", "Nomenid::() Pci Card -1.1.0 is not present"},
      });
}

// A missing number becomes -1, and one that is too large is held at the limit of int. Wrapping
// would be worse than refusing: 4294967299 is 2^32 + 3 and would turn into expander 3, and
// 1073741824.0.1 gives 4294967297, which would turn into fan tray 1.
TEST_F(IdentifierParsers, NeverTurnAMissingOrHugeNumberIntoAValidOne) {
  expectParsed(kSlotForm, {
                              {"EXB(EX99)", "{ (EXB_MO,99) }"},
                              {"EXB(EX4294967299)", "{ (EXB_MO,2147483647) }"},
                          });
  expectParsed(kDottedForm,
               {
                   {"CPU 3", "{ (EXB_MO,3) (CPU_B_MO,-1) }"},
                   {"FT 1.1", "{ (FANTRAY_MO,-1) }"},
                   {"FT 1073741824.0.1", "{ (FANTRAY_MO,2147483647) }"},
                   {"IOA 1.1.0.-2147483648", "{ (EXB_MO,1) (QPCI_MO,1) (PCI_C_MO,-2147483648) }"},
               });
}

TEST_F(IdentifierParsers, FindEverySlotEmptyBeforeTheFirstFill) {
  // With no table at all, the lookup must report an empty slot instead of reaching into the empty
  // optional. IO0 has a board in the sample, so only the reset explains the refusal.
  PlatformInfo::devPres.reset();
  expectRefused(kSlotForm, {{"C3V(IO0/C3V0)",
                             "Nomenid::makePciCardFromSlotId() -- Exb 0 Slot 1 is not present"}});
  expectRefused(kDottedForm, {{"IOA 0.1.0.0", "Nomenid::() Pci Card 0.1.0 is not present"}});
}

}  // namespace
