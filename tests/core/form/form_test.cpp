/*
 * Exercises the form model: building a window from design rows, looking up controls by name and
 * kind, and raising events from value setters. A fixture creates a tab panel with page-bound
 * children, a group with two radio buttons, a lone radio button and a few other controls. Every
 * row is created before any handler is bound, and each handler appends its control's name to
 * `log`, so tests can assert exactly which events fired and in what order. Other tests cover
 * resizing against limits and lock anchors, bracket pairs, single-shot timers, and how kind and
 * window defaults merge with listed design values.
 */
#include "form/form.h"
#include "support/form_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <ostream>

namespace vantrel {
namespace {

// A small window: two radio pairs under different parents, a popup, a slider,
// a tab panel with a page child, and a log of the handlers that ran.
class FormFixture : public ::testing::Test {
protected:
    // The limits 300x200 up to 400x300 are what clamp `setSize(1000, 50)` to 400x200 later on.
    // Rows are created in order, so every parent (Tabs, Group) exists before its children.
    FormFixture() : form(WindowDesign{.title = "T", .width = 300, .height = 200, .minWidth = 300, .minHeight = 200, .maxWidth = 400, .maxHeight = 300})
    {
        for (const auto& row : rows())
            form.create(row);
        bindLogged("Popup", Event::Change);
        bindLogged("Slider", Event::ValueChanged);
        bindLogged("Tabs", Event::Change);
        bindLogged("RadioA", Event::Action);
        bindLogged("RadioB", Event::Action);
        bindLogged("Check", Event::Action);
        bindLogged("Button", Event::Action);
    }

    // A function-local static, built once and shared by every test. `page` is 1-based, while
    // `setSelectedTab` counts from 0.
    static const std::vector<ControlDesign>& rows()
    {
        static const std::vector<ControlDesign> r{
            {.kind = Kind::TabPanel, .name = "Tabs", .left = 10, .top = 10, .width = 280, .height = 180, .text = "One\rTwo"},
            {.kind = Kind::PopupMenu, .name = "Popup", .parent = "Tabs", .page = 1, .text = "a\rb\rc"},
            {.kind = Kind::Slider, .name = "Slider", .parent = "Tabs", .page = 2, .values = {{"MinimumValue", 10}, {"MaximumValue", 20}, {"Value", 10}}},
            {.kind = Kind::GroupBox, .name = "Group", .parent = "Tabs", .page = 1},
            {.kind = Kind::RadioButton, .name = "RadioA", .parent = "Group", .page = 1},
            {.kind = Kind::RadioButton, .name = "RadioB", .parent = "Group", .page = 1, .values = {{"Value", false}}},
            {.kind = Kind::RadioButton, .name = "RadioC", .values = {{"Value", true}}},
            {.kind = Kind::CheckBox, .name = "Check"},
            {.kind = Kind::PushButton, .name = "Button", .values = {{"Enabled", true}}},
            {.kind = Kind::Label, .name = "Label", .parent = "Group", .page = 1, .left = 20, .top = 20, .width = 50, .height = 10, .text = "x",
             .values = {{"LockRight", true}, {"LockBottom", true}}},
            {.kind = Kind::ListBox, .name = "List", .text = "A\tB\tC", .values = {{"ColumnCount", 3}}},
        };
        return r;
    }

    // Binds a handler that records `name` in `log`. The names passed are string literals, so the
    // captured pointer stays valid.
    void bindLogged(const char* name, Event e)
    {
        // `get<Control>` accepts any kind, so one helper serves popups, sliders, radios and
        // buttons.
        form.get<Control>(name).bind(e, [this, name] { log.push_back(name); });
    }

