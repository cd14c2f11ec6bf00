#include "cache/VigilTest.h"

#include <fstream>
#include <locale>
#include <utility>

namespace {

constexpr int kUnreadable = -1;

int getNumber(std::string name, auto& value) {
  std::string text;
  if (VigilTest::getFromFile(std::move(name), text) == kUnreadable) {
    return kUnreadable;
  }
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> value;
  return 0;
}

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): hosts link against this signature
int VigilTest::readFile(std::string name, std::ostringstream& out) {
  std::ifstream in(name);
  std::string text;
  for (char c = 0; in.get(c);) {
    text += c;
  }
  if (!in.eof()) {
    return kUnreadable;
  }
  out << text;
  return 0;
}

int VigilTest::getFromFile(std::string name, std::string& value) {
  std::ostringstream out;
  result = readFile(std::move(name), out);
  if (result != kUnreadable) {
    value = out.str();
  }
  return result;
}

int VigilTest::getFromFile(std::string name, double& value) {
  return getNumber(std::move(name), value);
}

int VigilTest::getFromFile(std::string name, int& value) {
  return getNumber(std::move(name), value);
}

VigilTest::Boolean VigilTest::trueFalse(int value) { return value == 1 ? B_TRUE : B_FALSE; }
