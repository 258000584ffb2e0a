#include "simulator/CBPLLDataWin.h"

// Channel and N code selection.

namespace vantrel {

void CBPLLDataWin::Ncodeselect() {}
void CBPLLDataWin::Ncodeselectpt2() {}
void CBPLLDataWin::buildHEXNcodefromDec() {}

} // namespace vantrel
