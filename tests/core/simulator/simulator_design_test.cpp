// The simulator window's design table: its controls, their order, parents,
// pages, geometry and the design keys each row lists.
#include "simulator/simulator_design.h"
#include "support/form_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <ostream>

namespace vantrel {
namespace {

// The 203 control names in the order the design table must list them; the first test compares the
// table against this list slot by slot, and the parent, batch and tab-order tests below all rely
// on that same order.
const std::vector<std::string> kCreationOrder = {
    "TabPanel1", "StaticText29", "StaticText30", "StaticText31", "StaticText32", "StaticText33",
    "StaticText34", "StaticText35", "StaticText36", "StaticText37", "StaticText38", "ListBox1", "StaticText56",
    "StaticText59", "StaticText57", "StaticText80", "GroupBox7", "StaticText93", "StaticText94",
    "StaticText95", "StaticText96", "StaticText97", "StaticText98", "StaticText99", "StaticText100",
    "StaticText101", "StaticText102", "StaticText103", "StaticText104", "StaticText105", "StaticText106",
    "StaticText107", "StaticText108", "StaticText109", "StaticText110", "StaticText111", "StaticText112",
    "StaticText113", "StaticText114", "Slider1", "StaticText82", "RadioButton1", "RadioButton2",
    "StaticText115", "StaticText120", "GroupBox11", "StaticText86", "StaticText117", "Placard3",
    "StaticText88", "Placard4", "StaticText89", "StaticText123", "StaticText124", "Placard2", "StaticText87",
    "StaticText121", "StaticText122", "Placard5", "StaticText127", "Placard6", "StaticText128",
    "StaticText129", "StaticText130", "Placard7", "StaticText131", "StaticText132", "StaticText133",
    "Placard8", "StaticText134", "Placard9", "StaticText135", "StaticText140", "GroupBox16", "StaticText136",
    "StaticText137", "Placard10", "StaticText125", "StaticText126", "GroupBox10", "StaticText85",
    "StaticText8", "StaticText9", "StaticText10", "StaticText11", "PopupMenu2", "PopupMenu3", "GroupBox2",
    "StaticText17", "StaticText18", "StaticText19", "StaticText20", "StaticText21", "StaticText22",
    "StaticText23", "StaticText24", "StaticText25", "StaticText26", "StaticText27", "StaticText28",
    "StaticText41", "StaticText42", "StaticText43", "StaticText44", "StaticText45", "StaticText46",
    "StaticText47", "StaticText48", "StaticText49", "StaticText50", "StaticText51", "StaticText70",
    "StaticText71", "StaticText72", "StaticText73", "StaticText74", "StaticText75", "StaticText76",
    "StaticText77", "StaticText78", "StaticText79", "StaticText39", "StaticText40", "StaticText6",
    "PopupMenu8", "GroupBox3", "StaticText16", "StaticText58", "StaticText81", "StaticText12", "StaticText1",
    "StaticText3", "EditField2", "StaticText60", "StaticText61", "PushButton2", "PushButton3", "CheckBox1",
    "StaticText62", "StaticText63", "StaticText64", "StaticText65", "GroupBox4", "PushButton5", "StaticText66",
    "GroupBox5", "StaticText67", "StaticText68", "StaticText69", "Line18", "Line19", "Line35", "Line17",
    "Line16", "Line34", "Line12", "Line11", "Line13", "Line3", "Line10", "Line2", "Line5", "Line31",
    "Placard1", "GroupBox14", "StaticText118", "GroupBox9", "StaticText90", "GroupBox15", "StaticText119",
    "GroupBox12", "StaticText5", "StaticText91", "GroupBox13", "StaticText92", "StaticText116", "Line30",
    "Line27", "Line26", "Line25", "Line24", "Line29", "Line28", "Line22", "Line23", "Line8", "Line6", "Line15",
    "Line9", "Line7", "GroupBox8", "StaticText84", "StaticText83", "Line32", "Line4", "Line1", "Line20",
    "PopupMenu1", "StaticText2", "StaticText4", "RadioButton5", "RadioButton6", "StaticText7",
};

// Linear search over the design table that returns the first row with this name, or nullptr when
// none matches; NamesAreUnique is what makes "first" the only one.
const ControlDesign* rowNamed(std::string_view name)
{
    const auto& rows = simulatorControlDesign();
    auto it = std::find_if(rows.begin(), rows.end(), [&](const ControlDesign& r) { return r.name == name; });
    return it == rows.end() ? nullptr : &*it;
}

// Position of the first row with this name in creation order, or -1 when it is absent, so callers
// can compare two controls' order with plain integer comparisons.
int indexOf(std::string_view name)
{
    const auto& rows = simulatorControlDesign();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Searches only the values the row itself lists, so a key the row leaves out gives nullptr even
// when the kind would have a value for it.
const DesignValue* ownValue(const ControlDesign& row, std::string_view key)
{
    auto it = std::find_if(row.values.begin(), row.values.end(), [&](const DesignValue& v) { return v.key == key; });
    return it == row.values.end() ? nullptr : &*it;
}

TEST(SimulatorDesignTable, HoldsTheControlsInCreationOrder)
{
    const auto& rows = simulatorControlDesign();
    // Both sizes are asserted before the loop so the index never runs past either vector; the
    // failure message gives a 1-based position to match a person counting rows.
    ASSERT_EQ(rows.size(), 203u);
    ASSERT_EQ(kCreationOrder.size(), 203u);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].name, kCreationOrder[i]) << "position " << i + 1;
}

TEST(SimulatorDesignTable, NamesAreUnique)
{
    // insert reports false for a name already seen, which flags each repeat by name.
    std::set<std::string_view> seen;
    for (const auto& r : simulatorControlDesign())
        EXPECT_TRUE(seen.insert(r.name).second) << r.name;
}

// Which names each kind has: a numbered family with its gaps, or a list.
std::set<std::pair<std::string, Kind>> expectedNamesAndKinds()
{
    std::set<std::pair<std::string, Kind>> out;
    // Adds stem plus number for 1 through last, skipping the gaps; for example Line with last 35
    // and gaps 14, 21 and 33 yields 32 names.
    auto family = [&](const std::string& stem, int last, std::set<int> gaps, Kind kind) {
        for (int i = 1; i <= last; ++i)
            if (!gaps.count(i))
                out.emplace(stem + std::to_string(i), kind);
    };
    // 140 numbers less 9 gaps leaves 131 labels, the Label count EachNameHasItsKind expects.
    family("StaticText", 140, {13, 14, 15, 52, 53, 54, 55, 138, 139}, Kind::Label);
    family("Line", 35, {14, 21, 33}, Kind::Line);
    family("Placard", 10, {}, Kind::Rectangle);
    // GroupBox numbers are split between two kinds: these nine are plain group boxes, and the five
    // below are rounded rectangles.
    for (int i : {2, 3, 4, 5, 7, 8, 10, 11, 16})
        out.emplace("GroupBox" + std::to_string(i), Kind::GroupBox);
    for (int i : {9, 12, 13, 14, 15})
        out.emplace("GroupBox" + std::to_string(i), Kind::RoundRectangle);
    for (int i : {1, 2, 5, 6})
        out.emplace("RadioButton" + std::to_string(i), Kind::RadioButton);
    for (int i : {1, 2, 3, 8})
        out.emplace("PopupMenu" + std::to_string(i), Kind::PopupMenu);
    for (int i : {2, 3, 5})
        out.emplace("PushButton" + std::to_string(i), Kind::PushButton);
    out.emplace("TabPanel1", Kind::TabPanel);
    out.emplace("ListBox1", Kind::ListBox);
    out.emplace("Slider1", Kind::Slider);
    out.emplace("EditField2", Kind::TextField);
    out.emplace("CheckBox1", Kind::CheckBox);
    return out;
}

TEST(SimulatorDesignTable, EachNameHasItsKind)
{
    // The set of name and kind pairs catches a missing, extra or mis-kinded name, but it collapses
    // duplicate rows; the per-kind counts, which add up to 203, catch those as well.
    std::set<std::pair<std::string, Kind>> actual;
    std::map<Kind, int> counts;
    for (const auto& r : simulatorControlDesign()) {
        actual.emplace(std::string(r.name), r.kind);
        ++counts[r.kind];
    }
    EXPECT_EQ(actual, expectedNamesAndKinds());

    const std::map<Kind, int> expectedCounts = {
        {Kind::Label, 131},   {Kind::Line, 32},       {Kind::Rectangle, 10}, {Kind::GroupBox, 9},
        {Kind::RoundRectangle, 5}, {Kind::RadioButton, 4}, {Kind::PopupMenu, 4}, {Kind::PushButton, 3},
        {Kind::TabPanel, 1},  {Kind::ListBox, 1},     {Kind::Slider, 1},     {Kind::TextField, 1},
        {Kind::CheckBox, 1},
    };
    EXPECT_EQ(counts, expectedCounts);
}

TEST(SimulatorDesignTable, BatchesOfThirtyStartAndEndWhereTheWindowCutsThem)
{
    // First and last control of _CreateControls0 .. _CreateControls6.
    const std::vector<std::pair<std::string, std::string>> batches = {
        {"TabPanel1", "StaticText105"}, {"StaticText106", "StaticText127"}, {"Placard6", "StaticText18"},
        {"StaticText19", "StaticText78"}, {"StaticText79", "Line18"},       {"Line19", "Line25"},
        {"Line24", "StaticText7"},
    };
    const auto& rows = simulatorControlDesign();
    ASSERT_EQ(rows.size(), 6 * 30 + 23u) << "six batches of thirty and one of 23";
    for (std::size_t b = 0; b < batches.size(); ++b) {
        // Batch b starts at row b times 30; the last batch is clipped to the table, so batch 6
        // runs from row 180 to min(209, 202) = 202, which is 23 rows.
        const std::size_t first = b * 30;
        const std::size_t last = std::min(first + 29, rows.size() - 1);
        EXPECT_EQ(rows[first].name, batches[b].first) << "batch " << b;
        EXPECT_EQ(rows[last].name, batches[b].second) << "batch " << b;
    }
}

TEST(SimulatorDesignTable, EveryParentIsCreatedBeforeItsChildren)
{
    std::set<std::string_view> onWindow;
    const auto& rows = simulatorControlDesign();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        // A row with no parent sits directly on the window and needs no ordering check.
        if (r.parent.empty()) {
            onWindow.insert(r.name);
            continue;
        }
        int p = indexOf(r.parent);
        // ASSERT stops the test at the first unknown parent, because the order comparison below
        // would be meaningless against -1.
        ASSERT_GE(p, 0) << r.name << " has an unknown parent " << r.parent;
        EXPECT_LT(p, static_cast<int>(i)) << r.name << " comes before its parent " << r.parent;
    }
    EXPECT_EQ(onWindow, (std::set<std::string_view>{"TabPanel1", "PopupMenu1", "StaticText2", "StaticText4",
                                                    "RadioButton5", "RadioButton6", "StaticText7"}));
}

