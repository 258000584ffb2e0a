#include "simulator/CBPLLDataWin.h"

// Frequency calculation.

namespace vantrel {

void CBPLLDataWin::GenerateFrequenciesForSimulator() {}
void CBPLLDataWin::GenerateDownmixFreq() {}
void CBPLLDataWin::GenerateVCOFrequency() {}
void CBPLLDataWin::Generate1stRXIF() {}
void CBPLLDataWin::CalculateChannelFreqFromSim() {}

} // namespace vantrel
