/*
 * Holds the splash window's design and its control rows as function-local statics, each built on
 * its first call and returned by const reference, so every caller shares one copy that stays valid
 * for the program's life. The window's size is pinned: default, smallest and largest are all 423
 * by 241, and it cannot be resized. The control rows are read in order, seven labels and one
 * timer.
 */
#include "app/splash_design.h"

namespace vantrel {

const WindowDesign& splashWindowDesign()
{
    // Every size limit equals the default size, so the window stays at exactly 423 by 241.
    static const WindowDesign design{
        .width = 423,
        .height = 241,
        .minWidth = 423,
        .minHeight = 241,
        .maxWidth = 423,
        .maxHeight = 241,
        .resizeable = false,
        .values = {{"Type", 5}, // box with a drop shadow, no title bar
                   {"DefaultLocation", 2}, // centred on the main screen
                   {"HasBackgroundColor", true},
                   {"BackgroundColor", Color{0xBEC889}},
                   {"Backdrop", "quillmarshbackground"},
                   {"HasCloseButton", false},
                   {"HasMaximizeButton", false},
                   {"HasMinimizeButton", false}},
    };
    return design;
}

const std::vector<ControlDesign>& splashControlDesign()
{
    // The timer row has no position, size or text, since it is not drawn. StaticText6 and
    // StaticText7 share the line at top 216: StaticText7 runs from 11 to 331 and StaticText6 from
    // 363 to 408, which leaves 15 pixels to the right edge at 423. StaticText6 is the only label
    // with no text in its row.
    static const std::vector<ControlDesign> rows{
        {.kind = Kind::Label, .name = "StaticText1", .left = 11, .top = 152, .width = 400, .height = 37,
         .text = "Developed by Quillmarsh for the Tunerhaus community",
         .values = {{"Multiline", true}, {"Bold", true}, {"LockLeft", true}, {"LockRight", true}}},
        {.kind = Kind::Label, .name = "StaticText2", .left = 12, .top = 194, .width = 400, .height = 20,
         .text = "Copyright",
         .values = {{"Italic", true}, {"LockLeft", true}, {"LockRight", true}, {"LockBottom", true}}},
        {.kind = Kind::Label, .name = "StaticText3", .left = 61, .top = 99, .width = 300, .height = 29,
         .text = "Visit the Vantrel Web Site",
         .values = {{"FontSize", 16.0}, {"Bold", true}, {"Underline", true}, {"TextColor", Color{0x1822CD}},
                    {"LockLeft", true}, {"LockRight", true}}},
        {.kind = Kind::Label, .name = "StaticText4", .left = 13, .top = 22, .width = 396, .height = 31,
         .text = "Vorlex's Vantrel",
         .values = {{"Multiline", true}, {"FontSize", 22.0}, {"Bold", true}, {"TextColor", Color{0xFF0A12}},
                    {"LockLeft", true}, {"LockRight", true}}},
        {.kind = Kind::Label, .name = "StaticText5", .left = 13, .top = 53, .width = 397, .height = 37,
         .text = "Simulator and troubleshooting tool for CB radio's",
         .values = {{"Multiline", true}, {"TextColor", Color{0xFF0519}}, {"LockLeft", true}, {"LockRight", true}}},
        {.kind = Kind::Label, .name = "StaticText6", .left = 363, .top = 216, .width = 45, .height = 18,
         .values = {{"TextAlignment", 1}, {"LockRight", true}, {"LockBottom", true}}},
        {.kind = Kind::Timer, .name = "Timer1", .values = {{"Period", 3000}, {"Mode", 1}}},
        {.kind = Kind::Label, .name = "StaticText7", .left = 11, .top = 216, .width = 320, .height = 18,
         .text = "Loading...", .values = {{"TextAlignment", 1}}},
    };
    // The same vector comes back on every call, so references and iterators into it stay valid.
    return rows;
}

} // namespace vantrel
