#include "simulator/CBPLLDataWin.h"

// Channel-to-N tables.

namespace vantrel {

void CBPLLDataWin::N79to123inBinary() {}
void CBPLLDataWin::N91to135inBinary() {}
void CBPLLDataWin::N127to171inBinary() {}
void CBPLLDataWin::N128to172inBinary() {}
void CBPLLDataWin::N143to187inBinary() {}
void CBPLLDataWin::N172to216inBinary() {}
void CBPLLDataWin::N192to236inBinary() {}
void CBPLLDataWin::N196to240inBinary() {}
void CBPLLDataWin::N224to268inBinary() {}
void CBPLLDataWin::N255to211inBinary() {}
void CBPLLDataWin::N330to286inBinary() {}
void CBPLLDataWin::N91to135inBCD() {}
void CBPLLDataWin::N109to153inBCD() {}
void CBPLLDataWin::N182to226inBCD() {}
void CBPLLDataWin::N182to270insidePLL() {}
void CBPLLDataWin::N273to361insidePLL() {}
void CBPLLDataWin::N364to452insidePLL() {}
void CBPLLDataWin::N2760to2799insidePLL() {}
void CBPLLDataWin::N3254to3342insidePLL() {}
void CBPLLDataWin::N3345to3433insidePLL() {}
void CBPLLDataWin::N3381to3459insidePLL() {}
void CBPLLDataWin::N3472to3550insidePLL() {}
void CBPLLDataWin::N5393to5481insidePLL() {}

} // namespace vantrel
