#include "standin/sim/Factory.h"

#include <array>
#include <span>
#include <string>

namespace sim {
namespace {

// Readings are worked out in thousandths, so that they print without a tail of nines.

int temperature(int sensor) {
  if (sensor <= 3) {  // processors
    return 60'000 + 1'000 * sensor;
  }
  if (sensor >= 34 && sensor <= 37) {  // the air around the controllers
    return 20'000 + 500 * (sensor - 34);
  }
  return 30'000 + 250 * sensor;
}

int voltage(int sensor) {
  struct Rail {
    int lastSensor;
    int nominal;
  };
  static constexpr std::array<Rail, 10> kRails{{{1, 12'000},
                                                {3, -12'000},
                                                {8, 1'500},
                                                {10, 2'500},
                                                {12, 3'300},
                                                {13, 2'500},
                                                {18, 3'300},
                                                {20, 1'500},
                                                {22, 5'000},
                                                {30, 1'600}}};
  for (const Rail& rail : kRails) {
    if (sensor <= rail.lastSensor) {
      return rail.nominal + sensor;
    }
  }
  return 48'000 + sensor;
}

// The probes come in pairs that must agree: 0 and 1, 2 and 3, 7 and 8.
int current(int sensor) {
  const int nominal = sensor <= 1 ? 4'000 : sensor <= 3 ? 2'500 : 6'000;
  return nominal + 10 * sensor;
}

std::vector<qx_Reading> readings(std::initializer_list<int> sensors, auto thousandths) {
  std::vector<qx_Reading> result;
  for (const int sensor : sensors) {
    result.push_back({.value = thousandths(sensor) / 1000.0, .sensor = sensor, .reserved = 0});
  }
  return result;
}

char digit(int number) { return static_cast<char>('0' + number % 10); }

std::string twoDigits(int number) { return {digit(number / 10), digit(number)}; }

std::string serialNumber(const Kind& kind, const qx_CompAddress& address) {
  const int last = address.carrier != 0 ? address.carrier : address.sub[2];
  return kind.serialLetter + twoDigits(address.index) + digit(address.sub[0]) +
         digit(address.sub[1]) + digit(last);
}

void write(std::span<char> field, std::string_view text) { text.copy(field.data(), field.size()); }

}  // namespace

std::vector<qx_Reading> factoryTemps(const Kind& kind, int index) {
  return readings(kind.tempSensors, [&](int sensor) { return temperature(sensor) + 10 * index; });
}

std::vector<qx_Reading> factoryVolts(const Kind& kind) {
  return readings(kind.voltSensors, voltage);
}

std::vector<qx_Reading> factoryCurrents(const Kind& kind) {
  return readings(kind.currentSensors, current);
}

std::vector<qx_State> factoryStates(const Kind& kind) {
  std::vector<qx_State> states;
  for (const int id : kind.statesAtZero) {
    states.push_back({.value = 0, .id = id});
  }
  for (const int id : kind.statesAtOne) {
    states.push_back({.value = 1, .id = id});
  }
  return states;
}

qx_ManRec factoryFru(const Kind& kind, const qx_CompAddress& address) {
  qx_ManRec fru{};
  fru.manTime = 1'111'148'430;  // Fri Mar 18 12:20:30 2005, UTC
  fru.numCode = 62;
  write(fru.partNum, "71000" + twoDigits(kind.hardware.type));
  write(fru.partSuffix1, "01");
  write(fru.partSuffix2, "50");
  write(fru.serialNum, serialNumber(kind, address));
  write(fru.shortText, kind.word);
  write(fru.longText1, kind.description);
  write(fru.longText2, "Plant 7");
  return fru;
}

}  // namespace sim
