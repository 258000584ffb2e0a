#pragma once
// The PLL chip database window: a chip popup, the chip's pinout drawing on a
// canvas and, in a side panel beyond the narrow window's right edge, the
// chip's notes. The window keeps all its state in its seven controls.
#include "form/form.h"

namespace vantrel {

class PLLdataBaseWin : public Form {
public:
    // Builds the window and its controls; building runs none of its handlers.
    // Every instance is independent: open as many as the user asks for.
    PLLdataBaseWin();

    // The two widths of the window: side panel out of view and in view.
    static constexpr int kNarrowWidth = 362;
    static constexpr int kWideWidth = 590;

    // ---- Construction ------------------------------------------------------
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // ---- Control accessors, one per control, strict about the kind ---------
#define VANTREL_CONTROL(K, N) \
    K& N() const { return get<K>(#N); }
#include "tools/PLLdataBaseWin_controls.inc"
#undef VANTREL_CONTROL

    // ---- Handlers ----------------------------------------------------------
    void PopupMenu1_Change();
    void DisclosureTriangle1_Action();
    void Event_Open();
    void Event_Resized();

    // ---- The chip's picture and notes ---------------------------------------
    // Shows the pinout drawing of the selected chip; hides the canvas for the
    // prompt row.
    void SelectPLLpinoutPic();
    // Writes the selected chip's notes into the notes label.
    void DisplayNotes();
};

} // namespace vantrel