    Form form;
    std::vector<std::string> log;
};

TEST_F(FormFixture, BuildingRunsNoHandlerAndAppliesDesignValues)
{
    EXPECT_TRUE(log.empty());
    // The popup starts on row 0, so its text is the first of the "\r"-separated items.
    EXPECT_EQ(form.get<PopupMenu>("Popup").selectedRow(), 0);
    EXPECT_EQ(form.get<PopupMenu>("Popup").text(), "a");
    EXPECT_TRUE(form.get<RadioButton>("RadioA").value());
    EXPECT_FALSE(form.get<RadioButton>("RadioB").value());
    EXPECT_EQ(form.get<Slider>("Slider").value(), 10);
    EXPECT_FALSE(form.get<PushButton>("Button").design().boolean("Default"));
    EXPECT_TRUE(form.get<PushButton>("Button").enabled()); // row overrides the kind's False
    // The tab-separated text becomes one heading per column.
    EXPECT_EQ(form.get<ListBox>("List").headings(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(FormFixture, StrictAccessorsThrowOneErrorType)
{
    // Strict lookup throws `FormError` both for an unknown name and for a name whose kind does not
    // match `T`. The `Control` base matches every kind.
    EXPECT_THROW(form.get<Label>("Nope"), FormError);
    EXPECT_THROW(form.get<Label>("Popup"), FormError);
    EXPECT_THROW(form.get<RadioButton>("Check"), FormError);
    EXPECT_NO_THROW(form.get<Control>("Popup"));
    // Repeated lookups return a reference to the same object.
    EXPECT_EQ(&form.get<PopupMenu>("Popup"), &form.get<PopupMenu>("Popup"));
}

TEST_F(FormFixture, CreatingRejectsDuplicateNamesAndMissingParents)
{
    // "Label" is already taken, so the duplicate is refused.
    EXPECT_THROW(form.create({.kind = Kind::Label, .name = "Label"}), FormError);
    // A missing parent is refused before anything is registered: `find` afterwards yields nullptr.
    EXPECT_THROW(form.create({.kind = Kind::Label, .name = "Orphan", .parent = "Ghost"}), FormError);
    EXPECT_EQ(form.find("Orphan"), nullptr);
}

// A view makes its widgets once: brackets it never saw, or a second pair on
// a label, would be dropped without a word.
TEST_F(FormFixture, BracketPairsAreDeclaredOncePerLabelAndBeforeAView)
{
    for (const char* name : {"Code", "Brackets", "Other", "Spare"})
        form.create({.kind = Kind::Label, .name = name, .text = "1"});
    auto label = [this](const char* name) -> const Label& { return form.get<Label>(name); };
    // Brackets and Code form the first pair. Each case below reuses one of them, or frames a label
    // with itself, and must throw with the matching reason.
    form.frameWithBrackets(label("Brackets"), label("Code"));
    struct Case {
        const char* brackets;
        const char* framed;
        const char* why;
    };
    for (const Case& c : {Case{"Other", "Code", "Code is in a pair already"},
                          Case{"Brackets", "Other", "Brackets is in a pair already"},
                          Case{"Code", "Other", "Code is in a pair already"},
                          Case{"Other", "Brackets", "Brackets is in a pair already"},
                          Case{"Other", "Other", "frame themselves"}}) {
        try {
            form.frameWithBrackets(label(c.brackets), label(c.framed));
            // Records a failure when a refused pair was accepted, then continues with the next
            // case.
            ADD_FAILURE() << c.brackets << " around " << c.framed << " was taken";
        } catch (const FormError& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
    ASSERT_EQ(form.bracketFrames().size(), 1u);

    // Installing an observer makes a view exist, and while one exists no new pair is accepted.
    form.setObserver([](Control*, What, int, int) {});
    EXPECT_THROW(form.frameWithBrackets(label("Other"), label("Spare")), FormError) << "a view exists";
    form.setObserver(nullptr);
    form.frameWithBrackets(label("Other"), label("Spare"));
    EXPECT_EQ(form.bracketFrames().size(), 2u) << "the view is gone; the next one sees the pair";
}

TEST_F(FormFixture, HandlerRunsNestedInsideTheSetter)
{
    auto& popup = form.get<PopupMenu>("Popup");
    auto& slider = form.get<Slider>("Slider");
    std::vector<std::string> order;
    // Setters run handlers synchronously. The popup's handler starts inside `setSelectedRow`, and
    // the slider's handler runs inside the nested `setValue` before the popup's handler resumes.
    popup.bind(Event::Change, [&] {
        order.push_back("popup start");
        slider.setValue(15); // nested: the slider's handler runs before this returns
        order.push_back("popup end");
    });
    slider.bind(Event::ValueChanged, [&] { order.push_back("slider " + std::to_string(slider.value())); });
    popup.setSelectedRow(2);
    order.push_back("caller continues");
    EXPECT_EQ(order, (std::vector<std::string>{"popup start", "slider 15", "popup end", "caller continues"}));
}

TEST_F(FormFixture, NoEventOnAnEqualValue)
{
    // Each call passes the value the control already holds: row 0, slider 10, tab 0, RadioA true
    // and Check unchecked. No event is raised.
    form.get<PopupMenu>("Popup").setSelectedRow(0);
    form.get<Slider>("Slider").setValue(10);
    form.get<TabPanel>("Tabs").setSelectedTab(0);
    form.get<RadioButton>("RadioA").setValue(true);
    form.get<CheckBox>("Check").setValue(false);
    EXPECT_TRUE(log.empty());
}

TEST_F(FormFixture, EachValueSetterRaisesItsEventOnChange)
{
    form.get<PopupMenu>("Popup").setSelectedRow(1);
    form.get<Slider>("Slider").setValue(12);
    form.get<TabPanel>("Tabs").setSelectedTab(1);
    // Check is toggled on and then off, and both directions raise Action, so "Check" is logged
    // twice.
    form.get<CheckBox>("Check").setValue(true);
    form.get<CheckBox>("Check").setValue(false);
    EXPECT_EQ(log, (std::vector<std::string>{"Popup", "Slider", "Tabs", "Check", "Check"}));
}

TEST_F(FormFixture, RadioButtonsAreExclusivePerParentAndDeselectingRaisesNothing)
{
    auto& a = form.get<RadioButton>("RadioA");
    auto& b = form.get<RadioButton>("RadioB");
    auto& c = form.get<RadioButton>("RadioC");
    // Selecting RadioB clears RadioA without raising RadioA's event. Only RadioB is logged.
    b.setValue(true);
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(c.value()); // another parent: untouched
    EXPECT_EQ(log, (std::vector<std::string>{"RadioB"}));
    log.clear();
    // Deselecting the selected radio leaves none selected in the group and raises nothing.
    b.setValue(false);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a.value());
    EXPECT_FALSE(b.value());
}

TEST_F(FormFixture, SliderClampsAndARangeChangeThatMovesTheValueRaises)
{
    auto& s = form.get<Slider>("Slider");
    // 5 clamps to the minimum 10, which is already the value, so nothing is raised. 99 clamps to
    // 20 and raises once.
    s.setValue(5);
    EXPECT_EQ(s.value(), 10); // below the minimum: on the minimum, which it already had
    EXPECT_TRUE(log.empty());
    s.setValue(99);
    EXPECT_EQ(s.value(), 20);
    EXPECT_EQ(log.size(), 1u);
    // A range change raises only when it moves the value: 30 leaves 20, 15 pulls it down to 15,
    // and a minimum of 17 then lifts it to 17.
    s.setMaximum(30); // value stays: nothing raised
    EXPECT_EQ(log.size(), 1u);
    s.setMaximum(15); // value moves down to 15
    EXPECT_EQ(s.value(), 15);
    EXPECT_EQ(log.size(), 2u);
    s.setMinimum(17); // value moves up to 17
    EXPECT_EQ(s.value(), 17);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(FormFixture, DisabledButtonTakesNoClick)
{
    auto& b = form.get<PushButton>("Button");
    b.setEnabled(false);
    // Pushing a disabled button runs no handler. After re-enabling, one push logs once.
    b.push();
    EXPECT_TRUE(log.empty());
    b.setEnabled(true);
    b.push();
    EXPECT_EQ(log, (std::vector<std::string>{"Button"}));
}

TEST_F(FormFixture, PopupBoundsAreChecked)
{
    auto& p = form.get<PopupMenu>("Popup");
    // Valid rows are 0 to 2 and -1. Row 3 and row -2 throw.
    EXPECT_THROW(p.setSelectedRow(3), FormError);
    EXPECT_THROW(p.setSelectedRow(-2), FormError);
    // -1 means no selection, and the text is then empty.
    p.setSelectedRow(-1);
    EXPECT_EQ(p.text(), "");
}

TEST_F(FormFixture, ListRowsAndCells)
{
    auto& l = form.get<ListBox>("List");
    // `addRow` returns the new row's index and fills column 0 from its argument. The other cells
    // read empty until set.
    int r = l.addRow("1");
    l.setCell(r, 1, "x");
    ASSERT_EQ(l.rowCount(), 1);
    EXPECT_EQ(l.cell(0, 0), "1");
    EXPECT_EQ(l.cell(0, 1), "x");
    EXPECT_EQ(l.cell(0, 2), "");
    // Row 1 does not exist. Column 3 is out of range with ColumnCount 3.
    EXPECT_THROW(l.cell(1, 0), FormError);
    EXPECT_THROW(l.setCell(0, 3, "y"), FormError);
    l.removeAllRows();
    EXPECT_EQ(l.rowCount(), 0);
}

TEST_F(FormFixture, ShownFollowsParentsAndTabPage)
{
    auto& label = form.get<Control>("Label");
    auto& slider = form.get<Control>("Slider");
    // Label is shown through Group, which is on page 1, under tab 0. Slider is on page 2, so it is
    // hidden until tab 1 is selected.
    EXPECT_TRUE(form.shown(label));
    EXPECT_FALSE(form.shown(slider));
    form.get<TabPanel>("Tabs").setSelectedTab(1);
    EXPECT_FALSE(form.shown(label));
    EXPECT_TRUE(form.shown(slider));
    form.get<TabPanel>("Tabs").setSelectedTab(0);
    // Hiding a parent hides its descendants even on the selected page.
    form.get<Control>("Group").setVisible(false);
    EXPECT_FALSE(form.shown(label));
}

TEST_F(FormFixture, SizeKeepsWithinLimitsAndLocksAnchor)
{
    int resized = 0;
    // `onResized` runs only when the size actually changes.
    form.onResized = [&] { ++resized; };
    form.setSize(1000, 50);
    EXPECT_EQ(form.width(), 400);
    EXPECT_EQ(form.height(), 200);
    EXPECT_EQ(resized, 1);
    // 400x200 is already the clamped size from the call above, so no second notification.
    form.setSize(400, 200);
    EXPECT_EQ(resized, 1);
    // Anchors are measured from the design size 300x200. Growing by 100 both ways moves Label from
    // (20,20) to (120,120) and widens Tabs from 280x180 to 380x280.
    form.setSize(400, 300);
    // Locked right and bottom only: it moves with those edges.
    EXPECT_EQ(form.placedRect(form.get<Control>("Label")), (Rect{120, 120, 50, 10}));
    // Locked on all four sides (the tab panel's default): it grows.
    EXPECT_EQ(form.placedRect(form.get<Control>("Tabs")), (Rect{10, 10, 380, 280}));
}

TEST_F(FormFixture, ShowOnAVisibleWindowIsARequestToComeToTheFront)
{
    int notified = 0;
    // Window-level notifications arrive with a null control. Each `show` produces one, so two
    // calls give 2.
    form.setObserver([&notified](Control* c, What, int, int) { notified += c == nullptr; });
    form.show();
    // The first show's own request count is taken as the baseline.
    const int first = form.frontRequests();
    form.show();
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.frontRequests(), first + 1) << "the second show asks for the front too";
    EXPECT_EQ(notified, 2);
    form.hide();
    EXPECT_EQ(form.frontRequests(), first + 1) << "hiding asks for nothing";
}

TEST_F(FormFixture, SingleShotTimerFiresOnce)
{
    // Mode 1 makes the timer single-shot.
    form.create({.kind = Kind::Timer, .name = "Timer", .values = {{"Mode", 1}, {"Period", 3000}}});
    int fired = 0;
    auto& t = form.get<Timer>("Timer");
    t.bind(Event::Action, [&] { ++fired; });
    // The first fire runs the action and drops the mode to 0, so the second fire does nothing.
    t.fire();
    t.fire();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.mode(), 0);
}

TEST(DisclosureTriangleTest, ClickFlipsBeforeTheActionAndCodeRaisesNothing)
{
    Form form(WindowDesign{.title = "T", .width = 10, .height = 10});
    auto& t = static_cast<DisclosureTriangle&>(form.create({.kind = Kind::DisclosureTriangle, .name = "T", .values = {{"Value", true}}}));
    std::vector<bool> seen;
    t.bind(Event::Action, [&] { seen.push_back(t.value()); });
    // A value set from code raises no Action.
    t.setValue(false);
    EXPECT_TRUE(seen.empty());
    // A click flips the value from false to true before the action runs, so the handler sees true.
    t.click();
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

TEST(DesignValuesTest, KindDefaultsFillWhatTheRowLeavesOut)
{
    // The row's listed TextAlignment is kept, and every unlisted key comes from the Label kind's
    // defaults.
    DesignValues label(Kind::Label, {{"TextAlignment", 0}});
    EXPECT_EQ(label.integer("TextAlignment"), 0);
    EXPECT_EQ(label.text("FontName"), "System");
    EXPECT_EQ(label.color("TextColor"), Color{0});
    DesignValues rect(Kind::Rectangle, {});
    EXPECT_EQ(rect.color("FillColor"), Color{0xA9A9A9});
    DesignValues tabs(Kind::TabPanel, {});
    EXPECT_TRUE(tabs.boolean("LockBottom"));
    DesignValues button(Kind::PushButton, {});
    // A PushButton defaults to disabled. The fixture's Button overrides this with Enabled true.
    EXPECT_FALSE(button.boolean("Enabled"));
    EXPECT_EQ(button.integer("TabIndex"), 31);
}

// A window that lists nothing reads the platform's window defaults.
struct WindowDefault {
    const char* key;
    DesignScalar value;
};

// Names each parameterised case by its key in gtest output.
void PrintTo(const WindowDefault& c, std::ostream* os) { *os << c.key; }

class WindowDefaults : public ::testing::TestWithParam<WindowDefault> {};

TEST_P(WindowDefaults, AWindowThatListsNothingReadsTheDefault)
{
    const DesignValues values(WindowDesign{.title = "Plain", .width = 100, .height = 100});
    const auto& all = values.all();
    // Looks up the key directly in `all()`, with no fallback argument, so a missing default is
    // detected.
    auto it = std::find_if(all.begin(), all.end(), [](const DesignValue& v) { return v.key == GetParam().key; });
    // Stops before dereferencing the end iterator when the key is absent.
    ASSERT_NE(it, all.end()) << GetParam().key;
    EXPECT_EQ(it->value, GetParam().value) << GetParam().key;
}

INSTANTIATE_TEST_SUITE_P(
    Platform, WindowDefaults,
    ::testing::Values(WindowDefault{"Type", std::int64_t{0}}, WindowDefault{"DefaultLocation", std::int64_t{0}},
                      WindowDefault{"Visible", true}, WindowDefault{"HasCloseButton", true},
                      WindowDefault{"HasMinimizeButton", true}, WindowDefault{"HasMaximizeButton", true},
                      WindowDefault{"HasFullScreenButton", false}, WindowDefault{"FullScreen", false},
                      WindowDefault{"HasBackgroundColor", false}, WindowDefault{"BackgroundColor", Color{0xFFFFFF}},
                      WindowDefault{"Backdrop", std::string_view("")}, WindowDefault{"MenuBarVisible", true},
                      WindowDefault{"Composite", false}, WindowDefault{"MacProcID", std::int64_t{0}}));

TEST(WindowDesignValues, AListedValueOverridesItsDefaultAndLeavesTheOthers)
{
    const DesignValues box(WindowDesign{.title = "Box",
                                        .values = {{"Type", 5},
                                                   {"HasCloseButton", false},
                                                   {"BackgroundColor", Color{0xBEC889}},
                                                   {"Backdrop", "picture"}}});
    // Each fallback is chosen unlike the expected value, so a key missing from the merged set
    // would fail instead of passing by accident.
    EXPECT_EQ(box.integer("Type", -1), 5);
    EXPECT_FALSE(box.boolean("HasCloseButton", true));
    EXPECT_EQ(box.color("BackgroundColor"), Color{0xBEC889});
    EXPECT_EQ(box.text("Backdrop"), "picture");
    // Keys the design does not list keep their defaults.
    EXPECT_TRUE(box.boolean("HasMinimizeButton", false));
    EXPECT_EQ(box.integer("DefaultLocation", -1), 0);
    EXPECT_FALSE(box.boolean("HasBackgroundColor", true));
    // Each key once: the listed value replaces its default.
    for (const char* key : {"Type", "HasCloseButton", "BackgroundColor", "Backdrop"})
        EXPECT_EQ(std::count_if(box.all().begin(), box.all().end(),
                                [key](const DesignValue& v) { return v.key == key; }),
                  1)
            << key;
}

} // namespace
} // namespace vantrel
