#pragma once

#include <string>

#include "model/Error.h"
#include "model/Nomenid.h"

class Board;

// One piece of the platform. Its manager owns it; others link to it, so it never moves.
//
// A constructor reads all there is to read and only logs what fails: a component that could not
// be read is still there, with "--" for what is missing.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Appends the property list.
  virtual void getProperties(std::string& text) const = 0;
  virtual NomenId getNomenId() const = 0;
  // Reads the component's state from the platform library again.
  virtual int setState() = 0;

  // Most queries want a board, and a dynamic_cast would be the dearest of their steps.
  virtual Board* asBoard() { return nullptr; }

  int getErr() const { return err_; }

 protected:
  // Stores the result as the error code, and passes it on.
  int keepErr(int result) { return err_ = result; }

  // For the getters behind the status queries: hands out a stored code that lies between first
  // and last, and logs any other as the message and the code.
  static int copyIfValid(int stored, int first, int last, int& out, std::string_view message,
                         ErrLevel_t level = Warning) {
    if (stored < first || stored > last) {
      logInternal(level, message, " (", stored, ") ");
      return INVALID_ARG_E;
    }
    out = stored;
    return SUCCESS;
  }

 private:
  int err_ = SUCCESS;
};
