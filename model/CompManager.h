#pragma once

#include <string>

#include "model/ChangeQueue.h"
#include "model/Component.h"
#include "model/Plview.h"

// Owns all components of one kind, and their view nodes.
class CompManager {
 public:
  CompManager() = default;
  CompManager(const CompManager&) = delete;
  CompManager& operator=(const CompManager&) = delete;
  virtual ~CompManager() = default;

  // Frees what it holds, and creates every component that the platform has.
  virtual int setupComps() = 0;
  virtual void freeComps() = 0;
  // As the module unloads, once the managers of its children's kinds have: frees what it holds, and
  // looks nothing up.
  virtual void release() = 0;
  // Removes each component of this kind whose parent has this identifier, with all below it. A
  // parent of its kind contains at most that many of them.
  virtual void removeChildrenOf(const NomenId& parent, MoId_t kind, int most) = 0;

  // Null unless the whole identifier is that of something held.
  virtual Component* getComp(const NomenId& id) const = 0;
  virtual PLView* getPLView(const NomenId& id) const = 0;

  virtual int getMaxNumComps() const = 0;
  virtual int getNumComps() const = 0;
  // Appends each component's view text and property list.
  virtual void getProperties(std::string& text) const = 0;
  // Queues the kinds of the nodes that stand to the left of this manager's.
  virtual void computeLBrotherMoid(ChangeQueue& changes) const = 0;
};
