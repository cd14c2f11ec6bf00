// The temperature reader of each board type. The numbers are the platform library's sensor ids.
#pragma once

#include "sensors/AmbraObj.h"

// A processor board also reports its processors' temperatures, and their type.
class ProcBoardTemps : public AmbraSysBoard {
 public:
  // The result tells only how the temperature read went. A failure to get the type is logged and
  // not returned.
  int setAmbraObj() override;

  // Whether the processors are of the newer generation, which has limits of its own.
  bool isTarvoPP() const { return procType_ == kTarvoPP; }
  // A processor's number is also the id of its sensor.
  double procTemp(int proc) const { return reading(proc); }

 protected:
  // The set is held by reference, so a derived class has to pass one with static lifetime.
  ProcBoardTemps(const SensorSet& sensors, int expander, int slot);

 private:
  static constexpr int kTarvoPP = 3;

  // Does nothing when the last temperature read got no answer, so the type found earlier stays.
  void readProcType();

  // Until a type has been read this is 0, and isTarvoPP() is false.
  int procType_ = 0;
};

// One for each half of the centerplane.
class TempCp : public AmbraObj {
 public:
  // The base class keeps a reference to kSensors, which is static and so outlives the reader.
  explicit TempCp(int index) : AmbraObj(kSensors, index) {}

 private:
  // Readings are printed in the order of this list, not by rising id: 29 comes first, then 32, 30
  // and 31. Whoever splits the text finds a sensor by its place, so reordering the list changes
  // the output.
  static constexpr SensorSet kSensors{.name = "TempCp",
                                      .quantity = Quantity::Temperature,
                                      .board = kCenterplane,
                                      .printed = {29, 32, 30, 31, 25, 26, 27, 28}};
};

class TempCsb : public AmbraObj {
 public:
  explicit TempCsb(int index) : AmbraObj(kSensors, index) {}

 private:
  // A sensor that the library delivers but this list lacks is still stored. It is just not
  // printed.
  static constexpr SensorSet kSensors{.name = "TempCsb",
                                      .quantity = Quantity::Temperature,
                                      .board = kSupportBoard,
                                      .printed = {23, 22, 9}};
};

class TempExb : public AmbraObj {
 public:
  explicit TempExb(int index) : AmbraObj(kSensors, index) {}

 private:
  // The first three ids are those of TempCsb, in the same order, and four more follow.
  static constexpr SensorSet kSensors{.name = "TempExb",
                                      .quantity = Quantity::Temperature,
                                      .board = kExpanderBoard,
                                      .printed = {23, 22, 9, 40, 38, 39, 24}};
};

class TempSc : public AmbraObj {
 public:
  explicit TempSc(int index) : AmbraObj(kSensors, index) {}

 private:
  // A sensor the library leaves out still takes its place in the text, as kNoReading, so there are
  // always six values.
  static constexpr SensorSet kSensors{.name = "TempSc",
                                      .quantity = Quantity::Temperature,
                                      .board = kController,
                                      .printed = {33, 14, 12, 13, 9, 34}};
};

class TempScPer : public AmbraObj {
 public:
  explicit TempScPer(int index) : AmbraObj(kSensors, index) {}

 private:
  // The mean of the two neighbouring sensors that agree best, if they agree at all.
  void appendDerived(std::string& text) const override;

  // The order matters beyond printing, because appendDerived() takes the second id as the middle
  // sensor and compares both others with it. The text holds four values: these three, then the
  // mean or kNoReading.
  static constexpr SensorSet kSensors{.name = "TempScPer",
                                      .quantity = Quantity::Temperature,
                                      .board = kPeripheralBoard,
                                      .printed = {35, 36, 37}};
};

class TempCpu : public ProcBoardTemps {
 public:
  // The slot goes no further than AmbraSysBoard, which passes on only the expander.
  TempCpu(int expander, int slot) : ProcBoardTemps(kSensors, expander, slot) {}

