// Ready-made machines.
#pragma once

#include <string_view>

namespace sim {

// Makes the machine "empty", "bare", "sample" or "full", heals every entry point and stops
// recording calls.
void reset(std::string_view platform);

}  // namespace sim
