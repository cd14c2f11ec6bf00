#include "model/Plview.h"

#include <algorithm>
#include <iterator>

#include "model/Error.h"
#include "model/PlatformInfo.h"

namespace {

const PlatformInfo::ContainmentRow& containmentOf(const NomenId& id) {
  static constexpr PlatformInfo::ContainmentRow kNoChildren{};
  return inRange(id.getMoid(), kNumKinds) ? PlatformInfo::containInfoTbl[id.getMoid()]
                                          : kNoChildren;
}

std::string_view kindOf(const PLView& node) {
  return wordOf(MoId::moidAscii, node.getNomenId().getMoid());
}

int badLink(const auto&... pieces) {
  logInternal(Strange, pieces...);
  return INTERNAL_E;
}

PLView* firstNodeIn(auto begin, auto end) {
  const auto found = std::find_if(begin, end, [](const PLView* node) { return node != nullptr; });
  return found == end ? nullptr : *found;
}

}  // namespace

PLView::PLView(const NomenId& id, const PLViewTable* table) : id_(id), table_(table) {
  std::size_t positions = 0;
  for (const auto& column : containmentOf(id)) {
    positions += column.max;
  }
  children_.resize(positions);
}

int PLView::getPlvIndex() const {
  if (table_ != nullptr) {
    table_->numberNodes();
  }
  return plvIndex_;
}

std::span<PLView*> PLView::getChildren(MoId_t kind, int& entry) {
  std::size_t start = 0;
  for (int number = 0; const auto& column : containmentOf(id_)) {
    if (column.type == kind || MoId::isMoidSynonym(column.type, kind)) {
      entry = number;
      return std::span(children_).subspan(start, column.max);
    }
    start += column.max;
    ++number;
  }
  return {};
}

bool PLView::findChildren(std::string_view operation, const PLView& child,
                          std::span<PLView*>& table) {
  int entry = -1;
  table = getChildren(child.id_.getMoid(), entry);
  if (entry < 0) {
    logInternal(Strange, "PLView::", operation, "() can't find moid ", kindOf(child),
                " in compsChildren[] array of ", kindOf(*this));
  }
  return entry >= 0;
}

int PLView::insertChild(PLView* child, int childNo) {
  constexpr std::string_view kPrefix = "PLView::insertChild() -- ";
  if (child == nullptr) {
    return badLink(kPrefix, "child is NULL");
  }
  if (childNo < 0) {
    return badLink(kPrefix, "childNo is less than 0, ", childNo);
  }
  std::span<PLView*> table;
  if (!findChildren("insertChild", *child, table)) {
    return INTERNAL_E;
  }
  if (!inRange(childNo, table.size())) {
    return badLink(kPrefix, "childNo value, ", childNo, ", is >= max, ", table.size());
  }
  if (table[childNo] != nullptr) {
    return badLink(kPrefix, "children[] of type ", kindOf(*child), " at slot ", childNo,
                   " is not NULL");
  }

  const auto place = children_.begin() + (&table[childNo] - children_.data());
  *place = child;
  child->lBrother_ = firstNodeIn(std::reverse_iterator(place), children_.rend());
  child->brother_ = firstNodeIn(std::next(place), children_.end());
  (child->lBrother_ != nullptr ? child->lBrother_->brother_ : firstChild_) = child;
  if (child->brother_ != nullptr) {
    child->brother_->lBrother_ = child;
  }
  return SUCCESS;
}

int PLView::removeChild(PLView* child) {
  std::span<PLView*> table;
  if (!findChildren("removeChild", *child, table)) {
    return INTERNAL_E;
  }
  const auto place = indexOf(table, child);
  if (!place) {
    return badLink("PLView::removeChild() can't find child  in children[] array");
  }

  table[*place] = nullptr;
  (child->lBrother_ != nullptr ? child->lBrother_->brother_ : firstChild_) = child->brother_;
  if (child->brother_ != nullptr) {
    child->brother_->lBrother_ = child->lBrother_;
  }
  child->brother_ = nullptr;
  child->lBrother_ = nullptr;
  return SUCCESS;
}

PLView& PLViewTable::create(int index, const NomenId& id) {
  numbered_ = false;
  nodes_[index] = std::make_unique<PLView>(id, this);
  return *nodes_[index];
}

void PLViewTable::erase(int index) {
  numbered_ = false;
  nodes_[index].reset();
}

void PLViewTable::numberNodes() const {
  if (numbered_) {
    return;
  }
  for (int number = 0; const auto& node : nodes_) {
    if (node) {
      node->setPlvIndex(++number);
    }
  }
  numbered_ = true;
}
