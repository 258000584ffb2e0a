/*
 * Builds the simulator window from its design tables. The constructor first sets the given menu
 * bar, then makes the controls in seven batches of design rows, passing every row with the table
 * of event bindings to createBound. Once all the batches are made, the ROM code's text is framed
 * with its brackets.
 */
#include "simulator/CBPLLDataWin.h"

#include "simulator/simulator_design.h"

#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

// The fourteen controls whose events reach the window, in creation order.
constexpr HandlerBinding<CBPLLDataWin> kBindings[] = {
    {"TabPanel1", Event::Change, &CBPLLDataWin::TabPanel1_Change},
    {"Slider1", Event::ValueChanged, &CBPLLDataWin::Slider1_ValueChanged},
    {"RadioButton1", Event::Action, &CBPLLDataWin::RadioButton1_Action},
    {"RadioButton2", Event::Action, &CBPLLDataWin::RadioButton2_Action},
    {"PopupMenu2", Event::Change, &CBPLLDataWin::PopupMenu2_Change},
    {"PopupMenu3", Event::Change, &CBPLLDataWin::PopupMenu3_Change},
    {"PopupMenu8", Event::Change, &CBPLLDataWin::PopupMenu8_Change},
    {"PushButton2", Event::Action, &CBPLLDataWin::PushButton2_Action},
    {"PushButton3", Event::Action, &CBPLLDataWin::PushButton3_Action},
    {"CheckBox1", Event::Action, &CBPLLDataWin::CheckBox1_Action},
    {"PushButton5", Event::Action, &CBPLLDataWin::PushButton5_Action},
    {"PopupMenu1", Event::Change, &CBPLLDataWin::PopupMenu1_Change},
    {"RadioButton5", Event::Action, &CBPLLDataWin::RadioButton5_Action},
    {"RadioButton6", Event::Action, &CBPLLDataWin::RadioButton6_Action},
};

// Batch n covers design rows n*30 through n*30+29, so the seven batches reach rows 0 to 209.
constexpr int kBatchSize = 30;

} // namespace

CBPLLDataWin::CBPLLDataWin(MessageService& messages, MenuModel* menuBar)
    : Form(simulatorWindowDesign()), messages_(messages), givenMenuBar_(menuBar)
{
    // The menu bar is set before any control is created.
    Layout();
    CreateControls();
}

void CBPLLDataWin::Layout()
{
    setMenuBar(givenMenuBar_);
    // The window design values themselves were applied when the form was made.
}

void CBPLLDataWin::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    _CreateControls6();
    // The ROM code's brackets keep clear of the code whatever font the
    // desktop gives it.
    frameWithBrackets(StaticText81(), StaticText80());
}

void CBPLLDataWin::_CreateControls0() { createBatch(0); }
void CBPLLDataWin::_CreateControls1() { createBatch(1); }
void CBPLLDataWin::_CreateControls2() { createBatch(2); }
void CBPLLDataWin::_CreateControls3() { createBatch(3); }
void CBPLLDataWin::_CreateControls4() { createBatch(4); }
void CBPLLDataWin::_CreateControls5() { createBatch(5); }
void CBPLLDataWin::_CreateControls6() { createBatch(6); }

void CBPLLDataWin::createBatch(int batch)
{
    const auto& rows = simulatorControlDesign();
    const auto first = static_cast<std::size_t>(batch * kBatchSize);
    // The min clamps the last batch to the table's end. With 195 rows, batch 6 runs from 180 to
    // 195. A batch whose first row lies past the end gets last below first, so the loop makes
    // nothing.
    const auto last = std::min(rows.size(), first + kBatchSize);
    for (auto i = first; i < last; ++i) {
        // The same fourteen-entry binding table goes with every row, whatever batch it falls in.
        createBound(*this, rows[i], kBindings);
    }
}

} // namespace vantrel