TEST(SimulatorDesignTable, PagesFollowTheTabPanelAndTheParents)
{
    for (const auto& r : simulatorControlDesign()) {
        // Three levels apply: the window's own controls are on page 0, direct children of
        // TabPanel1 pick a page from 1 to 3, and anything deeper inherits its box's page.
        if (r.parent.empty()) {
            EXPECT_EQ(r.page, 0) << r.name;
        } else if (r.parent == "TabPanel1") {
            EXPECT_GE(r.page, 1) << r.name;
            EXPECT_LE(r.page, 3) << r.name;
        } else {
            // A control inside a box lies on its box's page.
            EXPECT_EQ(r.page, rowNamed(r.parent)->page) << r.name;
        }
    }
    // Only the code list lies on the third page.
    for (const auto& r : simulatorControlDesign())
        EXPECT_EQ(r.page == 3, r.name == "ListBox1") << r.name;
}

bool inside(const ControlDesign& c, const ControlDesign& p)
{
    // Edges are inclusive: a child at left 190 with width 30 fits a parent at left 180 with width
    // 40, since 220 <= 220. Both rectangles are compared in the same coordinates.
    return c.left >= p.left && c.top >= p.top && c.left + c.width <= p.left + p.width &&
           c.top + c.height <= p.top + p.height;
}

