/*
 * Tests the CB channel-frequency window by driving its plan radio buttons, channel popup,
 * disclosure triangle and window size, then reading the big read-out label, the two-column chart
 * list and the designed layout. Expected frequencies come from the standard 40-channel table plus
 * a per-plan shift, or from the UK 27/81 formula, and one test spells out readings by hand so the
 * table arithmetic is itself checked. Most tests build a window and call onOpen, which charts the
 * FCC plan while the chart panel is hidden. Resizing and triangle clicks switch between a hidden
 * width of 248 and a shown width of 411.
 */
#include "tools/CBChannelFreqWin.h"
#include "designed_control.h"
#include "support/form_printers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// The standard 40-channel CB table in kHz: 10 kHz raster with no channel at
// 26.995, 27.045, 27.095, 27.145 and 27.195 MHz, and channel 23 above 24 and 25.
constexpr std::array<std::int64_t, 40> kStandardKHz = {
    26965, 26975, 26985, 27005, 27015, 27025, 27035, 27055, 27065, 27075, //
    27085, 27105, 27115, 27125, 27135, 27155, 27165, 27175, 27185, 27205, //
    27215, 27225, 27255, 27235, 27245, 27265, 27275, 27285, 27295, 27305, //
    27315, 27325, 27335, 27345, 27355, 27365, 27375, 27385, 27395, 27405, //
};

// A frequency in Hz as the label shows it: whole MHz, a point, `decimals` digits.
std::string mhzText(std::int64_t hz, int decimals)
{
    // scale is 10^(6 - decimals), so dividing the sub-MHz remainder by it keeps `decimals` digits:
    // 26965000 Hz with 3 decimals gives scale 1000, remainder 965000, fraction "965", text
    // "26.965".
    std::int64_t scale = 1;
    for (int i = 0; i < 6 - decimals; ++i)
        scale *= 10;
    std::string frac = std::to_string((hz % 1000000) / scale);
    // Leading zeros the division drops are put back, e.g. 27005000 Hz gives fraction 5, padded to
    // "005", so the text is "27.005".
    frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
    return std::to_string(hz / 1000000) + "." + frac;
}

// One frequency plan: the radio button that selects it, the readable test name, its shift from the
// standard table and whether the UK formula applies.
struct PlanCase {
    const char* button;
    const char* name;
    std::int64_t shiftHz; // from the standard table; unused for the UK plan
    // When true, expectedText ignores shiftHz and the standard table.
    bool ukPlan;
};

// What the label must show for a channel under a plan, worked out from the
// standard table (or, for the UK 27/81 plan, 27.60125 MHz + 10 kHz x (ch - 1)).
std::string expectedText(const PlanCase& plan, int channel)
{
    // UK example: channel 40 is 27601250 + 10000 x 39 = 27991250 Hz, shown with five decimals as
    // "27.99125".
    if (plan.ukPlan)
        return mhzText(27601250 + 10000 * (channel - 1), 5);
    // Channel numbers are 1-based, so channel 1 reads index 0. New Zealand channel 1: 26965 kHz x
    // 1000 - 635000 = 26330000 Hz, i.e. "26.330".
    return mhzText(kStandardKHz[static_cast<std::size_t>(channel - 1)] * 1000 + plan.shiftHz, 3);
}

// gtest calls this overload to print a parameter, so failures name the plan rather than dumping
// the struct bytes.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

// The ±450 kHz and ±900 kHz shifts equal the 440 kHz span of the standard table plus one 10 kHz
// step, which makes the shifted plans abut; ShiftedPlansAreAdjacentBlocksOnOneRaster relies on
// this.
const PlanCase kPlans[] = {
    {"RadioButton1", "NewZealand", -635000, false},
    {"RadioButton2", "UK2781", 0, true},
    {"RadioButton3", "LowLow", -900000, false},
    {"RadioButton4", "Low", -450000, false},
    {"RadioButton5", "FCC", 0, false},
    {"RadioButton6", "High", 450000, false},
    {"RadioButton7", "HighHigh", 900000, false},
};

// Picks a plan and a channel the way the user does.
void pick(CBChannelFreqWin& w, const char* button, int channel)
{
    // The plan goes first because a plan switch rebuilds the chart and puts the popup back on
    // channel 1; selecting the channel afterwards leaves the label on the channel asked for.
    w.get<RadioButton>(button).setValue(true);
    w.PopupMenu1().setSelectedRow(channel - 1);
}

class PlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanTest, EveryChannelMatchesTheStandardTable)
{
    CBChannelFreqWin w;
    // Opening charts the default plan; the loop then reads each channel's label under the tested
    // plan.
    w.onOpen();
    for (int ch = 1; ch <= 40; ++ch) {
        pick(w, GetParam().button, ch);
        EXPECT_EQ(w.StaticText55().text(), expectedText(GetParam(), ch)) << "channel " << ch;
    }
}

TEST_P(PlanTest, ChartRowsPairEachChannelWithItsFrequency)
{
    CBChannelFreqWin w;
    w.onOpen();
    // Chart another plan first: the popup is then already on channel 1 and
    // the label holds the other plan's channel 1, which must not pass for
    // the new chart's first row.
    w.get<RadioButton>(GetParam().button == std::string("RadioButton5") ? "RadioButton1" : "RadioButton5").setValue(true);
    // The first plan switch must already have left the popup on row 0, so the second switch starts
    // from channel 1 and cannot rely on a row change to refresh the label.
    ASSERT_EQ(w.PopupMenu1().selectedRow(), 0);
    w.get<RadioButton>(GetParam().button).setValue(true);

    const auto& list = w.ListBox1();
    ASSERT_EQ(list.rowCount(), 40);
    for (int ch = 1; ch <= 40; ++ch) {
        // The chart pads the channel column with two spaces and the frequency column with six.
        EXPECT_EQ(list.cell(ch - 1, 0), "  " + std::to_string(ch));
        EXPECT_EQ(list.cell(ch - 1, 1), "      " + expectedText(GetParam(), ch)) << "row " << ch;
    }
    // The popup is back on channel 1 and the label agrees with it.
    EXPECT_EQ(w.PopupMenu1().text(), "1");
    // The label must now show the tested plan's channel 1, not the channel 1 of the plan charted
    // first.
    EXPECT_EQ(w.StaticText55().text(), expectedText(GetParam(), 1));
}

// Tests are named by the plan's name field, e.g.
// AllPlans/PlanTest.EveryChannelMatchesTheStandardTable/UK2781.
INSTANTIATE_TEST_SUITE_P(AllPlans, PlanTest, ::testing::ValuesIn(kPlans),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelChart, Fcc23Through25AndTheGapsAsTechniciansKnowThem)
{
    // A few readings spelled out, independent of the table arithmetic above.
    CBChannelFreqWin w;
    w.onOpen();
    // Channel 23 sits at 27.255 above channels 24 and 25, and channel 4 skips 26.995.
    const std::pair<int, const char*> readings[] = {
        {1, "26.965"}, {3, "26.985"}, {4, "27.005"}, {22, "27.225"}, {23, "27.255"},
        {24, "27.235"}, {25, "27.245"}, {26, "27.265"}, {40, "27.405"},
    };
    for (auto [ch, text] : readings) {
        pick(w, "RadioButton5", ch);
        EXPECT_EQ(w.StaticText55().text(), text) << "channel " << ch;
    }
}

TEST(ChannelChart, ShiftedPlansAreAdjacentBlocksOnOneRaster)
{
    // Channel 40 of a block and channel 1 of the next are 10 kHz apart, from
    // the lowest frequency of the window to the highest.
    const char* blocks[] = {"RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7"};
    CBChannelFreqWin w;
    // No onOpen here: picking plans and channels works on a freshly built window. LowLow channel 1
    // is 26.965 - 0.900 = 26.065 MHz.
    pick(w, blocks[0], 1);
    EXPECT_EQ(w.StaticText55().text(), "26.065");
    for (std::size_t b = 0; b + 1 < std::size(blocks); ++b) {
        pick(w, blocks[b], 40);
        const std::string top = w.StaticText55().text();
        pick(w, blocks[b + 1], 1);
        const std::string bottom = w.StaticText55().text();
        // Turns "27.405" into 27 x 1000 + 405 = 27405 kHz. It assumes two MHz digits and three
        // decimals, which holds for every plan in blocks. Low channel 40 (26955) to FCC channel 1
        // (26965) gives 10.
        auto kHz = [](const std::string& t) { return std::stoll(t.substr(0, 2)) * 1000 + std::stoll(t.substr(3)); };
        EXPECT_EQ(kHz(bottom) - kHz(top), 10) << top << " -> " << bottom;
    }
    pick(w, blocks[4], 40);
    // HighHigh channel 40: 27405 + 900 = 28305 kHz, the top of the window's range.
    EXPECT_EQ(w.StaticText55().text(), "28.305");
}

