// The managers of the cards on the I/O boards.
#pragma once

#include "model/HpCompManager.h"

class PciCardManager final : public HpCompManager {
 public:
  PciCardManager() : HpCompManager("PciCardManager", kNumExpanders * kCardsPerBoard) {}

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
  ParoliCardManager() : HpCompManager("ParoliCardManager", kNumExpanders * kOpticalCardsPerBoard) {}

  int setupComps() override { return makeComps(NomenId::makeParoliCard(0, 0)); }
  int indexCal(const NomenId& id) const override;
  int addCompPrivate(const NomenId& id) override;

 private:
  void unlink(const NomenId& id, const Component& comp) override;
};