TEST(SimulatorDesignTable, EveryChildThatIsNotALineLiesInsideItsParent)
{
    const ControlDesign window{.kind = Kind::Canvas, .name = "window", .width = 600, .height = 568};
    for (const auto& r : simulatorControlDesign()) {
        // Lines are skipped, so they neither have to lie inside their parent nor have a positive
        // width and height.
        if (r.kind == Kind::Line)
            continue;
        // ASSERT_NE guards the dereference when a parent name does not match any row.
        const ControlDesign* p = r.parent.empty() ? &window : rowNamed(r.parent);
        ASSERT_NE(p, nullptr) << r.name;
        EXPECT_TRUE(inside(r, *p)) << r.name << " lies outside " << p->name;
        EXPECT_GT(r.width, 0) << r.name;
        EXPECT_GT(r.height, 0) << r.name;
    }
}

TEST(SimulatorDesignTable, ControlsFramedByABoxWithoutBeingItsChildrenComeBeforeTheBox)
{
    // They belong to the tab page, lie inside the frame, and are created first.
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> framed = {
        {"GroupBox3", {"StaticText56", "StaticText59", "StaticText80", "StaticText6", "PopupMenu8"}},
        {"GroupBox2",
         {"StaticText29", "StaticText30", "StaticText31", "StaticText32", "StaticText33", "StaticText34",
          "StaticText35", "StaticText36", "StaticText37", "StaticText38", "StaticText57"}},
        {"GroupBox4", {"StaticText64", "StaticText65"}},
        {"GroupBox5", {"StaticText64", "StaticText65", "GroupBox4", "PushButton5", "StaticText66"}},
    };
    // Each listed control is a TabPanel1 child on page 1 that only sits inside the frame
    // geometrically; it must come earlier in creation order than the frame. GroupBox4 itself is
    // framed this way by GroupBox5.
    for (const auto& [frame, members] : framed) {
        const auto* f = rowNamed(frame);
        ASSERT_NE(f, nullptr);
        for (auto m : members) {
            const auto* c = rowNamed(m);
            ASSERT_NE(c, nullptr) << m;
            EXPECT_EQ(c->parent, "TabPanel1") << m;
            EXPECT_EQ(c->page, 1) << m;
            EXPECT_TRUE(inside(*c, *f)) << m << " not inside " << frame;
            // Both names were found above, so indexOf returns real positions here rather than -1.
            EXPECT_LT(indexOf(m), indexOf(frame)) << m;
        }
    }
}

