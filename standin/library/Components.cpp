// The queries about one component: readings, limits, states, FRU record and configuration.
#include <algorithm>

#include "standin/library/Serve.h"

namespace sim {
namespace {

int serveAt(const char* function, const qx_CompAddress& at, std::string_view subject, bool found,
            auto write) {
  return serve(
      {function,
       subject,
       {at.location, at.type, at.index, at.sub[0], at.sub[1], at.sub[2], at.sub[3], at.carrier}},
      found, write);
}

template <class Entry>
int entries(const char* function, const qx_CompAddress& address, std::vector<Entry> Unit::*list,
            Entry** array, unsigned* count) {
  const Unit* unit = machine().find(address);
  return serveAt(function, address, nameOf(unit), isPresent(unit), [&](Reply reply) {
    *array = reply.array(unit->*list);
    *count = static_cast<unsigned>((unit->*list).size());
  });
}

// Limits go by the type code, which may stand alone or in the address of a component. A PCI board
// asks for the tolerances of its currents with the controller's type code in its own address.
int limits(const char* function, const qx_CompAddress& address, std::vector<double> Limits::*list,
           double** array) {
  const Kind* kind = kindOfType(address.type);
  const std::vector<double>* values = kind != nullptr ? &(machine().limits(*kind).*list) : nullptr;
  const bool known = values != nullptr && !values->empty();
  const auto write = [&](Reply reply) { *array = reply.array(*values); };

  if (known && sameAddress(address, {.type = address.type})) {
    return serveAt(function, address, kind->word, true, write);
  }
  qx_CompAddress asker = address;
  if (address.location == kPciBoard.location && address.type == kController.type) {
    asker.type = kPciBoard.type;
  }
  const Unit* unit = machine().find(asker);
  return serveAt(function, address, nameOf(unit), known && isPresent(unit), write);
}

template <class Value>
int configuration(const char* function, qx_BoardLocation at, Value Slot::*word, Value* value) {
  const Slot* slot = machine().findSlot(at);
  const Unit* board = slot ? &slot->board : nullptr;
  return serve({function, nameOf(board), {at.expander, at.slot}}, isPresent(board),
               [&](Reply) { *value = slot->*word; });
}

}  // namespace

extern "C" {

int qx_getComponentTemp(qx_CompAddress address, qx_Reading** readings, unsigned* count) {
  return entries(__func__, address, &Unit::temps, readings, count);
}

int qx_getComponentVolt(qx_CompAddress address, qx_Reading** readings, unsigned* count) {
  return entries(__func__, address, &Unit::volts, readings, count);
}

int qx_getComponentCurrent(qx_CompAddress address, qx_Reading** readings, unsigned* count) {
  return entries(__func__, address, &Unit::currents, readings, count);
}

int qx_getComponentState(qx_CompAddress address, qx_State** states, unsigned* count) {
  return entries(__func__, address, &Unit::states, states, count);
}

int qx_getCompTempRange(qx_CompAddress address, double** values) {
  return limits(__func__, address, &Limits::temp, values);
}

int qx_getCompVoltRange(qx_CompAddress address, double** values) {
  return limits(__func__, address, &Limits::volt, values);
}

int qx_getPCICassetteStatus(int expander, int number, qx_CassetteStatus* status) {
  const Slot* slot = machine().findSlot({expander, 1});
  const Unit* card = slot != nullptr ? slot->cassette(number) : nullptr;
  return serve({__func__, nameOf(card), {expander, number}}, isPresent(card), [&](Reply) {
    std::copy(card->cassette.begin(), card->cassette.end(), status->bytes);
  });
}

int qx_getCPUType(qx_CompAddress address, int* type) {
  const Unit* board = machine().find(address);
  const bool found = isPresent(board) && board->kind->processors > 0;
  return serveAt(__func__, address, nameOf(board), found, [&](Reply) {
    *type = machine().findSlot({address.index, address.location})->cpuType;
  });
}

int qx_getFruManRec(qx_CompAddress address, qx_ManRec* record) {
  const Unit* unit = machine().find(address);
  return serveAt(__func__, address, nameOf(unit), isPresent(unit),
                 [&](Reply) { *record = unit->fru; });
}

int qx_getSysBrdState(qx_BoardLocation at, int* state) {
  return configuration(__func__, at, &Slot::drState, state);
}

int qx_getSysBrdTestStatus(qx_BoardLocation at, int* status) {
  return configuration(__func__, at, &Slot::testStatus, status);
}

int qx_getSysBrdTestLevel(qx_BoardLocation at, int* level) {
  return configuration(__func__, at, &Slot::testLevel, level);
}

int qx_getSysBrdDomainAssigned(qx_BoardLocation at, int* domain) {
  return configuration(__func__, at, &Slot::domain, domain);
}

int qx_getSysBrdABLState(qx_BoardLocation at, unsigned* domains) {
  return configuration(__func__, at, &Slot::abl, domains);
}

}  // extern "C"

}  // namespace sim
