// The platform library's 59 symbols, in nine records. All are unbound until the library is opened.
// What the library allocates is read through platform/Queries.h, which releases it.
#pragma once

#include <array>
#include <cstddef>

#include "platform/EntryPoint.h"
#include "platform/Records.h"

using ReadingsProbe = Probe<qx_CompAddress, qx_Reading**, unsigned*>;
using LimitsQuery = Query<qx_CompAddress, double**>;
using DomainTextQuery = Query<qx_DomainID, char**>;
using DomainBoardQuery = Query<qx_DomainID, qx_BoardLocation*>;
using DomainBoardSetQuery = Query<qx_DomainID, unsigned*, unsigned*>;  // a bit set for each slot
template <class Value>
using BoardStateQuery = Query<qx_BoardLocation, Value*>;

struct DevicePresenseInterfaces {
  static inline Probe<> setDevicePresence{"DevicePresenseInterfaces::setDevicePresence"};
  static inline Probe<int> isSCBPresent{"DevicePresenseInterfaces::isSCBPresent"};
  static inline Probe<int> isSCPBPresent{"DevicePresenseInterfaces::isSCPBPresent"};
  static inline Probe<int> isCPPresent{"DevicePresenseInterfaces::isCPPresent"};
  static inline Probe<int> isCSBPresent{"DevicePresenseInterfaces::isCSBPresent"};
  static inline Probe<int> isEXBPresent{"DevicePresenseInterfaces::isEXBPresent"};
  static inline Probe<int> isS0Present{"DevicePresenseInterfaces::isS0Present"};
  static inline Probe<int> isS1Present{"DevicePresenseInterfaces::isS1Present"};
  static inline Probe<int, int> isHPCassettePresent{
      "DevicePresenseInterfaces::isHPCassettePresent"};
  static inline Probe<int, int> isParoliCardPresent{
      "DevicePresenseInterfaces::isParoliCardPresent"};
  static inline Probe<int> isFTPresent{"DevicePresenseInterfaces::isFTPresent"};
  static inline Probe<int> isBPSPresnet{"DevicePresenseInterfaces::isBPSPresnet",
                                        "qx_isBPSPresent"};
  static inline Probe<int, int*> getS0Type{"DevicePresenseInterfaces::getS0Type"};
  static inline Probe<int, int*> getS1Type{"DevicePresenseInterfaces::getS1Type"};
};

struct ComponentInfoInterfaces {
  static inline ReadingsProbe getComponentTemp{"ComponentInfoInterfaces::getComponentTemp"};
  static inline ReadingsProbe getComponentVolt{"ComponentInfoInterfaces::getComponentVolt"};
  static inline ReadingsProbe getComponentCurrent{"ComponentInfoInterfaces::getComponentCurrent"};
  static inline LimitsQuery getCompTempRange{"ComponentInfoInterfaces::getCompTempRange"};
  static inline LimitsQuery getCompVoltRange{"ComponentInfoInterfaces::getCompVoltRange"};
  static inline Query<qx_CompAddress, qx_State**, unsigned*> getComponentState{
      "ComponentInfoInterfaces::getComponentState"};
  static inline Query<int, int, qx_CassetteStatus*> getPCICassetteStatus{
      "ComponentInfoInterfaces::getPCICassetteStatus"};
  static inline Probe<qx_CompAddress, int*> getCPUType{"ComponentInfoInterfaces::getCPUType"};
};

struct PlatformInfoInterfaces {
  static inline Query<char**> getPlatformType{"PlatformInfoInterfaces::getPlatformType"};
  static inline Query<char**> getPlatformName{"PlatformInfoInterfaces::getPlatformName"};
  static inline Query<char**> getRackID{"PlatformInfoInterfaces::getRackID"};
  static inline Query<double*> getClockFreq{"PlatformInfoInterfaces::getClockFreq"};
  static inline Query<int*> getClockType{"PlatformInfoInterfaces::getClockType"};
  static inline Query<unsigned char*> getSCNum{"PlatformInfoInterfaces::getSCNum"};
  static inline Query<char**> getSCIPAddress{"PlatformInfoInterfaces::getSCIPAddress"};
};

