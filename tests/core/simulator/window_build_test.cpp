// Building a simulator window: its controls as the design table makes them,
// the accessors, the event bindings, the state before any handler runs, and
// how the controls follow the window's size.
#include "form/menu.h"
#include "simulator/CBPLLDataWin.h"
#include "simulator/simulator_design.h"
#include "support/fake_messages.h"
#include "support/form_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::FakeMessages;

// Each test builds one window with its own fake message sink and menu model. win is declared after
// messages and menus, so both exist before it is constructed from them.
class SimulatorWindowBuild : public ::testing::Test {
protected:
    FakeMessages messages;
    MenuModel menus;
    CBPLLDataWin win{messages, &menus};

    // Scans the design table for a row by name; a name missing from the table throws FormError
    // rather than yielding a default row.
    const ControlDesign& row(std::string_view name) const
    {
        for (const auto& r : simulatorControlDesign())
            if (r.name == name)
                return r;
        throw FormError("no row " + std::string(name));
    }
};

// 600 by 568 is also the smallest size the window accepts, as SizeStaysWithinItsLimits shows.
TEST_F(SimulatorWindowBuild, IsBuiltHiddenWithItsTitleSizeAndTheSharedMenuBar)
{
    EXPECT_FALSE(win.visible());
    EXPECT_EQ(win.title(), "Simulators");
    EXPECT_EQ(win.width(), 600);
    EXPECT_EQ(win.height(), 568);
    EXPECT_EQ(win.menuBar(), &menus);

    // A second window on the same menu model reports the same menu bar pointer, which is &menus
    // itself.
    FakeMessages otherMessages;
    CBPLLDataWin other(otherMessages, &menus);
    EXPECT_EQ(other.menuBar(), win.menuBar());
    // Each window has its own controls.
    EXPECT_NE(&other.StaticText56(), &win.StaticText56());
    other.StaticText56().setText("224");
    EXPECT_EQ(win.StaticText56().text(), "");
}

// Exactly one control per design row, created in row order, so index i of controls() matches row
// i. The size is asserted first so the loop never indexes past either list.
TEST_F(SimulatorWindowBuild, CreatesEveryRowOfTheDesignTableInOrder)
{
    const auto& rows = simulatorControlDesign();
    const auto& controls = win.controls();
    ASSERT_EQ(controls.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& c = *controls[i];
        const auto& r = rows[i];
        EXPECT_EQ(c.name(), r.name);
        EXPECT_EQ(c.kind(), r.kind) << r.name;
        EXPECT_EQ(c.parentName(), r.parent) << r.name;
        EXPECT_EQ(c.page(), r.page) << r.name;
        EXPECT_EQ(c.designRect(), (Rect{r.left, r.top, r.width, r.height})) << r.name;
        // No control belongs to a control array.
        EXPECT_EQ(c.design().integer("Index", 0), -2147483648LL) << r.name;
    }
}

// One accessor per control: its expected name, its expected kind and a function returning that
// control from a window.
struct Accessor {
    std::string_view name;
    Kind kind;
    Control& (*get)(const CBPLLDataWin&);
};

// VANTREL_CONTROL expands once per entry of the controls list. #N makes the name text and Kind::K
// the kind, and the capture-free lambda converts to the plain function pointer that get holds.
const Accessor kAccessors[] = {
#define VANTREL_CONTROL(K, N) {#N, Kind::K, [](const CBPLLDataWin& w) -> Control& { return w.N(); }},
#include "simulator/CBPLLDataWin_controls.inc"
#include <ostream>
#undef VANTREL_CONTROL
};

