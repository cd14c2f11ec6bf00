#pragma once

#include <string_view>

#include "model/Error.h"

// How a board reports that one of its readers failed. The name of the error code follows.
struct ReaderWording {
  std::string_view firstRead;
  std::string_view refresh;
};

// A reader as its board holds it: every failed read is reported in the board's own words.
template <class Reader>
class BoardReader : public Reader {
 public:
  // The wording must outlive the reader.
  explicit BoardReader(const ReaderWording& wording, auto... position)
      : Reader(position...), wording_(wording) {
    logIfFailed(this->getErr(), wording_.firstRead);
  }

  int refresh() { return logIfFailed(this->setAmbraObj(), wording_.refresh); }

 private:
  const ReaderWording& wording_;
};
