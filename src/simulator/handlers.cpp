#include "simulator/CBPLLDataWin.h"

// The fourteen control handlers: each reads or writes a few controls and runs
// the logic in a fixed order; values travel as control texts and values.
//
// A value set from code raises its control's handler at once, nested, so one
// variant pick runs the central recalculation several times; how often
// depends on what the view buttons, the slider and the oscillator popups
// already show. "LC7130" picked on the first tab of a new window runs
// LockloopCalcs 3 times:
//
//   PopupMenu1_Change
//     displayPLLcodeRange, changetoBCDorBinary, changePLLpinout
//     GenerateFrequenciesForSimulator
//       PopupMenu3_Change                  the I.F. preset moves its popup
//     LockloopCalcs #1
//       RadioButton2_Action                a BCD variant selects its view
//         LockloopCalcs #2
//           SetNcodeSliderRange
//             Slider1_ValueChanged         the new minimum 3345 moves the value
//               LockloopCalcs #3           nothing more changes
//     Slider1().setValue(0)                clamped to 3345: no change, no event
//
// "SM5104" picked on the second tab after "LC7130" runs it 4 times:
//
//   PopupMenu1_Change
//     ... GenerateFrequenciesForSimulator
//       PopupMenu3_Change, PopupMenu2_Change
//     LockloopCalcs #1
//       RadioButton1_Action                a Binary variant selects its view
//         LockloopCalcs #2
//           SetNcodeSliderRange
//             Slider1_ValueChanged         the maximum 255 clamps the value
//               LockloopCalcs #3
//     Slider1().setValue(0)
//       Slider1_ValueChanged
//         LockloopCalcs #4

namespace vantrel {

void CBPLLDataWin::TabPanel1_Change()
{
    int page = TabPanel1().selectedTab();
    if (page == 0 || page == 1) {
        LockloopCalcs();
    } else if (page == 2) {
        // The list holds no rows or all 40: build it when it is not filled.
        if (ListBox1().rowCount() < 5)
            BuildPLLNcodeList();
    }
}

void CBPLLDataWin::Slider1_ValueChanged() { LockloopCalcs(); }

void CBPLLDataWin::RadioButton1_Action()
{
    RadioButton2().setValue(false);
    LockloopCalcs();
}

void CBPLLDataWin::RadioButton2_Action()
{
    RadioButton1().setValue(false);
    LockloopCalcs();
}

void CBPLLDataWin::PopupMenu2_Change()
{
    if (CheckBox1().value())
        StaticText61().setText(EditField2().text());
    else
        StaticText61().setText(PopupMenu2().text());
    GenerateVCOFrequency();
}

void CBPLLDataWin::PopupMenu3_Change()
{
    StaticText60().setText(PopupMenu3().text());
    GenerateVCOFrequency();
}

void CBPLLDataWin::PopupMenu8_Change()
{
    Ncodeselect();
    buildHEXNcodefromDec();
    GenerateDownmixFreq();
    GenerateVCOFrequency();
    CalculateChannelFreqFromSim();
}

void CBPLLDataWin::PushButton2_Action() { PopupMenu3_Change(); }

void CBPLLDataWin::PushButton3_Action() { PopupMenu2_Change(); }

void CBPLLDataWin::CheckBox1_Action()
{
    enableOffsetEntry();
    if (CheckBox1().value())
        EditField2().requestFocus();
}

void CBPLLDataWin::enableOffsetEntry()
{
    const bool typed = CheckBox1().value();
    PopupMenu2().setEnabled(!typed);
    EditField2().setEnabled(typed);
    PushButton3().setEnabled(typed);
}

void CBPLLDataWin::PushButton5_Action() { CalculateChannelFreqFromSim(); }

void CBPLLDataWin::PopupMenu1_Change()
{
    displayPLLcodeRange();
    changetoBCDorBinary();
    changePLLpinout();
    ListBox1().removeAllRows();
    if (TabPanel1().selectedTab() == 2)
        BuildPLLNcodeList();
    GenerateFrequenciesForSimulator();
    LockloopCalcs();
    Slider1().setValue(0);
}

void CBPLLDataWin::RadioButton5_Action()
{
    RadioButton6().setValue(false);
    LockloopCalcs();
    Slider1().setValue(0);
}

void CBPLLDataWin::RadioButton6_Action()
{
    RadioButton5().setValue(false);
    LockloopCalcs();
    Slider1().setValue(0);
}

} // namespace vantrel
