#include "tools/PLLdataBaseWin.h"

#include "tools/database_design.h"

namespace vantrel {

namespace {

// The two controls whose events reach the window.
constexpr HandlerBinding<PLLdataBaseWin> kBindings[] = {
    {"PopupMenu1", Event::Change, &PLLdataBaseWin::PopupMenu1_Change},
    {"DisclosureTriangle1", Event::Action, &PLLdataBaseWin::DisclosureTriangle1_Action},
};

} // namespace

PLLdataBaseWin::PLLdataBaseWin() : Form(pllDataBaseWindowDesign())
{
    Layout();
    CreateControls();
}

void PLLdataBaseWin::Layout()
{
    // Title, sizes and limits came with the window design; the window is
    // visible from its creation and brought to the front when shown.
    onOpen = [this] { Event_Open(); };
    onResized = [this] { Event_Resized(); };
    if (DesignValues(windowDesign()).boolean("Visible"))
        show();
}

void PLLdataBaseWin::CreateControls() { _CreateControls0(); }

void PLLdataBaseWin::_CreateControls0()
{
    // Each handler is bound right after its control has its design values,
    // so the initial row and the triangle's initial value run nothing.
    for (const auto& row : pllDataBaseControlDesign())
        createBound(*this, row, kBindings);
}

void PLLdataBaseWin::PopupMenu1_Change()
{
    SelectPLLpinoutPic();
    DisplayNotes();
}

void PLLdataBaseWin::DisclosureTriangle1_Action()
{
    // The click has already flipped the value: True means the panel goes.
    if (DisclosureTriangle1().value())
        setWidth(kNarrowWidth);
    else
        setWidth(kWideWidth);
}

void PLLdataBaseWin::Event_Open()
{
    // Opening selects no row, shows no picture and writes no notes.
}

void PLLdataBaseWin::Event_Resized()
{
    // The triangle follows the panel whichever way the user drags: wider
    // than the narrow width shows part of the panel, the narrow width none of
    // it. Otherwise a click after dragging back would change nothing.
    if (DisclosureTriangle1().value() && width() > kNarrowWidth)
        DisclosureTriangle1().setValue(false);
    else if (!DisclosureTriangle1().value() && width() <= kNarrowWidth)
        DisclosureTriangle1().setValue(true);
}

} // namespace vantrel
