/*
 * Builds, once each, the design values of the "N" code converter window and its eleven controls,
 * which the window is created from. The window is pinned at 450 by 220, and the controls start in
 * the decimal state: RadioButton1 is on and only EditField1 is enabled, the same state
 * RadioButton1_Action leaves. The hexadecimal and binary fields sit inside GroupBox1 with the
 * three radio buttons, while the decimal field, the labels, the note and the Convert button sit
 * directly in the window.
 */
#include "tools/converter_design.h"

namespace vantrel {

// Minimum and maximum both equal the 450 by 220 design size and resizing is off, so the fixed
// positions in the control table always fit: the widest control ends at 440 and the lowest, the
// note label, at 216.
const WindowDesign& ncodeConverterWindowDesign()
{
    // A function-local static is built on the first call only; every later call returns a
    // reference to the same object.
    static const WindowDesign design{
        .title = "\"N\" Code Converter",
        .width = 450,
        .height = 220,
        .minWidth = 450,
        .minHeight = 220,
        .maxWidth = 450,
        .maxHeight = 220,
        .resizeable = false,
    };
    return design;
}

// TabIndex counts within a parent: the top-level controls run 0 to 6 with GroupBox1 last, and the
// five controls inside GroupBox1 count again from 0.
const std::vector<ControlDesign>& ncodeConverterControlDesign()
{
    // The character limits bound what the user types; results written by
    // code are shown whole.
    static const std::vector<ControlDesign> rows{
        {.kind = Kind::TextField, .name = "EditField1", .left = 112, .top = 35, .width = 90, .height = 20,
         .values = {{"TabIndex", 0}, {"Enabled", true}, {"MaximumCharactersAllowed", 5}}},
        {.kind = Kind::Label, .name = "StaticText14", .left = 18, .top = 35, .width = 84, .height = 20, .text = "Decimal:",
         .values = {{"TabIndex", 1}, {"TextAlignment", 3}}},
        {.kind = Kind::Label, .name = "StaticText52", .left = 18, .top = 65, .width = 84, .height = 20, .text = "Hexidecimal:",
         .values = {{"TabIndex", 2}, {"TextAlignment", 3}}},
        {.kind = Kind::Label, .name = "StaticText53", .left = 18, .top = 95, .width = 84, .height = 20, .text = "Binary:",
         .values = {{"TabIndex", 3}, {"TextAlignment", 3}}},
        {.kind = Kind::Label, .name = "StaticText54", .left = 10, .top = 162, .width = 430, .height = 54,
         .text = "Note:\rThe codes are arranges with the Most Significant Bit (MSB) is on the left and the Least "
                 "Significant Bit (LSB) on the right.",
         .values = {{"TabIndex", 4}, {"Multiline", true}, {"FontSize", 10.0}, {"TextAlignment", 0}}},
        {.kind = Kind::PushButton, .name = "PushButton1", .left = 330, .top = 135, .width = 100, .height = 21, .text = "Convert",
         .values = {{"TabIndex", 5}, {"Enabled", true}, {"Default", true}, {"Cancel", false}, {"MacButtonStyle", 0}}},
        {.kind = Kind::GroupBox, .name = "GroupBox1", .left = 10, .top = 19, .width = 430, .height = 109,
         .values = {{"TabIndex", 6}}},
        {.kind = Kind::RadioButton, .name = "RadioButton1", .parent = "GroupBox1", .left = 219, .top = 35, .width = 195, .height = 20,
         .text = "Convert From Decimal", .values = {{"TabIndex", 0}, {"Value", true}}},
        {.kind = Kind::RadioButton, .name = "RadioButton2", .parent = "GroupBox1", .left = 219, .top = 65, .width = 195, .height = 20,
         .text = "Convert From Hexidecimal", .values = {{"TabIndex", 1}, {"Value", false}}},
        {.kind = Kind::RadioButton, .name = "RadioButton3", .parent = "GroupBox1", .left = 219, .top = 95, .width = 195, .height = 20,
         .text = "Convert From Binary", .values = {{"TabIndex", 2}, {"Value", false}}},
        {.kind = Kind::TextField, .name = "EditField2", .parent = "GroupBox1", .left = 112, .top = 63, .width = 90, .height = 20,
         .values = {{"TabIndex", 3}, {"Enabled", false}, {"MaximumCharactersAllowed", 6}}},
        {.kind = Kind::TextField, .name = "EditField3", .parent = "GroupBox1", .left = 112, .top = 95, .width = 90, .height = 20,
         .values = {{"TabIndex", 4}, {"Enabled", false}, {"MaximumCharactersAllowed", 10}}},
    };
    // Worked limits: five decimal characters allow up to 99999, which is 1869F in hexadecimal
    // (five digits) but 17 binary digits, well past the binary field's ten-character typing limit.
    return rows;
}

} // namespace vantrel
