#include "simulator/CBPLLDataWin.h"

// ROM input codes.

namespace vantrel {

void CBPLLDataWin::ConvertNcodetoBCDROM140() {}
void CBPLLDataWin::ConvertNcodetoBCDROM039() {}
void CBPLLDataWin::ConvertNcodetoLEDrom140() {}
void CBPLLDataWin::ConvertNcodetoLEDrom140Inverted() {}

} // namespace vantrel