 private:
  // The list begins at id 4, yet procTemp() can return lower ids as well, since storing a reading
  // does not depend on this list. The prefixed style puts a blank before the first value, so the
  // text can be added straight after other text.
  static constexpr SensorSet kSensors{.name = "TempCpu",
                                      .quantity = Quantity::Temperature,
                                      .board = kCpuBoard,
                                      .printed = {4, 5, 6, 7, 8, 9, 10, 11},
                                      .style = Style::Prefixed,
                                      .unboundTail = "-- NULL ptr in ZPH Ext Lib. "};
};

class TempDualCpu : public ProcBoardTemps {
 public:
  TempDualCpu(int expander, int slot) : ProcBoardTemps(kSensors, expander, slot) {}

 private:
  // Sensor 10 is missing here, so seven values are printed where TempCpu prints eight, and sensor
  // 11 moves up to the seventh place.
  static constexpr SensorSet kSensors{
      .name = "TempDualCpu",
      .quantity = Quantity::Temperature,
      .board = kDualCpuBoard,
      .printed = {4, 5, 6, 7, 8, 9, 11},
      .style = Style::Prefixed,
      .unboundTail = "-- NULL ptr for ComponentInfoInterfaces::getComponentTemp in ZPH Ext Lib. "};
};

class TempQib : public AmbraSysBoard {
 public:
  TempQib(int expander, int slot) : AmbraSysBoard(kSensors, expander, slot) {}

 private:
  // The ids are those of TempCp. Only the board differs, and with it the address that the library
  // is asked for.
  static constexpr SensorSet kSensors{.name = "TempQib",
                                      .quantity = Quantity::Temperature,
                                      .board = kQibBoard,
                                      .printed = {29, 32, 30, 31, 25, 26, 27, 28}};
};

class TempPci : public AmbraSysBoard {
 public:
  TempPci(int expander, int slot) : AmbraSysBoard(kSensors, expander, slot) {}

 private:
  // The joined style writes no blank before the first value, so a caller that adds this to other
  // text must supply its own separator.
  static constexpr SensorSet kSensors{.name = "TempPci",
                                      .quantity = Quantity::Temperature,
                                      .board = kPciBoard,
                                      .printed = {12, 13, 14, 15, 4, 5, 8, 9, 11}};
};

class TempCpci : public AmbraSysBoard {
 public:
  TempCpci(int expander, int slot) : AmbraSysBoard(kSensors, expander, slot) {}

 private:
  // Differs from TempPci in the fifth and sixth ids, 25 and 26 in place of 4 and 5. After a
  // failure "n/a" is printed nine times, once for each sensor, so the number of words stays the
  // same.
  static constexpr SensorSet kSensors{.name = "TempCpci",
                                      .quantity = Quantity::Temperature,
                                      .board = kCpciBoard,
                                      .printed = {12, 13, 14, 15, 25, 26, 8, 9, 11},
                                      .notAvailableAfterFailure = true};
};

class TempHpcix : public AmbraSysBoard {
 public:
  TempHpcix(int expander, int slot) : AmbraSysBoard(kSensors, expander, slot) {}

 private:
  // Thirteen ids nearly fill SensorIds, which holds 14. Sensor 44 is the highest that AmbraObj can
  // store, so a board with a higher id needs kNumSensorIds raised first, or its reading would be
  // dropped.
  static constexpr SensorSet kSensors{.name = "TempHpcix",
                                      .quantity = Quantity::Temperature,
                                      .board = kHpcixBoard,
                                      .printed = {16, 17, 18, 19, 20, 21, 43, 44, 4, 5, 8, 9, 11}};
};

class TempQpci : public AmbraSysBoard {
 public:
  TempQpci(int expander, int slot) : AmbraSysBoard(kSensors, expander, slot) {}

 private:
  // Prints a leading blank, unlike TempPci, TempCpci and TempHpcix.
  static constexpr SensorSet kSensors{.name = "TempQpci",
                                      .quantity = Quantity::Temperature,
                                      .board = kQpciBoard,
                                      .printed = {14, 4, 5, 8, 9, 11, 41, 42},
                                      .style = Style::Prefixed};
};
