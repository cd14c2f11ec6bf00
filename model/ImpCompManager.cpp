/*
 * Holds the components of one kind in a fixed array of positions, next to a table of view nodes
 * that uses the same index. A component comes in through store(), and addPLView() hangs its node
 * under the parent's. It leaves through removeCompPrivate(), which deals with its children, then
 * the parent's link, then the component and last the node. Lookups turn an identifier into a
 * position and then compare the whole identifier, since different identifiers can lead to one
 * position. Parents and children are reached through Managers, because other managers hold them.
 */
#include "model/ImpCompManager.h"

#include <algorithm>

#include "model/Managers.h"

namespace {

PLView* parentNode(std::string_view operation, const NomenId& parent) {
  PLView* node = Managers::findPLView(parent);
  if (node == nullptr) {
    logInternal(Critical, "ImpCompManager::", operation,
                "() -- parentPlv is NULL. Parent nomid is ", parent);
  }
  return node;
}

}  // namespace

ImpCompManager::ImpCompManager(std::string_view name, int capacity)
    : name_(name), comps_(capacity), plviews_(capacity) {}

// The unload has released it already, unless it is one of a test's own.
ImpCompManager::~ImpCompManager() { ImpCompManager::release(); }

// Frees the components alone: no child is removed, no parent is unlinked and the view nodes stay.
// A second call finds null pointers and does nothing.
void ImpCompManager::release() {
  for (Held& held : comps_) {
    held.comp.reset();
  }
}

Component* ImpCompManager::getComp(const NomenId& id) const {
  const int index = indexCal(id);
  Component* comp = compAt(index);
  // An emptied position keeps its old identifier, so the null test must come before the
  // comparison. It also keeps an index outside the array from being used.
  return comp != nullptr && comps_[index].id == id ? comp : nullptr;
}

Component* ImpCompManager::parentOf(const NomenId& id) { return Managers::find(id.setupParent()); }

PLView* ImpCompManager::getPLView(const NomenId& id) const {
  PLView* node = plviews_[indexCal(id)];
  return node != nullptr && node->getNomenId() == id ? node : nullptr;
}

int ImpCompManager::getNumComps() const {
  const auto isHeld = [](const Held& held) { return held.comp != nullptr; };
  return static_cast<int>(std::count_if(comps_.begin(), comps_.end(), isHeld));
}

void ImpCompManager::getProperties(std::string& text) const {
  for (int index = 0; index < getMaxNumComps(); ++index) {
    const Component* comp = compAt(index);
    if (comp == nullptr) {
      continue;
    }
    if (const PLView* node = plviews_[index]) {
      node->getPlviewStr(text);
      text += ' ';
    }
    comp->getProperties(text);
    text += ' ';
  }
}

void ImpCompManager::computeLBrotherMoid(ChangeQueue& changes) const {
  for (int index = 0; index < getMaxNumComps(); ++index) {
    const PLView* node = plviews_[index];
    if (node != nullptr && node->getLBrother() != nullptr) {
      enqueueOnce(changes, node->getLBrother()->getNomenId().getMoid());
    }
  }
}

int ImpCompManager::makeComps(NomenId id) {
  freeComps();
  for (int tried = 0; tried < getMaxNumComps(); ++tried) {
    // The result is dropped, so a component that fails does not stop the ones after it.
    addCompPrivate(id);
    id.setNextSequential();
  }
  return SUCCESS;
}

int ImpCompManager::weightedIndex(const NomenId& id, std::span<const std::int64_t> weights) {
  std::int64_t index = 0;
  for (int level = 0; const std::int64_t weight : weights) {
    index += weight * id.getPos(level++);
  }
  // For example, weights 8, 2, 1 and positions 3, 1, 0 give 24 + 2 + 0 = 26. The sum stays in 64
  // bits until here, as a plain cast could wrap a large one round to a valid position.
  return Util::saturate(index);
}

bool ImpCompManager::isOutOfRange(int index, int statedBound) const {
  // The test uses the real size; statedBound serves only the message.
  if (inRange(index, comps_.size())) {
    return false;
  }
  logOutOfRange(index, statedBound);
  return true;
}