TEST(ChannelChart, PopupTextsOutsideOneToFortyLeaveTheLabel)
{
    CBChannelFreqWin w;
    w.onOpen();
    auto& popup = w.PopupMenu1();
    // Texts the fixed rows never hold, to reach the lookup's other branches.
    struct Case {
        const char* text;
        const char* label;
    };
    const Case cases[] = {
        {"40.5", "27.405"}, // truncated toward zero to 40
        {"1.9", "26.965"},  // to 1
        {"0", "keep"},      {"41", "keep"},   {"-3.7", "keep"}, {"", "keep"},
        {"abc", "keep"},    {"1e30", "keep"}, {"-1e30", "keep"},
    };
    for (const auto& c : cases) {
        // Resetting the label before each case makes "keep" mean the lookup left it untouched.
        w.StaticText55().setText("keep");
        // Appending a row and selecting it makes the lookup read that text under the FCC plan
        // charted by onOpen.
        popup.addRow(c.text);
        popup.setSelectedRow(popup.rowCount() - 1);
        EXPECT_EQ(w.StaticText55().text(), c.label) << "popup text \"" << c.text << "\"";
    }
}

TEST(ChannelChart, NoPlanButtonOnLeavesTheLabel)
{
    CBChannelFreqWin w;
    w.StaticText55().setText("keep");
    w.RadioButton5().setValue(false); // deselecting raises nothing
    // Called directly because deselecting raised no event; with no plan button on, the lookup
    // writes nothing.
    w.GenerateChannelFreq();
    EXPECT_EQ(w.StaticText55().text(), "keep");
}

TEST(ChannelChart, NewWindowBeforeItOpens)
{
    CBChannelFreqWin w;
    EXPECT_EQ(w.title(), "CB Channel Frequencies");
    EXPECT_EQ(w.width(), 248);
    EXPECT_EQ(w.height(), 460);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.PopupMenu1().rowCount(), 40);
    EXPECT_EQ(w.PopupMenu1().text(), "1");
    // Building bound the handlers last: the popup's first row ran no lookup.
    EXPECT_EQ(w.StaticText55().text(), "");
    // The chart is only filled by onOpen, so it is empty here while its headings already exist.
    EXPECT_EQ(w.ListBox1().rowCount(), 0);
    EXPECT_EQ(w.ListBox1().headings(), (std::vector<std::string>{"Ch.", "Frequency"}));
    EXPECT_TRUE(w.DisclosureTriangle1().value());
    for (const auto& plan : kPlans)
        EXPECT_EQ(w.get<RadioButton>(plan.button).value(), std::string(plan.button) == "RadioButton5") << plan.button;
}

// Each VANTREL_CONTROL(K, N) line of the include becomes one entry: the control's name as text,
// its Kind and a getter calling w.N(). The table therefore lists the same controls, in the same
// order, as the include.
const tools_testing::Accessor<CBChannelFreqWin> kAccessors[] = {
#define VANTREL_CONTROL(K, N) {#N, Kind::K, [](const CBChannelFreqWin& w) -> Control& { return w.N(); }},
#include "tools/CBChannelFreqWin_controls.inc"
#undef VANTREL_CONTROL
};

TEST(ChannelChart, ControlsInCreationOrderWithTheirKinds)
{
    CBChannelFreqWin w;
    tools_testing::expectAccessorsInCreationOrder<CBChannelFreqWin>(w, kAccessors);
    // get<T> checks the kind, so asking for a Label under a popup's name throws FormError.
    EXPECT_THROW(w.get<Label>("PopupMenu1"), FormError);
}

using tools_testing::DesignedControl;

