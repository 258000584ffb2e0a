/*
 * The chart window's design: one window design and one list of control rows, each held in a
 * function-local static that is built on the first call and returned by reference for the rest of
 * the run. The window's constructor hands the window design to its Form base, and _CreateControls0
 * walks the rows in order, creating each control and binding its handlers once its design values
 * are applied. Every row that names GroupBox2 as its parent comes after the GroupBox2 row. The
 * width limits match the two chart-panel widths that CBChannelFreqWin declares.
 */
#include "tools/chart_design.h"

namespace vantrel {

// Every call returns the same object, so the window and anything else reading the design share one
// copy that is never rebuilt.
const WindowDesign& channelChartWindowDesign()
{
    // The opening width of 248 equals kChartHiddenWidth, and the chart list starts at left 251, so
    // the window opens with the whole list beyond its right edge. The maximum width of 411 equals
    // kChartShownWidth: the list ends at 251 + 146 = 397, which lies inside it. A minimum width of
    // 248 keeps the user from dragging the window narrower than the hidden-chart width.
    static const WindowDesign design{
        .title = "CB Channel Frequencies",
        .width = 248,
        .height = 460,
        .minWidth = 248,
        .minHeight = 438,
        .maxWidth = 411,
        .maxHeight = 650,
        .values = {{"LiveResize", false}},
    };
    // The static outlives every window, so callers may keep the reference.
    return design;
}

// The rows are in creation order. TabIndex counts from 0 again inside GroupBox2, and the top-level
// rows after the group carry on at 6, 7 and 8. Each plan button shares its top with its caption
// label. For example, RadioButton5 and "C (FCC, mid)" both sit at 323, and RadioButton2 and "UK
// 27/81" both sit at 228. So the button numbers do not follow the screen order. RadioButton5 is
// the only button whose Value is true, which makes FCC the plan the window opens with. The popup's
// text holds the channels 1 to 40, one per row, separated by carriage returns. Its
// SelectedRowIndex of 0 starts it on "1". The disclosure triangle starts with Value true while the
// window is at its narrow width.
const std::vector<ControlDesign>& channelChartControlDesign()
{
    // Every label of this window is transparent and left-aligned unless the
    // row says right; only the chart list follows the window's height.
    static const std::vector<ControlDesign> rows{
        {.kind = Kind::Label, .name = "StaticText13", .left = 158, .top = 73, .width = 40, .height = 20, .text = "MHz",
         .values = {{"TabIndex", 0}, {"Transparent", true}, {"TextAlignment", 0}, {"FontSize", 16.0}}},
        {.kind = Kind::Label, .name = "StaticText55", .left = 56, .top = 73, .width = 95, .height = 20, .text = "",
         .values = {{"TabIndex", 1}, {"Transparent", true}, {"TextAlignment", 3}, {"FontSize", 18.0}}},
        {.kind = Kind::GroupBox, .name = "GroupBox1", .left = 43, .top = 61, .width = 161, .height = 43,
         .values = {{"TabIndex", 2}}},
        {.kind = Kind::Label, .name = "StaticText6", .left = 43, .top = 21, .width = 70, .height = 20, .text = "Channel:",
         .values = {{"TabIndex", 3}, {"Transparent", true}, {"TextAlignment", 3}, {"FontSize", 14.0}}},
        {.kind = Kind::PopupMenu, .name = "PopupMenu1", .left = 126, .top = 21, .width = 55, .height = 20,
         .text = "1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r11\r12\r13\r14\r15\r16\r17\r18\r19\r20\r21\r22\r23\r24\r25\r26\r27\r28"
                 "\r29\r30\r31\r32\r33\r34\r35\r36\r37\r38\r39\r40",
         .values = {{"TabIndex", 4}, {"SelectedRowIndex", 0}}},
        {.kind = Kind::GroupBox, .name = "GroupBox2", .left = 24, .top = 160, .width = 200, .height = 263,
         .values = {{"TabIndex", 5}}},
        {.kind = Kind::Label, .name = "StaticText7", .parent = "GroupBox2", .left = 66, .top = 323, .width = 130, .height = 20,
         .text = "C   (FCC, mid)", .values = {{"TabIndex", 0}, {"Transparent", true}, {"TextAlignment", 0}}},
        {.kind = Kind::Label, .name = "StaticText15", .parent = "GroupBox2", .left = 66, .top = 186, .width = 130, .height = 20,
         .text = "New Zealand", .values = {{"TabIndex", 1}, {"Transparent", true}, {"TextAlignment", 0}}},
        {.kind = Kind::RadioButton, .name = "RadioButton1", .parent = "GroupBox2", .left = 34, .top = 186, .width = 20, .height = 20,
         .values = {{"TabIndex", 2}, {"Value", false}}},
        {.kind = Kind::RadioButton, .name = "RadioButton4", .parent = "GroupBox2", .left = 34, .top = 297, .width = 20, .height = 20,
         .values = {{"TabIndex", 3}, {"Value", false}}},
        {.kind = Kind::Label, .name = "StaticText1", .parent = "GroupBox2", .left = 66, .top = 297, .width = 130, .height = 20,
         .text = "B   (-40, low)", .values = {{"TabIndex", 4}, {"Transparent", true}, {"TextAlignment", 0}}},
        {.kind = Kind::RadioButton, .name = "RadioButton3", .parent = "GroupBox2", .left = 34, .top = 271, .width = 20, .height = 20,
         .values = {{"TabIndex", 5}, {"Value", false}}},
        {.kind = Kind::Label, .name = "StaticText2", .parent = "GroupBox2", .left = 66, .top = 349, .width = 130, .height = 20,
         .text = "D   (+40, high)", .values = {{"TabIndex", 6}, {"Transparent", true}, {"TextAlignment", 0}}},
        {.kind = Kind::RadioButton, .name = "RadioButton5", .parent = "GroupBox2", .left = 34, .top = 323, .width = 20, .height = 20,
         .values = {{"TabIndex", 7}, {"Value", true}}},
        {.kind = Kind::Label, .name = "StaticText3", .parent = "GroupBox2", .left = 66, .top = 271, .width = 130, .height = 20,
         .text = "A   (-80, low-low)", .values = {{"TabIndex", 8}, {"Transparent", true}, {"TextAlignment", 0}}},
        {.kind = Kind::RadioButton, .name = "RadioButton2", .parent = "GroupBox2", .left = 34, .top = 228, .width = 20, .height = 20,
         .values = {{"TabIndex", 9}, {"Value", false}}},
        {.kind = Kind::Label, .name = "StaticText4", .parent = "GroupBox2", .left = 66, .top = 375, .width = 130, .height = 20,
         .text = "E   (+80, high-high)", .values = {{"TabIndex", 10}, {"Transparent", true}, {"TextAlignment", 0}}},
        {.kind = Kind::RadioButton, .name = "RadioButton6", .parent = "GroupBox2", .left = 34, .top = 349, .width = 20, .height = 20,
         .values = {{"TabIndex", 11}, {"Value", false}}},
        {.kind = Kind::Label, .name = "StaticText5", .parent = "GroupBox2", .left = 66, .top = 228, .width = 130, .height = 20,
         .text = "UK 27/81", .values = {{"TabIndex", 12}, {"Transparent", true}, {"TextAlignment", 0}}},
        {.kind = Kind::RadioButton, .name = "RadioButton7", .parent = "GroupBox2", .left = 34, .top = 375, .width = 20, .height = 20,
         .values = {{"TabIndex", 13}, {"Value", false}}},
        {.kind = Kind::Separator, .name = "Separator1", .parent = "GroupBox2", .left = 34, .top = 212, .width = 179, .height = 4,
         .values = {{"TabIndex", 14}}},
        {.kind = Kind::Separator, .name = "Separator2", .parent = "GroupBox2", .left = 34, .top = 255, .width = 179, .height = 4,
         .values = {{"TabIndex", 15}}},
        {.kind = Kind::Separator, .name = "Separator3", .parent = "GroupBox2", .left = 34, .top = 407, .width = 179, .height = 4,
         .values = {{"TabIndex", 16}}},
        {.kind = Kind::Separator, .name = "Separator4", .parent = "GroupBox2", .left = 34, .top = 174, .width = 179, .height = 4,
         .values = {{"TabIndex", 17}}},
        {.kind = Kind::DisclosureTriangle, .name = "DisclosureTriangle1", .left = 210, .top = 123, .width = 20, .height = 20,
         .values = {{"TabIndex", 6}, {"Value", true}, {"FacingDirection", 0}, {"AllowFocus", false}}},
        {.kind = Kind::Label, .name = "StaticText8", .left = 15, .top = 123, .width = 192, .height = 20,
         .text = "Show/Hide Full Channel Chart:", .values = {{"TabIndex", 7}, {"Transparent", true}, {"TextAlignment", 3}}},
        {.kind = Kind::ListBox, .name = "ListBox1", .left = 251, .top = 2, .width = 146, .height = 421, .text = "Ch.\tFrequency",
         .values = {{"TabIndex", 8},
                    {"ColumnCount", 2},
                    {"ColumnWidths", "38"},
                    {"HasHeader", true},
                    {"DefaultRowHeight", -1},
                    {"HeadingIndex", -1},
                    {"GridLinesHorizontalStyle", 0},
                    {"GridLinesVerticalStyle", 2},
                    {"HasVerticalScrollbar", true},
                    {"HasHorizontalScrollbar", false},
                    {"AllowAutoHideScrollbars", true},
                    {"HasBorder", true},
                    {"AllowFocusRing", true},
                    {"RowSelectionType", 0},
                    {"RequiresSelection", false},
                    {"AllowResizableColumns", false},
                    {"AllowRowDragging", false},
                    {"AllowRowReordering", false},
                    {"AllowExpandableRows", false},
                    {"DropIndicatorVisible", false},
                    {"LockLeft", true},
                    {"LockTop", true},
                    {"LockRight", false},
                    {"LockBottom", true}}},
    };
    // The chart list's header comes from its text, which a tab splits into "Ch." and "Frequency"
    // across its two columns. Its ColumnWidths value of "38" sets only the first column, so the
    // frequency column takes the rest of the 146-pixel width.
    return rows;
}

} // namespace vantrel
