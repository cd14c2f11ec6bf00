// What the readers of a processor board know about its processors. SB3 has four and IO2 two.
#include "sensors/Temperatures.h"
#include "sensors/Voltages.h"
#include "tests/sensors/SensorFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Sensors 27 to 30 carry the nominal core voltages of processors 0 to 3, and the last of the
// voltLimits is the tolerance as a fraction: 0.25 for SB3, 0.125 for IO2. The constructor only
// prepares the simulator. Each test makes its readers afterwards, as a reader takes its values
// when it is made.
class ProcReader : public SensorFixture {
 protected:
  ProcReader() {
    eval("sim volt SB3 27 10 28 20 29 30 30 40; sim set cpu voltLimits {1 2 3 4 0.25}");
    eval("sim volt IO2 27 80 28 160; sim set dualcpu voltLimits {1 2 3 4 5 6 0.125}");
  }
};

// The core voltages that are normal for a processor.
std::pair<double, double> band(const ProcBoardVolts& reader, int proc) {
  // Only the limits are used, not the judgement of the -1.0 that is passed as the reading.
  const ThreshGlob::Verdict verdict = reader.procThresh(proc, -1.0);
  return {verdict.lo, verdict.hi};
}

// Processors 0 to 3 have their temperatures in sensors 0 to 3 and their core voltages in sensors
// 23 to 26.
TEST_F(ProcReader, HoldsATemperatureAndACoreVoltageForEachProcessor) {
  eval("sim temp SB3 0 60 1 61 2 62 3 63; sim volt SB3 23 1.0 24 1.1 25 1.2 26 1.3");
  const TempCpu temps(3, 0);
  const VoltCpu volts(3, 0);
  EXPECT_THAT(
      (std::array{temps.procTemp(0), temps.procTemp(1), temps.procTemp(2), temps.procTemp(3)}),
      ElementsAre(60, 61, 62, 63));
  EXPECT_THAT(
      (std::array{volts.procVolt(0), volts.procVolt(1), volts.procVolt(2), volts.procVolt(3)}),
      ElementsAre(1.0, 1.1, 1.2, 1.3));
}

// The order matters to the tests below: a reading that fails ends the read before its second
// query, so the type or the tolerance is not asked for.
TEST_F(ProcReader, AsksForTheTypeAndTheToleranceAfterTheReadingsAndAtTheSameAddress) {
  const TempCpu cpuTemps(3, 0);
  const VoltCpu cpuVolts(3, 0);
  const TempDualCpu dualTemps(2, 1);
  const VoltDualCpu dualVolts(2, 1);
  EXPECT_EQ(eval("join [sim calls] \\n"),
            "getComponentTemp SB3 {0 0 3 0 0 0 0 0}\n"
            "getCPUType SB3 {0 0 3 0 0 0 0 0}\n"
            "getComponentVolt SB3 {0 0 3 0 0 0 0 0}\n"
            "getCompVoltRange SB3 {0 0 3 0 0 0 0 0}\n"
            "getComponentTemp IO2 {1 4 2 0 0 0 0 0}\n"
            "getCPUType IO2 {1 4 2 0 0 0 0 0}\n"
            "getComponentVolt IO2 {1 4 2 0 0 0 0 0}\n"
            "getCompVoltRange IO2 {1 4 2 0 0 0 0 0}");
}

TEST_F(ProcReader, KnowsTheNewerProcessorsByTypeThree) {
  TempDualCpu reader(2, 1);
  // The list comes to 3, leaves it and comes back, so that one reader must both set and clear its
  // answer on successive reads.
  for (const int type : {2, 3, 4, 3, 0}) {
    eval("sim set IO2 cpuType " + std::to_string(type));
    reader.setAmbraObj();
    EXPECT_EQ(reader.isTarvoPP(), type == 3) << type;
  }
}

TEST_F(ProcReader, KeepsTheTypeWhileThereAreNoTemperatures) {
  eval("sim set SB3 cpuType 3");
  TempCpu reader(3, 0);
  // The board now says 2, but the reader must go on saying 3. "sim calls" drops the constructor's
  // own type query from the record, so the empty answer at the end speaks for the two later reads
  // alone.
  eval("sim calls; sim set SB3 cpuType 2; sim fail getComponentTemp");
  reader.setAmbraObj();
  unbind(ComponentInfoInterfaces::getComponentTemp);
  reader.setAmbraObj();
  EXPECT_TRUE(reader.isTarvoPP());
  EXPECT_EQ(eval("sim calls getCPUType"), "");
}

// Both readers start with type 3, so a false answer means that the read has cleared it. The type
// is secondary: losing it gives a warning, while setAmbraObj still returns 0.
TEST_F(ProcReader, ForgetsTheTypeAndWarnsWhenItsQueryFailsOrIsMissing) {
  eval("sim set SB3 cpuType 3; sim set IO2 cpuType 3");
  TempCpu cpu(3, 0);
  TempDualCpu dual(2, 1);

  eval("sim fail getCPUType");
  EXPECT_EQ(cpu.setAmbraObj(), 0);
  EXPECT_FALSE(cpu.isTarvoPP());
  unbind(ComponentInfoInterfaces::getCPUType);
  EXPECT_EQ(dual.setAmbraObj(), 0);
  EXPECT_FALSE(dual.isTarvoPP());
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("ComponentInfoInterfaces::getComponentTemp -- error in getting cpu type "
                          "from ZPH Ext Lib. ",
                          "ComponentInfoInterfaces::getComponentTemp -- NULL ptr for "
                          "ComponentInfoInterfaces::getCPUType in ZPH Ext Lib. "));
}

