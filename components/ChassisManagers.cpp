#include "components/ChassisManagers.h"

void FanTrayManager::getFanTrayStates(std::string& text) const {
  forEach<FanTray>([&text](const FanTray& tray) {
    appendFields(text, SlotName{tray.getNomenId()});
    tray.getPowerStr(text);
    text += ' ';
    tray.getSpeedStr(text);
    text += ' ';
  });
}

void PowerSupplyManager::getPowerSupplyStates(std::string& text) const {
  forEach<PowerSupply>([&text](const PowerSupply& supply) {
    appendFields(text, SlotName{supply.getNomenId()});
    supply.getPowerStatusStr(text);
    text += ' ';
  });
}
