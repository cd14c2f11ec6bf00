// The state in which records are handed to the library.
#include <cstring>

#include "platform/ZPHExtLibUtil.h"
#include "tests/support/Fixture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

template <class Record>
Record dirty() {
  Record record;
  // No byte is zero afterwards, so one that a reset clears can be told from one that it leaves
  // alone.
  std::memset(&record, 0x55, sizeof record);
  return record;
}

std::vector<int> offsetsOfZeros(const auto& record) {
  std::vector<int> offsets;
  for (int offset = 0; offset < int{sizeof record}; ++offset) {
    if (reinterpret_cast<const char*>(&record)[offset] == 0) {
      offsets.push_back(offset);
    }
  }
  return offsets;
}

TEST(RecordResets, EmptyAManufacturingRecordsNumbersAndTexts) {
  auto record = dirty<qx_ManRec>();
  ZPHExtLibUtil::initManRec(record);
  // The list is exact, so a byte cleared elsewhere fails the test just as a missed one does. The
  // gaps, such as 5 to 84, keep their old content.
  EXPECT_THAT(offsetsOfZeros(record),
              ElementsAre(0, 1, 2, 3, 4, 85, 150, 158, 166, 167, 168, 171, 174));
}

// The leak checker sees to it that the texts are released.
TEST(RecordResets, LeaveADomainsStateRecordFitToBeFreedAgain) {
  const auto isReset = FieldsAre(-1, nullptr, nullptr, nullptr, 37);
  auto info = dirty<qx_ShowDomainInfo>();
  // The pointers hold garbage at this point, so the reset may only overwrite them. Releasing them
  // first would be an error.
  ZPHExtLibUtil::initShowDomainInfo(info);
  EXPECT_THAT(info, isReset);

  // The record takes over the copied texts. The second of the two calls below finds null pointers,
  // and without that reset it would free the same texts twice.
  info = {2, strdup("one"), strdup("two"), strdup("state"), 5};
  ZPHExtLibUtil::freeShowDomainInfo(info);
  ZPHExtLibUtil::freeShowDomainInfo(info);
  EXPECT_THAT(info, isReset);
}

TEST(RecordResets, FillAnErrorRecordWithOnesButASignalStateWithZeros) {
  auto error = dirty<qx_ShowDomainError>();
  ZPHExtLibUtil::initShowDomainError(error);
  EXPECT_THAT(error, FieldsAre(-1, FieldsAre(0xffff, 0xff, 0xff)));
  // Resets only the nested part, so the -1 in front of it has to stay.
  ZPHExtLibUtil::initSigState(error.sigState);
  EXPECT_THAT(error, FieldsAre(-1, FieldsAre(0, 0, 0)));
}

TEST(RecordResets, ClearAPostRecordToItsLastPort) {
  auto record = dirty<qx_gdcd>();
  // The neighbouring port must keep its pattern, which shows that the reset ends with its own
  // record.
  ZPHExtLibUtil::initPrd(record.ports[0][0]);
  EXPECT_EQ(record.ports[0][0].dimmStatus[1][3], 0);
  EXPECT_NE(record.ports[0][1].portId, 0);

  // The indexes below are the last ones, board 17 and port 5, so a loop that stopped one short
  // would leave the pattern there.
  ZPHExtLibUtil::intiGdcd(record);
  EXPECT_EQ(record.responseBus, 0);
  EXPECT_EQ(record.boardStatus[17][1], 0);
  EXPECT_EQ(record.ports[17][5].prd_ptype, 0);
  EXPECT_EQ(record.ports[17][5].portInfo, 0);
}

}  // namespace
