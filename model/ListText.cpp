/*
 * Appends outside text to a Tcl list in the form the caller chose, as long as that form leaves the
 * list intact. Text without braces, quotes or backslashes passes at once; other text is tried out
 * by having Tcl split a small sample list. If the sample does not come back as expected, Tcl_Merge
 * quotes the text as one element.
 */
#include "model/ListText.h"

#include <tcl.h>

#include <algorithm>
#include <memory>
#include <span>

#include "model/Util.h"
#include "platform/Lookup.h"

namespace {

struct TclFree {
  void operator()(void* block) const { Tcl_Free(static_cast<char*>(block)); }
};

// Whether the text is a well-formed list whose elements pass the test.
bool isList(const std::string& text, const auto& test) {
  int count = 0;
  const char** elements = nullptr;
  if (Tcl_SplitList(nullptr, text.c_str(), &count, &elements) != TCL_OK) {
    return false;
  }
  // Tcl_SplitList puts the array and its strings in one block, so a single Tcl_Free releases both,
  // and the elements must not outlive this call.
  const std::unique_ptr<const char*, TclFree> owner(elements);
  return test(std::span<const char*>(elements, count));
}

void appendQuoted(std::string& list, const std::string& text) {
  const char* const element = text.c_str();
  const std::unique_ptr<char, TclFree> quoted(Tcl_Merge(1, &element));
  list += quoted.get();
}

}  // namespace

ListText ListText::bracedOrDashes(std::string_view text) {
  return text.empty() ? bare(kNoValue) : braced(text);
}

ListText ListText::bareOrDashes(std::string_view text) {
  return bare(text.empty() ? kNoValue : text);
}

bool ListText::isHarmless() const {
  const auto isSyntax = [](char c) { return c == '{' || c == '}' || c == '"' || c == '\\'; };
  if (std::none_of(text_.begin(), text_.end(), isSyntax)) {
    return true;
  }
  if (inBraces_) {
    // For example, a}{b would become {a}{b}, which Tcl refuses to split, so it gets quoted.
    return isList(concat('{', text_, '}'),
                  [this](auto elements) { return elements.size() == 1 && elements[0] == text_; });
  }
  // A last backslash would swallow the blank that follows, and so would one with a newline.
  static constexpr std::string_view kNeighbour = "next";
  return !text_.ends_with('\\') && isList(concat(text_, ' ', kNeighbour), [](auto elements) {
    return elements.back() == kNeighbour;
  });
}

std::string& operator+=(std::string& list, const ListText& field) {
  if (!field.isHarmless()) {
    appendQuoted(list, std::string(field.text_));
  } else if (field.inBraces_) {
    append(list, '{', field.text_, '}');
  } else {
    list += field.text_;
  }
  return list;
}
