/*
 * Checks the readers that load a file into a string, a double or an int. Each text is written to
 * the same file in the working directory, replacing the one before. A reader reports failure both
 * by its return value and in the shared VigilTest::result, which the next successful read sets
 * back to 0.
 */
#include <fstream>

#include "cache/VigilTest.h"
#include "tests/support/Fixture.h"

namespace {

std::string fileWith(std::string_view text) {
  // The temporary stream is destroyed at the end of this statement, so the text is flushed and
  // closed before a reader opens the file.
  std::ofstream("value") << text;
  return "value";
}

TEST(FileReadersTest, AFileGivesItsWholeTextOrItsFirstNumber) {
  const std::string file = fileWith(" 12.5 volts\n\n");
  std::string text = "replaced";
  double real = 0;
  int whole = 0;
  EXPECT_EQ(VigilTest::getFromFile(file, text), 0);
  EXPECT_EQ(VigilTest::getFromFile(file, real), 0);
  EXPECT_EQ(VigilTest::getFromFile(file, whole), 0);
  EXPECT_EQ(text, " 12.5 volts\n\n");
  EXPECT_EQ(real, 12.5);
  EXPECT_EQ(whole, 12);
}

TEST(FileReadersTest, AnEmptyFileOrOneWithoutANumberIsNoFailure) {
  std::string text = "replaced";
  int whole = 0;
  EXPECT_EQ(VigilTest::getFromFile(fileWith(""), text), 0);
  EXPECT_EQ(text, "");
  EXPECT_EQ(VigilTest::getFromFile(fileWith("none"), whole), 0);
}

TEST(FileReadersTest, WhatCannotBeReadLeavesTheValueAndIsRemembered) {
  // "." is a directory, so it exists but cannot be read as a file.
  for (const char* name : {"missing", "."}) {
    std::string text = "kept";
    int whole = 7;
    EXPECT_EQ(VigilTest::getFromFile(name, text), -1);
    EXPECT_EQ(VigilTest::getFromFile(name, whole), -1);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(whole, 7);
    EXPECT_EQ(VigilTest::result, -1);

    VigilTest::getFromFile(fileWith("1"), whole);
    EXPECT_EQ(VigilTest::result, 0);
  }
}

TEST(FileReadersTest, OnlyOneIsTrue) {
  EXPECT_EQ(VigilTest::trueFalse(1), 1);
  for (const int value : {0, 2, -1}) {
    EXPECT_EQ(VigilTest::trueFalse(value), 0);
  }
}

}  // namespace
