#pragma once

#include "model/Error.h"

// The host's log function. The loader binds it when the host loads the module.
extern "C" [[gnu::visibility("default")]] void ddlPrint(const char* category, const char* text);

// Hands every message to the host, which decides what to keep.
class VigilError final : public ErrorHandling {
 public:
  void log(ErrType_t type, ErrLevel_t level, std::string text) const override;
};
