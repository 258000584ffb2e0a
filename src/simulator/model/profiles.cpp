#include "simulator/CBPLLDataWin.h"

// PLL type profiles: range text, coding mode and flags, pin numbers.

namespace vantrel {

void CBPLLDataWin::displayPLLcodeRange() {}
void CBPLLDataWin::changetoBCDorBinary() {}
void CBPLLDataWin::changePLLpinout() {}

} // namespace vantrel