// The accessor list must follow creation order too. Each accessor must return the very object find
// gives for its name, and the same object on every call.
TEST_F(SimulatorWindowBuild, EveryAccessorReturnsTheControlOfItsOwnNameAndKind)
{
    const auto& rows = simulatorControlDesign();
    ASSERT_EQ(std::size(kAccessors), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& a = kAccessors[i];
        EXPECT_EQ(a.name, rows[i].name) << "accessor " << i + 1 << " out of creation order";
        Control& c = a.get(win);
        EXPECT_EQ(&c, win.find(a.name)) << a.name;
        EXPECT_EQ(c.name(), a.name);
        EXPECT_EQ(c.kind(), a.kind) << a.name;
        EXPECT_EQ(&a.get(win), &c) << a.name << ": asking twice gives another control";
    }
}

// get<T> throws FormError both for a name that does not exist and for a control of another kind.
// The GroupBox prefix does not fix the kind: GroupBox9 is a rounded rectangle, while GroupBox7 and
// GroupBox16 are group boxes.
TEST_F(SimulatorWindowBuild, AMissingNameOrAnotherKindIsAFormError)
{
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"gap in the label numbers", [&] { win.get<Label>("StaticText13"); }},
        {"gap in the line numbers", [&] { win.get<Line>("Line21"); }},
        {"no such control", [&] { win.get<Control>("EditField1"); }},
        {"label asked as slider", [&] { win.get<Slider>("StaticText29"); }},
        {"line asked as label", [&] { win.get<Label>("Line1"); }},
        {"rounded rectangle asked as group box", [&] { win.get<GroupBox>("GroupBox9"); }},
        {"group box asked as rounded rectangle", [&] { win.get<RoundRectangle>("GroupBox7"); }},
        {"group box asked as rectangle", [&] { win.get<Rectangle>("GroupBox16"); }},
        {"popup asked as list box", [&] { win.get<ListBox>("PopupMenu1"); }},
    };
    // EXPECT_THROW also accepts a type derived from FormError.
    for (const auto& [what, call] : cases)
        EXPECT_THROW(call(), FormError) << what;
}

// Each pair holds one of the seven creation batches and the first control that batch makes.
TEST_F(SimulatorWindowBuild, EachBatchStartsWithItsOwnFirstControl)
{
    // Running a batch again fails on its first control, which exists already,
    // and adds nothing.
    const std::vector<std::pair<void (CBPLLDataWin::*)(), std::string>> batches = {
        {&CBPLLDataWin::_CreateControls0, "TabPanel1"},    {&CBPLLDataWin::_CreateControls1, "StaticText106"},
        {&CBPLLDataWin::_CreateControls2, "Placard6"},     {&CBPLLDataWin::_CreateControls3, "StaticText19"},
        {&CBPLLDataWin::_CreateControls4, "StaticText79"}, {&CBPLLDataWin::_CreateControls5, "Line19"},
        {&CBPLLDataWin::_CreateControls6, "Line24"},
    };
    // The count right after construction; no failed rerun may change it.
    const auto built = win.controls().size();
    for (const auto& [batch, first] : batches) {
        // A batch that does not throw records a failure, and the count check below still runs.
        try {
            (win.*batch)();
            ADD_FAILURE() << "batch starting at " << first << " ran again";
        } catch (const FormError& e) {
            // The first control's name must appear followed by a space, so a longer name that
            // merely begins with it does not match.
            EXPECT_NE(std::string(e.what()).find(first + " "), std::string::npos) << e.what();
        }
        EXPECT_EQ(win.controls().size(), built);
    }
}

