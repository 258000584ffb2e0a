#include "tools/database_design.h"

namespace vantrel {

namespace {

// The chip popup's rows, joined by carriage returns: the prompt, then the 42
// chips and radio models. "UPD2814" and "UPD2816" are written with a capital
// U here while the later uPD rows are not; the picture and note tables
// compare with exactly these texts.
constexpr const char* kChipRows =
    "Choose a PLL type...\r"
    "Cobra 25LTD\r"
    "Cobra 29LTD\r"
    "HD42853\r"
    "KM5624\r"
    "LC7120\r"
    "LC7130\r"
    "LC7131\r"
    "LC7135\r"
    "LC7136\r"
    "LC7137\r"
    "MB8719\r"
    "MB8733\r"
    "MB8734\r"
    "MC145104\r"
    "MC145106\r"
    "MC145107\r"
    "MC145109\r"
    "MM55104\r"
    "MM55106\r"
    "MM55107\r"
    "MM55116\r"
    "MM55126\r"
    "MN6040\r"
    "MN6040A\r"
    "PLL01A\r"
    "PLL02A\r"
    "RCI8719\r"
    "RCI145106\r"
    "SM5104\r"
    "SM5107\r"
    "SM5109\r"
    "SM5126A\r"
    "SM5126B\r"
    "TC9100P\r"
    "TC9106\r"
    "TC9109P\r"
    "TC9119\r"
    "UPD2814\r"
    "UPD2816\r"
    "uPD2824\r"
    "uPD858\r"
    "uPD861";

} // namespace

const WindowDesign& pllDataBaseWindowDesign()
{
    static const WindowDesign design{
        .title = "P.L.L. Database",
        .width = 362,
        .height = 550,
        .minWidth = 362,
        .minHeight = 550,
        .maxWidth = 590,
        .maxHeight = 1200,
        .values = {{"LiveResize", false}},
    };
    return design;
}

const std::vector<ControlDesign>& pllDataBaseControlDesign()
{
    // Every control keeps the kinds' defaults for enabled, visible, tooltip,
    // edge locks (all off: nothing moves when the window is resized), bold,
    // italic, underline and font unit. Popup, group boxes, canvas and
    // triangle are transparent, the labels opaque: also the kinds' defaults.
    // The notes group and its label lie beyond the narrow width of 362.
    static const std::vector<ControlDesign> rows{
        {.kind = Kind::PopupMenu, .name = "PopupMenu1", .left = 16, .top = 7, .width = 172, .height = 20,
         .text = kChipRows,
         .values = {{"SelectedRowIndex", 0}, {"FontName", "Geneva"}, {"FontSize", 12.0}, {"TabIndex", 0}}},
        {.kind = Kind::GroupBox, .name = "GroupBox1", .left = 12, .top = 39, .width = 337, .height = 500,
         .text = "PLL Pinout:",
         .values = {{"FontName", "Geneva"}, {"FontSize", 12.0}, {"TabIndex", 1}}},
        {.kind = Kind::Canvas, .name = "Canvas1", .parent = "GroupBox1", .left = 28, .top = 65, .width = 305,
         .height = 465,
         .values = {{"Backdrop", ""},
                    {"DoubleBuffer", false},
                    {"AllowFocus", false},
                    {"AllowTabs", false},
                    {"AllowFocusRing", true},
                    {"TabIndex", 0}}},
        {.kind = Kind::DisclosureTriangle, .name = "DisclosureTriangle1", .left = 333, .top = 9, .width = 20,
         .height = 20, .values = {{"Value", true}, {"Facing", 0}, {"AllowFocus", false}, {"TabIndex", 2}}},
        {.kind = Kind::Label, .name = "StaticText1", .left = 237, .top = 7, .width = 88, .height = 20,
         .text = "More Info...",
         .values = {{"Multiline", false},
                    {"TextAlignment", 3},
                    {"Selectable", false},
                    {"TextColor", Color{0x000000}},
                    {"FontName", "System"},
                    {"FontSize", 0.0},
                    {"TabIndex", 3}}},
        {.kind = Kind::Label, .name = "StaticText2", .left = 378, .top = 65, .width = 194, .height = 378,
         .values = {{"Multiline", true},
                    {"TextAlignment", 0},
                    {"Selectable", false},
                    {"TextColor", Color{0x000000}},
                    {"FontName", "System"},
                    {"FontSize", 0.0},
                    {"TabIndex", 4}}},
        {.kind = Kind::GroupBox, .name = "GroupBox2", .left = 369, .top = 39, .width = 211, .height = 504,
         .text = "Notes:",
         .values = {{"FontName", "Geneva"}, {"FontSize", 12.0}, {"TabIndex", 5}}},
    };
    return rows;
}

} // namespace vantrel
