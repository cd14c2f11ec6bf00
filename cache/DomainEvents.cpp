// Events about the configuration: of the platform, of its domains, and of their boards and buses.
#include <optional>

#include "boards/ProcManagers.h"
#include "boards/SysBoardUtil.h"
#include "cache/CacheInterface.h"
#include "cache/EventUtil.h"
#include "cache/KordUtil.h"
#include "components/DomainGlob.h"
#include "components/DomainManager.h"
#include "components/SystemManager.h"
#include "model/Managers.h"
#include "model/PlatformInfo.h"
#include "model/SlotId.h"

namespace {

constexpr std::string_view kKord = "CacheInterface::processKordEvents() ";
constexpr std::string_view kLumo = "CacheInterface::processLumoEvents() ";
constexpr std::string_view kTiv = "CacheInterface::processTivEvents() ";
constexpr std::string_view kGol = "CacheInterface::processGolEvents()";

// Logs a miss itself under the caller's prefix, so a caller that gets null has just to return its
// error.
Domain* findDomain(qx_DomainID id, std::string_view prefix) {
  Domain* domain = Managers::domainManager.at(id);
  if (domain == nullptr) {
    logInternal(Warning, prefix, "can't get domain ", id);
  }
  return domain;
}

// The event still counts as applied.
void warnIfUnread(int result, std::string_view prefix) {
  if (result != SUCCESS) {
    logInternal(Warning, prefix, "Error in trying to update states");
  }
}

int readPlatformConfig(ChangeQueue& changes) {
  System* system = Managers::systemManager.record();
  if (system == nullptr) {
    return refuse(kKord, NomenId::makeSystem(), " is not a system");
  }
  system->setPlatformInfo();
  enqueueOnce(changes, SYSTEM_MO);
  return SUCCESS;
}

int readDomainConfig(qx_DomainID id, ChangeQueue& changes) {
  Domain* domain = findDomain(id, kKord);
  if (domain == nullptr) {
    return INVALID_ARG_E;
  }
  warnIfUnread(domain->setState(), kKord);
  enqueueOnce(changes, DOMAIN_MO);
  return SUCCESS;
}

int readBoardConfig(int exb, int slot, ChangeQueue& changes) {
  if (!SysBoardUtil::isDetected(exb, slot)) {
    return refuse(kKord, "-- System board (", exb, ',', slot, ")has not been detected");
  }
  // The event gives a position alone. The id adds the kind of board held there, and that kind is
  // what gets queued.
  const NomenId id = SysBoardUtil::idAt(exb, slot);
  auto* board = Managers::find<SysBoard>(id);
  if (board == nullptr) {
    return refuse(kKord, id, " is not a system board");
  }
  // A failed read is logged and no more: the board's kind is still queued and the event counts as
  // applied.
  if (board->setConfigStates() != SUCCESS) {
    logInternal(Warning, kKord, "Error in tryig to update config states");
  }
  enqueueOnce(changes, id.getMoid());
  return SUCCESS;
}

// "M2aA3R3D1": a mask of domains in hexadecimal, then the address, response and data buses.
struct BusChange {
  std::uint32_t domains;
  int address;
  int response;
  int data;
};

std::optional<BusChange> parseBusChange(std::string_view text) {
  const std::size_t m = text.find('M');
  // A search that starts from npos finds nothing, so a missing M, A or R carries through to d, and
  // the single test below covers all four letters.
  const std::size_t r = text.find('R', text.find('A', m));
  const std::size_t d = text.find('D', r);
  if (d == std::string_view::npos) {
    return std::nullopt;
  }
  const std::size_t a = text.rfind('A', r);  // any earlier one is a digit of the mask
  // Passes on everything behind the letter, such as "3R3D1", and relies on toInt to stop at the
  // next letter.
  const auto valueAfter = [text](std::size_t letter) {
    return Util::toInt(text.substr(letter + 1));
  };
  // "M2aA3R3D1" gives the mask 2a, which is 42 or binary 101010 and so domains 1, 3 and 5, then
  // address 3, response 3 and data 1. In "MAA3R3D1" the last A before the R is the address letter,
  // which leaves A, or 10, as the mask.
  return BusChange{Util::hexToBits(text.substr(m + 1, a - m - 1)), valueAfter(a), valueAfter(r),
                   valueAfter(d)};
}

}  // namespace