// Each bound control has a handler for its listed event and none for the other three checked
// events; every other control has none of the four.
TEST_F(SimulatorWindowBuild, ExactlyTheFourteenBoundControlsHaveAHandler)
{
    const std::map<std::string, Event> bound = {
        {"TabPanel1", Event::Change},      {"Slider1", Event::ValueChanged}, {"RadioButton1", Event::Action},
        {"RadioButton2", Event::Action},   {"PopupMenu2", Event::Change},    {"PopupMenu3", Event::Change},
        {"PopupMenu8", Event::Change},     {"PushButton2", Event::Action},   {"PushButton3", Event::Action},
        {"CheckBox1", Event::Action},      {"PushButton5", Event::Action},   {"PopupMenu1", Event::Change},
        {"RadioButton5", Event::Action},   {"RadioButton6", Event::Action},
    };
    int withHandler = 0;
    for (const auto& c : win.controls()) {
        auto it = bound.find(c->name());
        for (Event e : {Event::Change, Event::Action, Event::ValueChanged, Event::MouseDown}) {
            bool expected = it != bound.end() && it->second == e;
            EXPECT_EQ(c->hasHandler(e), expected) << c->name() << " event " << static_cast<int>(e);
        }
        // The bool adds 0 or 1. Since the map has 14 entries, reaching 14 also proves every name
        // in it exists in the window.
        withHandler += it != bound.end();
    }
    EXPECT_EQ(withHandler, 14);
}