TEST(ChannelChart, EveryControlHasItsDesignedPlaceTextAndTabOrder)
{
    // The lettered captions hold three blanks between letter and bracket.
    const DesignedControl rows[] = {
        {"StaticText13", "", {158, 73, 40, 20}, "MHz", 0},
        {"StaticText55", "", {56, 73, 95, 20}, "", 1},
        {"GroupBox1", "", {43, 61, 161, 43}, "", 2},
        {"StaticText6", "", {43, 21, 70, 20}, "Channel:", 3},
        {"PopupMenu1", "", {126, 21, 55, 20}, "", 4},
        {"GroupBox2", "", {24, 160, 200, 263}, "", 5},
        {"StaticText7", "GroupBox2", {66, 323, 130, 20}, "C   (FCC, mid)", 0},
        {"StaticText15", "GroupBox2", {66, 186, 130, 20}, "New Zealand", 1},
        {"RadioButton1", "GroupBox2", {34, 186, 20, 20}, "", 2},
        {"RadioButton4", "GroupBox2", {34, 297, 20, 20}, "", 3},
        {"StaticText1", "GroupBox2", {66, 297, 130, 20}, "B   (-40, low)", 4},
        {"RadioButton3", "GroupBox2", {34, 271, 20, 20}, "", 5},
        {"StaticText2", "GroupBox2", {66, 349, 130, 20}, "D   (+40, high)", 6},
        {"RadioButton5", "GroupBox2", {34, 323, 20, 20}, "", 7},
        {"StaticText3", "GroupBox2", {66, 271, 130, 20}, "A   (-80, low-low)", 8},
        {"RadioButton2", "GroupBox2", {34, 228, 20, 20}, "", 9},
        {"StaticText4", "GroupBox2", {66, 375, 130, 20}, "E   (+80, high-high)", 10},
        {"RadioButton6", "GroupBox2", {34, 349, 20, 20}, "", 11},
        {"StaticText5", "GroupBox2", {66, 228, 130, 20}, "UK 27/81", 12},
        {"RadioButton7", "GroupBox2", {34, 375, 20, 20}, "", 13},
        {"Separator1", "GroupBox2", {34, 212, 179, 4}, "", 14},
        {"Separator2", "GroupBox2", {34, 255, 179, 4}, "", 15},
        {"Separator3", "GroupBox2", {34, 407, 179, 4}, "", 16},
        {"Separator4", "GroupBox2", {34, 174, 179, 4}, "", 17},
        {"DisclosureTriangle1", "", {210, 123, 20, 20}, "", 6},
        {"StaticText8", "", {15, 123, 192, 20}, "Show/Hide Full Channel Chart:", 7},
        {"ListBox1", "", {251, 2, 146, 421}, "", 8},
    };
    CBChannelFreqWin w;
    // The helper compares every row with the built controls.
    tools_testing::expectDesigned(w, rows);
    // The read-out: a large right-aligned number ending just left of "MHz".
    EXPECT_EQ(w.StaticText55().design().integer("TextAlignment"), 3);
    EXPECT_EQ(w.StaticText55().design().number("FontSize"), 18.0);
    EXPECT_EQ(w.StaticText13().design().number("FontSize"), 16.0);
    EXPECT_EQ(w.StaticText6().design().integer("TextAlignment"), 3);
    EXPECT_EQ(w.StaticText6().design().number("FontSize"), 14.0);
    EXPECT_EQ(w.StaticText8().design().integer("TextAlignment"), 3);
    // Only the chart list follows the window's height; the others stay put.
    for (const auto& c : w.controls()) {
        const bool list = c->name() == "ListBox1";
        EXPECT_EQ(c->design().boolean("LockBottom"), list) << c->name();
        EXPECT_FALSE(c->design().boolean("LockRight")) << c->name();
    }
    // Only the first column's width is fixed; the frequency column takes the rest.
    EXPECT_EQ(w.ListBox1().design().text("ColumnWidths"), "38");
    EXPECT_EQ(w.ListBox1().design().integer("ColumnCount"), 2);
}

