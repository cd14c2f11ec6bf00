// The managers of the processors and their memory. These come from the domains' POST records, not
// from the presence table. Each expander has positions for the processors of both its slots.
#pragma once

#include "boards/Memory.h"
#include "boards/Proc.h"
#include "model/ImpCompManager.h"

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

inline constexpr int kProcPositions = kNumExpanders * kPortsPerExpander;
inline constexpr int kBankPositions = kProcPositions * kBanksPerProc;
inline constexpr int kDimmPositions = kBankPositions * kDimmsPerBank;

class ProcManager final : public SideBySideManager {
 public:
  ProcManager() : SideBySideManager("ProcManager", kProcPositions) {}

  int setupComps() override { return makeComps(kFirstProc); }
  int indexCal(const NomenId& id) const override { return weightedIndex(id, {6, 4, 1}); }
  int addCompPrivate(const NomenId& id) override;

  int numGoodProc() const;

  static constexpr NomenId kFirstProc = NomenId::makeProc(0, 0, CPU_B_MO, 0);

 private:
  const qx_prd* usablePort(int exb, int port) const;
  void unlink(const NomenId& id, const Component& comp) override;
};

class MemBankManager final : public SideBySideManager {
 public:
  MemBankManager() : SideBySideManager("MemBankManager", kBankPositions) {}

  int setupComps() override { return makeComps(kFirstBank); }
  int indexCal(const NomenId& id) const override { return weightedIndex(id, {12, 8, 2, 1}); }
  int addCompPrivate(const NomenId& id) override;

  int getTotalMemSize() const;

  static constexpr NomenId kFirstBank = NomenId::makeMemBank(ProcManager::kFirstProc, 0);

 private:
  void unlink(const NomenId& id, const Component& comp) override;
};

class DimmManager final : public SideBySideManager {
 public:
  DimmManager() : SideBySideManager("DimmManager", kDimmPositions) {}

  int setupComps() override { return makeComps(NomenId::makeDimm(MemBankManager::kFirstBank, 0)); }
  int indexCal(const NomenId& id) const override { return weightedIndex(id, {48, 32, 8, 4, 1}); }
  int addCompPrivate(const NomenId& id) override;

 private:
  void unlink(const NomenId& id, const Component& comp) override;
};

// Offers the managers a processor with its banks and DIMMs. They skip what POST did not find.
void attachProc(const NomenId& proc);
// Removes a processor with its banks and DIMMs, if it is there.
void detachProc(const NomenId& proc);
