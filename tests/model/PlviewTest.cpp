// How a node of the view tree keeps its children.
#include <algorithm>
#include <numeric>

#include "model/Error.h"
#include "model/Plview.h"
#include "tests/support/Fixture.h"

namespace {

using testing::ElementsAre;
using Nodes = std::vector<const PLView*>;

// The chain of brothers, whose links to the left must mirror it.
Nodes childrenOf(const PLView& parent) {
  // Walks to the right from the first child and compares each link to the left with the node
  // collected just before. The first child has no left brother, so null is expected there.
  Nodes children;
  for (const PLView* node = parent.getFirstChild(); node != nullptr; node = node->getBrother()) {
    EXPECT_EQ(node->getLBrother(), children.empty() ? nullptr : children.back());
    children.push_back(node);
  }
  return children;
}

// Tries all 5! = 120 orders on the same five nodes. The array lists them in the order the chain
// must have, by kind and then by number, so a node's address tells its place.
TEST(ViewNode, ChainsItsChildrenByKindAndNumberInWhateverOrderTheyComeAndGo) {
  PLView centerplane(NomenId::makeCp());
  std::array nodes{PLView(NomenId::makeCsb(1)), PLView(NomenId::makeExb(0)),
                   PLView(NomenId::makeExb(17)), PLView(NomenId::makeSc(1)),
                   PLView(NomenId::makeScPer(0))};
  std::array<int, nodes.size()> order{};
  // next_permutation reaches every order only when it starts from the sorted one. It returns false
  // after the last, which ends the loop.
  std::iota(order.begin(), order.end(), 0);
  do {
    Nodes held;  // by address, which is the order above
    for (const int n : order) {
      ASSERT_EQ(centerplane.insertChild(&nodes[n], nodes[n].getNomenId().getPos()), SUCCESS);
      // Puts the address where the sorted list wants it, so the expected chain is right after each
      // single insertion and not just at the end.
      held.insert(std::upper_bound(held.begin(), held.end(), &nodes[n]), &nodes[n]);
      ASSERT_EQ(childrenOf(centerplane), held);
    }
    // The nodes leave in the order in which they came, so over all rounds each is taken from the
    // front, the middle and the end of the chain.
    for (const int n : order) {
      ASSERT_EQ(centerplane.removeChild(&nodes[n]), SUCCESS);
      std::erase(held, &nodes[n]);
      ASSERT_EQ(childrenOf(centerplane), held);
      // The nodes are used again in the next round, so a removed one must not keep a link to its
      // former brother.
      ASSERT_EQ(nodes[n].getBrother(), nullptr);
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

// Both boards are given child number 0, and the one for slot 1 comes first. The chain still starts
// with the board of slot 0, so the place follows from the kind and not from the order of
// insertion.
TEST(ViewNode, FilesABoardUnderItsSlot) {
  PLView expander(NomenId::makeExb(3));
  PLView qib(NomenId(QIB_MO, 3, 0));
  PLView dualCpu(NomenId(DUALCPU_MO, 3, 1));
  expander.insertChild(&dualCpu, 0);
  expander.insertChild(&qib, 0);
  EXPECT_THAT(childrenOf(expander), ElementsAre(&qib, &dualCpu));

  int entry = -1;
  // The kinds of board that fit slot 1 share one entry. Asking for a HPCIX board therefore finds
  // the dual CPU board, at entry 1.
  EXPECT_EQ(expander.getChildren(HPCIX_B_MO, entry)[0], &dualCpu);
  EXPECT_EQ(entry, 1);
  // The size counts places and not children: nothing has been inserted under this board, yet there
  // are two.
  EXPECT_EQ(qib.getChildren(QIC_MO, entry).size(), 2U);
  EXPECT_EQ(entry, 2);
  // A kind that can't be a child here gives an empty result and leaves entry as the call before
  // set it, at 2.
  EXPECT_TRUE(expander.getChildren(UNKNOWN_MO, entry).empty());
  EXPECT_EQ(entry, 2);
}

TEST(ViewNode, SaysWhyItRefusesAChildAndKeepsThoseItHas) {
  PLView system(NomenId::makeSystem());
  PLView held(NomenId::makeFanTray(2));
  PLView other(NomenId::makeFanTray(2));
  PLView domain(NomenId::makeDomain(0));
  PLView expander(NomenId::makeExb(0));
  ASSERT_EQ(system.insertChild(&held, 2), SUCCESS);

  // A braced list is evaluated from left to right, so the warnings below come in the order of
  // these calls. Fan trays have 8 places, so 8 is the first number out of range, and domains have
  // none, so even 0 is too large. The other tray carries the same identifier as the held one, yet
  // removing it fails, because children are found by address.
  for (const int result : {system.insertChild(nullptr, 0), system.insertChild(&other, -1),
                           system.insertChild(&expander, 0), system.insertChild(&other, 8),
                           system.insertChild(&domain, 0), system.insertChild(&other, 2),
                           system.removeChild(&expander), system.removeChild(&other)}) {
    EXPECT_EQ(result, INTERNAL_E);
  }
  EXPECT_THAT(
      takeLog({"warning"}),
      ElementsAre(
          "PLView::insertChild() -- child is NULL",
          "PLView::insertChild() -- childNo is less than 0, -1",
          "PLView::insertChild() can't find moid EXB_MO in compsChildren[] array of SYSTEM_MO",
          "PLView::insertChild() -- childNo value, 8, is >= max, 8",
          "PLView::insertChild() -- childNo value, 0, is >= max, 0",
          "PLView::insertChild() -- children[] of type FANTRAY_MO at slot 2 is not NULL",
          "PLView::removeChild() can't find moid EXB_MO in compsChildren[] array of SYSTEM_MO",
          "PLView::removeChild() can't find child  in children[] array"));
  EXPECT_THAT(childrenOf(system), ElementsAre(&held));
}

}  // namespace
