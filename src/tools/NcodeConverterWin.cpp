#include "tools/NcodeConverterWin.h"

#include "tools/converter_design.h"

namespace vantrel {

namespace {

struct Binding {
    const char* control;
    void (NcodeConverterWin::*handler)();
};

// The four controls whose action events reach the window.
constexpr Binding kBindings[] = {
    {"PushButton1", &NcodeConverterWin::PushButton1_Action},
    {"RadioButton1", &NcodeConverterWin::RadioButton1_Action},
    {"RadioButton2", &NcodeConverterWin::RadioButton2_Action},
    {"RadioButton3", &NcodeConverterWin::RadioButton3_Action},
};

} // namespace

NcodeConverterWin::NcodeConverterWin() : Form(ncodeConverterWindowDesign())
{
    Layout();
    CreateControls();
}

void NcodeConverterWin::Layout()
{
    // The window's design values were applied when the form was made; a
    // window of this kind is visible as soon as it exists.
    show();
}

void NcodeConverterWin::CreateControls() { _CreateControls0(); }

void NcodeConverterWin::_CreateControls0()
{
    for (const auto& row : ncodeConverterControlDesign()) {
        create(row);
        // Bound only after the design values are in place, so the design-time
        // selection of "Convert From Decimal" runs no handler.
        for (const auto& b : kBindings) {
            if (row.name == b.control) {
                auto handler = b.handler;
                get<Control>(row.name).bind(Event::Action, [this, handler] { (this->*handler)(); });
            }
        }
    }
}

} // namespace vantrel
