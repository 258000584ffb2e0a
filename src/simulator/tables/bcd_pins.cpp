#include "simulator/CBPLLDataWin.h"

// BCD pin states.

namespace vantrel {

void CBPLLDataWin::buildBCDNcodeListpt1() {}
void CBPLLDataWin::buildBCDNcodeListpt2() {}

} // namespace vantrel
