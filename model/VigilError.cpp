#include "model/VigilError.h"

constinit const VigilError ErrorHandling::vigilError{};
constinit const ErrorHandling* const ErrorHandling::error = &vigilError;

void VigilError::log(ErrType_t /*type*/, ErrLevel_t level, std::string text) const {
  static constexpr std::array kCategories{"info", "trace", "warning", "warning", "error"};
  text += '\n';
  ddlPrint(entryOr(kCategories, static_cast<int>(level), "info"), text.c_str());
}
