#pragma once

#include <string>
#include <string_view>

#include "platform/Records.h"

// An event frame with its own copy of the text. The frame points into it, so it never moves.
class QueuedEvent : public qx_EventFrame {
 public:
  QueuedEvent(const qx_EventFrame& numbers, std::string_view eventText)
      : qx_EventFrame(numbers), ownText_(eventText) {
    text = ownText_.c_str();
  }
  QueuedEvent(const QueuedEvent&) = delete;
  QueuedEvent& operator=(const QueuedEvent&) = delete;

 private:
  std::string ownText_;
};
