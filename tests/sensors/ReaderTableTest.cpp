// Every board type's readers: what they ask for, what they print, and how they report trouble.
#include <memory>

#include "sensors/Temperatures.h"
#include "sensors/Voltages.h"
#include "tests/sensors/SensorFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With the position as template arguments, readers whose constructors take one number or two fit
// the same plain function pointer in a row. The reader is made only when a test calls it, after
// the fixture has set up the board.
template <class Reader, int... Position>
std::unique_ptr<AmbraObj> make() {
  return std::make_unique<Reader>(Position...);
}

// A new row's name is more than a label. It must be the class's name, as the expected warnings
// begin with it; "Temp" at its start selects the temperature measure, and anything else the
// voltage one; "Cpci" at its end marks a reader that gives up after an error. Blanks in the
// sensors count, a leading one too.
struct Row {
  std::string name;
  std::unique_ptr<AmbraObj> (*make)();
  std::string board;    // as "sim insert" takes it
  std::string address;  // location, type, index
  std::string sensors;  // the printed text, with each reading's sensor id in its place
  std::string ifUnbound = " -- NULL ptr in ZPH Ext Lib. ";
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of Row. It
// also supplies the suffix of each test's name, so the names must be unique and hold only letters,
// digits and underscores.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The last value of TempScPer keeps its decimals because it is not a bare reading: those end in
// .500000, which sensorsPrinted strips.
const Row kRows[] = {
    {"TempCp", make<TempCp, 1>, "CP1", "4 11 1", "29 32 30 31 25 26 27 28"},
    {"TempCsb", make<TempCsb, 1>, "CS1", "3 10 1", "23 22 9"},
    {"TempExb", make<TempExb, 17>, "EX17", "2 9 17", "23 22 9 40 38 39 24"},
    {"TempSc", make<TempSc, 1>, "SC1", "5 12 1", "33 14 12 13 9 34"},
    {"TempScPer", make<TempScPer, 1>, "SCPER1", "10 34 1", "35 36 37 37.000000"},
    {"TempCpu", make<TempCpu, 8, 0>, "SB8 cpu", "0 0 8", " 4 5 6 7 8 9 10 11",
     "-- NULL ptr in ZPH Ext Lib. "},
    {"TempDualCpu", make<TempDualCpu, 8, 1>, "IO8 dualcpu", "1 4 8", " 4 5 6 7 8 9 11",
     "-- NULL ptr for ComponentInfoInterfaces::getComponentTemp in ZPH Ext Lib. "},
    {"TempQib", make<TempQib, 8, 0>, "SB8 qib", "0 1 8", "29 32 30 31 25 26 27 28"},
    {"TempPci", make<TempPci, 8, 1>, "IO8 pci", "1 2 8", "12 13 14 15 4 5 8 9 11"},
    {"TempCpci", make<TempCpci, 8, 1>, "IO8 cpci", "1 3 8", "12 13 14 15 25 26 8 9 11"},
    {"TempHpcix", make<TempHpcix, 8, 1>, "IO8 pcix", "1 7 8", "16 17 18 19 20 21 43 44 4 5 8 9 11"},
    {"TempQpci", make<TempQpci, 8, 1>, "IO8 qpci", "1 5 8", " 14 4 5 8 9 11 41 42"},

    {"VoltCsb", make<VoltCsb, 1>, "CS1", "3 10 1", "17 15 13 5"},
    {"VoltExb", make<VoltExb, 17>, "EX17", "2 9 17", "17 15 5 13"},
    {"VoltSc", make<VoltSc, 1>, "SC1", "5 12 1", "0 2 17 15 5 21"},
    {"VoltScPer", make<VoltScPer, 1>, "SCPER1", "10 34 1", "0 21 17"},
    {"VoltCpu", make<VoltCpu, 8, 0>, "SB8 cpu", "0 0 8", "15 5"},
    {"VoltDualCpu", make<VoltDualCpu, 8, 1>, "IO8 dualcpu", "1 4 8", "15 17 5"},
    {"VoltPci", make<VoltPci, 8, 1>, "IO8 pci", "1 2 8", "0 2 15 17 5 7 8 21"},
    {"VoltCpci", make<VoltCpci, 8, 1>, "IO8 cpci", "1 3 8", "0 2 15 17 5 7 8 21",
     "-- NULL ptr in ZPH Ext Lib. "},
    {"VoltHpcix", make<VoltHpcix, 8, 1>, "IO8 pcix", "1 7 8", "0 1 2 3 15 16 17 18 5 6 21 22 9 10"},
    {"VoltQpci", make<VoltQpci, 8, 1>, "IO8 qpci", "1 5 8", "0 2 17 15 5 13 21"},
};

// What differs between a temperature reader and a voltage reader.
struct Measure {
  // A reference, so that unbinding it takes the entry point from the module itself and not from a
  // copy.
  LibrarySymbol& symbol;
  std::string entry;
  std::string field;
  int failure;
  std::string ifFailed;
};

const Measure kTemperature{ComponentInfoInterfaces::getComponentTemp, "getComponentTemp", "temps",
                           5, "-- Error in getting temperature array from ZPH Ext Lib. "};
const Measure kVoltage{ComponentInfoInterfaces::getComponentVolt, "getComponentVolt", "volts", 6,
                       "-- Error in getting voltage array from ZPH Ext Lib. "};

// The board reports every sensor there is, and some that there are not. Each reads its id plus 0.5.
class EveryReader : public SensorFixture, public testing::WithParamInterface<Row> {
 protected:
  // The ids are delivered from 50 down to -2, so the order in the printed text must be the
  // reader's own and not that of the delivery.
  EveryReader() {
    eval("sim insert " + row.board);
    eval("for {set id 50} {$id >= -2} {incr id -1} {lappend readings $id $id.5}");
    eval("sim set " + position + " " + measure.field + " $readings");
  }

