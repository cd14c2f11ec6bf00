#pragma once

#include "boards/IoBoard.h"
#include "boards/SysBoardOf.h"
#include "model/StateWords.h"
#include "sensors/Temperatures.h"
#include "sensors/Voltages.h"

// The hot-plug PCI-X board, with four cassettes.
class HpcixBoard final : public SysBoardOf<HPCIX_B_MO, IoBoard, TempHpcix, VoltHpcix> {
 public:
  explicit HpcixBoard(int exb);

  void getProperties(std::string& text) const override;
  int setState() override;

 private:
  // This board says that a part has failed with any value but 0.
  struct SubCompStates
      : StateWords<26, 27, 28, 29, 52, 53, 42, 43, 36, 37, 30, 31, 50, 51, 20, 21> {
    void take(const qx_State& state) {
      StateWords::take({static_cast<std::int8_t>(state.value == 0 ? kPass : kFail), state.id});
    }
  };

  SubCompStates subCompStates_;
};
