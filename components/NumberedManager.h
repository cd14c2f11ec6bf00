#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "model/HpCompManager.h"
#include "model/PlatformInfo.h"

// The manager of a hot-plug kind whose components go by a single number under one parent.
template <class Parent, class Comp>
class NumberedManager : public HpCompManager {
 public:
  int setupComps() override { return makeComps(NomenId::single(kind_.moid, 0)); }

 protected:
  struct Kind {
    MoId_t moid;
    bool (DevPres::*isPresent)(int) const;
    void (Parent::*set)(const Comp*);
    void (Parent::*unset)(const Comp*);
    // What the messages call the manager, a component that is absent, and one without a view node.
    std::string_view manager;
    std::string_view absent;
    std::string_view unlinked;
  };

  explicit NumberedManager(const Kind& kind)
      : HpCompManager(kind.manager, kind.moid), kind_(kind) {}

  // Logs when the component is absent, or held already.
  bool isNeeded(int number) const {
    if (!(PlatformInfo::presence().*kind_.isPresent)(number)) {
      logAdd(Trace, kind_.absent, ' ', number, " is not present");
      return false;
    }
    return !isTaken(number);
  }

  int create(const NomenId& id, Parent& parent) {
    const int number = id.getPos();
    const auto link = [&](const Comp* comp) { std::invoke(kind_.set, parent, comp); };
    return adopt(id, std::make_unique<Comp>(number), number, link, kind_.unlinked, ' ', number);
  }

 private:
  void unlink(const NomenId& id, const Component& comp) override {
    unlinkFrom(id, comp, kind_.unset);
  }

  Kind kind_;
};