  // Turns "29.500000 32.500000" into "29 32", to be compared with the row's sensors.
  std::string sensorsPrinted(const AmbraObj& reader) {
    return eval("string map {.500000 {}} {" + textOf(reader) + "}");
  }
  // Puts the word in place of each value but leaves the blanks alone, so " 4 5" becomes " n/a
  // n/a". The word must hold no ampersand or backslash, which regsub would interpret.
  std::string allAs(const std::string& word) {
    return eval("regsub -all {\\S+} {" + row.sensors + "} " + word);
  }
  // A blank is added before the tail, so the default ifUnbound, which begins with one, gives two
  // in the message, and the rows that begin with dashes give one.
  std::string message(const std::string& tail) const {
    return row.name + "::setAmbraObj() -- ComponentInfoInterfaces::" + measure.entry + " " + tail;
  }

  // The members are initialised in this order, before the constructor's body uses them. The row
  // must stay first, since the other two are worked out from it.
  const Row& row = GetParam();
  const Measure& measure = row.name.starts_with("Temp") ? kTemperature : kVoltage;
  const std::string position = row.board.substr(0, row.board.find(' '));
};

TEST_P(EveryReader, AsksOnceAtItsAddressAndPrintsItsSensorsInOrder) {
  const auto reader = row.make();
  // The pattern leaves out getCPUType and getCompVoltRange, which the processor boards' readers
  // call as well.
  EXPECT_EQ(eval("sim calls getComponent*"),
            "{" + measure.entry + " " + position + " {" + row.address + " 0 0 0 0 0}}");
  EXPECT_EQ(sensorsPrinted(*reader), row.sensors);
  EXPECT_EQ(reader->getErr(), 0);
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_P(EveryReader, WarnsOfAMissingEntryPointButDoesNotFail) {
  const auto reader = row.make();
  // The reader already holds good values by now, so the -1 in every place shows that this read has
  // dropped them.
  unbind(measure.symbol);
  EXPECT_EQ(reader->setAmbraObj(), 0);
  EXPECT_EQ(reader->getErr(), 0);
  EXPECT_EQ(textOf(*reader), allAs("-1.000000"));
  EXPECT_THAT(takeLog({"warning"}), ElementsAre(message(row.ifUnbound)));
}

TEST_P(EveryReader, LosesItsReadingsInAFailedReadAndKeepsTheCodeAfterAGoodOne) {
  const bool givesUp = row.name.ends_with("Cpci");
  const auto reader = row.make();

  // The call hands back a full block, which must be neither used nor leaked.
  eval("sim fail " + measure.entry + " -result 0");
  EXPECT_EQ(reader->setAmbraObj(), measure.failure);
  EXPECT_EQ(textOf(*reader), allAs(givesUp ? "n/a" : "-1.000000"));
  EXPECT_THAT(takeLog({"warning"}), ElementsAre(message(measure.ifFailed)));
  // A reader made while the call fails has the code from its constructor.
  EXPECT_EQ(row.make()->getErr(), measure.failure);

  eval("sim heal");
  // The good read returns 0, yet getErr keeps the 5 or 6 of the failure. Most readers print their
  // new values all the same; the two Cpci ones go by the kept code and still print n/a.
  EXPECT_EQ(reader->setAmbraObj(), 0);
  EXPECT_EQ(reader->getErr(), measure.failure);
  EXPECT_EQ(sensorsPrinted(*reader), givesUp ? allAs("n/a") : row.sensors);
}

INSTANTIATE_TEST_SUITE_P(Sensors, EveryReader, testing::ValuesIn(kRows),
                         testing::PrintToStringParamName());

}  // namespace