struct DomainInfoInterfaces {
  static inline DomainTextQuery getDomainTag{"DomainInfoInterfaces::getDomainTag"};
  static inline DomainTextQuery getDomainInternalHostName{
      "DomainInfoInterfaces::getDomainInternalHostName"};
  static inline DomainTextQuery getDomainInternalIPAddress{
      "DomainInfoInterfaces::getDomainInternalIPAddress"};
  static inline DomainTextQuery getDomainExternalHostName{
      "DomainInfoInterfaces::getDomainExternalHostName"};
  static inline DomainTextQuery getDomainOSVersion{"DomainInfoInterfaces::getDomainOSVersion"};
  static inline DomainTextQuery getDomainOSType{"DomainInfoInterfaces::getDomainOSType"};
  static inline Query<qx_DomainID, qx_gdcd*> getDomainPostInfo{
      "DomainInfoInterfaces::getDomainPostInfo"};
  static inline DomainBoardQuery getDomainGoldenSRAM{"DomainInfoInterfaces::getDomainGoldenSRAM"};
  static inline DomainBoardSetQuery getDomainABL{"DomainInfoInterfaces::getDomainABL"};
  static inline DomainBoardSetQuery getDomainAssignedBoards{
      "DomainInfoInterfaces::getDomainAssignedBoards"};
  static inline DomainBoardSetQuery getDomainActiveBoards{
      "DomainInfoInterfaces::getDomainActiveBoards"};
  static inline Query<qx_DomainID, int*> getDomainKeyswitch{
      "DomainInfoInterfaces::getDomainKeyswitch"};
  static inline DomainBoardQuery getDomainActiveEthernet{
      "DomainInfoInterfaces::getDomainActiveEthernet"};
  static inline Query<qx_DomainID, qx_Time*> getDomainCreationTime{
      "DomainInfoInterfaces::getDomainCreationTime"};
  static inline Query<qx_DomainID, qx_ShowDomainInfo*, qx_ShowDomainError*> gatherDomainInfo{
      "DomainInfoInterfaces::gatherDomainInfo"};
};

struct FRUManRecInfoInterfaces {
  static inline Query<qx_CompAddress, qx_ManRec*> getFruManRec{
      "FRUManRecInfoInterfaces::getFruManRec"};
};

struct SecurityInterfaces {
  static inline Query<qx_GroupKey, char**> getGroupName{"SecurityInterfaces::getGroupName"};
  static inline GroupKeys QX_PLATFORM_ADMIN_NAME{"SecurityInterfaces::QX_PLATFORM_ADMIN_NAME"};
  static inline GroupKeys QX_PLATFORM_OPER_NAME{"SecurityInterfaces::QX_PLATFORM_OPER_NAME"};
  static inline GroupKeys QX_PLATFORM_SVC_NAME{"SecurityInterfaces::QX_PLATFORM_SVC_NAME"};
  static inline GroupKeys QX_DOMAIN_ADMIN_NAMES{"SecurityInterfaces::QX_DOMAIN_ADMIN_NAMES"};
  static inline GroupKeys QX_DOMAIN_RECONFIG_NAMES{"SecurityInterfaces::QX_DOMAIN_RECONFIG_NAMES"};
};

struct SystemBoardStateInterfaces {
  static inline BoardStateQuery<int> getSysBrdState{"SystemBoardStateInterfaces::getSysBrdState"};
  static inline BoardStateQuery<int> getSysBrdTestStatus{
      "SystemBoardStateInterfaces::getSysBrdTestStatus"};
  static inline BoardStateQuery<int> getSysBrdTestLevel{
      "SystemBoardStateInterfaces::getSysBrdTestLevel"};
  static inline BoardStateQuery<int> getSysBrdDomainAssigned{
      "SystemBoardStateInterfaces::getSysBrdDomainAssigned"};
  static inline BoardStateQuery<unsigned> getSysBrdABLState{
      "SystemBoardStateInterfaces::getSysBrdABLState"};
};

struct FailoverInterfaces {
  static inline Query<int*> getFailoverState{"FailoverInterfaces::getFailoverState"};
  static inline Query<int*> getRole{"FailoverInterfaces::getRole"};
};

struct ZPHDaemonAvailInterfaces {
  static inline Query<> zphAvailability{"ZPHDaemonAvailInterfaces::zphAvailability"};
};

class ZPHExtLibInterfaces {
 public:
  static constexpr std::size_t kNumSymbols = 59;
  // Every member of the records above, in binding order.
  static const std::array<LibrarySymbol*, kNumSymbols> symbols;

  // Opens the library and binds what it exports, logging what it lacks. A library that cannot be
  // opened is tried again at the next call; one that was opened is never looked at again.
  static void initZPHExtLibInterfaces();
  // Leaves every symbol unbound.
  static void initFunctionPointers();
  // As before the first call: every symbol unbound, and the library to be opened again.
  static void forgetLibrary();
  // Binds the library if need be, and tells whether it is open.
  static bool zphExtLibAvailability();

 private:
  static inline bool isZPHExtLibInterfacesSet = false;
};