// Nothing runs while the window is built: every control still shows exactly
// what its design row says, the state fields are untouched and no message
// was shown.
TEST_F(SimulatorWindowBuild, BuildingRunsNoHandler)
{
    // Each control is compared with its own design row, with the second argument as the value
    // where the row leaves a key out.
    for (const auto& c : win.controls()) {
        const auto& r = row(c->name());
        const DesignValues d(r.kind, r.values);
        EXPECT_EQ(c->visible(), d.boolean("Visible", true)) << r.name;
        // Lines are left out of the Enabled check.
        if (r.kind != Kind::Line) {
            EXPECT_EQ(c->enabled(), d.boolean("Enabled", true)) << r.name;
        }
        // Only labels are checked for text and font style, and only group boxes for a caption;
        // other kinds are checked for visibility and enabling alone.
        if (auto* l = dynamic_cast<Label*>(c.get())) {
            EXPECT_EQ(l->text(), r.text) << r.name;
            EXPECT_EQ(l->bold(), d.boolean("Bold")) << r.name;
            EXPECT_EQ(l->italic(), d.boolean("Italic")) << r.name;
        }
        if (auto* g = dynamic_cast<GroupBox*>(c.get())) {
            EXPECT_EQ(g->caption(), r.text) << r.name;
        }
    }
    // These include the three ROM guard flags, so a fresh window fails every ROM conversion's
    // guard until one is set.
    EXPECT_FALSE(win.Binary || win.BCD || win.OutOfRange || win.InternalPLLcode || win.FiveKHz ||
                 win.TwoPointFiveKHz || win.TRshift || win.isBCDROM140 || win.isBCDrom039 || win.isLEDrom140);
    EXPECT_EQ(win.channelno, 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(win.ListBox1().rowCount(), 0);
    EXPECT_EQ(win.EditField2().focusRequests(), 0);
}

// The popup starts on its prompt row, the same text FixedPins uses as the row with no variant.
TEST_F(SimulatorWindowBuild, VariantBarAndTabsAtFirstDisplay)
{
    EXPECT_EQ(win.TabPanel1().selectedTab(), 0);
    EXPECT_EQ(win.TabPanel1().captions(),
              (std::vector<std::string>{"Channel Simulator", "Vantrel", "PLL \"N\" Codes"}));

    // The popup's rows themselves are the variant list's (simulator/model).
    const auto& p1 = win.PopupMenu1();
    EXPECT_EQ(p1.selectedRow(), 0);
    EXPECT_EQ(p1.text(), "Choose a PLL type...");
    EXPECT_TRUE(p1.enabled());

    EXPECT_TRUE(win.RadioButton5().value());
    EXPECT_FALSE(win.RadioButton6().value());
    EXPECT_EQ(win.RadioButton5().caption(), "Normal / TX");
    EXPECT_EQ(win.RadioButton6().caption(), "RX");
    // The transmit/receive choice and its label start disabled, although RadioButton5 is already
    // on.
    for (Control* c : {static_cast<Control*>(&win.RadioButton5()), static_cast<Control*>(&win.RadioButton6()),
                       static_cast<Control*>(&win.StaticText7())})
        EXPECT_FALSE(c->enabled()) << c->name();

    EXPECT_EQ(win.StaticText2().text(), "");
    EXPECT_EQ(win.StaticText4().text(), "\"N\" code range (FCC/EU/UK):");
    // The lengths count each escaped quote as one character: "N" is 3, the rest 24, giving 27 with
    // no trailing space.
    EXPECT_EQ(win.StaticText4().text().size(), 27u);
    EXPECT_EQ(win.StaticText7().text(), "Internal \"N\" code selection:");
    EXPECT_EQ(win.StaticText7().text().size(), 28u);

    EXPECT_EQ(win.ListBox1().headings(), (std::vector<std::string>{"Channel", "Decimal", "Binary / BCD Code"}));
    EXPECT_EQ(win.ListBox1().rowCount(), 0);
}

TEST_F(SimulatorWindowBuild, FirstPageAtFirstDisplay)
{
    // Channel and N code group.
    const auto& ch = win.PopupMenu8();
    // Asserting the count first keeps rows() from being indexed past its end; row r holds channel
    // number r + 1.
    ASSERT_EQ(ch.rowCount(), 40);
    for (int r = 0; r < 40; ++r)
        EXPECT_EQ(ch.rows()[static_cast<std::size_t>(r)], std::to_string(r + 1));
    EXPECT_EQ(ch.text(), "1");
    EXPECT_FALSE(ch.enabled());
    for (auto* l : {&win.StaticText56(), &win.StaticText59(), &win.StaticText80()}) {
        EXPECT_EQ(l->text(), "") << l->name();
        EXPECT_TRUE(l->visible()) << l->name();
    }
    EXPECT_FALSE(win.StaticText81().visible());
    EXPECT_EQ(win.StaticText81().text(), "(      )");
    EXPECT_EQ(win.StaticText16().text(), "\"N\" Code:");
    EXPECT_FALSE(win.StaticText12().visible());
    EXPECT_FALSE(win.StaticText12().enabled());
    // The note holds a carriage return between its two sentences.
    EXPECT_EQ(win.StaticText12().text(),
              "Note:\rThe number inside the brackets \"( )\" is the physical code at the PLL pins.");

    // Oscillator rows.
    const auto& ifPopup = win.PopupMenu3();
    // In both oscillator popups row 0 is empty, and that empty row is the one selected.
    ASSERT_EQ(ifPopup.rowCount(), 10);
    EXPECT_EQ(ifPopup.rows()[0], "");
    EXPECT_EQ(ifPopup.rows()[4], "10.240464");
    EXPECT_EQ(ifPopup.rows()[9], "11.275");
    const auto& offPopup = win.PopupMenu2();
    ASSERT_EQ(offPopup.rowCount(), 31);
    EXPECT_EQ(offPopup.rows()[0], "");
    EXPECT_EQ(offPopup.rows()[1], "10.0525");
    EXPECT_EQ(offPopup.rows()[13], "15.000");
    EXPECT_EQ(offPopup.rows()[30], "36.960");
    for (const auto* p : {&ifPopup, &offPopup}) {
        EXPECT_EQ(p->selectedRow(), 0) << p->name();
        EXPECT_EQ(p->text(), "") << p->name();
        EXPECT_TRUE(p->enabled()) << p->name();
    }
    for (auto* b : {&win.PushButton2(), &win.PushButton3()}) {
        EXPECT_EQ(b->caption(), "<---");
        EXPECT_FALSE(b->enabled()) << b->name();
    }
    EXPECT_EQ(win.CheckBox1().caption(), "Other...");
    EXPECT_FALSE(win.CheckBox1().value());
    EXPECT_TRUE(win.CheckBox1().enabled());
    EXPECT_FALSE(win.EditField2().enabled());
    EXPECT_EQ(win.EditField2().text(), "");
    EXPECT_EQ(win.EditField2().design().integer("MaximumCharactersAllowed"), 7);
    for (auto* l : {&win.StaticText60(), &win.StaticText61(), &win.StaticText62(), &win.StaticText69(),
                    &win.StaticText63()}) {
        EXPECT_EQ(l->text(), "") << l->name();
        EXPECT_TRUE(l->visible()) << l->name();
    }

    // Calculator.
    EXPECT_EQ(win.PushButton5().caption(), "Calculate");
    EXPECT_FALSE(win.PushButton5().enabled());
    EXPECT_EQ(win.StaticText65().text(), "");
    EXPECT_EQ(win.StaticText64().text(), "MHz");
    EXPECT_EQ(win.GroupBox5().caption(), "Channel Frequency Calculator");
    // The calculator hint is matched only in part, including the two spaces before the quoted
    // button name.
    EXPECT_NE(win.StaticText66().text().find("the  \"Calculate\" button"), std::string::npos);

    // Pin table.
    EXPECT_EQ(win.GroupBox2().caption(), "Binary / BCD PLL Code:");
    EXPECT_EQ(win.StaticText41().text(), "Binary / BCD Value:");
    // Weight labels StaticText42 to StaticText51 show 2 to the power k for pin k. This is the same
    // lowest-first order the pin-state builders write from StaticText29 onward.
    const char* weights[] = {"1", "2", "4", "8", "16", "32", "64", "128", "256", "512"};
    for (int k = 0; k < 10; ++k) {
        auto& weight = win.get<Label>("StaticText" + std::to_string(42 + k));
        EXPECT_EQ(weight.text(), weights[k]);
        EXPECT_TRUE(weight.enabled()) << weight.name();
        // The pin-number row (from 18), the pin-state row (from 29) and the ROM row (from 70) all
        // start with a single space.
        for (int first : {18, 29, 70})
            EXPECT_EQ(win.get<Label>("StaticText" + std::to_string(first + k)).text(), " ");
        EXPECT_TRUE(win.get<Label>("StaticText" + std::to_string(29 + k)).visible());
        EXPECT_FALSE(win.get<Label>("StaticText" + std::to_string(70 + k)).visible());
        // Only the second pin number keeps the system font's default size.
        EXPECT_EQ(win.get<Label>("StaticText" + std::to_string(18 + k)).design().number("FontSize"), k == 1 ? 0 : 12);
    }
    EXPECT_EQ(win.StaticText57().text(), "");
    EXPECT_TRUE(win.StaticText57().design().boolean("Multiline"));
}

// Each diagram label starts with its design text, many of them just the control's own number, and
// keeps it until the page is first recalculated.
TEST_F(SimulatorWindowBuild, DiagramPageHoldsItsPlaceholdersUntilTheFirstRecalculation)
{
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"StaticText118", "10 KHz"}, {"StaticText119", "10 KHz"}, {"StaticText5", "5"},
        {"StaticText85", "85"},      {"StaticText86", "86"},      {"StaticText83", "10.240"},
        {"StaticText121", "121"},    {"StaticText123", "123"},    {"StaticText126", "126"},
        {"StaticText129", "129"},    {"StaticText132", "132"},    {"StaticText136", "136"},
        {"StaticText88", "TX Mixer"}, {"StaticText94", " 94"},    {"StaticText103", " 103"},
        {"StaticText104", "Binary / BCD Value:"}, {"StaticText114", "512"}, {"StaticText115", "0"},
        {"StaticText120", "511"},    {"StaticText92", "Programmable Divider\r(Divide by \"N\")"},
        {"StaticText140", "(455KHz)"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(win.get<Label>(name).text(), text) << name;
    EXPECT_EQ(win.GroupBox7().caption(), "N  code");
    EXPECT_EQ(win.GroupBox10().caption(), "\"N\" code:");
    EXPECT_TRUE(win.Placard10().visible());
    EXPECT_TRUE(win.StaticText103().visible());

    // The slider starts at its minimum of 0, with a line step of 0 and a page step of 45.
    const auto& s = win.Slider1();
    EXPECT_EQ(s.minimum(), 0);
    EXPECT_EQ(s.maximum(), 511);
    EXPECT_EQ(s.value(), 0);
    EXPECT_EQ(s.lineStep(), 0);
    EXPECT_EQ(s.pageStep(), 45);
    EXPECT_TRUE(win.RadioButton1().value());
    EXPECT_FALSE(win.RadioButton2().value());
    EXPECT_TRUE(win.RadioButton1().enabled());
    EXPECT_TRUE(win.RadioButton2().enabled());
    // The two view buttons and the two transmit/receive buttons are separate choices.
    EXPECT_EQ(win.RadioButton1().parentName(), win.RadioButton2().parentName());
    EXPECT_EQ(win.RadioButton5().parentName(), win.RadioButton6().parentName());
    EXPECT_NE(win.RadioButton1().parentName(), win.RadioButton5().parentName());
}

// shown holds only for controls on the bar or on the selected first tab that are not hidden at
// design. Controls on the other two pages are not shown.
TEST_F(SimulatorWindowBuild, OnlyTheBarAndTheFirstPageShowAtFirstDisplay)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"PopupMenu1", true},    {"StaticText7", true},   {"TabPanel1", true},     {"StaticText29", true},
        {"StaticText57", true},  {"GroupBox2", true},     {"StaticText42", true},  {"PopupMenu8", true},
        {"GroupBox5", true},     {"EditField2", true},
        // Hidden at design.
        {"StaticText70", false}, {"StaticText79", false}, {"StaticText81", false}, {"StaticText12", false},
        // On the other pages.
        {"GroupBox7", false},    {"StaticText94", false}, {"Slider1", false},      {"Placard1", false},
        {"Line30", false},       {"Line31", false},       {"StaticText126", false}, {"ListBox1", false},
    };
    // get<Control> throws for a missing name, so a mistyped name fails the test instead of reading
    // false.
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(win.shown(win.get<Control>(name)), shown) << name;
}

