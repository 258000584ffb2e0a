#include "tools/CBChannelFreqWin.h"

#include "tools/chart_design.h"

namespace vantrel {

namespace {

struct Binding {
    const char* control;
    Event event;
    void (CBChannelFreqWin::*handler)();
};

// The nine controls whose events reach the window.
constexpr Binding kBindings[] = {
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
        create(row);
        // Bound only after the design values are in place, so the popup's
        // first row, the FCC button and the triangle's value run no handler.
        for (const auto& b : kBindings) {
            if (row.name == b.control) {
                auto handler = b.handler;
                get<Control>(row.name).bind(b.event, [this, handler] { (this->*handler)(); });
            }
        }
    }
}

} // namespace vantrel
