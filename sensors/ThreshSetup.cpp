// Builds the limit sets and hands each to its board class.
#include "boards/CpciBoard.h"
#include "boards/CpuBoard.h"
#include "boards/DualCpuBoard.h"
#include "boards/HpcixBoard.h"
#include "boards/PciBoard.h"
#include "boards/QpciBoard.h"
#include "components/Cp.h"
#include "components/Csb.h"
#include "components/Exb.h"
#include "components/Sc.h"
#include "components/ScPer.h"
#include "sensors/LimitSets.h"

namespace {

template <class Set, class BoardClass>
void publish(MoId_t kind) {
  static const Set set;
  BoardClass::threshComps = &set;
  ThreshGlob::threshCompsBoard[kind] = &set;
}

}  // namespace

void ThreshGlob::initThreshComps() {
  if (isThreshCompsSet) {
    return;
  }
  publish<ThreshCompsCp, Cp>(CP_MO);
  publish<ThreshCompsCsb, Csb>(CSB_MO);
  publish<ThreshCompsSc, Sc>(SC_MO);
  publish<ThreshCompsScPer, ScPer>(SCPER_MO);
  publish<ThreshCompsCpu, CpuBoard>(CPU_B_MO);
  publish<ThreshCompsExb, Exb>(EXB_MO);
  publish<ThreshCompsDcpu, DualCpuBoard>(DUALCPU_MO);
  publish<ThreshCompsCpci, CpciBoard>(CPCI3U_MO);
  publish<ThreshCompsPci, PciBoard>(PCI_MO);
  publish<ThreshCompsQpci, QpciBoard>(QPCI_MO);
  publish<ThreshCompsHpcix, HpcixBoard>(HPCIX_B_MO);
  isThreshCompsSet = true;
}
