// Result codes, and the one channel through which the module reports.
#pragma once

#include <string>
#include <string_view>

#include "model/Util.h"
#include "platform/ZphUtil.h"

// Operations return these as int.
enum ErrCode_t : int {
  SUCCESS,
  INVALID_ARG_E,
  COMP_NO_ENTRY_E,
  OUT_OF_RANGE_E,
  AMBRA_DB_E,
  AMBRA_TEMP_E,
  AMBRA_VOLT_E,
  AMBRA_CURRENT_E,
  AMBRA_DEVPRES_E,
  INTERNAL_E,
  EXTERNAL_E,
};

class VigilError;

// Everything here is constant data, so it can be used while the module loads and unloads.
class ErrorHandling {
 public:
  enum class ErrType_t { Internal, External };
  enum class ErrLevel_t { Message, Trace, Strange, Warning, Critical };

  static constexpr Words<11> errStr{"SUCCESS",        "INVALID_ARG_E",   "COMP_NO_ENTRY_E",
                                    "OUT_OF_RANGE_E", "AMBRA_DB_E",      "AMBRA_TEMP_E",
                                    "AMBRA_VOLT_E",   "AMBRA_CURRENT_E", "AMBRA_DEVPRES_E",
                                    "INTERNAL_E",     "EXTERNAL_E"};
  static constexpr Words<2> errTypeStr{"INTERNAL", "EXTERNAL"};
  static constexpr Words<5> errLevelStr{"MESSAGE", "TRACE", "STRANGE", "WARNING", "CRITICAL"};

  static const VigilError vigilError;
  static const ErrorHandling* const error;

  virtual void log(ErrType_t type, ErrLevel_t level, std::string text) const = 0;

 protected:
  ~ErrorHandling() = default;
};

using ErrLevel_t = ErrorHandling::ErrLevel_t;
using enum ErrorHandling::ErrLevel_t;

void logPieces(ErrorHandling::ErrType_t type, ErrLevel_t level, const auto&... pieces) {
  constexpr std::size_t kUsualLength = 128;
  std::string text;
  text.reserve(kUsualLength);
  append(text, pieces...);
  ErrorHandling::error->log(type, level, std::move(text));
}

// Reports something in our own model or arguments.
void logInternal(ErrLevel_t level, const auto&... pieces) {
  logPieces(ErrorHandling::ErrType_t::Internal, level, pieces...);
}

// Reports something that came from the platform library.
void logExternal(ErrLevel_t level, const auto&... pieces) {
  logPieces(ErrorHandling::ErrType_t::External, level, pieces...);
}

// Warns why an argument or an event will not do, and gives the result for that.
int refuse(const auto&... pieces) {
  logInternal(Warning, pieces...);
  return INVALID_ARG_E;
}

// Passes on the result of reading a component. A failure is logged as the message and its name.
inline int logIfFailed(int result, std::string_view message) {
  if (result != SUCCESS) {
    logExternal(Critical, message, wordOf(ErrorHandling::errStr, result));
  }
  return result;
}
