#include "model/TreeUtil.h"

#include "model/Error.h"
#include "model/Managers.h"
#include "model/Plview.h"
#include "model/ReplacementFile.h"

const char* const TreeUtil::TREEFILE = TESSELCV_TREE_FILE;

void TreeUtil::dumpTree() {
  constexpr std::string_view kPrefix = "TreeUtil::dumpTree -- ";

  ReplacementFile file(TREEFILE);
  if (!file.isOpen()) {
    logInternal(Critical, kPrefix, "Failed to open tree file");
    return;
  }
  logInternal(Message, kPrefix, "Generating tree file");

  const PLView* root = Managers::findPLView(NomenId::makeSystem());
  if (root == nullptr) {
    logInternal(Critical, kPrefix, "can't get PLView of ", NomenId::makeSystem());
  }
  std::string lines;
  dumpTreeEntry(root, lines);
  if (const std::error_code error = file.commit(lines)) {
    logInternal(Critical, kPrefix, "Failed to write tree file: ", error.message());
  }
}

void TreeUtil::dumpTreeEntry(const PLView* node, std::string& lines) {
  for (; node != nullptr; node = node->getBrother()) {
    const NomenId& id = node->getNomenId();
    append(lines, wordOf(MoId::modelNodeName, id.getMoid()), ':', node->getPlvIndex(), ':');
    if (id.getMoid() != SYSTEM_MO) {
      id.dotNotationStr(lines, '_');
    }
    lines += ':';
    node->getVxKmTreeProp(lines);
    lines += '\n';
    dumpTreeEntry(node->getFirstChild(), lines);
  }
}
