#include "tools/NcodeConverterWin.h"

namespace vantrel {

// Each source button walks the fields in the order decimal, hexadecimal,
// binary: its own field is enabled and focused at once, the others disabled.
// Texts are left as they are.

void NcodeConverterWin::RadioButton1_Action()
{
    EditField1().setEnabled(true);
    EditField1().requestFocus();
    EditField2().setEnabled(false);
    EditField3().setEnabled(false);
}

void NcodeConverterWin::RadioButton2_Action()
{
    EditField1().setEnabled(false);
    EditField2().setEnabled(true);
    EditField2().requestFocus();
    EditField3().setEnabled(false);
}

void NcodeConverterWin::RadioButton3_Action()
{
    EditField1().setEnabled(false);
    EditField2().setEnabled(false);
    EditField3().setEnabled(true);
    EditField3().requestFocus();
}

// The radio buttons alone choose the conversion, not the focus or the field
// edited last.
void NcodeConverterWin::PushButton1_Action()
{
    if (RadioButton1().value())
        ConvertFromDecimalNcode();
    else if (RadioButton2().value())
        ConvertFromHEXNcode();
    else if (RadioButton3().value())
        ConvertFromBinaryNcode();
}

} // namespace vantrel
