#include "standin/sim/Domain.h"

namespace sim {
namespace {

constexpr qx_Time kFirstCreated = 1'120'208'400;  // Fri Jul  1 09:00:00 2005, UTC
constexpr qx_Time kDay = 24 * 60 * 60;

constexpr int kStateRunning = 1;
constexpr int kStatePoweredOff = 9;
constexpr int kKeyOn = 0;
constexpr int kKeyOff = 2;

}  // namespace

Domain::Domain(int number)
    : id(number), name(1, static_cast<char>('A' + number)), created(kFirstCreated + number * kDay) {
  const std::string letter(1, static_cast<char>('a' + number));
  tag = "domain-" + letter;
  hostName = letter + ".example.com";
  internalHostName = letter + "-internal";
  internalAddress = "10.0.0." + std::to_string(number + 1);
  adminGroup = letter + "-admins";
  reconfigGroup = letter + "-reconfig";
  setRunning(false);
}

void Domain::setRunning(bool running) {
  stateText = running ? "Running Quillon" : "Powered Off";
  stateCode = running ? kStateRunning : kStatePoweredOff;
  keyswitch = running ? kKeyOn : kKeyOff;
}

}  // namespace sim
