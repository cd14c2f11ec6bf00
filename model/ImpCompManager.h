#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "model/CompManager.h"
#include "model/PlatformInfo.h"

// A manager with a fixed number of positions. A concrete manager says which position an
// identifier has, when a component may be added, and how it is linked to its parent.
class ImpCompManager : public CompManager {
 public:
  // The name begins the messages about adding a component.
  ImpCompManager(std::string_view name, int capacity);
  // With a position for as many of the kind as the platform can hold.
  ImpCompManager(std::string_view name, MoId_t kind)
      : ImpCompManager(name, PlatformInfo::CompMaxTbl[kind].total) {}
  ~ImpCompManager() override;

  void freeComps() override;
  // Each position is cleared before its component is freed, as in a removal.
  void release() override;
  void removeChildrenOf(const NomenId& parent, MoId_t kind, int most) override;
  Component* getComp(const NomenId& id) const override;
  PLView* getPLView(const NomenId& id) const override;
  int getMaxNumComps() const override { return static_cast<int>(comps_.size()); }
  int getNumComps() const override;
  void getProperties(std::string& text) const override;
  void computeLBrotherMoid(ChangeQueue& changes) const override;

  // Creates the component if the platform has it. Having nothing to do is a success.
  virtual int addCompPrivate(const NomenId& id) = 0;
  // Removes the component with all below it, if the whole identifier is that of one held. The
  // managers of its children remove them first; then it is unlinked from its parent and freed.
  virtual void removeCompPrivate(const NomenId& id);
  // The position for an identifier, which may lie outside the manager.
  virtual int indexCal(const NomenId& id) const { return id.getPos(); }

 protected:
  // For addPLView: the node has no parent.
  static constexpr int kRoot = -1;

  struct Positions {
    int first = 0;
    int end = 0;
  };
  // Where the children of a parent can stand: anywhere, unless a manager knows better.
  virtual Positions positionsUnder(const NomenId& /*parent*/, MoId_t /*kind*/, int /*most*/) const {
    return {0, getMaxNumComps()};
  }

  // Clears the parent's link to a component that is about to go.
  virtual void unlink(const NomenId& /*id*/, const Component& /*comp*/) {}

  // The usual unlink, for a manager that holds only components of the class Comp.
  template <class Parent, class Comp>
  static void unlinkFrom(const NomenId& id, const Component& comp,
                         void (Parent::*unset)(const Comp*)) {
    if (auto* parent = dynamic_cast<Parent*>(parentOf(id))) {
      (parent->*unset)(static_cast<const Comp*>(&comp));
    }
  }

  // Frees all, then tries as many identifiers as there are positions, whatever becomes of each.
  int makeComps(NomenId id);

  // The sum of the identifier's positions, each times the weight for its level.
  static int weightedIndex(const NomenId& id, std::span<const std::int64_t> weights);
  static int weightedIndex(const NomenId& id, std::initializer_list<std::int64_t> weights) {
    return weightedIndex(id, std::span(weights.begin(), weights.size()));
  }

  // The steps of addCompPrivate. The two tests log when they are true.
  void logAdd(ErrLevel_t level, const auto&... pieces) const {
    logInternal(level, name_, "::addCompPrivate -- ", pieces...);
  }
  bool isOutOfRange(int index) const { return isOutOfRange(index, getMaxNumComps()); }
  bool isOutOfRange(int index, int statedBound) const;
  // For an index that sums the numbers of the levels: a number past its own level's bound would
  // name another component's position. Checks the levels outermost first, and logs the first
  // number that is out of range with its bound.
  bool isOutOfRange(const NomenId& id, std::initializer_list<int> bounds) const;
  bool isTaken(int index) const;
  // Logs when there is none of that class.
  template <class Parent>
  Parent* findParent(const NomenId& id, const auto&... described) const {
    auto* parent = dynamic_cast<Parent*>(parentOf(id));
    if (parent == nullptr) {
      logAdd(Critical, "can't get ", described...);
    }
    return parent;
  }
  // Takes the component at the identifier's position, which is in range, with no view node.
  void store(const NomenId& id, std::unique_ptr<Component> comp);
  // Takes a new component, gives it a view node and has link tell its parent. One with an error
  // code is refused; one whose node cannot be linked stays, but its parent is not told.
  template <class Comp>
  int adopt(const NomenId& id, std::unique_ptr<Comp> comp, int childPos, const auto& link,
            const auto&... described) {
    if (comp->getErr() != SUCCESS) {
      return comp->getErr();
    }
    const Comp* const added = comp.get();
    store(id, std::move(comp));
    if (addPLView(id, indexCal(id), childPos) != SUCCESS) {
      logAdd(Critical, "failed to add PV/LV for ", described...);
      return INTERNAL_E;
    }
    link(added);
    return SUCCESS;
  }

  // childPos is the component's number among its parent's children of its kind.
  int addPLView(const NomenId& id, int index, int childPos);
  int removePLView(const NomenId& id);
  void removeCompPlview(const NomenId& id, int index);

  // Null for an empty position, and for one outside the manager.
  Component* compAt(int index) const {
    return inRange(index, comps_.size()) ? comps_[index].comp.get() : nullptr;
  }
  // Visits the components in order, as the one class that this manager creates.
  template <class Comp>
  void forEach(const auto& visit) const {
    for (const Held& held : comps_) {
      if (held.comp) {
        visit(static_cast<const Comp&>(*held.comp));
      }
    }
  }

 private:
  // The identifier it was added with, which is how it is found and removed. A processor's own
  // would go by the slot table, which need not name its board.
  struct Held {
    std::unique_ptr<Component> comp;
    NomenId id;
  };

  static Component* parentOf(const NomenId& id);
  void logOutOfRange(int value, int statedBound) const;

  std::string_view name_;
  std::vector<Held> comps_;
  PLViewTable plviews_;
};