// Design values as the controls see them: the row's own value or the kind's default.
struct DesignCase {
    const char* control;
    const char* key;
    // The alternative held here decides which typed getter reads the key.
    DesignScalar expected;
};

void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.control << " " << c.key; }

class SimulatorWindowBuildDesignValue : public SimulatorWindowBuild, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(SimulatorWindowBuildDesignValue, IsAsDesigned)
{
    const auto& p = GetParam();
    const auto& d = win.get<Control>(p.control).design();
    // The key must be present before any getter runs, so a missing key fails here rather than
    // inside the typed read.
    ASSERT_TRUE(d.has(p.key)) << p.control << " " << p.key;
    // std::visit calls the lambda with the alternative held, and if constexpr keeps only the
    // branch for that type; the final branch handles Color.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                EXPECT_EQ(d.boolean(p.key), v);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                EXPECT_EQ(d.integer(p.key), v);
            else if constexpr (std::is_same_v<T, double>)
                EXPECT_DOUBLE_EQ(d.number(p.key), v);
            else if constexpr (std::is_same_v<T, std::string_view>)
                EXPECT_EQ(d.text(p.key), v);
            else
                EXPECT_EQ(d.color(p.key), v);
        },
        p.expected);
}

// Each overload picks the alternative from the argument's C++ type: 3 selects int and is stored as
// int64, while 12.0 selects double. An integer literal given for a double key would therefore be
// read with integer().
DesignCase dc(const char* c, const char* k, bool v) { return {c, k, DesignScalar(v)}; }
DesignCase dc(const char* c, const char* k, int v) { return {c, k, DesignScalar(std::int64_t{v})}; }
DesignCase dc(const char* c, const char* k, double v) { return {c, k, DesignScalar(v)}; }
DesignCase dc(const char* c, const char* k, const char* v) { return {c, k, DesignScalar(std::string_view(v))}; }
DesignCase dc(const char* c, const char* k, Color v) { return {c, k, DesignScalar(v)}; }

