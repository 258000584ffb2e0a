#include "tools/NcodeConverterWin.h"

#include "tools/converter_design.h"

namespace vantrel {

namespace {

// The four controls whose action events reach the window.
constexpr HandlerBinding<NcodeConverterWin> kBindings[] = {
    {"PushButton1", Event::Action, &NcodeConverterWin::PushButton1_Action},
    {"RadioButton1", Event::Action, &NcodeConverterWin::RadioButton1_Action},
    {"RadioButton2", Event::Action, &NcodeConverterWin::RadioButton2_Action},
    {"RadioButton3", Event::Action, &NcodeConverterWin::RadioButton3_Action},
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
        // Bound only after the design values are in place, so the design-time
        // selection of "Convert From Decimal" runs no handler.
        createBound(*this, row, kBindings);
    }
}

} // namespace vantrel
