// A domain's property list and summary.
#include <functional>

#include "components/Domain.h"
#include "components/DomainGlob.h"
#include "model/ListText.h"

namespace {

ListText word(const std::string& text) { return ListText::bareOrDashes(text); }

// The braces keep the slot's name together as one field; an invalid id gives the plain no-value
// word instead.
std::string boardField(const NomenId& board) {
  return board.isValid() ? concat('{', SlotName{board}, '}') : std::string(kNoValue);
}

// Zero, which is also the initial value, means that no creation time is known.
std::string timeField(qx_Time time) {
  return time != 0 ? concat('{', Util::timeToString(time), '}') : "UNKNOWN";
}

}  // namespace

// Bit n stands for expander n, so bits 0x5 list expanders 0 and 2. The identity leaves those
// numbers as they are, and an empty set gives "NONE".
void Domain::getBitsetStr(unsigned bits, std::string& text) {
  appendBitList(text, bits, kNumExpanders, "NONE", std::identity());
}

void Domain::getDomainProps(std::string& text) const {
  appendFields(text, DomainGlob::domainId[id_], ListText::bracedOrDashes(config_.state),
               DomainGlob::domainStop[id_], DomainGlob::recordStop[id_], word(config_.osVersion),
               word(config_.osType), word(config_.tag), word(config_.externalHostName),
               word(config_.internalHostName), word(config_.internalIpAddress));
  // Each set gives one list for each slot number, not for each expander: all the slot 0 lists of a
  // set come before its slot 1 lists. Readers go by position, so the order of the three sets
  // matters.
  for (const BoardSet& set : {config_.available, config_.assigned, config_.active}) {
    for (const unsigned bits : set) {
      getBitsetStr(bits, text);
      text += ' ';
    }
  }
  appendFields(text, boardField(config_.goldenSram),
               wordOf(ZphUtil::KeyswitchPositionStr, config_.keyswitch));

  // Without a valid golden SRAM the stored bus settings are not shown; the default's three zeros
  // give "UNCONFIGURED" for each bus.
  const DynamicBus shown = isGoldenSramValid() ? config_.bus : DynamicBus{};
  // The order here is address, data, response, whereas setDynamicBus takes the response before the
  // data.
  for (const int bus : {shown.address, shown.data, shown.response}) {
    appendFields(text, wordOf(DomainGlob::DynamicBusStr, bus));
  }
  appendFields(text, boardField(config_.activeEthernet), word(config_.adminGroup),
               word(config_.reconfigGroup), timeField(config_.creationTime));
}

void Domain::getPLUMDomainInfo(std::string& text) const {
  // Takes its values from the same config_ as the full list, but in another order and without stop
  // counts, board sets or buses.
  appendFields(
      text, DomainGlob::domainId[id_], word(config_.tag), ListText::bracedOrDashes(config_.state),
      word(config_.internalHostName), word(config_.osVersion), word(config_.osType),
      wordOf(ZphUtil::KeyswitchPositionStr, config_.keyswitch), word(config_.internalIpAddress),
      boardField(config_.goldenSram), boardField(config_.activeEthernet), word(config_.adminGroup),
      word(config_.reconfigGroup), timeField(config_.creationTime));
}
