#pragma once

#include "boards/SysBoard.h"
#include "boards/SysBoardOf.h"
#include "model/Links.h"
#include "sensors/LimitSets.h"
#include "sensors/Temperatures.h"
#include "sensors/ThreshCompsBoard.h"
#include "sensors/Voltages.h"

class Proc;

// A system board that carries processors. Their power, temperatures and core voltages are read
// with the board, so they ask it for them.
class ProcSysBoard : public SysBoard {
 public:
  // The power is as the library gave it, and -1 when it gave none. Fails for a processor that the
  // board does not have.
  virtual int getProcPower(int proc, qx_OnOff& power) const = 0;
  // These two give 0 for such a processor.
  double getProcTemp(int proc) const { return has(proc) ? temperatures().procTemp(proc) : 0.0; }
  double getProcVolt(int proc) const { return has(proc) ? voltages().procVolt(proc) : 0.0; }

  bool isTarvoPP() const { return temperatures().isTarvoPP(); }
  ThreshGlob::Verdict procVoltThresh(int proc, double value) const {
    return voltages().procThresh(proc, value);
  }
  // Judges by the limits of the board's kind, which the fill has read. ProcBoardOf asserts that
  // the kind has them.
  ThreshGlob::Verdict getThreshLevel(ThreshGlob::ThreshComp_t comp, double value) const {
    return ThreshGlob::threshCompsBoard.of(kind())->threshLevel(comp, value);
  }

  void setProc(const Proc* proc);
  void unsetProc(const Proc* proc);
  const auto& procs() const { return procs_; }
  int numProcs() const { return numProcs_; }
  // Asks for each of the board's processors to be created, and stops at the first failure.
  int addProcs() const;

 protected:
  ProcSysBoard(MoId_t kind, int exb) : SysBoard(kind, exb), numProcs_(MoId::numProcsOn(kind)) {}

  // For getProcPower: whether the board has the processor. Logs when it has not.
  bool checkProc(int proc, std::string_view className) const;

 private:
  virtual const ProcBoardTemps& temperatures() const = 0;
  virtual const ProcBoardVolts& voltages() const = 0;

  bool has(int proc) const { return inRange(proc, numProcs_); }

  int numProcs_;
  Links<Proc, kPortsPerSlot> procs_;
};

// A processor board of one kind, whose two readers also hold its processors' readings.
template <MoId_t Kind, class Temp, class Volt>
class ProcBoardOf : public SysBoardOf<Kind, ProcSysBoard, Temp, Volt> {
  static_assert(hasLimitSet(Kind), "getThreshLevel reads the limits of the board's kind");

 protected:
  using SysBoardOf<Kind, ProcSysBoard, Temp, Volt>::SysBoardOf;

 private:
  const ProcBoardTemps& temperatures() const override { return this->temp(); }
  const ProcBoardVolts& voltages() const override { return this->volt(); }
};