// Font sizes are written as 12.0 and 11.0, so the double overload and number() are used for them.
INSTANTIATE_TEST_SUITE_P(
    SimulatorWindowBuild, SimulatorWindowBuildDesignValue,
    ::testing::Values(
        // Code list and tab panel.
        dc("ListBox1", "ColumnCount", 3), dc("ListBox1", "ColumnWidths", "70,80,"), dc("ListBox1", "HasHeader", true),
        dc("ListBox1", "HasVerticalScrollbar", true), dc("ListBox1", "HasHorizontalScrollbar", false),
        dc("ListBox1", "FontName", "Geneva"), dc("ListBox1", "FontSize", 11.0), dc("ListBox1", "LockBottom", true),
        dc("TabPanel1", "SmallTabs", false), dc("TabPanel1", "FontSize", 12.0), dc("TabPanel1", "LockRight", true),
        // Fonts and alignment of labels.
        dc("StaticText4", "FontSize", 12.0), dc("StaticText4", "TextAlignment", 3), dc("StaticText2", "TextAlignment", 0),
        dc("StaticText12", "FontSize", 12.0), dc("StaticText66", "FontSize", 12.0), dc("StaticText56", "FontName", "System"),
        dc("StaticText85", "TextAlignment", 2), dc("StaticText86", "TextAlignment", 3), dc("StaticText116", "Bold", true),
        dc("StaticText116", "TextAlignment", 0), dc("StaticText91", "Multiline", true), dc("StaticText92", "Multiline", true),
        dc("StaticText57", "TextAlignment", 2), dc("StaticText65", "TextAlignment", 3), dc("StaticText64", "TextAlignment", 0),
        // Captions underlined.
        dc("GroupBox2", "Underline", true), dc("GroupBox5", "Underline", true), dc("GroupBox7", "Underline", true),
        dc("GroupBox3", "Underline", false), dc("GroupBox8", "FontName", "Geneva"),
        // Boxes and lines of the diagram.
        dc("Placard1", "FillColor", Color{0x929292}), dc("Placard2", "FillColor", Color{0xA9A9A9}),
        dc("Placard10", "BorderThickness", 1.0), dc("GroupBox9", "FillColor", Color{0xB3B3B3}),
        dc("GroupBox13", "CornerWidth", 16.0), dc("GroupBox13", "BorderColor", Color{0x000000}),
        dc("Line24", "Thickness", 2.0), dc("Line27", "Thickness", 2.0), dc("Line28", "Thickness", 3.0),
        dc("Line1", "Thickness", 3.0), dc("Line1", "LineColor", Color{0x000000}), dc("Line31", "TabIndex", 0),
        dc("Line18", "TabIndex", 59), dc("Line20", "TabIndex", 84),
        // Keyboard order.
        dc("PopupMenu1", "TabIndex", 1), dc("PopupMenu2", "TabIndex", 18), dc("PopupMenu3", "TabIndex", 19),
        dc("EditField2", "TabIndex", 28), dc("PushButton2", "TabIndex", 31), dc("PushButton3", "TabIndex", 32),
        dc("CheckBox1", "TabIndex", 33), dc("GroupBox2", "TabIndex", 20), dc("StaticText57", "TabIndex", 12),
        dc("Placard3", "TabIndex", 6), dc("Placard10", "TabIndex", 15), dc("Slider1", "TabIndex", 22),
        // Slider and text field.
        dc("Slider1", "AllowLiveScrolling", true), dc("Slider1", "PageStep", 45), dc("EditField2", "TextAlignment", 0),
        dc("EditField2", "BackgroundColor", Color{0xFFFFFF})));

