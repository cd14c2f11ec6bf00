// The managers of the centerplane and of the boards that plug into it.
#pragma once

#include "components/Cp.h"
#include "components/Csb.h"
#include "components/Exb.h"
#include "components/NumberedManager.h"
#include "components/Sc.h"
#include "components/ScPer.h"

// There is one centerplane, so every identifier names it.
class CpManager final : public ImpCompManager {
 public:
  CpManager() : ImpCompManager("CpManager", CP_MO) {}

  int setupComps() override { return makeComps(NomenId::makeCp()); }
  int indexCal(const NomenId& /*id*/) const override { return 0; }
  Cp* getComp(const NomenId& /*id*/) const override { return static_cast<Cp*>(compAt(0)); }
  int addCompPrivate(const NomenId& id) override;

 private:
  void unlink(const NomenId& id, const Component& comp) override;
};

template <class Comp>
class CpBoardManager : public NumberedManager<Cp, Comp> {
 public:
  int addCompPrivate(const NomenId& id) override {
    if (this->isOutOfRange(id.getPos())) {
      return OUT_OF_RANGE_E;
    }
    if (!this->isNeeded(id.getPos())) {
      return SUCCESS;
    }
    Cp* cp = this->template findParent<Cp>(id, "center plane");
    return cp != nullptr ? this->create(id, *cp) : INTERNAL_E;
  }

 protected:
  using NumberedManager<Cp, Comp>::NumberedManager;
};

class CsbManager final : public CpBoardManager<Csb> {
 public:
  CsbManager()
      : CpBoardManager({.moid = CSB_MO,
                        .isPresent = &DevPres::isCSBPresent,
                        .set = &Cp::setCsb,
                        .unset = &Cp::unsetCsb,
                        .manager = "CsbManager",
                        .absent = "CSB",
                        .unlinked = "CSB"}) {}
};

class ScManager final : public CpBoardManager<Sc> {
 public:
  ScManager()
      : CpBoardManager({.moid = SC_MO,
                        .isPresent = &DevPres::isSCPresent,
                        .set = &Cp::setSc,
                        .unset = &Cp::unsetSc,
                        .manager = "ScManager",
                        .absent = "Sc",
                        .unlinked = "SC"}) {}
};

class ScPerManager final : public CpBoardManager<ScPer> {
 public:
  ScPerManager()
      : CpBoardManager({.moid = SCPER_MO,
                        .isPresent = &DevPres::isSCPERPresent,
                        .set = &Cp::setScPer,
                        .unset = &Cp::unsetScPer,
                        .manager = "ScPerManager",
                        .absent = "SCPER",
                        .unlinked = "SCPER"}) {}
};

class ExbManager final : public CpBoardManager<Exb> {
 public:
  ExbManager()
      : CpBoardManager({.moid = EXB_MO,
                        .isPresent = &DevPres::isEXBPresent,
                        .set = &Cp::setExb,
                        .unset = &Cp::unsetExb,
                        .manager = "ExbManager",
                        .absent = "EXB",
                        .unlinked = "EXB"}) {}
};
