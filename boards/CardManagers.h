// The managers of the cards on the I/O boards.
#pragma once

#include "model/HpCompManager.h"
#include "model/PlatformInfo.h"

// Each expander has positions for as many cards, and optical cards, as a board can carry.
static_assert(PlatformInfo::CompMaxTbl[PCI_C_MO].total == kNumExpanders * kCardsPerBoard);
static_assert(PlatformInfo::CompMaxTbl[PAROLI_MO].total == kNumExpanders * kOpticalCardsPerBoard);

class PciCardManager final : public HpCompManager {
 public:
  PciCardManager() : HpCompManager("PciCardManager", PCI_C_MO) {}

  int setupComps() override;
  int indexCal(const NomenId& id) const override {
    return weightedIndex(id, {kCardsPerBoard, 0, 1});
  }
  int addCompPrivate(const NomenId& id) override;

 private:
  void unlink(const NomenId& id, const Component& comp) override;
};

class ParoliCardManager final : public HpCompManager {
 public:
  ParoliCardManager() : HpCompManager("ParoliCardManager", PAROLI_MO) {}

  int setupComps() override { return makeComps(NomenId::makeParoliCard(0, 0)); }
  int indexCal(const NomenId& id) const override;
  int addCompPrivate(const NomenId& id) override;

 private:
  void unlink(const NomenId& id, const Component& comp) override;
};
