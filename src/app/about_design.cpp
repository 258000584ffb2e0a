/*
 * Supplies the About window's fixed design: first the window's size and type, then its controls as
 * rows in creation order. Each table is a function-local static built on the first call and
 * returned by reference, so every caller shares one copy for the whole run.
 */
#include "app/about_design.h"

namespace vantrel {

const WindowDesign& aboutWindowDesign()
{
    // The 64 by 64 minimum is far below the 493 by 285 start size, so the lock values on the rows
    // below decide how the controls follow a resize.
    static const WindowDesign design{
        .title = "About",
        .width = 493,
        .height = 285,
        .minWidth = 64,
        .minHeight = 64,
        .values = {{"Type", 3}}, // floating window
    };
    return design;
}

const std::vector<ControlDesign>& aboutControlDesign()
{
    static const std::vector<ControlDesign> rows{
        {.kind = Kind::Label, .name = "StaticText1", .left = 19, .top = 17, .width = 454, .height = 80,
         .text = "This software was made to assist with troubleshooting a CB's PLL and mixing circuits and to "
                 "simulate changes for alternative operating frequencies.\r\rIf you have any suggestions for "
                 "improvements please let us know !",
         .values = {{"Multiline", true}, {"TextAlignment", 1}, {"LockLeft", true}, {"LockRight", true}}},
        {.kind = Kind::GroupBox, .name = "GroupBox1", .left = 5, .top = 3, .width = 483, .height = 278,
         .values = {{"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true}}},
        {.kind = Kind::Label, .name = "StaticText2", .parent = "GroupBox1", .left = 5, .top = 260, .width = 483,
         .height = 18, .text = "Copyright",
         .values = {{"Italic", true}, {"LockLeft", true}, {"LockRight", true}, {"LockBottom", true}}},
        {.kind = Kind::Label, .name = "StaticText3", .parent = "GroupBox1", .left = 106, .top = 96, .width = 280,
         .height = 20, .text = "Visit the Vantrel Web Site",
         .values = {{"FontSize", 16.0}, {"Bold", true}, {"Underline", true}, {"TextColor", Color{0x1822CD}},
                    {"LockLeft", true}, {"LockRight", true}}},
        {.kind = Kind::Label, .name = "StaticText4", .parent = "GroupBox1", .left = 191, .top = 199, .width = 92,
         .height = 18, .text = "V no.", .values = {{"TextAlignment", 1}, {"LockBottom", true}}},
        {.kind = Kind::Label, .name = "StaticText8", .parent = "GroupBox1", .left = 108, .top = 199, .width = 77,
         .height = 18, .text = "Version:", .values = {{"TextAlignment", 3}, {"LockBottom", true}}},
        {.kind = Kind::GroupBox, .name = "GroupBox2", .parent = "GroupBox1", .left = 100, .top = 191, .width = 303,
         .height = 60, .values = {{"LockBottom", true}}},
    };
    return rows;
}

} // namespace vantrel
