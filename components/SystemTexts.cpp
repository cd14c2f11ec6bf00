// The system's property list, which also counts what the other managers hold.
#include "boards/ProcManagers.h"
#include "components/DomainManager.h"
#include "components/System.h"
#include "model/ListText.h"
#include "model/Managers.h"
#include "model/PlatformInfo.h"

namespace {

int numHeld(MoId_t kind) {
  const CompManager* manager = Managers::of(kind);
  return manager != nullptr ? manager->getNumComps() : 0;
}

template <class Manager>
void appendCount(std::string& text, MoId_t kind, int (Manager::*count)() const,
                 std::string_view name) {
  if (const auto* manager = dynamic_cast<const Manager*>(Managers::of(kind))) {
    appendFields(text, (manager->*count)());
  } else {
    logExternal(Critical, "System::getProperties() -- error in trying to get ", name,
                " manager \n");
    appendFields(text, kNoValue);
  }
}

}  // namespace

void System::getPlatformTypeStr(std::string& text) const {
  text += ListText::bareOrDashes(facts_.platformType);
}

void System::getPlatformNameStr(std::string& text) const {
  text += ListText::bareOrDashes(facts_.platformName);
}

void System::getProperties(std::string& text) const {
  const std::string_view name = facts_.platformName;
  appendFields(text, "vx4u Corvane", ListText::bareOrDashes(facts_.platformType),
               ListText::braced(name.empty() ? "Altamar A90/A60" : name));
  for (const std::string_view fact : std::initializer_list<std::string_view>{
           facts_.rackId, facts_.foState, facts_.adminGroup, facts_.operGroup, facts_.servGroup,
           PlatformInfo::mainSCHostName, PlatformInfo::spareSCHostName}) {
    appendFields(text, ListText::bareOrDashes(fact));
  }
  if (facts_.scNum == kNoController) {
    appendFields(text, kNoValue);
  } else {
    append(text, "SC", facts_.scNum, ' ');
  }
  appendFields(text, ListText::bareOrDashes(facts_.scIpAddress), facts_.clockFreq,
               wordOf(ZphUtil::ClockDeviceStr, facts_.clockType));

  appendCount(text, DOMAIN_MO, &DomainManager::getNumActiveDom, "domain");
  // The host's count of slot-1 boards leaves out the PCI-X and Qpci boards.
  appendFields(text, numHeld(EXB_MO), numHeld(CPU_B_MO) + numHeld(QIB_MO),
               numHeld(PCI_MO) + numHeld(DUALCPU_MO), numHeld(SC_MO), numHeld(SCPER_MO),
               numHeld(CP_MO), numHeld(CSB_MO), numHeld(FANTRAY_MO), numHeld(POWERSUPPLY_MO),
               Managers::memBankManager.getTotalMemSize());
  appendCount(text, PROC_MO, &ProcManager::numGoodProc, "Proc");
  append(text, '{', Util::timeToString(refreshTime_), "} ", totalConfigChanges_);
}
