#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/Error.h"
#include "platform/Queries.h"
#include "sensors/FixedList.h"
#include "sensors/ThreshGlob.h"

enum class Quantity { Temperature, Voltage, Unmeasured };

// Whether the first reading has a blank before it, as all the others have.
enum class Style { Joined, Prefixed };

using SensorIds = FixedList<int, 14>;

// All that sets one board type's reader apart from the others.
struct SensorSet {
  std::string_view name;
  Quantity quantity;
  HardwareType board;
  SensorIds printed;
  Style style = Style::Joined;
  // These sensors keep their readings through a read that does not deliver them.
  SensorIds kept = {};
  // Once a read has failed, print "n/a" in place of every reading.
  bool notAvailableAfterFailure = false;
  std::string_view unboundTail = kUnboundTail;
};

// The temperatures or the voltages of one board, as the platform library last gave them. A sensor
// that it did not report reads kNoReading.
class AmbraObj {
 public:
  virtual ~AmbraObj() = default;

  // Reads again. A missing entry point is logged but is no failure.
  virtual int setAmbraObj();
  void getAmbraObjStr(std::string& text) const;
  friend std::string& operator+=(std::string& text, const AmbraObj& reader) {
    reader.getAmbraObjStr(text);
    return text;
  }
  // The code of the last read that failed. A later good read does not clear it.
  int getErr() const { return err_; }

 protected:
  // Reads at once. The set must outlive the reader.
  AmbraObj(const SensorSet& sensors, int index);

  // Appends what the board type works out from its readings.
  virtual void appendDerived(std::string& /*text*/) const {}

  double reading(int sensor) const { return entryOr(readings_, sensor, kNoReading); }
  // Whether the last read got an answer.
  bool delivered() const { return delivered_; }
  qx_CompAddress address() const { return sensors_.board.at(index_); }
  void logRead(const LibrarySymbol& entry, std::string_view tail) const;

 private:
  // Above every id that a board type prints or keeps. Higher ones are dropped.
  static constexpr int kNumSensorIds = 45;

  int read();

  const SensorSet& sensors_;
  int index_;
  int err_ = SUCCESS;
  bool delivered_ = false;
  std::array<double, kNumSensorIds> readings_;
};

// The reader of a board in an expander slot. The library finds the slot from the board's type.
class AmbraSysBoard : public AmbraObj {
 protected:
  AmbraSysBoard(const SensorSet& sensors, int expander, int /*slot*/)
      : AmbraObj(sensors, expander) {}
};
