#pragma once

#include <string>

#include "model/FruComp.h"

// A field-replaceable unit with a power state and sensors.
class Board : public FruComp {
 public:
  enum PowerState_t : int { PowerUnknown, PowerOn, PowerOff };

  Board* asBoard() final { return this; }

  // These read the sensors again, and keep the result as the error code.
  virtual int setTemp() = 0;
  virtual int setVolt() = 0;

  void setPowerState(PowerState_t power) { power_.state = power; }
  // Fails, and logs, when the stored value is none of the three.
  int getPowerState(PowerState_t& power) const;
  void getPowerStr(std::string& text) const;
  // The FRU values and the power word.
  void getBoardProps(std::string& text) const;

 protected:
  // From then on the board prints no power word.
  void clearHasPower() { hasPower_ = false; }

  // The setState of a board: its power, its own state words and its FRU record.
  int readBoardState(const StateWording& wording, const qx_CompAddress& address, auto&... words) {
    return readStatesThenFru(wording, address, power_, words...);
  }

 private:
  // Unlike a state word, the power stays as it is until the library reports it.
  struct Power {
    void reset() {}
    void take(const qx_State& reported) {
      if (reported.id == kPowerState) {
        state = reported.value == kStatePowered ? PowerOn : PowerOff;
      }
    }

    PowerState_t state = PowerUnknown;
  };

  Power power_;
  bool hasPower_ = true;
};
