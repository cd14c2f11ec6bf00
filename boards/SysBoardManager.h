#pragma once

#include <memory>
#include <type_traits>

#include "boards/ProcSysBoard.h"
#include "boards/SlotManager.h"
#include "boards/SysBoardUtil.h"
#include "model/PlatformInfo.h"

// Holds the system boards of one kind, by expander, and keeps the expanders' links and the slot
// table in step with them.
class SysBoardManagerBase : public SlotManager {
 public:
  int setupComps() override;
  int indexCal(const NomenId& id) const override { return id.getPos(0); }
  // COMP_NO_ENTRY_E when the slot holds a board of another kind.
  int addCompPrivate(const NomenId& id) override;
  void removeCompPrivate(const NomenId& id) override;

 protected:
  SysBoardManagerBase(MoId_t kind, int slot, int numExpanders)
      : SlotManager("SysBoardManager", numExpanders), kind_(kind), slot_(slot) {}

 private:
  virtual std::unique_ptr<SysBoard> makeBoard(int exb) const = 0;
  void unlink(const NomenId& id, const Component& comp) override;

  MoId_t kind_;
  int slot_;
};

// For boards of the class B and the kind M, in slot S of N expanders.
template <class B, MoId_t M, int S, int N>
class SysBoardManager final : public SysBoardManagerBase {
  static_assert(MoId::isSysBoardMoid(M), "a system board's kind is in MoId::kSysBoards");
  static_assert(MoId::slotOf(M) == S);
  static_assert(N == PlatformInfo::CompMaxTbl[M].total, "a position for each expander");

 public:
  SysBoardManager() : SysBoardManagerBase(M, S, N) {}

  int addStaticSubComps(const NomenId& id) override {
    return std::is_base_of_v<ProcSysBoard, B> ? SysBoardUtil::addProcsSysBoard(id) : SUCCESS;
  }

 private:
  std::unique_ptr<SysBoard> makeBoard(int exb) const override { return std::make_unique<B>(exb); }
};
