// What each class does when the library lacks an entry point. These unbind one after a healthy
// fill, which shows what a class keeps; a library without presence queries would give no component.
#include <string>

#include "components/Domain.h"
#include "model/Managers.h"
#include "platform/ZPHExtLibInterfaces.h"
#include "tests/support/FilledCache.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Each test unbinds one entry point and then reads components again through reread(), so values
// left over from the fill can be told from values just read.
class ComponentsUnboundTest : public FilledCache {
 protected:
  // The property text after a state read, which a missing entry point never makes fail.
  static std::string reread(const NomenId& id) {
    // Dereferenced without a check, so the id must name a component that the fill created.
    Component& comp = *Managers::find(id);
    // An ASSERT cannot be used in a function that returns a value, so the properties are still
    // returned when this check fails.
    EXPECT_EQ(comp.setState(), SUCCESS);
    return propertiesOf(comp);
  }
};

// Each position gets the serial number NEW. Six of the components show it after the read, but the
// supply still shows W01000 from the fill, so its FRU record was not read again.
TEST_F(ComponentsUnboundTest, WithoutStatesTheFruRecordIsStillReadExceptByASupply) {
  const struct {
    std::string position;
    NomenId id;
    std::string serial;
    // Words whose source is gone fall back to -- and the supply's three voltages to -1.000000,
    // while temperatures such as the 35 of CS1 are still there.
    std::string words;
    std::string message;
  } kCases[] = {
      {"CS1", NomenId::makeCsb(1), "NEW", "62 ON -- -- 35",
       "Csb::setState() -- ComponentInfoInterfaces::getComponentState "
       " -- NULL ptr for getComponentState in  ZPH Ext Lib. "},
      {"SC1", NomenId::makeSc(1), "NEW", "62 ON 38",
       "Sc::setState() -- ComponentInfoInterfaces::getComponentState "
       " -- NULL ptr from ZPH Ext Lib. "},
      {"SCPER1", NomenId::makeScPer(1), "NEW", "62 ON 20",
       "scPer::setState() -- ComponentInfoInterfaces::getComponentState "
       " -- NULL ptr from ZPH Ext Lib. "},
      {"EX3", NomenId::makeExb(3), "NEW", "62 ON CPU(SB3) HPCIX(IO3) -- -- 35",
       "Exb::setState() -- ComponentInfoInterfaces::getComponentState NULL Ptr from ZPH Ext Lib"},
      {"FT2", NomenId::makeFanTray(2), "NEW", "62 -- -- -- -- -- -- -- -- -- ",
       "Fantray::setState() -- ComponentInfoInterfaces::getComponentState "
       " -- NULL ptr from ZPH Ext Lib. "},
      {"PS1", NomenId::makePowerSupply(1), "W01000",
       "62 -- -- -- -- -- -- -- -- -- -1.000000 -1.000000 -1.000000",
       "PowerSupply::setState() -- ComponentInfoInterfaces::getComponentState "
       " -- NULL ptr from ZPH Ext Lib. "},
  };

  unbind(ComponentInfoInterfaces::getComponentState);
  for (const auto& [position, id, serial, words, message] : kCases) {
    // The position addresses the simulator and the id addresses the cache, so both must name the
    // same part, as EX3 and makeExb(3) do.
    eval("sim set " + position + " serialNum NEW");
    EXPECT_THAT(reread(id), AllOf(HasSubstr(serial), HasSubstr(words)));
    EXPECT_THAT(takeLog({"error"}), ElementsAre(message));
  }
}

// The controller and the supply still begin with their part and serial numbers from the fill, such
// as K01000 for SC1. The five others store an empty record over the old one.
TEST_F(ComponentsUnboundTest, WithoutFruRecordsOnlyAControllerAndASupplyKeepTheirs) {
  // Seven unread texts, time zero and a size of 0. The closing blank makes sure that the 0 is a
  // whole word.
  const std::string kEmpty = "-- -- -- -- -- -- -- {Thu Jan  1 00:00:00 1970} 0 ";
  const struct {
    NomenId id;
    std::string start;
    std::string message;
  } kCases[] = {
      {NomenId::makeCp(), kEmpty,
       "Cp::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {NomenId::makeCsb(1), kEmpty,
       "Csb::setState() -- FRUManRecInfoInterfaces::getFruManRec -- NULL ptr from ZPH Ext Lib. "},
      {NomenId::makeSc(1), "710-0012-01-50 K01000 ",
       "Sc::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {NomenId::makeScPer(1), kEmpty,
       "scPer::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {NomenId::makeExb(3), kEmpty,
       "Exb::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {NomenId::makeFanTray(2), kEmpty,
       "Fantray::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
      {NomenId::makePowerSupply(1), "710-0014-01-50 W01000 ",
       "PowerSupply::setState() -- NULL ptr to FRUManRecInfoInterfaces::getFruManRec"},
  };

  unbind(FRUManRecInfoInterfaces::getFruManRec);
  for (const auto& [id, start, message] : kCases) {
    // The message is printed on failure to tell which case it was, as the loop sets no trace.
    EXPECT_THAT(reread(id), StartsWith(start)) << message;
    EXPECT_THAT(takeLog({"error"}), ElementsAre(message));
  }
}

// A missing voltage query ends the read less early than a missing state query: NEW arrives here,
// whereas the first test still finds the old serial number. It is also logged as a warning, not as
// an error.
TEST_F(ComponentsUnboundTest, WithoutVoltagesASupplyStillReadsItsFruRecord) {
  unbind(ComponentInfoInterfaces::getComponentVolt);
  eval("sim set PS1 serialNum NEW");

  EXPECT_THAT(reread(NomenId::makePowerSupply(1)),
              AllOf(HasSubstr(" NEW "), EndsWith("ON ON -1.000000 -1.000000 -1.000000")));
  EXPECT_THAT(
      takeLog({"warning"}),
      ElementsAre("ComponentInfoInterfaces::getComponentVolt  -- NULL ptr in ZPH Ext Lib. "));
}

TEST_F(ComponentsUnboundTest, WithoutPostRecordsOnlyADomainWithAGoldenSramFails) {
  unbind(DomainInfoInterfaces::getDomainPostInfo);
  auto* running = Managers::find<Domain>(NomenId::makeDomain(0));
  auto* down = Managers::find<Domain>(NomenId::makeDomain(2));

  // Domain 2 succeeds without a log entry although the entry point is gone, so a domain that is
  // down does not get as far as needing it.
  EXPECT_EQ(down->getDomainPostInfo(), SUCCESS);
  EXPECT_THAT(takeLog(), IsEmpty());

  // Read first to show that the fill left a status of 1. The -1 after the failed call then proves
  // that old POST results are dropped and not kept as if they were current.
  EXPECT_EQ(running->getSysBoardPostStat(0, 0), 1);
  EXPECT_EQ(running->getDomainPostInfo(), EXTERNAL_E);
  EXPECT_EQ(running->getSysBoardPostStat(0, 0), -1);
  EXPECT_THAT(takeLog({"warning"}),
              ElementsAre("Domain::setState() -- DomainInfoInterfaces::getDomainPostInfo "
                          " -- NULL ptr in ZPH Ext Lib. "));
}

}  // namespace