TEST(SimulatorDesignTable, LinesLieOnTheDiagramPageWithTheirParents)
{
    int lines = 0;
    for (const auto& r : simulatorControlDesign()) {
        if (r.kind != Kind::Line)
            continue;
        ++lines;
        EXPECT_EQ(r.page, 2) << r.name;
        EXPECT_TRUE(r.text.empty()) << r.name;
        int n = 0;
        // Turns the digits after "Line" into the line's number, for example "Line31" gives 31,
        // which then picks the expected parent and thickness.
        for (char ch : r.name.substr(4))
            n = n * 10 + (ch - '0');
        std::string_view parent = n >= 24 && n <= 30 ? "Placard1" : n == 31 ? "Line5" : "TabPanel1";
        EXPECT_EQ(r.parent, parent) << r.name;
        // Straight black lines; only the four short ones inside the chip block are thinner.
        const auto* t = ownValue(r, "Thickness");
        if (n >= 24 && n <= 27) {
            ASSERT_NE(t, nullptr) << r.name;
            // std::get throws if the stored value is not a double, so a Thickness written as an
            // integer fails here as well.
            EXPECT_EQ(std::get<double>(t->value), 2.0) << r.name;
        } else {
            EXPECT_EQ(t, nullptr) << r.name;
        }
        EXPECT_EQ(ownValue(r, "LineColor"), nullptr) << r.name;
    }
    // 32 matches the Line family of 35 numbers less its three gaps.
    EXPECT_EQ(lines, 32);

    // Line31 hangs from Line5 and shares its first end.
    const auto* l5 = rowNamed("Line5");
    const auto* l31 = rowNamed("Line31");
    EXPECT_EQ(l5->left, l31->left);
    // Tops may differ by one point, but left edges must match exactly.
    EXPECT_LE(std::abs(l5->top - l31->top), 1);
}

