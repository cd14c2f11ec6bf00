#pragma once

#include <cstdint>
#include <sstream>
#include <string>

// Reads a value from a file, for the host's own tests. The module exports these and uses none.
class [[gnu::visibility("default")]] VigilTest {
 public:
  // The platform's boolean.
  enum Boolean : std::int32_t { B_FALSE, B_TRUE };

  // Of the last getFromFile.
  static int result;

  // These give 0; or -1, with the output untouched, for a file that cannot be read. A text that
  // holds no number is no failure.
  static int readFile(std::string name, std::ostringstream & out);
  static int getFromFile(std::string name, std::string & value);
  static int getFromFile(std::string name, double& value);
  static int getFromFile(std::string name, int& value);

  static Boolean trueFalse(int value);
};