int CacheInterface::processKordEvents(const qx_EventFrame& frame, ChangeQueue& changes) {
  // This must come first, because the last step below takes whatever code is left for a domain's.
  if (!inRange(frame.code, KordUtil::kNumCodes)) {
    logInternal(Warning, kKord, "Invalid event: ");
    EventUtil::printZPHEventFrame(frame);
    return INVALID_ARG_E;
  }
  if (frame.code == KordUtil::kPlatformCode) {
    return readPlatformConfig(changes);
  }
  int exb = 0;
  int slot = 0;
  if (KordUtil::kordCodeToExbSlot(frame.code, exb, slot) == SUCCESS) {
    return readBoardConfig(exb, slot, changes);
  }
  // A code that is neither the platform's nor a slot's counts from the first domain code: that
  // code itself gives domain 0, and the next one domain 1.
  return readDomainConfig(frame.code - KordUtil::kFirstDomainCode, changes);
}

// The text is "A", "A:anything", or for a new host name "A name".
int CacheInterface::processLumoEvents(const qx_EventFrame& frame, ChangeQueue& changes,
                                      bool& changed) {
  const bool renames = frame.code == HOSTNAME_CHANGE;
  // Takes DOMAIN_UP to RECORD_STOP as one unbroken run of codes. HOSTNAME_CHANGE is let in by its
  // own test.
  if (!renames && (frame.code < DOMAIN_UP || frame.code > RECORD_STOP)) {
    return refuse(kLumo, "Invalid eventCode ", frame.code);
  }
  const auto [letter, hasRest, rest] = Split(frame.text, renames ? ' ' : ':');
  if (renames && !hasRest) {
    return refuse(kLumo, "invalid Event Text(", frame.text, ") ");
  }
  // The letter's index in domainId serves as the domain's number from here on, both for the Domain
  // object and for the stops.
  const auto id = indexOf(DomainGlob::domainId, letter);
  if (!id) {
    return refuse(kLumo, "can't find the domain (", letter, ") ");
  }
  Domain* domain = findDomain(*id, kLumo);
  if (domain == nullptr) {
    return INVALID_ARG_E;
  }

  switch (frame.code) {
    case DOMAIN_UP:
    case DOMAIN_DOWN:
      // If the state cannot be read, the processors are still added or removed, since the event
      // itself says which way the domain went.
      warnIfUnread(domain->setState(), kLumo);
      frame.code == DOMAIN_UP ? domain->addProcs() : domain->removeProcs();
      enqueueOnce(changes, {PROC_MO, MEMBANK_MO, DIMM_MO, CPU_B_MO, DUALCPU_MO});
      changed = true;
      updateSystem(changes);
      break;
    case STATE_CHANGED:
      warnIfUnread(domain->setDomainState(rest), kLumo);
      break;
    case DOMAIN_STOP:
      // Stops are kept in DomainGlob by the domain's number and not in the Domain object;
      // resetStopCountCmd resets them there.
      DomainGlob::setDomainStop(*id);
      break;
    case RECORD_STOP:
      DomainGlob::setRecordStop(*id);
      break;
    case HOSTNAME_CHANGE:
      domain->setExHostName(rest);
      break;
  }
  insertMoidToQ(changes, DOMAIN_MO);
  return SUCCESS;
}

