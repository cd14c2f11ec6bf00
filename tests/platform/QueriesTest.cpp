// What callers see of the library's results. The leak checker watches the blocks that it hands
// back.
#include "platform/Queries.h"
#include "tests/support/Fixture.h"

namespace {

constexpr qx_CompAddress kBoard = kCpuBoard.at(0);

// Only the library's functions are bound before each test, and no model is filled. The helpers
// call the library anew at each use, so they see the behaviour that was set just before.
class LibraryQueries : public ModuleTest {
  void SetUp() override { ZPHExtLibInterfaces::initZPHExtLibInterfaces(); }

 protected:
  static Answer<std::string> name() { return readText(PlatformInfoInterfaces::getPlatformName); }
  static Readings temps() { return readSensors(ComponentInfoInterfaces::getComponentTemp, kBoard); }
  static Limits limits() { return readLimits(ComponentInfoInterfaces::getCompTempRange, kBoard); }

  // The options are pasted into the script for every entry of the simulated library, so one call
  // changes the behaviour of all queries at once.
  void failAll(const std::string& how) {
    eval("foreach entry [sim entries] {sim fail $entry " + how + "}");
  }
};

// The result 2 separates two rules. Presence, types and temperatures accept it as a success, while
// the second group below treats it as a failure.
TEST_F(LibraryQueries, OnlyPresenceTypesAndReadingsSucceedOnMoreThanOne) {
  failAll("-result 2");
  EXPECT_TRUE(DevicePresenseInterfaces::isFTPresent(0).ok());
  EXPECT_TRUE(readValue(DevicePresenseInterfaces::getS1Type, -1, 0).ok());
  EXPECT_TRUE(readValue(ComponentInfoInterfaces::getCPUType, -1, kBoard).ok());
  EXPECT_TRUE(temps().ok());

  EXPECT_TRUE(name().failed());
  EXPECT_TRUE(limits().failed());
  EXPECT_TRUE(readStates(kBoard).failed());
  EXPECT_TRUE(readManRec(kBoard).failed());
  EXPECT_TRUE(readDomainState(0).failed());
  EXPECT_TRUE(ZPHDaemonAvailInterfaces::zphAvailability().failed());
}

// The simulated calls report failure but still fill in their answers. The values must stay empty,
// and the blocks must be released all the same, or the leak checker complains.
TEST_F(LibraryQueries, WhatAFailedCallHandsBackIsFreedUnread) {
  failAll("-result 0");
  const Readings readings = temps();
  EXPECT_TRUE(readings.failed());
  // Failed readings can still be walked, as an empty range, so a loop over them needs no check of
  // its own.
  EXPECT_EQ(readings.begin(), readings.end());
  EXPECT_EQ(name().value, "");
  EXPECT_EQ(readDomainState(0).value.text, "");
}

// Here the calls succeed but hand back null. Texts and readings then count as valid and empty,
// while limits have no such empty form and are reported as failed.
TEST_F(LibraryQueries, ANullAnswerIsEmptyButNullLimitsAreAFailure) {
  failAll("-null");
  const Readings readings = temps();
  EXPECT_TRUE(readings.ok());
  EXPECT_EQ(readings.begin(), readings.end());
  EXPECT_TRUE(name().ok());
  EXPECT_EQ(name().value, "");
  EXPECT_TRUE(readDomainState(0).ok());
  EXPECT_EQ(readDomainState(0).value.text, "");
  EXPECT_TRUE(limits().failed());
}

TEST_F(LibraryQueries, AGroupNameNeedsBothTheFunctionAndItsKey) {
  eval("sim set R reconfigGroup last");
  EXPECT_EQ(readGroupName(SecurityInterfaces::QX_DOMAIN_RECONFIG_NAMES, 17).value, "last");
  // Takes away the key alone. The next query with another key still works, which shows that the
  // function is bound and the missing key was the cause.
  SecurityInterfaces::QX_DOMAIN_RECONFIG_NAMES.bind(nullptr);
  EXPECT_TRUE(readGroupName(SecurityInterfaces::QX_DOMAIN_RECONFIG_NAMES, 17).unbound());

  EXPECT_EQ(readGroupName(SecurityInterfaces::QX_PLATFORM_OPER_NAME).value, "operators");
  // Now the function is missing while the key is there. The outcome is the same, unbound, which is
  // kept apart from a failed call.
  SecurityInterfaces::getGroupName.bind(nullptr);
  EXPECT_TRUE(readGroupName(SecurityInterfaces::QX_PLATFORM_OPER_NAME).unbound());
}

}  // namespace
