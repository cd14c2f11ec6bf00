// The managers of what hangs directly off the system: fan trays and power supplies.
#pragma once

#include <string>

#include "components/FanTray.h"
#include "components/NumberedManager.h"
#include "components/PowerSupply.h"
#include "components/System.h"

template <class Comp>
class ChassisManager : public NumberedManager<System, Comp> {
 public:
  int addCompPrivate(const NomenId& id) override {
    auto* system = this->template findParent<System>(id, "System");
    if (system == nullptr) {
      return INTERNAL_E;
    }
    if (this->isOutOfRange(id.getPos(), this->getMaxNumComps() - 1)) {
      return OUT_OF_RANGE_E;
    }
    return this->isNeeded(id.getPos()) ? this->create(id, *system) : SUCCESS;
  }

 protected:
  using NumberedManager<System, Comp>::NumberedManager;
};

class FanTrayManager final : public ChassisManager<FanTray> {
 public:
  FanTrayManager()
      : ChassisManager({.moid = FANTRAY_MO,
                        .isPresent = &DevPres::isFTPresent,
                        .set = &System::setFt,
                        .unset = &System::unsetFt,
                        .manager = "FanTrayManager",
                        .absent = "FT",
                        .unlinked = "FANTRAY"}) {}

  // Appends each tray's name, power and speed.
  void getFanTrayStates(std::string& text) const;
};

class PowerSupplyManager final : public ChassisManager<PowerSupply> {
 public:
  PowerSupplyManager()
      : ChassisManager({.moid = POWERSUPPLY_MO,
                        .isPresent = &DevPres::isPSPresent,
                        .set = &System::setPs,
                        .unset = &System::unsetPs,
                        .manager = "PowerSupplyManager",
                        .absent = "PS",
                        .unlinked = "POWERSUPPLY"}) {}

  // Appends each supply's name and whether it gives power.
  void getPowerSupplyStates(std::string& text) const;
};
