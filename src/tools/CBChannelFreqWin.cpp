#include "tools/CBChannelFreqWin.h"

#include "tools/chart_design.h"

namespace vantrel {

namespace {

// The nine controls whose events reach the window.
constexpr HandlerBinding<CBChannelFreqWin> kBindings[] = {
    {"PopupMenu1", Event::Change, &CBChannelFreqWin::PopupMenu1_Change},
    {"RadioButton1", Event::Action, &CBChannelFreqWin::RadioButton1_Action},
    {"RadioButton4", Event::Action, &CBChannelFreqWin::RadioButton4_Action},
    {"RadioButton3", Event::Action, &CBChannelFreqWin::RadioButton3_Action},
    {"RadioButton5", Event::Action, &CBChannelFreqWin::RadioButton5_Action},
    {"RadioButton2", Event::Action, &CBChannelFreqWin::RadioButton2_Action},
    {"RadioButton6", Event::Action, &CBChannelFreqWin::RadioButton6_Action},
    {"RadioButton7", Event::Action, &CBChannelFreqWin::RadioButton7_Action},
    {"DisclosureTriangle1", Event::Action, &CBChannelFreqWin::DisclosureTriangle1_Action},
};

} // namespace

CBChannelFreqWin::CBChannelFreqWin() : Form(channelChartWindowDesign())
{
    Layout();
    CreateControls();
    onResized = [this] { Event_Resized(); };
    onOpen = [this] { Event_Open(); };
}

void CBChannelFreqWin::Layout()
{
    // The window's design values were applied when the form was made; a
    // window of this kind is visible as soon as it exists.
    show();
}

void CBChannelFreqWin::CreateControls() { _CreateControls0(); }

void CBChannelFreqWin::_CreateControls0()
{
    for (const auto& row : channelChartControlDesign()) {
        // Bound only after the design values are in place, so the popup's
        // first row, the FCC button and the triangle's value run no handler.
        createBound(*this, row, kBindings);
    }
}

} // namespace vantrel