// A band is the nominal voltage less and plus its tolerance: 10 with 0.25 gives 7.5 to 12.5, and
// 80 with 0.125 gives 70 to 90. Numbers out of range, below zero too, are taken as the last
// processor, so 4 and -1 get the 30 to 50 of processor 3.
TEST_F(ProcReader, JudgesEachCoreByItsOwnNominalVoltageAndAnyOtherNumberByTheLast) {
  const VoltCpu cpu(3, 0);
  EXPECT_THAT(band(cpu, 0), Pair(7.5, 12.5));
  EXPECT_THAT(band(cpu, 1), Pair(15, 25));
  EXPECT_THAT(band(cpu, 2), Pair(22.5, 37.5));
  for (const int proc : {3, 4, -1}) {
    EXPECT_THAT(band(cpu, proc), Pair(30, 50)) << proc;
  }
  const VoltDualCpu dual(2, 1);
  EXPECT_THAT(band(dual, 0), Pair(70, 90));
  for (const int proc : {1, 2, -1}) {
    EXPECT_THAT(band(dual, proc), Pair(140, 180)) << proc;
  }
}

TEST_F(ProcReader, KeepsNominalVoltagesButNeitherCoresNorToleranceThroughReadsWithoutThem) {
  VoltCpu cpu(3, 0);
  VoltDualCpu dual(2, 1);

  eval("sim calls; sim fail getComponentVolt");
  cpu.setAmbraObj();
  dual.setAmbraObj();
  EXPECT_EQ(cpu.procVolt(3), -1.0);
  // The nominal 10 is kept, but the tolerance is now -1, so the low limit is 10 * (1 + 1) = 20 and
  // the high one 10 * (1 - 1) = 0. The limits change places.
  EXPECT_THAT(band(cpu, 0), Pair(20, 0)) << "the tolerance is -1";
  EXPECT_EQ(eval("sim calls getCompVoltRange"), "");

  // The read succeeds but delivers no voltages. The nominal values of the first read still stand,
  // and with the tolerance fetched again the bands are as they were at the start.
  eval("sim heal; sim set SB3 volts {}; sim set IO2 volts {}");
  cpu.setAmbraObj();
  dual.setAmbraObj();
  EXPECT_THAT((std::array{band(cpu, 0), band(cpu, 1), band(cpu, 2), band(cpu, 3)}),
              ElementsAre(Pair(7.5, 12.5), Pair(15, 25), Pair(22.5, 37.5), Pair(30, 50)));
  EXPECT_THAT((std::array{band(dual, 0), band(dual, 1)}),
              ElementsAre(Pair(70, 90), Pair(140, 180)));

  // A nominal voltage that is delivered does replace the kept one: 4 with 0.25 gives 3 to 5.
  eval("sim volt SB3 27 4");
  cpu.setAmbraObj();
  EXPECT_THAT(band(cpu, 0), Pair(3, 5));
}

// A new reader has no earlier value to keep, unlike the one above. From -1 and 0.25 come -0.75 and
// -1.25, so the low limit lies above the high one, and nothing is logged.
TEST_F(ProcReader, TakesANominalVoltageThatWasNeverDeliveredAsMinusOne) {
  eval("sim volt SB3 28 none");
  EXPECT_THAT(band(VoltCpu(3, 0), 1), Pair(-0.75, -1.25));
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(ProcReader, AllowsFivePerCentAndWarnsWhenTheLibraryGivesNoTolerance) {
  VoltCpu cpu(3, 0);
  // The reader got 0.25 when it was made, and a failed query must not keep it: the 20 of processor
  // 1 gives 19 to 21, not 15 to 25. A result of 2 is a failure here as well.
  for (const std::string how : {"", "-result 2", "-null"}) {
    eval("sim fail getCompVoltRange " + how);
    EXPECT_EQ(cpu.setAmbraObj(), 0) << how;
    EXPECT_THAT(band(cpu, 1), Pair(19, 21)) << how;
    EXPECT_THAT(takeLog({"warning"}),
                ElementsAre("VoltCpu::setAmbraObj() -- ComponentInfoInterfaces::getCompVoltRange "
                            "-- Error in getting voltage range from ZPH Ext Lib. "));
  }

  unbind(ComponentInfoInterfaces::getCompVoltRange);
  // Made without the entry point, the reader still has no error, and its 80 gives 76 to 84.
  const VoltDualCpu dual(2, 1);
  EXPECT_EQ(dual.getErr(), 0);
  EXPECT_THAT(band(dual, 0), Pair(76, 84));
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("VoltDualCpu::setAmbraObj() -- ComponentInfoInterfaces::getCompVoltRange "
                          " -- NULL ptr in ZPH Ext Lib. "));
}

}  // namespace