TEST(ChannelChart, EachPlanButtonSitsBesideItsPlanLabel)
{
    CBChannelFreqWin w;
    const std::pair<const char*, const char*> rows[] = {
        {"RadioButton1", "New Zealand"},          {"RadioButton2", "UK 27/81"},
        {"RadioButton3", "A   (-80, low-low)"},   {"RadioButton4", "B   (-40, low)"},
        {"RadioButton5", "C   (FCC, mid)"},       {"RadioButton6", "D   (+40, high)"},
        {"RadioButton7", "E   (+80, high-high)"},
    };
    // Design tops must rise strictly in plan order: 186, 228, 271, 297, 323, 349, 375.
    int lastTop = 0;
    for (auto [button, text] : rows) {
        const auto& rb = w.get<RadioButton>(button);
        EXPECT_EQ(rb.parentName(), "GroupBox2");
        EXPECT_GT(rb.designRect().top, lastTop) << "buttons run top to bottom";
        lastTop = rb.designRect().top;
        int beside = 0;
        for (const auto& c : w.controls()) {
            // The plan label is the GroupBox2 label with the same top as the button; exactly one
            // must match.
            if (c->kind() == Kind::Label && c->parentName() == "GroupBox2" && c->designRect().top == rb.designRect().top) {
                ++beside;
                EXPECT_EQ(static_cast<const Label&>(*c).text(), text) << button;
            }
        }
        EXPECT_EQ(beside, 1) << button;
    }
}

TEST(ChannelChart, ExactlyOnePlanButtonIsOnAfterEveryPick)
{
    CBChannelFreqWin w;
    for (const auto& picked : kPlans) {
        // Turning one button on turns each other plan button off, checked for all seven picks.
        w.get<RadioButton>(picked.button).setValue(true);
        for (const auto& other : kPlans)
            EXPECT_EQ(w.get<RadioButton>(other.button).value(), std::string(other.button) == picked.button);
    }
}

TEST(ChannelChart, BuildingTwiceKeepsFortyRowsAndTheChannelPickLeavesTheChart)
{
    CBChannelFreqWin w;
    w.onOpen();
    EXPECT_EQ(w.ListBox1().rowCount(), 40);
    w.RadioButton2().setValue(true);
    w.RadioButton3().setValue(true);
    // After two plan switches and an explicit rebuild the list still holds 40 rows, so each build
    // replaces the rows rather than adding to them.
    w.BuildFullChannelChart();
    EXPECT_EQ(w.ListBox1().rowCount(), 40);

    const auto chart = w.ListBox1().rows();
    // Row 22 is channel 23 under the last plan, LowLow: 27255 - 900 = 26355 kHz.
    w.PopupMenu1().setSelectedRow(22);
    EXPECT_EQ(w.StaticText55().text(), "26.355");
    // A channel pick only updates the label; the chart rows are unchanged.
    EXPECT_EQ(w.ListBox1().rows(), chart);
}

TEST(ChannelChart, OpeningChartsTheFccPlanWhileHidden)
{
    CBChannelFreqWin w;
    w.onOpen();
    const auto& list = w.ListBox1();
    ASSERT_EQ(list.rowCount(), 40);
    EXPECT_EQ(list.cell(0, 1), "      26.965");
    EXPECT_EQ(list.cell(1, 0), "  2");
    EXPECT_EQ(list.cell(1, 1), "      26.975");
    EXPECT_EQ(list.cell(39, 0), "  40");
    EXPECT_EQ(list.cell(39, 1), "      27.405");
    EXPECT_EQ(w.PopupMenu1().selectedRow(), 0);
    EXPECT_EQ(w.width(), 248);
    // The triangle is on while the chart is hidden at width 248.
    EXPECT_TRUE(w.DisclosureTriangle1().value());
}

TEST(ChannelChart, WindowLimitsAndWhatTheWidthsShow)
{
    CBChannelFreqWin w;
    const auto& list = w.ListBox1();

    // Sizes are clamped: the minimum is 248 x 438 and the maximum is 411 x 650.
    w.setSize(100, 100);
    EXPECT_EQ(w.width(), 248);
    EXPECT_EQ(w.height(), 438);
    // The list keeps its top of 2 and stretches with the window: height is window height - 39, so
    // 399 at 438 and 611 at 650.
    EXPECT_EQ(w.placedRect(list).height, 399);
    EXPECT_GE(w.placedRect(list).left, w.width()) << "chart wholly beyond the right edge";

    w.setSize(1000, 1000);
    EXPECT_EQ(w.width(), 411);
    EXPECT_EQ(w.height(), 650);
    EXPECT_EQ(w.placedRect(list).height, 611);
    EXPECT_EQ(w.placedRect(list).top, 2);
    // At 411 the list runs from 251 to 397, leaving a 14-pixel margin.
    EXPECT_EQ(w.width() - (w.placedRect(list).left + w.placedRect(list).width), 14);

    // Everything else keeps its place and stays in view at every size.
    for (int height : {438, 650}) {
        w.setSize(248, height);
        for (const auto& c : w.controls()) {
            if (c->name() == "ListBox1")
                continue;
            const Rect r = w.placedRect(*c);
            EXPECT_EQ(r, c->designRect()) << c->name();
            // Every other control stays inside 230 x 423, so the narrow, short window shows all of
            // them.
            EXPECT_LE(r.left + r.width, 230) << c->name();
            EXPECT_LE(r.top + r.height, 423) << c->name();
        }
    }
}

