// The text forms in which an identifier is written.
#include "model/Nomenid.h"
#include "model/Util.h"
#include "tests/support/Fixture.h"

namespace {

// Expander 3, slot 0, processor 1. These numbers return in the expected texts below, as in PROC
// 3.0.1 and PROC(SB3/P1).
constexpr NomenId kProc = NomenId::makeProc(3, 0, CPU_B_MO, 1);
constexpr NomenId kBank = NomenId::makeMemBank(kProc, 0);

// A writer appends, so each is handed a text to keep.
std::string written(const NomenId& id, void (NomenId::*write)(std::string&) const) {
  // The text must not start out empty. A writer that assigned instead of appending would lose this
  // x and fail the check below, whereas one that appends leaves it in front, where it is cut off
  // again.
  std::string text = "x";
  (id.*write)(text);
  EXPECT_EQ(text.front(), 'x');
  return text.substr(1);
}

// Runs both writers over one table, so that the dotted form and the slot form of an identifier are
// held against each other in one row.
TEST(IdentifierTexts, EachKindHasItsDottedFormAndItsSlotForm) {
  struct Case {
    NomenId id;
    std::string dotted;
    std::string slotForm;
  };
  // Some dotted forms split a single number. Fan tray 5 is 1*4 + 0*2 + 1 and reads 1.0.1, while 6
  // reads 1.1.0. Card 3 of a PCI board reads 1.1 after the board, but on a QPCI board it is halved
  // first, so 3 / 2 = 1 gives 0.1. In the slot forms, slot 0 shows as SB and slot 1 as IO for
  // processor boards, and the voltage in a card's name depends on the kind of its board as well as
  // on its number.
  for (const auto& [id, dotted, slotForm] : std::initializer_list<Case>{
           {NomenId::makeSystem(), "system", "system"},
           {NomenId::makeDomain(3), "DOMAIN 3", "DOMAIN()"},
           {NomenId::makeCp(), "CP", "CP(CP0)"},
           {NomenId::makeCsb(1), "CSB 1", "CSB(CS1)"},
           {NomenId::makeSc(1), "SC 1", "SC(SC1)"},
           {NomenId::makeScPer(1), "SCPER 1", "SCPER(SCPER1)"},
           {NomenId::makeExb(15), "EXB 15", "EXB(EX15)"},
           {NomenId(CPU_B_MO, 3, 0), "CPU 3.0", "CPU(SB3)"},
           {NomenId(QIB_MO, 3, 0), "QIB 3.0", "QIB(C3)"},
           {NomenId(DUALCPU_MO, 3, 1), "MCPU 3.1", "MCPU(IO3)"},
           {NomenId(PCI_MO, 2, 1), "HPCI 2.1", "HPCI(IO2)"},
           {NomenId(QPCI_MO, 2, 1), "QPCI 2.1", "QPCI(IO2)"},
           {NomenId(HPCIX_B_MO, 2, 1), "HPCIX 2.1", "HPCIX(IO2)"},
           {NomenId(CPCI3U_MO, 7, 1), "cPCI 7.1", "cPCI(7)"},
           {NomenId::makeUnknownBoard(4, 1), "UNKNOWN 4.1", "UNKNOWN()"},
           {kProc, "PROC 3.0.1", "PROC(SB3/P1)"},
           {NomenId::makeProc(3, 1, DUALCPU_MO, 0), "PROC 3.1.0", "PROC(IO3/P0)"},
           {kBank, "MEMBANK 3.0.1.0", "MEMBANK(SB3/P1/B0)"},
           {NomenId::makeDimm(kBank, 2), "DIMM 3.0.1.0.2", "DIMM(SB3/P1/B0/D2)"},
           {NomenId::makePciCard(2, PCI_MO, 1), "IOA 2.1.0.1", "C5V(IO2/C5V0)"},
           {NomenId::makePciCard(2, PCI_MO, 2), "IOA 2.1.1.0", "C3V(IO2/C3V1)"},
           {NomenId::makePciCard(2, PCI_MO, 3), "IOA 2.1.1.1", "C5V(IO2/C5V1)"},
           {NomenId::makePciCard(2, HPCIX_B_MO, 3), "IOA 2.1.1.1", "C3V(IO2/C3V2)"},
           {NomenId::makePciCard(2, QPCI_MO, 1), "IOA 2.1.0.0", "C3V(IO2/C3V0)"},
           {NomenId::makePciCard(2, QPCI_MO, 3), "IOA 2.1.0.1", "C5V(IO2/C5V0)"},
           {NomenId::makePciCard(2, DUALCPU_MO, 1), "IOA 2.1.0.1", "(IO2/)"},
           {NomenId::makeParoliCard(2, 0), "PARS 2.1.1.0", "PARS(IO2/PAR0)"},
           {NomenId::makeParoliCard(2, 2), "PARS 2.1.1.2", "PARS(IO2/PAR1)"},
           {NomenId::makePowerSupply(5), "PS 1.2", "PS(PS5)"},
           {NomenId::makeFanTray(5), "FT 1.0.1", "FT(FT5)"},
           {NomenId::makeFanTray(6), "FT 1.1.0", "FT(FT6)"},
           {NomenId::makePowerChassis(1), "POWERCHASS 1", "POWERCHASS(1)"},
           {NomenId::makeFanChassis(1), "FANCHASS 1", "FANCHASS(1)"},
       }) {
    EXPECT_EQ(written(id, &NomenId::toStandardStr), dotted);
    EXPECT_EQ(written(id, &NomenId::toNewNomenStr), slotForm);
  }
}

// The first character separates the kind from its numbers, the second the numbers from each other.
// The system has no numbers, so neither separator is written and there is nothing to close. Both
// calls share one text, which also shows that the second appends.
TEST(IdentifierTexts, AnOpeningParenthesisAsTheSeparatorIsClosed) {
  std::string text;
  kProc.toString(text, '(', '_');
  NomenId::makeSystem().toString(text, '(', '_');
  EXPECT_EQ(text, "PROC(3_0_1)system");
}

// Card 4 is one past the last place and card -1 one before the first, so both ends of the table
// lookup are tried. The board part is still written, and only the card's name turns into dashes.
// The last line shows that a missing kind prints as dashes too, but keeps its number.
TEST(IdentifierTexts, ACardOutsideItsBoardsTableHasNoSlotName) {
  EXPECT_EQ(written(NomenId::makePciCard(2, 4), &NomenId::slotIdStr), "IO2/--");
  EXPECT_EQ(written(NomenId::makePciCard(2, -1), &NomenId::slotIdStr), "IO2/--");
  EXPECT_EQ(concat(NomenId(NO_MO, 2, 1)), "{ (EXB_MO,2) (--,1) }");
}

// No component is created here, so the lookup of the processor finds nothing. The caller still
// gets a text, the word null, and the log names the whole path that was looked for.
TEST(IdentifierTexts, AProcessorThatIsNotHeldHasNoDistributionText) {
  EXPECT_EQ(written(kProc, &NomenId::getPvPdistr), "null");
  EXPECT_THAT(takeLog({"warning"}),
              testing::ElementsAre("NomenId::getPvPdistr() -- can't get Proc from "
                                   "{ (EXB_MO,3) (CPU_B_MO,0) (PROC_MO,1) }"));
}

// This method assigns where the writers above append, so it can't go through written(), which
// expects the x to survive. The result names the board in the slot, not the bank that holds the
// DIMM.
TEST(IdentifierTexts, TheParentTextOfADimmReplacesWhatWasThere) {
  std::string text = "x";
  NomenId::makeDimm(kBank, 2).getPvParentForDimm(text);
  EXPECT_EQ(text, "CPU(SB3)");
}

}  // namespace
