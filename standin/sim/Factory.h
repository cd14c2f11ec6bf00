// What a new unit reports. No two sensors of a unit read the same and no two addresses share a
// serial number, so that a mix-up shows.
#pragma once

#include <vector>

#include "standin/sim/Kinds.h"

namespace sim {

std::vector<qx_Reading> factoryTemps(const Kind& kind, int index);
std::vector<qx_Reading> factoryVolts(const Kind& kind);
std::vector<qx_Reading> factoryCurrents(const Kind& kind);
std::vector<qx_State> factoryStates(const Kind& kind);
qx_ManRec factoryFru(const Kind& kind, const qx_CompAddress& address);

}  // namespace sim
