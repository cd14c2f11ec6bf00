#pragma once

#include "model/Board.h"
#include "model/Links.h"
#include "sensors/BoardReader.h"
#include "sensors/Temperatures.h"

class Csb;
class Exb;
class Sc;
class ScPer;

// The centerplane, into which all other boards plug. It has no power state and no voltages.
class Cp final : public Board {
 public:
  Cp();

  void getProperties(std::string& text) const override;
  NomenId getNomenId() const override { return NomenId::makeCp(); }
  int setState() override;
  // Reads both halves, and gives the first failure.
  int setTemp() override;
  int setVolt() override { return SUCCESS; }

  void setCsb(const Csb* board);
  void unsetCsb(const Csb* board);
  void setExb(const Exb* board);
  void unsetExb(const Exb* board);
  void setSc(const Sc* board);
  void unsetSc(const Sc* board);
  void setScPer(const ScPer* board);
  void unsetScPer(const ScPer* board);

  const auto& supportBoards() const { return supportBoards_; }
  const auto& expanders() const { return expanders_; }
  const auto& controllers() const { return controllers_; }
  const auto& peripheralBoards() const { return peripheralBoards_; }

 private:
  BoardReader<TempCp> half0_;
  BoardReader<TempCp> half1_;
  Links<Csb, kNumSupportBoards> supportBoards_;
  Links<Exb, kNumExpanders> expanders_;
  Links<Sc, kNumControllers> controllers_;
  Links<ScPer, kNumControllers> peripheralBoards_;
};
