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
    TextField& EditField1() const { return get<TextField>("EditField1"); }
    Label& StaticText14() const { return get<Label>("StaticText14"); }
    Label& StaticText52() const { return get<Label>("StaticText52"); }
    Label& StaticText53() const { return get<Label>("StaticText53"); }
    Label& StaticText54() const { return get<Label>("StaticText54"); }
    PushButton& PushButton1() const { return get<PushButton>("PushButton1"); }
    GroupBox& GroupBox1() const { return get<GroupBox>("GroupBox1"); }
    RadioButton& RadioButton1() const { return get<RadioButton>("RadioButton1"); }
    RadioButton& RadioButton2() const { return get<RadioButton>("RadioButton2"); }
    RadioButton& RadioButton3() const { return get<RadioButton>("RadioButton3"); }
    TextField& EditField2() const { return get<TextField>("EditField2"); }
    TextField& EditField3() const { return get<TextField>("EditField3"); }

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
