#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/Error.h"
#include "platform/Records.h"

struct Tcl_Interp;

// One call of a Tcl command, as its handler sees it. Word 0 is the command as the host typed it.
class CommandCall {
 public:
  CommandCall(Tcl_Interp* interp, std::span<const char* const> words)
      : interp_(interp), words_(words) {}

  std::size_t numWords() const { return words_.size(); }
  // Empty for a word that was not given.
  const char* word(int index) const { return entryOr(words_, index, ""); }
  int number(int index) const { return Util::toInt(word(index)); }
  // Only the first character counts, in either case. The result need not name a domain.
  qx_DomainID domainLetter(int index) const {
    const int letter = static_cast<unsigned char>(*word(index));
    return letter - (letter >= 'a' && letter <= 'z' ? 'a' : 'A');
  }

  // For the last line of a handler that has succeeded.
  int reply(std::string_view text) {
    answer += text;
    return SUCCESS;
  }
  // Answers with one more list element, for a handler that leaves the text below empty.
  void appendElement(const std::string& element);

  // Becomes the Tcl result when the handler returns.
  std::string answer;

 private:
  Tcl_Interp* interp_;
  std::span<const char* const> words_;
};
