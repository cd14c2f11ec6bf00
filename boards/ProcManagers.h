// The managers of the processors and their memory. These come from the domains' POST records, not
// from the presence table. Each expander has positions for the processors of both its slots.
#pragma once

#include <array>
#include <cstdint>

#include "boards/Memory.h"
#include "boards/Proc.h"
#include "model/ImpCompManager.h"
#include "model/PlatformInfo.h"

// Gives each parent's children the positions after its first child's, as many as the parent's kind
// can contain.
class SideBySideManager : public ImpCompManager {
 protected:
  using ImpCompManager::ImpCompManager;

 private:
  Positions positionsUnder(const NomenId& parent, MoId_t kind, int most) const override {
    const int first = indexCal(parent.child(kind, 0));
    return {first, first + most};
  }
};

// The weights of a kind whose parents have the given weights and this many children each.
template <std::size_t N>
constexpr std::array<std::int64_t, N + 1> withChildren(const std::array<std::int64_t, N>& parent,
                                                       int children) {
  std::array<std::int64_t, N + 1> weights{};
  for (std::size_t level = 0; level < N; ++level) {
    weights[level] = parent[level] * children;
  }
  weights[N] = 1;
  return weights;
}

// A processor's position is its expander's, then its slot's first port, then its number; a bank's
// and a DIMM's their parent's times as many as it has, then their number.
inline constexpr std::array<std::int64_t, 3> kProcWeights{kPortsPerExpander, kPortsPerSlot, 1};
inline constexpr auto kBankWeights = withChildren(kProcWeights, kBanksPerProc);
inline constexpr auto kDimmWeights = withChildren(kBankWeights, kDimmsPerBank);

// The managers have a position for each processor, bank and DIMM of every expander, and no more.
static_assert(PlatformInfo::CompMaxTbl[PROC_MO].total == kNumExpanders * kProcWeights[0]);
static_assert(PlatformInfo::CompMaxTbl[MEMBANK_MO].total == kNumExpanders * kBankWeights[0]);
static_assert(PlatformInfo::CompMaxTbl[DIMM_MO].total == kNumExpanders * kDimmWeights[0]);
// A board's processors are its slot's ports, which the fill walks board by board; the removal of a
// parent's children takes as many positions as its kind contains.
static_assert(MoId::numProcsOn(CPU_B_MO) == kProcWeights[1] &&
              MoId::numProcsOn(CPU_B_MO) + MoId::numProcsOn(DUALCPU_MO) == kProcWeights[0]);
static_assert(PlatformInfo::childrenOf(CPU_B_MO, PROC_MO) == MoId::numProcsOn(CPU_B_MO) &&
              PlatformInfo::childrenOf(DUALCPU_MO, PROC_MO) == MoId::numProcsOn(DUALCPU_MO));
// None is modelled on a Qib board, but its processors' positions would still be its slot's ports.
static_assert(PlatformInfo::childrenOf(QIB_MO, PROC_MO) <= portsOfSlot(MoId::slotOf(QIB_MO)));
static_assert(PlatformInfo::childrenOf(PROC_MO, MEMBANK_MO) == kBankWeights[2] / kBankWeights[3]);
static_assert(PlatformInfo::childrenOf(MEMBANK_MO, DIMM_MO) == kDimmWeights[3] / kDimmWeights[4]);

class ProcManager final : public SideBySideManager {
 public:
  ProcManager() : SideBySideManager("ProcManager", PROC_MO) {}

  int setupComps() override { return makeComps(kFirstProc); }
  int indexCal(const NomenId& id) const override { return weightedIndex(id, kProcWeights); }
  int addCompPrivate(const NomenId& id) override;

  int numGoodProc() const;

  static constexpr NomenId kFirstProc = NomenId::makeProc(0, 0, CPU_B_MO, 0);

 private:
  const qx_prd* usablePort(int exb, int port) const;
  void unlink(const NomenId& id, const Component& comp) override;
};

class MemBankManager final : public SideBySideManager {
 public:
  MemBankManager() : SideBySideManager("MemBankManager", MEMBANK_MO) {}

  int setupComps() override { return makeComps(kFirstBank); }
  int indexCal(const NomenId& id) const override { return weightedIndex(id, kBankWeights); }
  int addCompPrivate(const NomenId& id) override;

  int getTotalMemSize() const;

  static constexpr NomenId kFirstBank = NomenId::makeMemBank(ProcManager::kFirstProc, 0);

 private:
  void unlink(const NomenId& id, const Component& comp) override;
};

class DimmManager final : public SideBySideManager {
 public:
  DimmManager() : SideBySideManager("DimmManager", DIMM_MO) {}

  int setupComps() override { return makeComps(NomenId::makeDimm(MemBankManager::kFirstBank, 0)); }
  int indexCal(const NomenId& id) const override { return weightedIndex(id, kDimmWeights); }
  int addCompPrivate(const NomenId& id) override;

 private:
  void unlink(const NomenId& id, const Component& comp) override;
};

// Offers the managers a processor with its banks and DIMMs. They skip what POST did not find.
void attachProc(const NomenId& proc);
// Removes a processor with its banks and DIMMs, if it is there.
void detachProc(const NomenId& proc);