// The design keys each kind knows; a row listing any other key is a typo.
std::set<std::string_view> knownKeys(Kind kind)
{
    // Keys every kind accepts; the next steps widen this set by kind. Lines get no Enabled or Lock
    // keys, and lines, both rectangle kinds and the slider get no font keys.
    std::set<std::string_view> keys = {"Index", "Visible", "TabIndex", "TabStop", "Transparent"};
    auto add = [&](std::initializer_list<std::string_view> more) { keys.insert(more.begin(), more.end()); };
    if (kind != Kind::Line)
        add({"Enabled", "LockLeft", "LockTop", "LockRight", "LockBottom", "AllowAutoDeactivate", "Tooltip"});
    if (kind != Kind::Line && kind != Kind::Rectangle && kind != Kind::RoundRectangle && kind != Kind::Slider)
        add({"Bold", "Italic", "Underline", "FontName", "FontSize", "FontUnit"});
    switch (kind) {
    case Kind::Label: add({"TextColor", "TextAlignment", "Multiline", "Selectable", "DataField", "DataSource"}); break;
    case Kind::Line: add({"LineColor", "Thickness"}); break;
    case Kind::Rectangle: add({"FillColor", "BorderThickness", "TopLeftColor", "BottomRightColor"}); break;
    case Kind::RoundRectangle: add({"FillColor", "BorderColor", "BorderThickness", "CornerWidth", "CornerHeight"}); break;
    case Kind::RadioButton: add({"Value"}); break;
    case Kind::PopupMenu: add({"SelectedRowIndex", "DataField", "DataSource"}); break;
    case Kind::PushButton: add({"Default", "Cancel", "MacButtonStyle"}); break;
    case Kind::Slider:
        add({"MinimumValue", "MaximumValue", "Value", "LineStep", "PageStep", "AllowLiveScrolling", "TickMarkStyle"});
        break;
    case Kind::TextField:
        add({"TextColor", "TextAlignment", "Format", "Hint", "ValidationMask", "Password", "ReadOnly", "AllowTabs",
             "AllowSpellChecking", "HasBorder", "AllowFocusRing", "BackgroundColor", "MaximumCharactersAllowed",
             "DataField", "DataSource"});
        break;
    case Kind::CheckBox: add({"VisualState", "DataField", "DataSource"}); break;
    case Kind::TabPanel: add({"SmallTabs", "Value"}); break;
    case Kind::ListBox:
        add({"ColumnCount", "ColumnWidths", "HasHeader", "HeadingIndex", "DefaultRowHeight", "RowSelectionType",
             "RequiresSelection", "AllowResizableColumns", "AllowRowDragging", "AllowRowReordering",
             "AllowExpandableRows", "DropIndicatorVisible", "GridLinesHorizontalStyle", "GridLinesVerticalStyle",
             "HasBorder", "HasHorizontalScrollbar", "HasVerticalScrollbar", "AllowAutoHideScrollbars",
             "AllowFocusRing", "_ScrollOffset", "_ScrollWidth", "DataField", "DataSource"});
        break;
    // Kinds without their own case, such as GroupBox and Canvas, keep only the shared keys.
    default: break;
    }
    return keys;
}

TEST(SimulatorDesignTable, RowsListOnlyKeysOfTheirKindAndEachKeyOnce)
{
    for (const auto& r : simulatorControlDesign()) {
        // The allowed set is rebuilt for each row's kind, while seen starts empty for each row, so
        // the same key may appear once in every row.
        const auto known = knownKeys(r.kind);
        std::set<std::string_view> seen;
        for (const auto& v : r.values) {
            EXPECT_TRUE(known.count(v.key)) << r.name << " lists " << v.key;
            EXPECT_TRUE(seen.insert(v.key).second) << r.name << " lists " << v.key << " twice";
        }
    }
}

// Within a box, the keyboard order follows the creation order from 0.
TEST(SimulatorDesignTable, TabOrderInsideTheTwoPinGroupsFollowsCreationOrder)
{
    for (std::string_view box : {"GroupBox2", "GroupBox7"}) {
        // Walks the whole table in creation order and counts only this box's children, so their
        // TabIndex values must run 0, 1, 2 and so on in exactly that order.
        std::int64_t expected = 0;
        for (const auto& r : simulatorControlDesign()) {
            if (r.parent != box)
                continue;
            DesignValues d(r.kind, r.values);
            // A row that lists no TabIndex reads as -1, so it fails against the expected index
            // rather than passing on a default.
            EXPECT_EQ(d.integer("TabIndex", -1), expected) << r.name;
            ++expected;
        }
        // Checks how many children each box has: 33 under GroupBox2 and 28 under GroupBox7.
        EXPECT_EQ(expected, box == "GroupBox2" ? 33 : 28) << box;
    }
    // The pin-state row leads the first page's order.
    for (int k = 0; k < 10; ++k) {
        const auto* r = rowNamed("StaticText" + std::to_string(29 + k));
        EXPECT_EQ(DesignValues(r->kind, r->values).integer("TabIndex", -1), k) << r->name;
    }
}

