#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/Nomenid.h"

class PLViewTable;

// A node of the physical-view tree. The manager of its kind owns it; it owns none of the nodes
// that it links to.
//
// The children stand in one table for each kind that the node can contain, and are chained as
// brothers in the order of those tables.
class PLView {
 public:
  explicit PLView(const NomenId& id, const PLViewTable* table = nullptr);

  const NomenId& getNomenId() const { return id_; }
  // The node's place among the nodes of its manager, from 1; or -1 when it is in no table.
  int getPlvIndex() const;
  void setPlvIndex(int index) { plvIndex_ = index; }

  const PLView* getFirstChild() const { return firstChild_; }
  const PLView* getBrother() const { return brother_; }
  const PLView* getLBrother() const { return lBrother_; }

  // The table for a kind of child, and in entry its number. With no such table, entry stays as it
  // is.
  std::span<PLView*> getChildren(MoId_t kind, int& entry);

  // Both log why they fail, with INTERNAL_E.
  int insertChild(PLView* child, int childNo);
  int removeChild(PLView* child);

  // The eleven fields that describe the node to the host.
  void getVxKmTreeProp(std::string& text) const;
  void getVxKmNodeName(std::string& text) const;
  // Replaces the text.
  static void getPvParent(const NomenId& id, std::string& text);
  // What comes before the component's properties in its manager's list.
  void getPlviewStr(std::string& text) const;

 private:
  bool findChildren(std::string_view operation, const PLView& child, std::span<PLView*>& table);

  NomenId id_;
  int plvIndex_ = -1;
  const PLViewTable* table_;
  PLView* firstChild_ = nullptr;
  PLView* brother_ = nullptr;
  PLView* lBrother_ = nullptr;
  std::vector<PLView*> children_;  // all the tables, one after the other
};

// Owns the nodes of one manager, by position, and numbers them without gaps. The numbering waits
// until a number is asked for, so that a fill does not redo it for every node.
class PLViewTable {
 public:
  explicit PLViewTable(int size) : nodes_(size) {}

  // Null for an empty position, and for one outside the table.
  PLView* operator[](int index) const {
    return inRange(index, nodes_.size()) ? nodes_[index].get() : nullptr;
  }

  PLView& create(int index, const NomenId& id);
  void erase(int index);
  void numberNodes() const;

 private:
  std::vector<std::unique_ptr<PLView>> nodes_;
  mutable bool numbered_ = true;
};
