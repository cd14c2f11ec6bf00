#pragma once

#include <deque>
#include <initializer_list>

#include "model/Moid.h"

// The kinds that changed during one event run, each once, in the order in which they first did.
using ChangeQueue = std::deque<MoId_t>;

inline void enqueueOnce(ChangeQueue& changes, MoId_t kind) {
  if (kind != NO_MO && !indexOf(changes, kind)) {
    changes.push_back(kind);
  }
}

inline void enqueueOnce(ChangeQueue& changes, std::initializer_list<MoId_t> kinds) {
  for (const MoId_t kind : kinds) {
    enqueueOnce(changes, kind);
  }
}
