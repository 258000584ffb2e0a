#include "simulator/CBPLLDataWin.h"

// Binary pin states.

namespace vantrel {

void CBPLLDataWin::buildBinaryNcodeListpt1() {}
void CBPLLDataWin::buildBinaryNcodeListpt2() {}

} // namespace vantrel
