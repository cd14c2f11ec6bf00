#include "cache/CacheInterface.h"
#include "cache/EventUtil.h"
#include "model/TreeUtil.h"

namespace {

constexpr std::string_view kPrefix = "CacheInterface::processEvents()-- ";

// Only these write the tree file, and what they change they write. Any other event may still change
// what the file would show, so the file must be taken as it stands before one.
bool insertsOrRemoves(const qx_EventFrame& frame) {
  return frame.source == QX_ESRC_AMBRA &&
         (frame.code == COMPONENT_INSERT || frame.code == COMPONENT_REMOVE);
}

int dispatch(const qx_EventFrame& frame, ChangeQueue& changes, bool& changed) {
  switch (frame.source) {
    case QX_ESRC_AMBRA:
      return CacheInterface::processAmbraEvents(frame, changes, changed);
    case QX_ESRC_LUMO:
      return CacheInterface::processLumoEvents(frame, changes, changed);
    case QX_ESRC_KORD:
      return CacheInterface::processKordEvents(frame, changes);
    case QX_ESRC_TIV:
      return CacheInterface::processTivEvents(frame, changes, changed);
    case QX_ESRC_GOL:
      return CacheInterface::processGolEvents(frame, changes);
    case QX_ESRC_RHUN:
      return CacheInterface::processRhunEvents(frame, changes);
    default:
      return refuse(kPrefix, "Invalid eventSource ", frame.source);
  }
}

}  // namespace

int CacheInterface::qEvent(std::string_view source, std::string_view code,
                           std::string_view priority, std::string_view text,
                           std::string_view /*time*/) {
  eventList.emplace_back(
      qx_EventFrame{Util::toInt(source), Util::toInt(code), Util::toInt(priority), nullptr, {}},
      text);
  return SUCCESS;
}

int CacheInterface::processEvents(ChangeQueue& changes, bool& changed, bool force) {
  // A long queue is applied again at every call, and the tree file is large.
  TreeUtil::Batch treeFile;
  for (auto frame = eventList.begin(); frame != eventList.end();) {
    if (!insertsOrRemoves(*frame)) {
      treeFile.settle();
    }
    logInternal(Message, kPrefix, "process event:\n");
    EventUtil::printZPHEventFrame(*frame);
    const bool applied = dispatch(*frame, changes, changed) == SUCCESS;
    frame = applied && !force ? std::next(frame) : eventList.erase(frame);
  }
  return SUCCESS;
}

int CacheInterface::flushQueue() {
  eventList.clear();
  return SUCCESS;
}
