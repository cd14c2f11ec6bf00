#pragma once

#include <string>
#include <string_view>

// Text from outside (the platform library, an event, the host) on its way into a Tcl list.
// Ordinary text is appended byte for byte. Text that would break the list, or reach into its
// neighbours, is appended as one element in Tcl's own quoting.
class ListText {
 public:
  // In braces: always one element.
  static ListText braced(std::string_view text) { return {text, true}; }
  // As it is, so blanks in it make several elements.
  static ListText bare(std::string_view text) { return {text, false}; }

  // The same, but "--" for an empty text.
  static ListText bracedOrDashes(std::string_view text);
  static ListText bareOrDashes(std::string_view text);

  friend std::string& operator+=(std::string& list, const ListText& field);

 private:
  ListText(std::string_view text, bool inBraces) : text_(text), inBraces_(inBraces) {}

  bool isHarmless() const;

  std::string_view text_;
  bool inBraces_;
};
