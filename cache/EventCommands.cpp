// The host's cycle: it queues events, has them applied, and takes them back for its forwarders.
// With them, the commands about the two system controllers.
#include "cache/CacheInterface.h"
#include "cache/EventUtil.h"
#include "cache/PkgTesselCorvane.h"
#include "model/ListText.h"
#include "model/PlatformInfo.h"

namespace {

// The time is not kept, but the forwarders expect a fifth field.
constexpr std::string_view kForwardedTime = "1234";

// Builds the event list once, as it is the same for each forwarder, then adds one element per
// forwarder: its toeId, its callback and the whole list. Each event is a braced group of source,
// code, priority, braced text and the fixed time.
void forwardEvents(CommandCall& call) {
  constexpr std::string_view kPrefix = "PkgTesselCorvane::getEventForwardCmd -- \n";

  std::string events = "{";
  for (const qx_EventFrame& frame : CacheInterface::eventList) {
    events += '{';
    appendFields(events, frame.source, frame.code, frame.priority, ListText::braced(frame.text));
    append(events, kForwardedTime, "} ");
  }
  events += '}';
  logInternal(Trace, kPrefix, "events are: ", events, '\n');

  for (const auto& [toeId, callback] : CacheInterface::eventForwardQ) {
    const std::string package = concat(toeId, ' ', callback, ' ', events);
    logInternal(Trace, kPrefix, "forwardPackage is: ", package, '\n');
    // This goes straight to the interpreter's result, not through call.answer. Tcl quotes the
    // element, so a package stays one element despite its blanks.
    call.appendElement(package);
  }
}

}  // namespace

int PkgTesselCorvane::qEventCmd(CommandCall& call) {
  return CacheInterface::qEvent(call.word(1), call.word(2), call.word(3), call.word(4),
                                call.word(5));
}

// Answers with a digit for whether something changed, followed by the name of each kind of node in
// the change queue.
int PkgTesselCorvane::processEventsCmd(CommandCall& call) {
  ChangeQueue changes;
  bool changed = false;
  // Without force, events that were applied stay queued for the forwarders, and refused ones are
  // dropped. A second call before a flush therefore applies the remaining ones again.
  const int result = CacheInterface::processEvents(changes, changed, /*force=*/false);
  if (result == SUCCESS) {
    appendFields(call.answer, digitOf(changed));
    for (const MoId_t kind : changes) {
      appendFields(call.answer, CacheInterface::modelNodeName[kind]);
    }
  }
  return result;
}

int PkgTesselCorvane::flushQueueCmd(CommandCall& /*call*/) { return CacheInterface::flushQueue(); }

// Empties the queue, whether or not anybody is there to take the events.
int PkgTesselCorvane::getEventForwardCmd(CommandCall& call) {
  if (!CacheInterface::eventList.empty() && !CacheInterface::eventForwardQ.empty()) {
    forwardEvents(call);
  }
  return CacheInterface::flushQueue();
}

// Registering does not look for an existing entry: a toeId registered twice gets each package
// twice.
int PkgTesselCorvane::eventForwardRegCmd(CommandCall& call) {
  CacheInterface::eventForwardQ.push_back({call.word(1), call.word(2)});
  return SUCCESS;
}

int PkgTesselCorvane::eventForwardUnregCmd(CommandCall& call) {
  // Removes every entry with this toeId, whatever its callback. An unknown toeId removes nothing
  // and still succeeds.
  std::erase_if(CacheInterface::eventForwardQ,
                [&call](const auto& forwarder) { return forwarder.toeId == call.word(1); });
  return SUCCESS;
}

int PkgTesselCorvane::eventSourceToStrCmd(CommandCall& call) {
  return call.reply(EventUtil::eventSourceToStr(call.number(1)));
}

int PkgTesselCorvane::kordEventTypeToStrCmd(CommandCall& call) {
  return call.reply(EventUtil::kordEventTypeToStr(call.number(1)));
}

int PkgTesselCorvane::ambraEventTypeToStrCmd(CommandCall& call) {
  return call.reply(EventUtil::ambraEventTypeToStr(call.number(1)));
}

int PkgTesselCorvane::lumoEventTypeToStrCmd(CommandCall& call) {
  return call.reply(EventUtil::lumoEventTypeToStr(call.number(1)));
}

int PkgTesselCorvane::checkFailoverCmd(CommandCall& call) {
  return call.reply(CacheInterface::checkFailover(call.word(1), call.word(2)));
}

int PkgTesselCorvane::getRoleCmd(CommandCall& call) {
  return call.reply(CacheInterface::getMyRole());
}

int PkgTesselCorvane::zphAvailableCmd(CommandCall& call) {
  return call.reply(digitOf(CacheInterface::zphAvailability()));
}

int PkgTesselCorvane::setScHostNamesCmd(CommandCall& call) {
  // The names are copied into strings of the module, as the command's words belong to Tcl and do
  // not outlast the call.
  PlatformInfo::mainSCHostName = call.word(1);
  PlatformInfo::spareSCHostName = call.word(2);
  return SUCCESS;
}

int PkgTesselCorvane::getSpareSCHostnameCmd(CommandCall& call) {
  const std::string_view host = PlatformInfo::spareSCHostName;
  // Until setScHostNamesCmd has stored a name, the answer is kNoValue.
  return call.reply(host.empty() ? kNoValue : host);
}
