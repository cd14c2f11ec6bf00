// What no command reaches, or no answer shows.
#include <string>
#include <utility>
#include <vector>

#include "components/CenterplaneManagers.h"
#include "components/ChassisManagers.h"
#include "components/DomainGlob.h"
#include "components/DomainManager.h"
#include "components/SystemManager.h"
#include "model/Managers.h"
#include "tests/support/FilledCache.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ComponentsTest = FilledCache;

// Lists the kinds that have at least one component, in the order of the manager table, where a
// manager's index is its kind.
std::vector<MoId_t> kindsHeld() {
  std::vector<MoId_t> kinds;
  for (int kind = 0; const CompManager* manager : Managers::compManagers) {
    if (manager != nullptr && manager->getNumComps() > 0) {
      kinds.push_back(static_cast<MoId_t>(kind));
    }
    // Counts empty places in the table as well; otherwise each kind after one would get too low a
    // number.
    ++kind;
  }
  return kinds;
}

TEST_F(ComponentsTest, AnEthernetQueryThatWritesNothingDoesNotNameTheGoldenSram) {
  // The fault returns 1 and leaves the output unwritten. It is set before the fill so that the
  // fill runs into it, and the domain must then show -- instead of a name made from the unwritten
  // value.
  sim::switchboard().fail("getDomainActiveEthernet",
                          {.result = 1, .output = sim::Fault::Untouched});
  eval("fillCacheCC");
  EXPECT_THAT(eval("getDomainInfoCC A"), HasSubstr(" {HPCI(IO0)} -- a-admins "));
}

TEST_F(ComponentsTest, TheCenterplaneKeepsTheFailureOfItsFirstHalf) {
  Cp* cp = Managers::cpManager.getComp(NomenId::makeCp());

  // The half CP0 fails while the other is still read. The good second reading must not hide the
  // first failure, and after the healing a clean read clears the stored error.
  eval("sim fail getComponentTemp -only CP0");
  EXPECT_EQ(cp->setTemp(), AMBRA_TEMP_E);
  EXPECT_EQ(cp->getErr(), AMBRA_TEMP_E);

  eval("sim heal");
  EXPECT_EQ(cp->setTemp(), SUCCESS);
  EXPECT_EQ(cp->getErr(), SUCCESS);
}

TEST_F(ComponentsTest, APortOfAnyTypeCanBeLookedUp) {
  eval("sim set SB0 post 12; sim set SB0/P1 portType 2; fillCacheCC");

  // A lookup that finds nothing leaves this at -1. Port 1 of expander 0 is refused as a processor
  // port because its type was set to 2, yet kAnyPort finds it and gives the 12 set as its POST
  // status.
  qx_prdrsv status = -1;
  EXPECT_EQ(DomainGlob::getPort(0, 1, kProcessorPort, status), nullptr);
  EXPECT_EQ(DomainGlob::getPort(3, 1, kAnyPort, status), nullptr);
  EXPECT_EQ(status, -1);

  const qx_prd* port = DomainGlob::getPort(0, 1, kAnyPort, status);
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(port->portId, 1);
  EXPECT_EQ(status, 12);
}

TEST_F(ComponentsTest, PostStatusesHaveWords) {
  std::string text;
  // Runs one code past each end of the named range, 0 to 13, so the first and last words are --.
  // The words pile up in one string because postToString() appends.
  for (qx_prdrsv code = -1; code <= 14; ++code) {
    DomainGlob::postToString(code, text);
    text += ' ';
  }
  EXPECT_EQ(text,
            "-- UNKNOWN OK DISABLED UNDEFINED DISABLED MISCONFIGURED FAIL-KRF FAIL BLACKLISTED "
            "REDLISTED DISABLED DISABLED OK LOCKSTEP -- ");
}

TEST_F(ComponentsTest, ABoardSetPrintsOnlyTheExpandersThatCanExist) {
  // 0x20009 has bits 0, 3 and 17 set. In 0xfffc0004 the bits from 18 up are passed over, which
  // leaves 2. A set with bit 20 alone is not zero, so it prints as an empty text and not as NONE.
  for (const auto& [bits, expected] :
       {std::pair{0U, "NONE"}, {0x20009U, "0,3,17"}, {0xfffc0004U, "2"}, {1U << 20, ""}}) {
    std::string text;
    Domain::getBitsetStr(bits, text);
    EXPECT_EQ(text, expected);
  }
}