// ---- The chart panel switch ------------------------------------------------

struct ResizeCase {
    // Test name printed by PrintTo and used for the instance name.
    const char* name;
    bool chartShown; // the state before the resize
    int width;       // the width the user drags to
    bool triangle;   // the triangle afterwards
    int restWidth;   // where the window comes to rest
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class ChartPanelResize : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ChartPanelResize, TriangleFollowsTheWidthAndTheWindowRestsAtASwitchWidth)
{
    const auto& c = GetParam();
    CBChannelFreqWin w;
    w.onOpen();
    // One click shows the chart, which turns the triangle off.
    if (c.chartShown)
        w.DisclosureTriangle1().click();
    ASSERT_EQ(w.DisclosureTriangle1().value(), !c.chartShown);
    const auto chart = w.ListBox1().rows();

    // A height change too, so the window's Resized event runs even where the
    // width stays.
    w.setSize(c.width, w.height() + 10);
    EXPECT_EQ(w.DisclosureTriangle1().value(), c.triangle);
    EXPECT_EQ(w.width(), c.restWidth);
    EXPECT_EQ(w.height(), 470);
    EXPECT_EQ(w.ListBox1().rows(), chart) << "showing or hiding never rebuilds the chart";
}

// The cases sit on both sides of each switch point: 248 against 249 for a hidden chart, 411
// against 410 for a shown one.
INSTANTIATE_TEST_SUITE_P(Widths, ChartPanelResize,
                         ::testing::Values(ResizeCase{"HiddenStaysAt248", false, 248, true, 248},
                                           ResizeCase{"HiddenWidenedTo249", false, 249, false, 411},
                                           ResizeCase{"HiddenWidenedTo300", false, 300, false, 411},
                                           ResizeCase{"HiddenWidenedFully", false, 411, false, 411},
                                           ResizeCase{"ShownStaysAt411", true, 411, false, 411},
                                           ResizeCase{"ShownNarrowedTo410", true, 410, true, 248},
                                           ResizeCase{"ShownNarrowedTo300", true, 300, true, 248},
                                           ResizeCase{"ShownNarrowedFully", true, 248, true, 248}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelChart, TriangleClicksSwitchBetweenTheTwoWidths)
{
    CBChannelFreqWin w;
    w.onOpen();
    auto& triangle = w.DisclosureTriangle1();
    // Each click toggles the triangle and sets the matching width; the height stays 460.
    triangle.click();
    EXPECT_FALSE(triangle.value());
    EXPECT_EQ(w.width(), 411);
    triangle.click();
    EXPECT_TRUE(triangle.value());
    EXPECT_EQ(w.width(), 248);
    EXPECT_EQ(w.height(), 460) << "the height does not change";
}

TEST(ChannelChart, TwoWindowsKeepTheirOwnState)
{
    CBChannelFreqWin a;
    CBChannelFreqWin b;
    a.onOpen();
    b.onOpen();
    // Window a goes to the UK plan, channel 40 and the shown chart; b must keep its FCC defaults,
    // while a reads 27.601250 + 0.390000 = 27.99125 MHz.
    a.RadioButton2().setValue(true);
    a.PopupMenu1().setSelectedRow(39);
    a.DisclosureTriangle1().click();
    EXPECT_TRUE(b.RadioButton5().value());
    EXPECT_EQ(b.StaticText55().text(), "26.965");
    EXPECT_EQ(b.ListBox1().cell(39, 1), "      27.405");
    EXPECT_EQ(b.width(), 248);
    EXPECT_EQ(a.StaticText55().text(), "27.99125");
}

} // namespace
} // namespace vantrel
