#include "model/TreeUtil.h"

#include "model/Error.h"
#include "model/Managers.h"
#include "model/Plview.h"
#include "model/ReplacementFile.h"

namespace {

constexpr std::string_view kPrefix = "TreeUtil::dumpTree -- ";

}  // namespace

const char* const TreeUtil::TREEFILE = TESSELCV_TREE_FILE;

struct TreeUtil::Draft {
  ReplacementFile file{TREEFILE};
  std::string lines;
};

std::unique_ptr<TreeUtil::Draft> TreeUtil::draw(bool quiet) {
  auto draft = std::make_unique<Draft>();
  if (!draft->file.isOpen()) {
    if (!quiet) {
      logInternal(Critical, kPrefix, "Failed to open tree file");
    }
    return nullptr;
  }
  logInternal(Message, kPrefix, "Generating tree file");

  const PLView* root = Managers::findPLView(NomenId::makeSystem());
  if (root == nullptr) {
    logInternal(Critical, kPrefix, "can't get PLView of ", NomenId::makeSystem());
  }
  dumpTreeEntry(root, draft->lines);
  return draft;
}

bool TreeUtil::commit(Draft& draft, bool quiet) {
  const std::error_code error = draft.file.commit(draft.lines);
  if (error && !quiet) {
    logInternal(Critical, kPrefix, "Failed to write tree file: ", error.message());
  }
  return !error;
}

void TreeUtil::dumpTree() {
  if (openBatch != nullptr) {
    openBatch->due();
  } else if (const auto draft = draw(/*quiet=*/false)) {
    commit(*draft, /*quiet=*/false);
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

TreeUtil::Batch::Batch() { openBatch = this; }

TreeUtil::Batch::~Batch() {
  openBatch = nullptr;
  settle();
  if (draft_ && !commit(*draft_, failed_)) {
    failed_ = true;
  }
}

void TreeUtil::Batch::settle() {
  if (!due_) {
    return;
  }
  due_ = false;
  // The old draft must go first: the new one takes the same temporary name.
  draft_.reset();
  draft_ = draw(failed_);
  failed_ = failed_ || draft_ == nullptr;
}