// The four rows of the pin table and the two rows of the diagram's N group
// share their columns: 32 points apart from the first column's left edge.
struct PinRow {
    // Number of the first StaticText in a run of ten consecutive labels.
    int firstNumber;
    std::string_view parent;
    // Left edge of the run's first label; each later label sits 32 points further right.
    int firstLeft;
    int top;
};

void PrintTo(const PinRow& c, std::ostream* os) { *os << "StaticText" << c.firstNumber << " onward in " << c.parent; }

class PinRowColumns : public ::testing::TestWithParam<PinRow> {};

TEST_P(PinRowColumns, LabelsStand32PointsApart)
{
    const auto p = GetParam();
    for (int k = 0; k < 10; ++k) {
        const auto* r = rowNamed("StaticText" + std::to_string(p.firstNumber + k));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind, Kind::Label) << r->name;
        EXPECT_EQ(r->parent, p.parent) << r->name;
        EXPECT_EQ(r->top, p.top) << r->name;
        // For example, row 42 puts StaticText45 at 190 + 3 x 32 = 286, and row 70 puts
        // StaticText76 at 190 + 192 + 2 = 384.
        int left = p.firstLeft + 32 * k;
        if (p.firstNumber == 70 && k >= 6)
            left += 2; // the ROM pins P6 to P9 sit two points further right
        EXPECT_EQ(r->left, left) << r->name;
        EXPECT_EQ(r->height, 20) << r->name;
    }
}

// Four runs share the 190 column start, under GroupBox2 or on TabPanel1, and two start at 214
// inside GroupBox7.
INSTANTIATE_TEST_SUITE_P(SimulatorDesignTable, PinRowColumns,
                         ::testing::Values(PinRow{42, "GroupBox2", 190, 341}, PinRow{18, "GroupBox2", 190, 364},
                                           PinRow{29, "TabPanel1", 190, 388}, PinRow{70, "GroupBox2", 190, 392},
                                           PinRow{105, "GroupBox7", 214, 449}, PinRow{94, "GroupBox7", 214, 473}));

TEST(SimulatorDesignTable, WindowDesignValues)
{
    const auto& w = simulatorWindowDesign();
    EXPECT_EQ(w.title, "Simulators");
    EXPECT_EQ(w.width, 600);
    EXPECT_EQ(w.height, 568);
    EXPECT_EQ(w.minWidth, 600);
    EXPECT_EQ(w.minHeight, 568);
    EXPECT_EQ(w.maxWidth, 700);
    EXPECT_EQ(w.maxHeight, 768);
    EXPECT_TRUE(w.resizeable);

    const DesignValues values(w);
    // Finds a key among the window's values; a missing key records a failure and returns a default
    // DesignScalar, so the comparison that follows also fails but the test keeps checking the
    // remaining keys.
    auto value = [&](std::string_view key) -> DesignScalar {
        const auto& all = values.all();
        auto it = std::find_if(all.begin(), all.end(), [&](const DesignValue& v) { return v.key == key; });
        if (it == all.end()) {
            ADD_FAILURE() << "window lacks " << key;
            return DesignScalar{};
        }
        return it->value;
    };
    EXPECT_EQ(value("Type"), DesignScalar(std::int64_t{0}));
    EXPECT_EQ(value("Visible"), DesignScalar(false));
    for (auto key : {"HasCloseButton", "HasMaximizeButton", "HasMinimizeButton", "MenuBarVisible"})
        EXPECT_EQ(value(key), DesignScalar(true)) << key;
    for (auto key : {"HasFullScreenButton", "Composite", "FullScreen", "HasBackgroundColor", "LiveResize"})
        EXPECT_EQ(value(key), DesignScalar(false)) << key;
    EXPECT_EQ(value("MacProcID"), DesignScalar(std::int64_t{0}));
    EXPECT_EQ(value("DefaultLocation"), DesignScalar(std::int64_t{0}));
    EXPECT_EQ(value("BackgroundColor"), DesignScalar(Color{0xFFFFFF}));
}

} // namespace
} // namespace vantrel
