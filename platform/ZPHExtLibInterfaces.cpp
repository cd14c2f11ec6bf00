#include "platform/ZPHExtLibInterfaces.h"

#include <dlfcn.h>

#include "model/Error.h"

namespace {

constexpr const char* kLibraryName = "libzphext.so.1";
constexpr std::string_view kPrefix = "ZPHExtLibInterfaces::initZPHExtLibInterfaces() -- ";

}  // namespace

// Sized by its entries, so that one left out or one too many does not compile.
const std::array<LibrarySymbol*, ZPHExtLibInterfaces::kNumSymbols> ZPHExtLibInterfaces::symbols =
    std::to_array<LibrarySymbol*>({
        &DevicePresenseInterfaces::setDevicePresence,
        &DevicePresenseInterfaces::isSCBPresent,
        &DevicePresenseInterfaces::isSCPBPresent,
        &DevicePresenseInterfaces::isCPPresent,
        &DevicePresenseInterfaces::isCSBPresent,
        &DevicePresenseInterfaces::isEXBPresent,
        &DevicePresenseInterfaces::isS0Present,
        &DevicePresenseInterfaces::isS1Present,
        &DevicePresenseInterfaces::isHPCassettePresent,
        &DevicePresenseInterfaces::isParoliCardPresent,
        &DevicePresenseInterfaces::isFTPresent,
        &DevicePresenseInterfaces::isBPSPresnet,
        &DevicePresenseInterfaces::getS0Type,
        &DevicePresenseInterfaces::getS1Type,
        &ComponentInfoInterfaces::getComponentTemp,
        &ComponentInfoInterfaces::getComponentVolt,
        &ComponentInfoInterfaces::getComponentCurrent,
        &ComponentInfoInterfaces::getCompTempRange,
        &ComponentInfoInterfaces::getCompVoltRange,
        &ComponentInfoInterfaces::getComponentState,
        &ComponentInfoInterfaces::getPCICassetteStatus,
        &ComponentInfoInterfaces::getCPUType,
        &PlatformInfoInterfaces::getPlatformType,
        &PlatformInfoInterfaces::getPlatformName,
        &PlatformInfoInterfaces::getRackID,
        &PlatformInfoInterfaces::getClockFreq,
        &PlatformInfoInterfaces::getClockType,
        &PlatformInfoInterfaces::getSCNum,
        &PlatformInfoInterfaces::getSCIPAddress,
        &DomainInfoInterfaces::getDomainTag,
        &DomainInfoInterfaces::getDomainInternalHostName,
        &DomainInfoInterfaces::getDomainInternalIPAddress,
        &DomainInfoInterfaces::getDomainExternalHostName,
        &DomainInfoInterfaces::getDomainOSVersion,
        &DomainInfoInterfaces::getDomainOSType,
        &DomainInfoInterfaces::getDomainPostInfo,
        &DomainInfoInterfaces::getDomainGoldenSRAM,
        &DomainInfoInterfaces::getDomainABL,
        &DomainInfoInterfaces::getDomainAssignedBoards,
        &DomainInfoInterfaces::getDomainActiveBoards,
        &DomainInfoInterfaces::getDomainKeyswitch,
        &DomainInfoInterfaces::getDomainActiveEthernet,
        &DomainInfoInterfaces::getDomainCreationTime,
        &DomainInfoInterfaces::gatherDomainInfo,
        &FRUManRecInfoInterfaces::getFruManRec,
        &SecurityInterfaces::getGroupName,
        &SecurityInterfaces::QX_PLATFORM_ADMIN_NAME,
        &SecurityInterfaces::QX_PLATFORM_OPER_NAME,
        &SecurityInterfaces::QX_PLATFORM_SVC_NAME,
        &SecurityInterfaces::QX_DOMAIN_ADMIN_NAMES,
        &SecurityInterfaces::QX_DOMAIN_RECONFIG_NAMES,
        &SystemBoardStateInterfaces::getSysBrdState,
        &SystemBoardStateInterfaces::getSysBrdTestStatus,
        &SystemBoardStateInterfaces::getSysBrdTestLevel,
        &SystemBoardStateInterfaces::getSysBrdDomainAssigned,
        &SystemBoardStateInterfaces::getSysBrdABLState,
        &FailoverInterfaces::getFailoverState,
        &FailoverInterfaces::getRole,
        &ZPHDaemonAvailInterfaces::zphAvailability,
    });

void ZPHExtLibInterfaces::initZPHExtLibInterfaces() {
  if (isZPHExtLibInterfacesSet) {
    return;
  }
  initFunctionPointers();

  // Never closed: the bound addresses must last as long as the process.
  void* const library = dlopen(kLibraryName, RTLD_LAZY);
  if (library == nullptr) {
    logInternal(Critical, kPrefix, "NULL Ext Lib Handle Ptr!! No Lib ", kLibraryName, " Loaded!");
    return;
  }
  for (LibrarySymbol* symbol : symbols) {
    symbol->bind(dlsym(library, symbol->symbol().c_str()));
    if (!symbol->bound()) {
      logInternal(Critical, kPrefix, "NULL ptr for ", symbol->name());
    }
  }
  isZPHExtLibInterfacesSet = true;
}

void ZPHExtLibInterfaces::initFunctionPointers() {
  for (LibrarySymbol* symbol : symbols) {
    symbol->bind(nullptr);
  }
}

void ZPHExtLibInterfaces::forgetLibrary() {
  initFunctionPointers();
  isZPHExtLibInterfacesSet = false;
}

bool ZPHExtLibInterfaces::zphExtLibAvailability() {
  initZPHExtLibInterfaces();
  return isZPHExtLibInterfacesSet;
}
