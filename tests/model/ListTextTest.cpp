// Outside text on its way into a Tcl list.
#include "model/ListText.h"
#include "model/Util.h"
#include "tests/support/Fixture.h"

namespace {

using testing::ElementsAre;
using Elements = std::vector<std::string>;

std::optional<Elements> split(const std::string& list) {
  int count = 0;
  const char** block = nullptr;
  if (Tcl_SplitList(nullptr, list.c_str(), &count, &block) != TCL_OK) {
    return std::nullopt;
  }
  Elements elements(block, block + count);
  Tcl_Free(reinterpret_cast<char*>(block));
  return elements;
}

// Every text of up to five of the characters that mean something in a list, and one that does not.
std::vector<std::string> awkwardTexts() {
  std::vector<std::string> texts{""};
  for (std::size_t shorter = 0; texts[shorter].size() < 5; ++shorter) {
    for (const char last : std::string_view("{}\"\\ \na")) {
      texts.push_back(texts[shorter] + last);
    }
  }
  return texts;
}

TEST(ListQuoting, LeavesHarmlessTextByteForByte) {
  for (const std::string text : {"", " two  words ", "[x] $y; #", "a {b} c", "\"a\" b", "a\\{b"}) {
    EXPECT_EQ(concat(ListText::bare(text)), text);
    EXPECT_EQ(concat(ListText::braced(text)), '{' + text + '}');
  }
  EXPECT_EQ(concat(ListText::bare("a{b")), "a{b");
  EXPECT_EQ(concat(ListText::bare("a\\\nb")), "a\\\nb");
  EXPECT_EQ(concat(ListText::braced("\"a")), "{\"a}");
}

TEST(ListQuoting, KeepsABracedTextOneElementEvenInANestedList) {
  for (const std::string& text : awkwardTexts()) {
    const std::string list = concat("before ", ListText::braced(text), " after");
    ASSERT_THAT(split(list), testing::Optional(ElementsAre("before", text, "after")));
    ASSERT_THAT(split('{' + list + '}'), testing::Optional(ElementsAre(list)));
  }
}

TEST(ListQuoting, KeepsABareTextAwayFromItsNeighbours) {
  for (const std::string& text : awkwardTexts()) {
    const std::string field = concat(ListText::bare(text));
    // Left alone, it brings its own elements; quoted, it is one.
    Elements expected = field == text ? split(text).value() : Elements{text};
    expected.insert(expected.begin(), "before");
    expected.emplace_back("after");
    ASSERT_EQ(split("before " + field + " after"), expected) << text;
  }
}

}  // namespace
