#include "simulator/CBPLLDataWin.h"

// Central recalculation, slider range, block diagram and code list.

namespace vantrel {

void CBPLLDataWin::LockloopCalcs() {}
void CBPLLDataWin::SetNcodeSliderRange() {}
void CBPLLDataWin::HideOrShowforLockloopCalcs() {}
void CBPLLDataWin::ChangeGraphicalLayoutTextForLockloop() {}
void CBPLLDataWin::ChangeGraphicalLayoutForPLLtype() {}
void CBPLLDataWin::BuildPLLNcodeList() {}

} // namespace vantrel