// The text is "0 SB3 1": the domain's number, the slot, and a flag that attaches when it begins
// with 1 and otherwise detaches.
int CacheInterface::processTivEvents(const qx_EventFrame& frame, ChangeQueue& changes,
                                     bool& changed) {
  if (frame.code != GDCD_CHANGE) {
    return refuse(kTiv, "-- ", frame.code, " is not a valid TIV event");
  }
  // "0 SB3 1" splits into "0" and "SB3 1", and the second part into the slot id "SB3" and the flag
  // "1".
  const Split firstBlank(frame.text, ' ');
  const Split secondBlank(firstBlank.after, ' ');
  const SlotId slotId(secondBlank.before);
  const std::string_view flag = secondBlank.after;
  const auto slot = slotId.slot();
  if (!slot) {
    return refuse(kTiv, "-- ", slotId.text(), " is not valid");
  }
  // Without this test a missing flag would count as a detach, because an empty text does not begin
  // with 1.
  if (flag.empty()) {
    return refuse(kTiv, "-- ", frame.text, " has no attach flag");
  }
  const int exb = slotId.expander();

  Domain* domain = findDomain(Util::toInt(firstBlank.before), kTiv);
  if (domain == nullptr) {
    return INVALID_ARG_E;
  }
  // A failure here returns before any processor is attached or detached and before anything is
  // queued.
  if (const int result = domain->getDomainPostInfo(); result != SUCCESS) {
    logInternal(Warning, kTiv, "can't get domain post info", domain->getDomainId());
    return result;
  }
  // An absent board has no processors to move. The event still succeeds, but nothing is queued and
  // the changed flag is left alone.
  if (!PlatformInfo::presence().isSlotPresent(exb, *slot)) {
    logInternal(Warning, kTiv, "system board ", exb, '.', *slot, "is not present");
    return SUCCESS;
  }

  const MoId_t board = PlatformInfo::presence().getSlotType(exb, *slot);
  const bool attaches = flag.starts_with('1');
  // Attaching goes through the domain by port number, while detaching names the processor by its
  // id and does not use the domain. A board without processors skips the loop, yet its kind is
  // still queued.
  for (int proc = 0; proc < MoId::numProcsOn(board); ++proc) {
    if (attaches) {
      domain->attachPort(exb, portOf(*slot, proc));
    } else {
      detachProc(NomenId::makeProc(exb, *slot, board, proc));
    }
  }
  enqueueOnce(changes, {board, PROC_MO});
  if (board == CPU_B_MO) {
    enqueueOnce(changes, {MEMBANK_MO, DIMM_MO});
  }
  changed = true;
  updateSystem(changes);
  return SUCCESS;
}

int CacheInterface::processGolEvents(const qx_EventFrame& frame, ChangeQueue& changes) {
  if (frame.code != GOL_CHANGE) {
    return refuse(kGol, " -- ", frame.code, " is not a valid GOL event");
  }
  // Without any domains the loop below would change nothing and the event would still pass as
  // applied, so it is refused here.
  if (Managers::domainManager.getNumComps() == 0) {
    return refuse(kGol, " -- cache not ready");
  }

  logInternal(Message, kGol, "-- in");
  if (const auto change = parseBusChange(frame.text)) {
    for (qx_DomainID id = 0; id < kNumDomains; ++id) {
      Domain* domain = Managers::domainManager.at(id);
      // The shift binds tighter than the &, so this tests bit id of the mask: 42 >> 3 is 5, whose
      // lowest bit is set, so domain 3 takes the new buses. A domain that is not held is passed
      // over without a warning. The shift needs kNumDomains to be no more than the mask's 32 bits.
      if (domain != nullptr && (change->domains >> id & 1U) != 0) {
        domain->setDynamicBus(change->address, change->response, change->data);
      }
    }
  } else {
    // A text that does not parse changes no domain, but the event still succeeds and the domains
    // are queued below.
    logInternal(Warning, kGol, " -- ", frame.text, " is not a valid bus configuration");
  }
  insertMoidToQ(changes, DOMAIN_MO);
  logInternal(Message, kGol, "-- out");
  return SUCCESS;
}