// CSB 2 is refused with the bound 2, which is the count, while fan tray 8 is refused with 7, the
// last valid number. The exact texts are compared, so the two forms cannot be swapped unnoticed.
TEST_F(ComponentsTest, BoardManagersStateTheirCountAsTheBoundAndTheOthersTheirLastNumber) {
  for (const NomenId& id :
       {NomenId::makeCsb(2), NomenId::makeSc(-1), NomenId::makeScPer(2), NomenId::makeExb(18),
        NomenId::makeFanTray(8), NomenId::makePowerSupply(-1)}) {
    EXPECT_EQ(Managers::hotPlugOf(id.getMoid())->addComp(id), OUT_OF_RANGE_E);
  }
  EXPECT_THAT(
      takeLog({"warning"}),
      ElementsAre(
          "CsbManager::addCompPrivate -- Value out-of-range. 2 is not between 0 and 2",
          "ScManager::addCompPrivate -- Value out-of-range. -1 is not between 0 and 2",
          "ScPerManager::addCompPrivate -- Value out-of-range. 2 is not between 0 and 2",
          "ExbManager::addCompPrivate -- Value out-of-range. 18 is not between 0 and 18",
          "FanTrayManager::addCompPrivate -- Value out-of-range. 8 is not between 0 and 7",
          "PowerSupplyManager::addCompPrivate -- Value out-of-range. -1 is not between 0 and 5"));
}

TEST_F(ComponentsTest, WithoutASystemItsChildrenAreRefusedWhateverTheirNumber) {
  Managers::systemManager.freeComps();

  EXPECT_EQ(Managers::cpManager.addCompPrivate(NomenId::makeCp()), INTERNAL_E);
  EXPECT_EQ(Managers::domainManager.addCompPrivate(NomenId::makeDomain(0)), INTERNAL_E);
  // Tray 8 is out of range, as the test above shows, but the answer here is INTERNAL_E: the system
  // is looked for before the number is checked.
  EXPECT_EQ(Managers::ftManager.addComp(NomenId::makeFanTray(8)), INTERNAL_E);
  EXPECT_EQ(Managers::psManager.addComp(NomenId::makePowerSupply(5)), INTERNAL_E);
  EXPECT_THAT(takeLog({"error"}),
              ElementsAre("CpManager::addCompPrivate -- can't get System",
                          "DomainManager::addCompPrivate -- can't get System",
                          "FanTrayManager::addCompPrivate -- can't get System",
                          "PowerSupplyManager::addCompPrivate -- can't get System"));
}

TEST_F(ComponentsTest, TheCenterplaneTakesEveryBoardWithIt) {
  Managers::cpManager.freeComps();

  // The list follows the kind numbers, not the order of creation. The boards hang below the
  // centerplane and go with it, while the system's other children stay.
  EXPECT_THAT(kindsHeld(),
              ElementsAre(SYSTEM_MO, DOMAIN_MO, POWERSUPPLY_MO, FANTRAY_MO, UNKNOWN_MO));
  EXPECT_EQ(Managers::systemManager.record()->cp(), nullptr);
  // With the centerplane's node unlinked, the system's first child node is a fan tray.
  EXPECT_EQ(Managers::findPLView(NomenId::makeSystem())->getFirstChild()->getNomenId(),
            NomenId::makeFanTray(0));
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(ComponentsTest, TheSystemTakesAllButThePlaceholdersWithIt) {
  Managers::systemManager.freeComps();

  EXPECT_THAT(kindsHeld(), ElementsAre(UNKNOWN_MO));
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(ComponentsTest, TheSystemsLinksFollowItsChildren) {
  // The reference stays valid throughout, because the test removes children of the system but not
  // the system itself.
  const System& system = *Managers::systemManager.record();
  const NomenId tray = NomenId::makeFanTray(2);
  const NomenId supply = NomenId::makePowerSupply(4);
  EXPECT_EQ(system.cp(), Managers::find(NomenId::makeCp()));
  EXPECT_EQ(system.fanTrays()[2], Managers::find(tray));
  EXPECT_EQ(system.powerSupplies()[4], Managers::find(supply));

  Managers::ftManager.removeComp(tray);
  Managers::psManager.removeComp(supply);
  Managers::domainManager.removeCompPrivate(NomenId::makeDomain(1));
  // Removal empties the component's own place in the array, so the index still equals the tray or
  // supply number.
  EXPECT_EQ(system.fanTrays()[2], nullptr);
  EXPECT_EQ(system.powerSupplies()[4], nullptr);
  EXPECT_EQ(system.getActiveNumDomains(), 1);
}

}  // namespace
