/*
 * Holds the terms window: its text, its window design and its four controls, each a function-local
 * static built on its first call and returned by const reference. The control rows copy
 * termsText() into the text area, so the first call of termsControlDesign also builds the text.
 * The window opens at 475 by 318 and may shrink to 64 by 64, with no largest size given in the
 * table.
 */
#include "app/terms_design.h"

namespace vantrel {

const std::string& termsText()
{
    // The adjacent literals join at compile time into one string, and each "\r\r" leaves an empty
    // line between two paragraphs.
    static const std::string text =
        "This program may be passed on freely, but only in the form in which it was issued and only as long as "
        "all of the documentation that came with it stays together with the application.\r"
        "\r"
        "The program must not be modified, and no part of it may be reproduced, taken apart, decompiled or "
        "otherwise altered without prior written permission from Quillmarsh. Quillmarsh may stop all support "
        "of this product at any time and without notice.\r"
        "\r"
        "The accuracy of the functions and calculations of this program is not guaranteed. The program has "
        "been tested extensively, but it cannot be assured to be entirely correct and it should be used with "
        "care. Quillmarsh is not responsible for any losses that may arise from the direct or indirect use of "
        "this program, nor for the way in which the program is used. Using it safely and legally is entirely "
        "the responsibility of the user.\r"
        "\r"
        "Brand names and product names mentioned in this program belong to their respective owners, and no "
        "claim is laid to any of them.\r"
        "\r"
        "If you do not agree to these terms and conditions, you may not use this program and you must delete "
        "all copies of it in your possession.";
    return text;
}

const WindowDesign& termsWindowDesign()
{
    // Members left out of the designated initializer, such as the largest size and resizeable,
    // keep WindowDesign's own defaults.
    static const WindowDesign design{
        .title = "Terms and Conditions",
        .width = 475,
        .height = 318,
        .minWidth = 64,
        .minHeight = 64,
        .values = {{"Type", 3}, // floating window
                   {"DefaultLocation", 2}}, // centred on the main screen
    };
    return design;
}

const std::vector<ControlDesign>& termsControlDesign()
{
    // The tab order runs from Agree (0) through Disagree and the label to the text area (3). Both
    // buttons are locked right and bottom: Agree spans 386 to 455, which is 20 pixels from the
    // right edge at 475, and Disagree spans 282 to 360. The text area is the only row locked to
    // all four edges.
    static const std::vector<ControlDesign> rows{
        {.kind = Kind::PushButton, .name = "PushButton1", .left = 386, .top = 278, .width = 69, .height = 20,
         .text = "Agree",
         .values = {{"Enabled", true}, {"TabIndex", 0}, {"FontName", "System"}, {"FontSize", 12.0},
                    {"LockRight", true}, {"LockBottom", true}}},
        {.kind = Kind::PushButton, .name = "PushButton2", .left = 282, .top = 278, .width = 78, .height = 20,
         .text = "Disagree",
         .values = {{"Enabled", true}, {"TabIndex", 1}, {"FontName", "System"}, {"FontSize", 12.0},
                    {"LockRight", true}, {"LockBottom", true}}},
        {.kind = Kind::Label, .name = "StaticText2", .left = 15, .top = 231, .width = 441, .height = 35,
         .text = "You must agree to all of the above terms and conditions, otherwise you must delete all copies "
                 "in your possession.",
         .values = {{"TabIndex", 2}, {"Bold", true}, {"Multiline", true}, {"TextAlignment", 1},
                    {"LockLeft", true}, {"LockRight", true}, {"LockBottom", true}}},
        {.kind = Kind::TextArea, .name = "EditField1", .left = 14, .top = 14, .width = 447, .height = 205,
         .text = termsText(),
         .values = {{"TabIndex", 3}, {"FontName", "Geneva"}, {"FontSize", 10.0}, {"HasBorder", true},
                    {"ScrollbarVertical", true}, {"ScrollbarHorizontal", false}, {"Styled", false},
                    {"SpellCheck", true}, {"LockLeft", true}, {"LockTop", true},
                    {"LockRight", true}, {"LockBottom", true}}},
    };
    return rows;
}

} // namespace vantrel
