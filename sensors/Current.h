#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/Error.h"
#include "model/Moid.h"
#include "sensors/ThreshGlob.h"

class CurrentGlob {
 public:
  // Only the first three are ever measured.
  enum CurrentComp_t : int { P_5V_C, P_3P3V_C, P_1P5_CNVTR, P_1P5V_C, COREC_C, CORED_C };

  static constexpr Words<6> currentCompName{"P_5V_C",   "P_3P3V_C", "P_1P5_CNVTR",
                                            "P_1P5V_C", "COREC_C",  "CORED_C"};
};

// The currents of one board's supplies, each measured by two probes that ought to agree. Only the
// system controllers and the PCI boards have any.
class Current {
 public:
  // Reads at once. The position is the controller's number, or the expander's.
  Current(MoId_t kind, int position);

  // Reads again. A missing entry point is logged but is no failure.
  int setCurrent();
  // Whether the probe lies within tolerance of its pair's mean; a missing reading does. The text
  // becomes the tolerance in whole per cent. Fails for a component that is never measured.
  int isCurrentError(CurrentGlob::CurrentComp_t comp, int probe, bool& ok, std::string& text) const;
  void getCurrentStr(std::string& text) const;
  // The code of the last read that failed. A later good read does not clear it.
  int getErr() const { return err_; }

 private:
  struct Supply {
    std::array<double, 2> probes{kNoReading, kNoReading};
    double tolerance = kNoReading;
  };

  int numSupplies() const;
  void readTolerances(int location);

  MoId_t kind_;
  int position_;
  int err_ = SUCCESS;
  std::array<Supply, 3> supplies_;
};

// The second base class of a board that reports currents.
class CurrentBoard {
 public:
  virtual ~CurrentBoard() = default;

  int setCurrent() { return current_.setCurrent(); }
  int isCurrentError(CurrentGlob::CurrentComp_t comp, int probe, bool& ok,
                     std::string& text) const {
    return current_.isCurrentError(comp, probe, ok, text);
  }

 protected:
  CurrentBoard(MoId_t kind, int position) : current_(kind, position) {}
  // Logs a failed first read, as the message and the name of the error code.
  CurrentBoard(MoId_t kind, int position, std::string_view ifFailed) : current_(kind, position) {
    logIfFailed(current_.getErr(), ifFailed);
  }

  const Current& current() const { return current_; }

 private:
  Current current_;
};
