// What reaches the host's log.
#include "model/Error.h"
#include "standin/host/Log.h"
#include "tests/support/Fixture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Strange and Warning share a category, and a level outside the enumeration falls back to info.
// The newline is added even after one already there, and a percent sign in the text is not taken
// as a format.
TEST(HostLog, GetsEachMessageUnderItsLevelsCategoryWithANewline) {
  logInternal(Message, "");
  logInternal(Trace, "line\n");
  logInternal(Strange, "100%s ", 2, ' ', 0.5);
  logExternal(Warning, "w");
  logExternal(Critical, "c");
  logInternal(static_cast<ErrLevel_t>(7), "beyond");
  EXPECT_THAT(vigil::takeLog(),
              ElementsAre(FieldsAre("info", "\n"), FieldsAre("trace", "line\n\n"),
                          FieldsAre("warning", "100%s 2 0.500000\n"), FieldsAre("warning", "w\n"),
                          FieldsAre("error", "c\n"), FieldsAre("info", "beyond\n")));
}

}  // namespace
