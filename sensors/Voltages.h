// The voltage reader of each board type. The numbers are the platform library's sensor ids.
#pragma once

#include "sensors/AmbraObj.h"

// A processor board also reports each processor's core voltage and what that ought to be. These
// nominal voltages are the sensors that its reader keeps.
class ProcBoardVolts : public AmbraSysBoard {
 public:
  // Also reads the tolerance again. The result is the base's alone: a failed limits query is
  // logged and leaves the built-in tolerance, without an error code.
  int setAmbraObj() override;

  // Takes a number from 0 to one less than the board's count. Unlike procThresh it does not
  // correct others: 3 reads sensor 26, and 4 would read 27, a nominal voltage.
  double procVolt(int proc) const { return reading(kFirstCoreSensor + proc); }
  // Judges a core voltage. A number that is no processor's counts as the last processor's.
  ThreshGlob::Verdict procThresh(int proc, double value) const;

 protected:
  struct Cores {
    int count;
    // A rail has two limits, so two rails fill positions 0 to 3 and the tolerance stands at 4;
    // three rails put it at 6.
    int tolerancePosition;  // in the board's voltage limits, behind those of its rails
  };

  ProcBoardVolts(const SensorSet& sensors, Cores cores, int expander, int slot);

 private:
  static constexpr int kFirstCoreSensor = 23;
  // Four ids after the core sensors, so processor 2 has its voltage at 25 and its nominal at 29.
  static constexpr int kFirstNominalSensor = 27;

  // Gives kNoReading while delivered() is false, the library's value when the query succeeds, and
  // 0.05 when it fails.
  double readTolerance() const;

  // Must stay declared before tolerance_: members are initialised in this order, and the
  // constructor reads the tolerance with cores_.tolerancePosition.
  Cores cores_;
  double tolerance_;  // a fraction of the nominal voltage
};

class VoltCsb : public AmbraObj {
 public:
  explicit VoltCsb(int index) : AmbraObj(kSensors, index) {}

 private:
  // Static, so it exists before the base constructor is handed a reference to it; the other
  // readers here do the same.
  static constexpr SensorSet kSensors{.name = "VoltCsb",
                                      .quantity = Quantity::Voltage,
                                      .board = kSupportBoard,
                                      .printed = {17, 15, 13, 5}};
};

class VoltExb : public AmbraObj {
 public:
  explicit VoltExb(int index) : AmbraObj(kSensors, index) {}

 private:
  // The same four ids as in VoltCsb, but the last two change places, so one list cannot serve
  // both.
  static constexpr SensorSet kSensors{.name = "VoltExb",
                                      .quantity = Quantity::Voltage,
                                      .board = kExpanderBoard,
                                      .printed = {17, 15, 5, 13}};
};

class VoltSc : public AmbraObj {
 public:
  explicit VoltSc(int index) : AmbraObj(kSensors, index) {}

 private:
  static constexpr SensorSet kSensors{.name = "VoltSc",
                                      .quantity = Quantity::Voltage,
                                      .board = kController,
                                      .printed = {0, 2, 17, 15, 5, 21}};
};

class VoltScPer : public AmbraObj {
 public:
  explicit VoltScPer(int index) : AmbraObj(kSensors, index) {}

 private:
  static constexpr SensorSet kSensors{.name = "VoltScPer",
                                      .quantity = Quantity::Voltage,
                                      .board = kPeripheralBoard,
                                      .printed = {0, 21, 17}};
};

class VoltCpu : public ProcBoardVolts {
 public:
  // Both arguments are plain ints, so a swapped expander and slot would compile; the expander
  // comes first, here and in the other slot boards.
  VoltCpu(int expander, int slot) : ProcBoardVolts(kSensors, kCores, expander, slot) {}

 private:
  static constexpr Cores kCores{.count = 4, .tolerancePosition = 4};
  // The kept ids are kFirstNominalSensor plus 0 to 3, one for each processor in kCores. A change
  // of the count has to change this list too.
  static constexpr SensorSet kSensors{.name = "VoltCpu",
                                      .quantity = Quantity::Voltage,
                                      .board = kCpuBoard,
                                      .printed = {15, 5},
                                      .kept = {27, 28, 29, 30}};
};

class VoltDualCpu : public ProcBoardVolts {
 public:
  VoltDualCpu(int expander, int slot) : ProcBoardVolts(kSensors, kCores, expander, slot) {}

 private:
  static constexpr Cores kCores{.count = 2, .tolerancePosition = 6};
  static constexpr SensorSet kSensors{.name = "VoltDualCpu",
                                      .quantity = Quantity::Voltage,
                                      .board = kDualCpuBoard,
                                      .printed = {15, 17, 5},
                                      .kept = {27, 28}};
};

// The library has no voltages for a Qib board, so all eight always read as missing.
class VoltQib : public AmbraSysBoard {
 public:
  VoltQib(int expander, int slot) : AmbraSysBoard(kSensors, expander, slot) {}

 private:
  static constexpr SensorSet kSensors{.name = "VoltQib",
                                      .quantity = Quantity::Unmeasured,
                                      .board = kQibBoard,
                                      .printed = {0, 1, 2, 3, 4, 5, 6, 7}};
};

class VoltPci : public AmbraSysBoard {
 public:
  VoltPci(int expander, int slot) : AmbraSysBoard(kSensors, expander, slot) {}

 private:
  static constexpr SensorSet kSensors{.name = "VoltPci",
                                      .quantity = Quantity::Voltage,
                                      .board = kPciBoard,
                                      .printed = {0, 2, 15, 17, 5, 7, 8, 21}};
};

class VoltCpci : public AmbraSysBoard {
 public:
  VoltCpci(int expander, int slot) : AmbraSysBoard(kSensors, expander, slot) {}

 private:
  // The same ids as VoltPci. The two differ in the last two settings, which the other sets here
  // leave at their defaults.
  static constexpr SensorSet kSensors{.name = "VoltCpci",
                                      .quantity = Quantity::Voltage,
                                      .board = kCpciBoard,
                                      .printed = {0, 2, 15, 17, 5, 7, 8, 21},
                                      .notAvailableAfterFailure = true,
                                      .unboundTail = "-- NULL ptr in ZPH Ext Lib. "};
};

class VoltHpcix : public AmbraSysBoard {
 public:
  VoltHpcix(int expander, int slot) : AmbraSysBoard(kSensors, expander, slot) {}

 private:
  // Apart from 7 and 8, these are VoltPci's ids in the same order, each followed by the next
  // higher one, then 9 and 10.
  static constexpr SensorSet kSensors{.name = "VoltHpcix",
                                      .quantity = Quantity::Voltage,
                                      .board = kHpcixBoard,
                                      .printed = {0, 1, 2, 3, 15, 16, 17, 18, 5, 6, 21, 22, 9, 10}};
};

class VoltQpci : public AmbraSysBoard {
 public:
  VoltQpci(int expander, int slot) : AmbraSysBoard(kSensors, expander, slot) {}

  // The two rails of the optical cards in positions 0 and 2.
  void getParoli0AmbraObjStr(std::string& text) const {
    append(text, reading(11), ' ', reading(19));
  }
  void getParoli1AmbraObjStr(std::string& text) const {
    append(text, reading(12), ' ', reading(20));
  }

 private:
  // Leaves out 11, 12, 19 and 20, which the two methods above read by themselves.
  static constexpr SensorSet kSensors{.name = "VoltQpci",
                                      .quantity = Quantity::Voltage,
                                      .board = kQpciBoard,
                                      .printed = {0, 2, 17, 15, 5, 13, 21}};
};
