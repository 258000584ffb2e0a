/*
 * Holds the update window's fixed layout as two static tables: one for the window's title and size
 * bounds, and one for its eight control rows in creation order. Each accessor builds its table on
 * the first call and returns a reference to that same object on every later call, so callers may
 * keep the reference. A row names its parent by name, and every named parent is listed above the
 * rows that name it.
 */
#include "update/update_design.h"

namespace vantrel {

// Returns one function-local static, built once on the first call; the language makes that first
// build happen exactly once even if two threads call at the same time.
const WindowDesign& updateWindowDesign()
{
    // The default 450 by 360 size sits inside the bounds, and the minimums let the user shrink the
    // window by only 100 pixels in width and 10 in height.
    static const WindowDesign design{
        .title = "Check for Update",
        .width = 450,
        .height = 360,
        .minWidth = 350,
        .minHeight = 350,
        .maxWidth = 1000,
        .maxHeight = 1000,
    };
    return design;
}

// Rows in creation order; geometry in window coordinates also inside the
// group boxes. The description label lies inside GroupBox2's frame without
// being its child.
const std::vector<ControlDesign>& updateControlDesign()
{
    // StaticText2 has no parent, yet its box of 25..425 across and 186..311 down lies inside
    // GroupBox2's box of 20..430 and 159..330, so it sits within that frame on screen.
    static const std::vector<ControlDesign> rows{
        {.kind = Kind::GroupBox, .name = "GroupBox1", .left = 9, .top = 7, .width = 432, .height = 343,
         .text = "Versions Available for Download",
         .values = {{"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true},
                    {"FontName", "Geneva"}, {"FontSize", 12.0}, {"TabIndex", 0}}},
        {.kind = Kind::Label, .name = "StaticText4", .parent = "GroupBox1", .left = 20, .top = 80, .width = 204,
         .height = 20, .text = "You are currently using version:",
         .values = {{"LockLeft", true}, {"LockTop", true}, {"FontName", "System"}, {"FontSize", 0.0},
                    {"TabIndex", 0}, {"TextAlignment", 3}, {"Multiline", false}, {"Transparent", true}}},
        {.kind = Kind::Label, .name = "StaticText3", .parent = "GroupBox1", .left = 230, .top = 80, .width = 73,
         .height = 20, .text = "No Version !",
         .values = {{"LockLeft", true}, {"LockTop", true}, {"FontName", "System"}, {"FontSize", 0.0},
                    {"TabIndex", 1}, {"TextAlignment", 0}, {"Multiline", false}, {"Transparent", true}}},
        {.kind = Kind::GroupBox, .name = "GroupBox2", .parent = "GroupBox1", .left = 20, .top = 159, .width = 410,
         .height = 171, .text = "Information about the version selected:",
         .values = {{"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true},
                    {"FontName", "Geneva"}, {"FontSize", 12.0}, {"TabIndex", 2}}},
        {.kind = Kind::PopupMenu, .name = "PopupMenu1", .parent = "GroupBox1", .left = 20, .top = 117, .width = 150,
         .height = 22, .text = "Select one....",
         .values = {{"SelectedRowIndex", 0}, {"FontName", "New York"}, {"FontSize", 12.0}, {"TabIndex", 3},
                    {"Enabled", true}}},
        {.kind = Kind::PushButton, .name = "PushButton1", .parent = "GroupBox1", .left = 198, .top = 114,
         .width = 100, .height = 22, .text = "Download",
         .values = {{"Default", true}, {"Cancel", false}, {"FontName", "New York"}, {"FontSize", 12.0},
                    {"TabIndex", 4}, {"Enabled", true}}},
        {.kind = Kind::Label, .name = "StaticText1", .parent = "GroupBox1", .left = 20, .top = 30, .width = 413,
         .height = 52,
         .text = "Select a version to download from the pull down menu and then click the \"Download\" button, "
                 "your browser will open and download it.",
         .values = {{"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"FontName", "System"},
                    {"FontSize", 12.0}, {"TabIndex", 5}, {"TextAlignment", 0}, {"Multiline", true},
                    {"Transparent", true}}},
        {.kind = Kind::Label, .name = "StaticText2", .left = 25, .top = 186, .width = 400, .height = 125,
         .values = {{"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true},
                    {"FontName", "System"}, {"FontSize", 12.0}, {"TabIndex", 2}, {"TextAlignment", 0},
                    {"Multiline", true}, {"Transparent", true}}},
    };
    // The vector lives until the program ends, so the returned reference never dangles, and
    // callers see the rows in the same order each time.
    return rows;
}

} // namespace vantrel