// Where controls stand after the window is resized, by their lock flags.
struct Placement {
    // The requested window size, the control, and the rectangle that control must occupy
    // afterwards.
    int width, height;
    const char* control;
    Rect expected;
};

void PrintTo(const Placement& c, std::ostream* os) { *os << c.control << " in a " << c.width << "x" << c.height << " window"; }

class SimulatorWindowBuildPlacement : public SimulatorWindowBuild, public ::testing::WithParamInterface<Placement> {};

TEST_P(SimulatorWindowBuildPlacement, FollowsTheLockedEdges)
{
    const auto& p = GetParam();
    // setSize may clamp the request; placedRect then gives where the control stands in the
    // resulting window.
    win.setSize(p.width, p.height);
    EXPECT_EQ(win.placedRect(win.get<Control>(p.control)), p.expected);
}

// The design size is 600 by 568, so 700 by 768 adds 100 to the width and 200 to the height.
// TabPanel1 grows from 578 by 505 to 678 by 705, and GroupBox5 moves its top from 465 to 665 and
// widens from 529 to 629. At 650 by 600, TabPanel1 grows by only 50 and 32.
INSTANTIATE_TEST_SUITE_P(
    SimulatorWindowBuild, SimulatorWindowBuildPlacement,
    ::testing::Values(
        // Grows with the window in both directions.
        Placement{700, 768, "TabPanel1", {10, 53, 678, 705}}, Placement{700, 768, "ListBox1", {149, 87, 401, 665}},
        Placement{650, 600, "TabPanel1", {10, 53, 628, 537}}, Placement{700, 768, "GroupBox2", {31, 316, 629, 341}},
        Placement{700, 768, "StaticText57", {40, 411, 610, 238}},
        // Widens only.
        Placement{700, 768, "GroupBox3", {21, 88, 655, 77}}, Placement{700, 768, "GroupBox7", {38, 424, 623, 126}},
        // Moves down with the bottom edge; the outer calculator frame also widens.
        Placement{700, 768, "GroupBox5", {31, 665, 629, 85}}, Placement{700, 768, "GroupBox4", {424, 694, 125, 43}},
        Placement{700, 768, "StaticText65", {429, 706, 75, 20}}, Placement{700, 768, "PushButton5", {328, 705, 85, 20}},
        Placement{700, 768, "StaticText66", {49, 692, 272, 51}},
        // No lock: keeps the design place and size.
        Placement{700, 768, "StaticText2", {188, 33, 400, 16}}, Placement{700, 768, "PopupMenu1", {10, 7, 212, 20}},
        Placement{700, 768, "RadioButton6", {538, 8, 50, 20}}, Placement{700, 768, "StaticText29", {190, 388, 23, 20}},
        Placement{700, 768, "PopupMenu8", {104, 100, 55, 20}}, Placement{700, 768, "Slider1", {222, 502, 295, 16}},
        Placement{700, 768, "Placard1", {151, 222, 408, 154}}, Placement{700, 768, "StaticText12", {347, 97, 220, 60}},
        // Beyond the limits the size is clamped.
        Placement{900, 1000, "TabPanel1", {10, 53, 678, 705}}, Placement{500, 400, "TabPanel1", {10, 53, 578, 505}},
        Placement{500, 400, "GroupBox5", {31, 465, 529, 85}}));

// Each side is clamped on its own, to 600 to 700 wide and 568 to 768 high. 650 by 300 keeps its
// width and takes the minimum height; 100 by 700 takes the minimum width and keeps its height.
TEST_F(SimulatorWindowBuild, SizeStaysWithinItsLimits)
{
    const std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> cases = {
        {{700, 768}, {700, 768}}, {{900, 1000}, {700, 768}}, {{500, 400}, {600, 568}},
        {{650, 300}, {650, 568}}, {{100, 700}, {600, 700}},
    };
    // All requests run in turn on one window, so each result must not depend on the size set
    // before it.
    for (const auto& [asked, got] : cases) {
        win.setSize(asked.first, asked.second);
        EXPECT_EQ(win.width(), got.first) << asked.first << "x" << asked.second;
        EXPECT_EQ(win.height(), got.second) << asked.first << "x" << asked.second;
    }
}

} // namespace
} // namespace vantrel
