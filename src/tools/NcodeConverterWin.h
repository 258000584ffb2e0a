#pragma once
// The "N" code converter window: an "N" code typed as decimal, hexadecimal or
// binary text is shown in the other two forms. The window keeps all its state
// in its controls; several may be open at once.
#include "form/form.h"

namespace vantrel {

class NcodeConverterWin : public Form {
public:
    // Builds the window and its controls; no handler runs while building.
    NcodeConverterWin();

    // ---- Construction --------------------------------------------------------
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // ---- Control accessors, one per control, strict about the kind ---------
#define VANTREL_CONTROL(K, N) \
    K& N() const { return get<K>(#N); }
#include "tools/NcodeConverterWin_controls.inc"
#undef VANTREL_CONTROL

    // ---- Handlers bound to control events ------------------------------------
    // "Convert": runs the conversion of the selected source.
    void PushButton1_Action();
    // Each makes its own field the only editable one and focuses it.
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();

    // ---- Conversions: read the source field, rewrite the other two ----------
    void ConvertFromHEXNcode();
    void ConvertFromBinaryNcode();
    void ConvertFromDecimalNcode();
};

} // namespace vantrel