bool ImpCompManager::isOutOfRange(const NomenId& id, std::initializer_list<int> bounds) const {
  for (int level = 0; const int bound : bounds) {
    // With weights 2 and 1, the numbers 3, 2 would sum to 8, the position of 4, 0. Bounds of 18
    // and 2 stop this at the second level.
    if (const int number = id.getPos(level++); !inRange(number, bound)) {
      logOutOfRange(number, bound);
      return true;
    }
  }
  return false;
}

void ImpCompManager::logOutOfRange(int value, int statedBound) const {
  logAdd(Warning, "Value out-of-range. ", value, " is not between 0 and ", statedBound);
}

bool ImpCompManager::isTaken(int index) const {
  // An index outside the manager also counts as not taken, so this test does not replace
  // isOutOfRange().
  if (compAt(index) == nullptr) {
    return false;
  }
  logAdd(Trace, "slot ", index, " is not NULL");
  return true;
}

void ImpCompManager::store(const NomenId& id, std::unique_ptr<Component> comp) {
  // The index is not checked here. A component still in the position would be freed by the
  // assignment without being unlinked, so isTaken() has to come first.
  comps_[indexCal(id)] = {std::move(comp), id};
}

int ImpCompManager::addPLView(const NomenId& id, int index, int childPos) {
  PLView& node = plviews_.create(index, id);
  if (childPos == kRoot) {
    return SUCCESS;
  }
  PLView* parent = parentNode("addPLView", id.setupParent());
  if (parent == nullptr) {
    return INTERNAL_E;
  }
  if (parent->insertChild(&node, childPos) != SUCCESS) {
    logInternal(Critical, "ImpCompManager::addPLView() -- insertChild() returns error");
    return INTERNAL_E;
  }
  return SUCCESS;
}

void ImpCompManager::freeComps() {
  for (const Held& held : comps_) {
    if (held.comp) {
      // Unlike release(), this also removes the children and clears the parent's link.
      removeCompPrivate(held.id);
    }
  }
}

void ImpCompManager::removeChildrenOf(const NomenId& parent, MoId_t kind, int most) {
  const auto [first, end] = positionsUnder(parent, kind, most);
  // The range is clipped to the array: with 36 positions, 34 to 38 visits 34 and 35. It may still
  // hold children of other parents, hence the comparison below.
  for (int index = std::max(first, 0); index < std::min(end, getMaxNumComps()); ++index) {
    const Held& held = comps_[index];
    if (held.comp && held.id.setupParent() == parent) {
      removeCompPrivate(NomenId(held.id));
    }
  }
}

void ImpCompManager::removeCompPrivate(const NomenId& id) {
  const Component* comp = getComp(id);
  if (comp == nullptr) {
    return;
  }
  const int index = indexCal(id);
  // The children must go while this component is still held, because they look up their parent to
  // unlink themselves and to take their nodes out of its node.
  Managers::removeChildren(id);
  unlink(id, *comp);
  if (plviews_[index] != nullptr) {
    removeCompPlview(id, index);
  } else {
    comps_[index].comp.reset();
  }
}

// Its children have taken their nodes from its node already.
void ImpCompManager::removeCompPlview(const NomenId& id, int index) {
  if (compAt(index) != nullptr) {
    comps_[index].comp.reset();
    removePLView(id);
  }
}

int ImpCompManager::removePLView(const NomenId& id) {
  PLView* node = getPLView(id);
  if (node == nullptr) {
    logInternal(Trace, "ImpCompManager::removePLView -- Unable to find Plview for nomen id ", id);
    return SUCCESS;
  }
  if (const NomenId parentId = id.setupParent(); parentId.isValid()) {
    PLView* parent = parentNode("removePLView", parentId);
    if (parent == nullptr) {
      return INTERNAL_E;
    }
    if (parent->removeChild(node) != SUCCESS) {
      logInternal(Critical, "ImpCompManager::removePLView() -- removeChild() returns error");
      return INTERNAL_E;
    }
  }
  // Reached only once the parent's node has let go of this one, so that it keeps no pointer to an
  // erased node.
  plviews_.erase(indexCal(id));
  return SUCCESS;
}
