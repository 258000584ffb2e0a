// The generic form view on small hand-made forms: model changes reach the
// widgets without raising events, user actions reach the model's setters and
// handlers, failures are reported once, and geometry follows the lock flags.
#include "qt/binder/fake_messages.h"
#include "qt/binder/gui_input.h"
#include "qtui/form_widgets.h"
#include "qtui/form_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace vantrel {
namespace {

using testing::FakeMessages;
using namespace vantrel::testing;

// Fills a ControlDesign from positional arguments so a whole control fits on one line of a table.
// Parent and page default to empty and 0, so a control given neither lies directly on the form and
// on no tab page. The values vector is moved in, not copied.
ControlDesign row(Kind kind, std::string_view name, int left, int top, int width, int height,
                  std::string_view text = {}, std::vector<DesignValue> values = {}, std::string_view parent = {},
                  int page = 0)
{
    return ControlDesign{.kind = kind,
                         .name = name,
                         .parent = parent,
                         .page = page,
                         .left = left,
                         .top = top,
                         .width = width,
                         .height = height,
                         .text = text,
                         .values = std::move(values)};
}

// The minimum size equals the design size and the maximum is 100 larger each way. For example, 300
// x 200 gives limits from 300 x 200 to 400 x 300, which WindowKeepsWithinTheDesignLimits checks.
WindowDesign windowDesign(int w = 400, int h = 300)
{
    return WindowDesign{.title = "Test window", .width = w, .height = h, .minWidth = w, .minHeight = h,
                        .maxWidth = w + 100, .maxHeight = h + 100};
}

// One control of every kind, with a tab panel holding two pages.
std::vector<ControlDesign> everyKind()
{
    // Many tests reach into this list by name and rely on its details. Popup rows are split at
    // carriage returns, giving three rows. List headings are split at tabs. The timer starts in
    // mode 0 with period 10. OnPage1 and OnPage2 name Tabs1 as parent with pages 1 and 2.
    // InPage2Group is on page 2 through Page2Group. Creation order is the stacking order that
    // BuildsEveryControlInCreationOrderAtItsDesignRect checks, so adding a row changes what lies
    // above what.
    return {
        row(Kind::Label, "Label1", 10, 10, 100, 20, "Hello"),
        row(Kind::PushButton, "Button1", 10, 40, 80, 22, "Go", {{"Enabled", true}}),
        row(Kind::PopupMenu, "Popup1", 100, 40, 80, 22, "a\rb\rc"),
        row(Kind::RadioButton, "Radio1", 190, 10, 80, 20, "One"),
        row(Kind::RadioButton, "Radio2", 190, 30, 80, 20, "Two", {{"Value", false}}),
        row(Kind::CheckBox, "Check1", 190, 50, 80, 20, "Tick"),
        row(Kind::Slider, "Slider1", 10, 70, 170, 20, {}, {{"MaximumValue", 100}}),
        row(Kind::TextField, "Field1", 10, 95, 80, 22, {}, {{"Enabled", true}}),
        row(Kind::TextArea, "Area1", 280, 10, 110, 50),
        row(Kind::ListBox, "List1", 280, 70, 110, 100, "A\tB\tC",
            {{"ColumnCount", 3}, {"ColumnWidths", "30,40,"}, {"HasHeader", true}}),
        row(Kind::GroupBox, "Group1", 100, 95, 80, 40, "Frame"),
        row(Kind::Canvas, "Canvas1", 190, 75, 40, 40),
        row(Kind::DisclosureTriangle, "Tri1", 240, 75, 16, 16),
        row(Kind::Separator, "Sep1", 10, 125, 80, 4),
        row(Kind::Timer, "Timer1", 0, 0, 0, 0, {}, {{"Mode", 0}, {"Period", 10}}),
        row(Kind::TabPanel, "Tabs1", 10, 175, 380, 120, "Page one\rPage two"),
        row(Kind::Label, "OnPage1", 20, 210, 80, 20, "first", {}, "Tabs1", 1),
        row(Kind::Label, "OnPage2", 20, 210, 80, 20, "second", {}, "Tabs1", 2),
        row(Kind::GroupBox, "Page2Group", 120, 205, 150, 60, "", {}, "Tabs1", 2),
        row(Kind::Label, "InPage2Group", 130, 215, 80, 20, "inner", {}, "Page2Group", 2),
    };
}

// Creates the controls in the order of the rows, so a later row is created after, and stacks
// above, an earlier one.
std::unique_ptr<Form> makeForm(const std::vector<ControlDesign>& rows, WindowDesign design = windowDesign())
{
    auto form = std::make_unique<Form>(std::move(design));
    for (const auto& r : rows)
        form->create(r);
    return form;
}

// The fixture owns the recording message service, the form and its view. Members are destroyed in
// reverse order of declaration, so the view goes before the form and both go before the messages
// they report to.
class Binder : public ::testing::Test {
protected:
    void build(const std::vector<ControlDesign>& rows, WindowDesign design = windowDesign())
    {
        // The reset has to come first. Assigning form destroys the old Form, and the old view
        // would then still hold a reference to it.
        view.reset(); // a view never outlives its form
        form = makeForm(rows, std::move(design));
        // The view takes the form by reference and reports handler failures through messages,
        // which the tests inspect afterwards.
        view = std::make_unique<FormWindow>(*form, messages);
    }
    void showView()
    {
        // The window is shown by the model, not by the widget. The wait makes clicks, key presses
        // and resizes in the tests reach a window the platform has exposed.
        form->show();
        ASSERT_TRUE(waitExposed(view.get()));
    }
    // Counts the runs of a control's handler.
    int& count(std::string_view name, Event event)
    {
        // Entries of a std::map keep their address when other entries are inserted. The returned
        // reference, and the one the handler captures, stays valid for the whole test.
        int& n = counts[std::string(name)];
        form->get<Control>(name).bind(event, [&n] { ++n; });
        return n;
    }
    template <class W> W* w(std::string_view name) const
    {
        // A failed lookup records a failure that names the control, but the test goes on with the
        // pointer as it is.
        auto* widget = view->widgetAs<W>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QPoint centre(std::string_view name) const
    {
        // Uses the rectangle the form has placed the control at, not its design rectangle, and
        // halves with integer division. For example, Press at 20, 50 with size 80 x 22 gives the
        // point (60, 61) in content coordinates.
        const Rect r = form->placedRect(form->get<Control>(name));
        return QPoint(r.left + r.width / 2, r.top + r.height / 2);
    }

    FakeMessages messages;
    std::unique_ptr<Form> form;
    std::unique_ptr<FormWindow> view;
    std::map<std::string, int> counts;
};

// ---- Model -> widgets ---------------------------------------------------------------

struct MirrorCase {
    // Also becomes the suffix of the generated test name, so each name must be unique and made
    // only of letters, digits and underscores.
    const char* name;
    // Acts on the model only. The check then reads the widgets to see that the change arrived.
    std::function<void(Form&)> change;
    std::function<void(FormWindow&)> check;
};

// Parameterised over kMirrorCases: each case builds a fresh everyKind form and view.
class Mirror : public Binder, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(Mirror, ModelChangeShowsInWidget)
{
    // The window is never shown here, so model changes have to reach the widgets of a hidden
    // window at once, with no event processing between change and check.
    build(everyKind());
    GetParam().change(*form);
    GetParam().check(*view);
}

const MirrorCase kMirrorCases[] = {
    {"LabelText", [](Form& f) { f.get<Label>("Label1").setText("one\rtwo"); },
     [](FormWindow& v) { EXPECT_EQ(v.widgetAs<QLabel>("Label1")->text(), "one\ntwo"); }},
    {"LabelStyle",
     [](Form& f) {
         // Bold and italic are set one after the other, and the second setter must not drop the
         // style set by the first.
         f.get<Label>("Label1").setBold(true);
         f.get<Label>("Label1").setItalic(true);
     },
     [](FormWindow& v) {
         // Both style flags are read from the same widget font.
         EXPECT_TRUE(v.widgetAs<QLabel>("Label1")->font().bold());
         EXPECT_TRUE(v.widgetAs<QLabel>("Label1")->font().italic());
     }},
    {"LabelHidden", [](Form& f) { f.get<Label>("Label1").setVisible(false); },
     [](FormWindow& v) { EXPECT_TRUE(v.widget("Label1")->isHidden()); }},
    {"ButtonCaptionAndEnabled",
     [](Form& f) {
         // The caption is set before the button is disabled; each setter updates the widget on its
         // own.
         f.get<PushButton>("Button1").setCaption("R&D");
         f.get<PushButton>("Button1").setEnabled(false);
     },
     [](FormWindow& v) {
         // The ampersand is shown, not taken as a shortcut marker.
         EXPECT_EQ(v.widgetAs<QPushButton>("Button1")->text(), "R&&D");
         EXPECT_FALSE(v.widget("Button1")->isEnabled());
     }},
    {"PopupRowsAndSelection",
     [](Form& f) {
         // The popup starts with the three rows a, b and c. So "d" becomes row 3, and selecting
         // row 3 gives a count of 4 with "d" shown.
         f.get<PopupMenu>("Popup1").addRow("d");
         f.get<PopupMenu>("Popup1").setSelectedRow(3);
     },
     [](FormWindow& v) {
         auto* combo = v.widgetAs<QComboBox>("Popup1");
         EXPECT_EQ(combo->count(), 4);
         EXPECT_EQ(combo->currentIndex(), 3);
         EXPECT_EQ(combo->currentText(), "d");
     }},
    {"PopupEmptied", [](Form& f) { f.get<PopupMenu>("Popup1").removeAllRows(); },
     [](FormWindow& v) {
         // With no rows left there is nothing to select, so the combo box reports index -1.
         EXPECT_EQ(v.widgetAs<QComboBox>("Popup1")->count(), 0);
         EXPECT_EQ(v.widgetAs<QComboBox>("Popup1")->currentIndex(), -1);
     }},
    {"PopupRefilledWithOtherRows",
     [](Form& f) {
         // Old rows are all removed before new ones are added. So row 0 must read "x", not "a",
         // and row 1 is "y".
         auto& p = f.get<PopupMenu>("Popup1");
         p.removeAllRows();
         p.addRow("x");
         p.addRow("y");
         p.setSelectedRow(1);
     },
     [](FormWindow& v) {
         auto* combo = v.widgetAs<QComboBox>("Popup1");
         ASSERT_EQ(combo->count(), 2);
         EXPECT_EQ(combo->itemText(0), "x");
         EXPECT_EQ(combo->currentText(), "y");
     }},
    {"PopupRowsAddedAfterEmptying",
     [](Form& f) {
         // No row is selected after refilling, so the widget must stay at -1. A combo box on its
         // own would pick the first row added.
         auto& p = f.get<PopupMenu>("Popup1");
         p.removeAllRows();
         p.addRow("x");
         p.addRow("y");
     },
     [](FormWindow& v) {
         // The streamed text names the expectation when it fails.
         EXPECT_EQ(v.widgetAs<QComboBox>("Popup1")->count(), 2);
         EXPECT_EQ(v.widgetAs<QComboBox>("Popup1")->currentIndex(), -1) << "the model has no row selected";
     }},
    {"RadioSelectionMovesToSibling", [](Form& f) { f.get<RadioButton>("Radio2").setValue(true); },
     [](FormWindow& v) {
         // InitialStateComesFromTheModel shows the radio widgets are not auto-exclusive. So Radio1
         // being cleared here comes from the model passing the sibling change to its widget.
         EXPECT_FALSE(v.widgetAs<QRadioButton>("Radio1")->isChecked());
         EXPECT_TRUE(v.widgetAs<QRadioButton>("Radio2")->isChecked());
     }},
    {"CheckBoxTicked", [](Form& f) { f.get<CheckBox>("Check1").setValue(true); },
     [](FormWindow& v) { EXPECT_TRUE(v.widgetAs<QCheckBox>("Check1")->isChecked()); }},
    {"SliderRangeStepsValue",
     [](Form& f) {
         // The maximum is lowered to 50 before the value is set, so 40 lies within the range and
         // is kept as set.
         auto& s = f.get<Slider>("Slider1");
         s.setMaximum(50);
         s.setValue(40);
         s.setLineStep(5);
         s.setPageStep(7);
     },
     [](FormWindow& v) {
         // Each of the four model values has its own widget property.
         auto* s = v.widgetAs<QSlider>("Slider1");
         EXPECT_EQ(s->maximum(), 50);
         EXPECT_EQ(s->value(), 40);
         EXPECT_EQ(s->singleStep(), 5);
         EXPECT_EQ(s->pageStep(), 7);
     }},
    {"SliderRangeChangeMovesValue",
     [](Form& f) {
         // 90 is within the designed maximum of 100. Lowering the maximum to 30 then pulls the
         // value down, and the widget shows 30, not 90.
         f.get<Slider>("Slider1").setValue(90);
         f.get<Slider>("Slider1").setMaximum(30);
     },
     [](FormWindow& v) { EXPECT_EQ(v.widgetAs<QSlider>("Slider1")->value(), 30); }},
    {"SliderDisabled", [](Form& f) { f.get<Slider>("Slider1").setEnabled(false); },
     [](FormWindow& v) { EXPECT_FALSE(v.widget("Slider1")->isEnabled()); }},
    {"TextFieldText", [](Form& f) { f.get<TextField>("Field1").setText("abc"); },
     [](FormWindow& v) { EXPECT_EQ(v.widgetAs<QLineEdit>("Field1")->text(), "abc"); }},
    {"TextAreaLines", [](Form& f) { f.get<TextArea>("Area1").setText("x\ry"); },
     [](FormWindow& v) { EXPECT_EQ(v.widgetAs<QPlainTextEdit>("Area1")->toPlainText(), "x\ny"); }},
    {"ListRowsCellsHeadings",
     [](Form& f) {
         // List1 has three columns from its ColumnCount. The row "1", "2", "3" is added, cell (0,
         // 1) changes from "2" to "two", and heading 2 changes from "C" to "Code".
         auto& l = f.get<ListBox>("List1");
         l.addRow(std::vector<std::string>{"1", "2", "3"});
         l.setCell(0, 1, "two");
         l.setHeading(2, "Code");
     },
     [](FormWindow& v) {
         // The row count is asserted first because the item lookups that follow would give null on
         // an empty table.
         auto* t = v.widgetAs<QTableWidget>("List1");
         ASSERT_EQ(t->rowCount(), 1);
         EXPECT_EQ(t->item(0, 0)->text(), "1");
         EXPECT_EQ(t->item(0, 1)->text(), "two");
         EXPECT_EQ(t->horizontalHeaderItem(2)->text(), "Code");
     }},
    {"GroupCaption", [](Form& f) { f.get<GroupBox>("Group1").setCaption("New"); },
     [](FormWindow& v) { EXPECT_EQ(v.widgetAs<QGroupBox>("Group1")->title(), "New"); }},
    {"DisclosureOpened", [](Form& f) { f.get<DisclosureTriangle>("Tri1").setValue(true); },
     [](FormWindow& v) { EXPECT_TRUE(v.widgetAs<DisclosureWidget>("Tri1")->isOpen()); }},
    {"TabSelectedByCode", [](Form& f) { f.get<TabPanel>("Tabs1").setSelectedTab(1); },
     [](FormWindow& v) { EXPECT_EQ(v.widgetAs<TabPanelWidget>("Tabs1")->tabBar()->currentIndex(), 1); }},
    {"WindowTitle", [](Form& f) { f.setTitle("Other"); },
     [](FormWindow& v) { EXPECT_EQ(v.windowTitle(), "Other"); }},
};

// The generator names each instance after its case, for example
// Kinds/Mirror.ModelChangeShowsInWidget/LabelText.
INSTANTIATE_TEST_SUITE_P(Kinds, Mirror, ::testing::ValuesIn(kMirrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Binder, BuildsEveryControlInCreationOrderAtItsDesignRect)
{
    build(everyKind());
    // Qt keeps a widget's children in order of their creation. The index of each control's widget
    // in this list therefore gives its stacking order among its siblings.
    const QObjectList& children = view->content()->children();
    int previous = -1;
    for (const auto& c : form->controls()) {
        QWidget* widget = view->widget(*c);
        // A timer has no widget, so it is skipped without checking order or geometry.
        if (c->kind() == Kind::Timer) {
            EXPECT_EQ(widget, nullptr);
            continue;
        }
        ASSERT_NE(widget, nullptr) << c->name();
        // Every widget is a direct child of the content widget, including tab-page controls and
        // the label inside Page2Group. Tab pages and frames are kept apart by the binder, not by
        // widget nesting.
        EXPECT_EQ(widget->parentWidget(), view->content()) << c->name();
        // Stacking follows creation order: a later control lies above.
        const int at = static_cast<int>(children.indexOf(widget));
        EXPECT_GT(at, previous) << c->name();
        previous = at;
        // Lines are left out of the rectangle check.
        if (c->kind() != Kind::Line) {
            const Rect r = c->designRect();
            EXPECT_EQ(widget->geometry(), QRect(r.left, r.top, r.width, r.height)) << c->name();
        }
    }
    // An unknown name gives null rather than throwing.
    EXPECT_EQ(view->widget("NoSuchControl"), nullptr);
}

TEST_F(Binder, InitialStateComesFromTheModel)
{
    // Built but not shown: all of this is set while the widgets are first made.
    build(everyKind());
    EXPECT_EQ(w<QLabel>("Label1")->text(), "Hello");
    EXPECT_EQ(w<QComboBox>("Popup1")->count(), 3);
    // The model starts with row 0 selected, so here the combo box shows index 0.
    // PopupRowsAddedAfterEmptying shows it is not simply the box's own choice.
    EXPECT_EQ(w<QComboBox>("Popup1")->currentIndex(), 0);
    // Radio1 has no Value in its design yet starts checked, while Radio2 is given false.
    EXPECT_TRUE(w<QRadioButton>("Radio1")->isChecked());
    EXPECT_FALSE(w<QRadioButton>("Radio2")->isChecked());
    // The widgets are not auto-exclusive, so only the model decides which radio button of the
    // group is on.
    EXPECT_FALSE(w<QRadioButton>("Radio1")->autoExclusive());
    EXPECT_EQ(w<QSlider>("Slider1")->maximum(), 100);
    // The heading comes from the tab-separated text "A\tB\tC".
    EXPECT_EQ(w<QTableWidget>("List1")->horizontalHeaderItem(1)->text(), "B");
    EXPECT_EQ(w<QGroupBox>("Group1")->title(), "Frame");
    EXPECT_EQ(w<TabPanelWidget>("Tabs1")->tabBar()->count(), 2);
    EXPECT_EQ(w<TabPanelWidget>("Tabs1")->tabBar()->tabText(1), "Page two");
    EXPECT_EQ(view->windowTitle(), "Test window");
    // The content, not the framed window, has the 400 x 300 of windowDesign().
    EXPECT_EQ(view->content()->size(), QSize(400, 300));
}

// ---- No event from the binder ---------------------------------------------------------

struct SilentCase {
    // Name of the generated test.
    const char* name;
    // Name of the control whose handler is counted.
    const char* control;
    Event event;
    // A change made by code to the model, never through a widget.
    std::function<void(Form&)> change;
    // Set to 0 for changes on which the model raises no event, such as adding rows.
    int runs = 1; // what the model itself raises
};

class Silent : public Binder, public ::testing::WithParamInterface<SilentCase> {};

// The model's own events run; the widgets being updated add none.
TEST_P(Silent, CodeChangeRunsOnlyTheModelsOwnEvents)
{
    // Two rows are added so that ListIndex can select row 1.
    build(everyKind());
    form->get<ListBox>("List1").addRow("r0");
    form->get<ListBox>("List1").addRow("r1");
    // The handler is bound before the window is shown, so any event raised while showing is
    // counted too.
    int& runs = count(GetParam().control, GetParam().event);
    showView();
    EXPECT_EQ(runs, 0) << "showing the window ran a handler";
    GetParam().change(*form);
    // Widget signals queued during the change are delivered before counting.
    QApplication::processEvents();
    EXPECT_EQ(runs, GetParam().runs);
    // An empty record shows that no handler failed along the way.
    EXPECT_TRUE(messages.shown.empty());
}

// Cases without a last field expect the model to raise the event exactly once.
const SilentCase kSilentCases[] = {
    {"PopupRow", "Popup1", Event::Change, [](Form& f) { f.get<PopupMenu>("Popup1").setSelectedRow(2); }},
    // Rows added to an emptied popup leave it without a selection (a combo box
    // would select its first new row by itself).
    {"PopupRowsReplaced", "Popup1", Event::Change,
     [](Form& f) {
         // Adding rows to an emptied popup must not select one, so no Change is expected.
         auto& p = f.get<PopupMenu>("Popup1");
         p.removeAllRows();
         p.addRow("n");
         p.addRow("m");
     },
     0},
    {"PopupRowsReplacedThenSelected", "Popup1", Event::Change,
     [](Form& f) {
         // Here the final selection raises Change once. The removal and the additions before it
         // raise none.
         auto& p = f.get<PopupMenu>("Popup1");
         p.removeAllRows();
         p.addRow("n");
         p.addRow("m");
         p.setSelectedRow(1);
     }},
    {"ListRowsAdded", "List1", Event::Change, [](Form& f) { f.get<ListBox>("List1").addRow("r2"); }, 0},
    {"RadioSelected", "Radio2", Event::Action, [](Form& f) { f.get<RadioButton>("Radio2").setValue(true); }},
    {"CheckBox", "Check1", Event::Action, [](Form& f) { f.get<CheckBox>("Check1").setValue(true); }},
    {"SliderValue", "Slider1", Event::ValueChanged, [](Form& f) { f.get<Slider>("Slider1").setValue(10); }},
    {"SliderRangeMovesValue", "Slider1", Event::ValueChanged,
     [](Form& f) {
         // Only one ValueChanged is expected across both calls. So, of the two range changes, only
         // one may move the value.
         f.get<Slider>("Slider1").setMinimum(20);
         f.get<Slider>("Slider1").setMaximum(60);
     }},
    {"TabPage", "Tabs1", Event::Change, [](Form& f) { f.get<TabPanel>("Tabs1").setSelectedTab(1); }},
    {"ListIndex", "List1", Event::Change, [](Form& f) { f.get<ListBox>("List1").setListIndex(1); }},
};

// Names follow the case names, as for Mirror.
INSTANTIATE_TEST_SUITE_P(Kinds, Silent, ::testing::ValuesIn(kSilentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- User actions -> model ---------------------------------------------------------------

struct ActionCase {
    // Name of the generated test.
    const char* name;
    // Name of the control whose handler is counted.
    const char* control;
    Event event;
    // Acts on a widget as a user would, or sets a widget property directly.
    std::function<void(FormWindow&)> act;
    // Reads the model after the action; an empty check means only the handler count matters.
    std::function<void(Form&)> check;
};

// Parameterised over kActionCases.
class UserAction : public Binder, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(UserAction, ReachesTheModelAndItsHandler)
{
    build(everyKind());
    form->get<ListBox>("List1").addRow("r0");
    form->get<ListBox>("List1").addRow("r1");
    // Bound before showing, so a run caused by showing the window would also be counted.
    int& runs = count(GetParam().control, GetParam().event);
    showView();
    GetParam().act(*view);
    // Exactly one run: the user's change raises the event once, and the widget update that follows
    // it adds none.
    EXPECT_EQ(runs, 1);
    GetParam().check(*form);
    EXPECT_TRUE(messages.shown.empty());
}

// Setting the widget's index or selection by code still counts as a user action, because it comes
// through the widget's signal.
const ActionCase kActionCases[] = {
    {"PopupChoice", "Popup1", Event::Change, [](FormWindow& v) { v.widgetAs<QComboBox>("Popup1")->setCurrentIndex(2); },
     [](Form& f) { EXPECT_EQ(f.get<PopupMenu>("Popup1").selectedRow(), 2); }},
    {"RadioClick", "Radio2", Event::Action,
     [](FormWindow& v) { click(v.widgetAs<QRadioButton>("Radio2")); },
     [](Form& f) {
         // The model clears the sibling when Radio2 is clicked on.
         EXPECT_TRUE(f.get<RadioButton>("Radio2").value());
         EXPECT_FALSE(f.get<RadioButton>("Radio1").value());
     }},
    {"CheckBoxClick", "Check1", Event::Action,
     [](FormWindow& v) { click(v.widgetAs<QCheckBox>("Check1")); },
     [](Form& f) { EXPECT_TRUE(f.get<CheckBox>("Check1").value()); }},
    {"SliderPage", "Slider1", Event::ValueChanged,
     [](FormWindow& v) { v.widgetAs<QSlider>("Slider1")->triggerAction(QAbstractSlider::SliderPageStepAdd); },
     [](Form& f) { EXPECT_EQ(f.get<Slider>("Slider1").value(), 45); }},
    {"TabClick", "Tabs1", Event::Change,
     [](FormWindow& v) {
         // Clicks the centre of the second tab, in tab bar coordinates.
         auto* bar = v.widgetAs<TabPanelWidget>("Tabs1")->tabBar();
         click(bar, bar->tabRect(1).center());
     },
     [](Form& f) { EXPECT_EQ(f.get<TabPanel>("Tabs1").selectedTab(), 1); }},
    {"ButtonClick", "Button1", Event::Action,
     [](FormWindow& v) { click(v.widgetAs<QPushButton>("Button1")); }, [](Form&) {}},
    {"LabelPress", "Label1", Event::MouseDown,
     [](FormWindow& v) { press(v.widget("Label1")); }, [](Form&) {}},
    {"CanvasPress", "Canvas1", Event::MouseDown,
     [](FormWindow& v) { press(v.widget("Canvas1")); }, [](Form&) {}},
    {"DisclosureClick", "Tri1", Event::Action,
     [](FormWindow& v) { click(v.widget("Tri1")); },
     [](Form& f) { EXPECT_TRUE(f.get<DisclosureTriangle>("Tri1").value()); }},
    {"ListSelection", "List1", Event::Change, [](FormWindow& v) { v.widgetAs<QTableWidget>("List1")->selectRow(1); },
     [](Form& f) { EXPECT_EQ(f.get<ListBox>("List1").listIndex(), 1); }},
};

// Names follow the case names, as for Mirror.
INSTANTIATE_TEST_SUITE_P(Kinds, UserAction, ::testing::ValuesIn(kActionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Binder, TypingReachesTheModelText)
{
    // TextField Field1 is enabled in everyKind, so it takes keys.
    build(everyKind());
    showView();
    // Two characters stay within the field's typing limit.
    keyClicks(w<QLineEdit>("Field1"), "12");
    EXPECT_EQ(form->get<TextField>("Field1").text(), "12");
    auto* area = w<QPlainTextEdit>("Area1");
    keyClicks(area, "a");
    // The key carries "\r" as its text. The widget still starts a new line, and the model stores
    // carriage returns between lines.
    keyClick(area, Qt::Key_Return, "\r");
    keyClicks(area, "b");
    // Lines typed by the user reach the model joined by carriage returns.
    EXPECT_EQ(form->get<TextArea>("Area1").text(), "a\rb");
}

TEST_F(Binder, ClickOnTheSelectedRadioButtonKeepsItSelected)
{
    build(everyKind());
    // Counts Action on the button that already starts selected.
    int& runs = count("Radio1", Event::Action);
    showView();
    auto* radio = w<QRadioButton>("Radio1");
    // A radio button that is not auto-exclusive would untick itself on this click. The binder
    // keeps it ticked and raises no Action.
    click(radio);
    EXPECT_TRUE(form->get<RadioButton>("Radio1").value());
    EXPECT_TRUE(radio->isChecked()) << "the widget unticked a button the model keeps selected";
    EXPECT_EQ(runs, 0);
}

TEST_F(Binder, ModelRefusalIsShownInTheWidget)
{
    // A check box whose handler puts the value back shows the model's value,
    // not the click's.
    build(everyKind());
    // The handler runs inside the model's value change and sets the value back.
    form->get<Control>("Check1").bind(Event::Action, [this] { form->get<CheckBox>("Check1").setValue(false); });
    showView();
    auto* box = w<QCheckBox>("Check1");
    // After the click the widget is set from the model again, so it ends unticked.
    click(box);
    EXPECT_FALSE(form->get<CheckBox>("Check1").value());
    EXPECT_FALSE(box->isChecked());
}

// ---- Failures in handlers ---------------------------------------------------------------------

TEST_F(Binder, ExceptionInAHandlerIsReportedOnce)
{
    build(everyKind());
    // Asking for a control that does not exist throws inside the handler. The binder catches it
    // and reports a message naming the control.
    form->get<Control>("Button1").bind(Event::Action, [this] { form->get<Label>("NoSuchLabel").setText("x"); });
    showView();
    click(w<QPushButton>("Button1"));
    // ASSERT rather than EXPECT, so the index that follows is only read when a message exists.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("NoSuchLabel"), std::string::npos);
}

TEST_F(Binder, ExceptionInANestedHandlerIsReportedOnceAndTheWidgetsShowTheModel)
{
    build(everyKind());
    // One user action chains two events: the popup's Change sets Check1, whose Action then throws.
    form->get<Control>("Popup1").bind(Event::Change, [this] { form->get<CheckBox>("Check1").setValue(true); });
    form->get<Control>("Check1").bind(Event::Action, [] { throw FormError("nested failure"); });
    showView();
    // Only one message is expected for the whole chain, however many handlers the failure passes
    // through.
    w<QComboBox>("Popup1")->setCurrentIndex(1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "nested failure");
    // The popup selection stays, and the check box shows the model's ticked value even though its
    // handler failed.
    EXPECT_EQ(form->get<PopupMenu>("Popup1").selectedRow(), 1);
    EXPECT_EQ(w<QComboBox>("Popup1")->currentIndex(), 1);
    EXPECT_TRUE(w<QCheckBox>("Check1")->isChecked());
}

TEST_F(Binder, ExceptionOfAnotherTypeIsReportedToo)
{
    build(everyKind());
    // Throwing a value that is not an exception type is still caught and reported, with some
    // non-empty text.
    form->get<Control>("Tri1").bind(Event::Action, [] { throw 42; });
    showView();
    click(w<DisclosureWidget>("Tri1"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].empty());
}

TEST_F(Binder, ExceptionsInWindowHandlersAreReportedOnce)
{
    build(everyKind());
    // Both window handlers throw; each failure must be reported once, in the order it happens.
    form->onResized = [] { throw std::runtime_error("resize failed"); };
    form->onClose = [] { throw std::runtime_error("close failed"); };
    showView();
    // A resize of a shown window arrives later, so the test waits for the model width before
    // counting messages.
    view->resize(450, 320);
    ASSERT_TRUE(waitFor([&] { return form->width() == 450; }));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "resize failed");
    // The close is counted at once, without a wait.
    view->close();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1], "close failed");
}

TEST_F(Binder, TimerHandlerFailureIsReportedAndTheTimerStopsWhenSingle)
{
    build(everyKind());
    form->get<Control>("Timer1").bind(Event::Action, [] { throw FormError("timer failed"); });
    // Mode 1 fires once, after the designed period of 10.
    form->get<Timer>("Timer1").setMode(1);
    ASSERT_TRUE(waitFor([&] { return messages.shown.size() == 1u; }));
    // The single-shot timer is back in mode 0 after it failed.
    EXPECT_EQ(form->get<Timer>("Timer1").mode(), 0);
    // Further time passes without a second message, so the timer is not firing again.
    pump(50);
    EXPECT_EQ(messages.shown.size(), 1u);
}

// ---- Timers --------------------------------------------------------------------------------------

TEST_F(Binder, TimerFiresByItsModeAndStopsWhenTurnedOff)
{
    build(everyKind());
    // Timer1 starts in mode 0 from everyKind.
    int& runs = count("Timer1", Event::Action);
    pump(40);
    EXPECT_EQ(runs, 0) << "mode 0 is off";
    form->get<Timer>("Timer1").setMode(1);
    // Mode 1 fires once; the pump that follows shows it does not repeat.
    ASSERT_TRUE(waitFor([&] { return runs == 1; }));
    pump(40);
    EXPECT_EQ(runs, 1) << "a single-shot timer fires once";
    form->get<Timer>("Timer1").setMode(2);
    // Mode 2 repeats: at least two more runs on top of the single one.
    ASSERT_TRUE(waitFor([&] { return runs >= 3; }));
    form->get<Timer>("Timer1").setMode(0);
    // Counted after mode 0 is set; from then on the count must not grow.
    const int stopped = runs;
    pump(40);
    EXPECT_EQ(runs, stopped);
}

// ---- Geometry ------------------------------------------------------------------------------------

struct AnchorCase {
    // Name of the generated test.
    const char* name;
    // Lock values given to the button's design.
    std::vector<DesignValue> locks;
    QRect grown; // after the window grows by 100 x 50
};

// Parameterised over kAnchorCases, each a button at 50, 60, size 40 x 20, in a 300 x 200 window.
class Anchoring : public Binder, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(Anchoring, UserResizeMovesTheControlByItsLocks)
{
    // The window can grow by up to 100 each way, so the resize to 400 x 250 stays within its
    // limits.
    build({row(Kind::PushButton, "Anchored", 50, 60, 40, 20, "A", GetParam().locks)}, windowDesign(300, 200));
    int resized = 0;
    form->onResized = [&resized] { ++resized; };
    showView();
    view->resize(400, 250);
    // A resize of a shown window is applied by the platform later, so the test waits for the
    // content size.
    ASSERT_TRUE(waitFor([&] { return view->content()->size() == QSize(400, 250); }));
    EXPECT_EQ(form->width(), 400);
    EXPECT_EQ(form->height(), 250);
    // One user resize runs onResized once, though the view also moves the control.
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(view->widget("Anchored")->geometry(), GetParam().grown);
    // Back to the design size: the design rectangle again.
    view->resize(300, 200);
    ASSERT_TRUE(waitFor([&] { return form->width() == 300; }));
    EXPECT_EQ(view->widget("Anchored")->geometry(), QRect(50, 60, 40, 20));
}

// The window grows by 100 x 50. Locking right only moves the left edge from 50 to 150. Locking
// left and right stretches the width from 40 to 140. Locking bottom only moves the top from 60 to
// 110. Locking top and bottom stretches the height from 20 to 70. No locks leaves the control in
// place, like a left lock alone.
const AnchorCase kAnchorCases[] = {
    {"None", {}, QRect(50, 60, 40, 20)},
    {"Left", {{"LockLeft", true}}, QRect(50, 60, 40, 20)},
    {"Right", {{"LockRight", true}}, QRect(150, 60, 40, 20)},
    {"LeftRight", {{"LockLeft", true}, {"LockRight", true}}, QRect(50, 60, 140, 20)},
    {"Bottom", {{"LockBottom", true}}, QRect(50, 110, 40, 20)},
    {"TopBottom", {{"LockTop", true}, {"LockBottom", true}}, QRect(50, 60, 40, 70)},
    {"All", {{"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true}}, QRect(50, 60, 140, 70)},
};

// Names follow the case names, under the prefix Locks.
INSTANTIATE_TEST_SUITE_P(Locks, Anchoring, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Binder, WindowKeepsWithinTheDesignLimits)
{
    // A list box with no lock values.
    build({row(Kind::ListBox, "List", 10, 10, 100, 100, "H", {})}, windowDesign(300, 200));
    showView();
    EXPECT_EQ(view->minimumSize(), QSize(300, 200));
    EXPECT_EQ(view->maximumSize(), QSize(400, 300));
    // A resize far beyond the limits is clamped to the maximum of 400 x 300.
    view->resize(1000, 1000);
    ASSERT_TRUE(waitFor([&] { return view->content()->size() == QSize(400, 300); }));
    EXPECT_EQ(form->width(), 400);
    EXPECT_EQ(form->height(), 300);
    // The list grows by the window's 100 x 100, from 100 x 100 to 200 x 200, though its design
    // gives no lock values.
    EXPECT_EQ(view->widget("List")->geometry(), QRect(10, 10, 200, 200));
}

TEST_F(Binder, CodeResizeResizesTheWindowWithoutALoop)
{
    build({row(Kind::PushButton, "Anchored", 50, 60, 40, 20, "A", {{"LockRight", true}})}, windowDesign(300, 200));
    int resized = 0;
    form->onResized = [&resized] { ++resized; };
    showView();
    // A resize by code is applied at once. The right-locked button moves by the 50 of extra width,
    // from 50 to 100.
    form->setSize(350, 260);
    EXPECT_EQ(view->content()->size(), QSize(350, 260));
    EXPECT_EQ(view->widget("Anchored")->geometry(), QRect(100, 60, 40, 20));
    // After queued events have run, onResized has still run only once, so the resize and the
    // window's reply to it do not call each other again.
    QApplication::processEvents();
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(form->width(), 350);
}

TEST_F(Binder, MenuBarSitsAboveTheContentWhichKeepsItsSize)
{
    build(everyKind());
    // The bar is given to the view, which takes it as a child, so the test does not delete it.
    auto* bar = new QMenuBar;
    bar->addMenu("File");
    view->setMenuBarWidget(bar);
    EXPECT_EQ(view->menuBarWidget(), bar);
    EXPECT_EQ(bar->parentWidget(), view.get());
    // The bar takes the top of the window and pushes the content down, but the content keeps the
    // design size.
    EXPECT_GT(view->content()->y(), 0);
    EXPECT_EQ(view->content()->size(), QSize(400, 300));
    showView();
    // Showing the window does not shrink the content to make room for the bar; the model still
    // reports 400 x 300.
    EXPECT_EQ(view->content()->size(), QSize(400, 300));
    EXPECT_EQ(form->width(), 400);
    EXPECT_EQ(form->height(), 300);

    // QPointer becomes null when the bar is deleted, which shows that replacing a bar disposes of
    // the old one.
    QPointer<QMenuBar> old = bar;
    auto* second = new QMenuBar;
    second->addMenu("Edit");
    view->setMenuBarWidget(second);
    EXPECT_TRUE(old.isNull()) << "the replaced bar belongs to the window and goes with it";
    // With no bar the content moves back to the top of the window.
    view->setMenuBarWidget(nullptr);
    EXPECT_EQ(view->content()->y(), 0);
    ASSERT_TRUE(waitFor([&] { return view->content()->size() == QSize(400, 300); }));
}

// ---- Frames and clicks -------------------------------------------------------------------------

TEST_F(Binder, GroupBoxCreatedAfterItsControlsTakesNoClicks)
{
    // The group box is created after the controls it surrounds, so it stacks above them. The
    // rectangle Backing is followed by a label that lies over it.
    build({
        row(Kind::PopupMenu, "Inside", 20, 20, 80, 22, "a\rb"),
        row(Kind::PushButton, "Press", 20, 50, 80, 22, "Go", {{"Enabled", true}}),
        row(Kind::Label, "Caption", 110, 20, 60, 20, "text"),
        row(Kind::GroupBox, "Frame", 10, 10, 200, 80, "Frame"),
        row(Kind::Rectangle, "Backing", 220, 10, 100, 80),
        row(Kind::Label, "OnBacking", 230, 20, 60, 20, "over"),
    });
    int& pressed = count("Press", Event::Action);
    int& labelled = count("Caption", Event::MouseDown);
    showView();
    // Hit testing by position still finds the controls under the frame, so the frame takes no
    // clicks there.
    EXPECT_EQ(view->content()->childAt(centre("Inside")), view->widget("Inside"));
    EXPECT_EQ(view->content()->childAt(centre("Press")), view->widget("Press"));
    EXPECT_EQ(view->content()->childAt(centre("OnBacking")), view->widget("OnBacking"));

    // Real mouse events routed by position through the window.
    clickWindow(view.get(), centre("Press"));
    EXPECT_EQ(pressed, 1);
    clickWindow(view.get(), centre("Caption"));
    EXPECT_EQ(labelled, 1);
}

// ---- Texts, fonts, colours ----------------------------------------------------------------------

TEST_F(Binder, CarriageReturnsShowAsLineBreaks)
{
    // Note is multi-line with alignment code 0. Single gets a carriage return followed by a line
    // feed.
    build({
        row(Kind::Label, "Note", 10, 10, 200, 60, "Note:\rThe second line", {{"Multiline", true}, {"TextAlignment", 0}}),
        row(Kind::Label, "Single", 10, 80, 200, 20, "a\r\nb"),
    });
    auto* note = w<QLabel>("Note");
    // Each carriage return becomes a line break.
    EXPECT_EQ(note->text(), "Note:\nThe second line");
    EXPECT_TRUE(note->wordWrap());
    EXPECT_TRUE(note->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(note->alignment() & Qt::AlignTop);
    // The carriage return and line feed pair gives one break, not two.
    EXPECT_EQ(w<QLabel>("Single")->text(), "a\nb");
    EXPECT_FALSE(w<QLabel>("Single")->wordWrap());
    // A text set later is converted the same way.
    form->get<Label>("Note").setText("x\ry\rz");
    EXPECT_EQ(note->text(), "x\ny\nz");
}

TEST_F(Binder, LabelTextIsNeverMarkup)
{
    build({row(Kind::Label, "L", 10, 10, 200, 20, "<b>bold</b>")});
    // Tags in the text are shown as written, not taken as markup.
    EXPECT_EQ(w<QLabel>("L")->textFormat(), Qt::PlainText);
}

TEST_F(Binder, LabelAlignmentFollowsTheDesign)
{
    // Alignment codes 0 and 1 both give left, 2 gives centre and 3 gives right.
    const std::pair<int, Qt::Alignment> cases[] = {
        {0, Qt::AlignLeft}, {1, Qt::AlignLeft}, {2, Qt::AlignHCenter}, {3, Qt::AlignRight}};
    for (const auto& [code, expected] : cases) {
        build({row(Kind::Label, "L", 10, 10, 100, 20, "t", {{"TextAlignment", code}})});
        // Masked so that only the horizontal part of the alignment is compared.
        EXPECT_EQ(w<QLabel>("L")->alignment() & Qt::AlignHorizontal_Mask, expected) << code;
    }
}

TEST_F(Binder, FontSizesArePixelsAndTheDesignFontsMapToTheDefaultSans)
{
    // Only System12 sets a font size. The others show the size each kind gives when its design
    // gives none.
    build({
        row(Kind::Label, "System0", 10, 10, 100, 20, "t"),
        row(Kind::Label, "System12", 10, 30, 100, 20, "t", {{"FontSize", 12}}),
        row(Kind::Label, "BoldLabel", 10, 50, 100, 20, "t", {{"Bold", true}}),
        row(Kind::PopupMenu, "Geneva12", 10, 70, 100, 20, "r"),
        row(Kind::ListBox, "Geneva11", 10, 90, 100, 50, "h"),
        row(Kind::GroupBox, "Underlined", 120, 10, 100, 50, "g", {{"Underline", true}}),
    });
    // A label without a size takes kDefaultFontPixels. The popup, list box and group box here come
    // out at 12, 11 and 12 pixels.
    const std::pair<const char*, int> sizes[] = {
        {"System0", kDefaultFontPixels}, {"System12", 12}, {"Geneva12", 12}, {"Geneva11", 11}, {"Underlined", 12}};
    for (const auto& [name, pixels] : sizes) {
        const QFont font = view->widget(name)->font();
        EXPECT_EQ(font.pixelSize(), pixels) << name;
        // Every family is the application's default, whatever the design asked for.
        EXPECT_EQ(font.family(), QApplication::font().family()) << name;
    }
    EXPECT_TRUE(view->widget("BoldLabel")->font().bold());
    EXPECT_TRUE(view->widget("Underlined")->font().underline());
}

TEST_F(Binder, LabelTextTooWideForItsRectangleStepsDownToFit)
{
    // Widths are measured in the font a label would have unshrunk, so the rectangles below are set
    // against the text's real width.
    QFont designed = QApplication::font();
    designed.setPixelSize(kDefaultFontPixels);
    // Roomy has 20 pixels to spare, Tight is 6 too narrow, Hopeless cannot fit at any allowed
    // size, and Wrapped is both narrower and two pixels shorter than two lines.
    const int wide = QFontMetrics(designed).horizontalAdvance("Programmable Divider");
    build({
        row(Kind::Label, "Roomy", 10, 10, wide + 20, 20, "Programmable Divider"),
        row(Kind::Label, "Tight", 10, 40, wide - 6, 20, "Programmable Divider"),
        row(Kind::Label, "Hopeless", 10, 70, 10, 20, "Programmable Divider"),
        row(Kind::Label, "Wrapped", 10, 100, wide - 6, 2 * QFontMetrics(designed).lineSpacing() - 2,
            "Programmable Divider\r(Divide by 1024)", {{"Multiline", true}}),
    });
    EXPECT_EQ(view->widget("Roomy")->font().pixelSize(), kDefaultFontPixels);
    const QFont tight = view->widget("Tight")->font();
    EXPECT_LT(tight.pixelSize(), kDefaultFontPixels);
    // Shrinking stops at a size where the text fits the 6-pixel-narrower rectangle.
    EXPECT_LE(QFontMetrics(tight).horizontalAdvance("Programmable Divider"), wide - 6);
    // The floor uses integer division: kDefaultFontPixels * 3 / 4 rounds down.
    EXPECT_GE(view->widget("Hopeless")->font().pixelSize(), kDefaultFontPixels * 3 / 4) << "never below three quarters";
    // Multi-line labels shrink too when their lines do not fit.
    EXPECT_LT(view->widget("Wrapped")->font().pixelSize(), kDefaultFontPixels);

    // A text that fits again gets the designed size back.
    form->get<Label>("Tight").setText("PD");
    // The size is worked out again on each new text, not only when the text gets longer.
    EXPECT_EQ(view->widget("Tight")->font().pixelSize(), kDefaultFontPixels);
}

TEST_F(Binder, ExplicitTextColourIsKeptAndBlackFollowsThePalette)
{
    build({
        row(Kind::Label, "Plain", 10, 10, 100, 20, "t"),
        row(Kind::Label, "Red", 10, 30, 100, 20, "t", {{"TextColor", Color{0xFF0000}}}),
    });
    // The palette is changed on the content widget after the build, so only labels without a
    // colour of their own pick it up.
    QPalette dark = view->content()->palette();
    dark.setColor(QPalette::WindowText, Qt::white);
    view->content()->setPalette(dark);
    // The label with no design colour inherits white from its parent.
    EXPECT_EQ(view->widget("Plain")->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(view->widget("Red")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    // Made red by code, then black again: it follows the palette once more.
    form->get<Label>("Plain").setTextColor(Color{0x0000FF});
    EXPECT_EQ(view->widget("Plain")->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    // Setting black gives the label back to the palette, so it shows white here, not black.
    form->get<Label>("Plain").setTextColor(Color{0x000000});
    EXPECT_EQ(view->widget("Plain")->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// ---- Tab pages and visibility ---------------------------------------------------------------------

TEST_F(Binder, TabSwitchShowsThePageAndHidesTheOthers)
{
    // Tab page 0 is selected first, so OnPage1 shows.
    build(everyKind());
    int& changes = count("Tabs1", Event::Change);
    // Checks the explicit hide flag, which is meaningful before the window is shown.
    auto hidden = [this](const char* name) { return view->widget(name)->isHidden(); };
    EXPECT_FALSE(hidden("OnPage1"));
    EXPECT_TRUE(hidden("OnPage2"));
    // Page2Group and its child are hidden by their page. Label1, which is on no page, is not.
    EXPECT_TRUE(hidden("Page2Group"));
    EXPECT_TRUE(hidden("InPage2Group")) << "a child of a page-2 frame is on page 2";
    EXPECT_FALSE(hidden("Label1"));

    showView();
    // Switching the tab bar directly is a user change: it raises Change once and updates the
    // model.
    w<TabPanelWidget>("Tabs1")->tabBar()->setCurrentIndex(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form->get<TabPanel>("Tabs1").selectedTab(), 1);
    EXPECT_TRUE(hidden("OnPage1"));
    EXPECT_FALSE(hidden("OnPage2"));
    EXPECT_FALSE(hidden("Page2Group"));
    EXPECT_FALSE(hidden("InPage2Group"));
    // isVisible also needs every ancestor shown, which holds once the window is shown.
    EXPECT_TRUE(view->widget("InPage2Group")->isVisible());

    // A hidden parent hides its children, on the showing page too.
    form->get<GroupBox>("Page2Group").setVisible(false);
    EXPECT_TRUE(hidden("InPage2Group"));
    form->get<GroupBox>("Page2Group").setVisible(true);
    EXPECT_FALSE(hidden("InPage2Group"));

    // Selecting by code moves the tab bar and hides page 2 again, nested frame child included.
    form->get<TabPanel>("Tabs1").setSelectedTab(0);
    EXPECT_EQ(w<TabPanelWidget>("Tabs1")->tabBar()->currentIndex(), 0);
    EXPECT_FALSE(hidden("OnPage1"));
    EXPECT_TRUE(hidden("InPage2Group"));
}

TEST_F(Binder, HiddenWindowShowsOnlyWhenTheModelSaysSo)
{
    build(everyKind());
    // Building the view does not show it, and neither does running pending events.
    EXPECT_TRUE(view->isHidden());
    QApplication::processEvents();
    EXPECT_TRUE(view->isHidden());
    // The model's show and hide drive the window both ways, synchronously.
    form->show();
    EXPECT_FALSE(view->isHidden());
    form->hide();
    EXPECT_TRUE(view->isHidden());
}

TEST_F(Binder, UserCloseClosesTheModelAndCodeCloseClosesTheWindow)
{
    build(everyKind());
    int closes = 0;
    form->onClose = [&closes] { ++closes; };
    showView();
    // A close by the user marks the model closed and invisible and runs onClose once.
    view->close();
    EXPECT_TRUE(form->closed());
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(closes, 1);

    // A closed form can be shown again.
    form->show();
    EXPECT_FALSE(view->isHidden());
    // Closing by code hides the window and runs onClose a second time.
    form->close();
    EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(closes, 2);
}

// ---- Text fields -------------------------------------------------------------------------------------

TEST_F(Binder, TypingLimitHoldsButCodeTextIsShownWhole)
{
    build(everyKind()); // Field1 takes the kind's limit of 7 characters
    showView();
    auto* edit = w<QLineEdit>("Field1");
    // Typing stops at the limit: nine keys give seven characters.
    keyClicks(edit, "123456789");
    EXPECT_EQ(edit->text(), "1234567");
    EXPECT_EQ(form->get<TextField>("Field1").text(), "1234567");

    // Text set by code is not cut to the limit.
    form->get<TextField>("Field1").setText("123456789012");
    EXPECT_EQ(edit->text(), "123456789012");

    // Moves the cursor to the end without selecting, so Backspace removes the last character.
    edit->end(false);
    keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "12345678901") << "a long text can still be shortened";
    EXPECT_EQ(form->get<TextField>("Field1").text(), "12345678901");
    // At twelve characters, five over the limit, any added character is refused.
    keyClicks(edit, "x");
    EXPECT_EQ(edit->text(), "12345678901") << "but not lengthened";

    edit->selectAll();
    // Typing over a full selection replaces it, and the limit cuts the ten typed characters to
    // seven.
    keyClicks(edit, "abcdefghij");
    EXPECT_EQ(edit->text(), "abcdefg");
    EXPECT_EQ(form->get<TextField>("Field1").text(), "abcdefg");
}

TEST_F(Binder, ControlWithoutTabStopIsPassedOverByTheTabKey)
{
    build({
        row(Kind::TextField, "Stops", 10, 10, 80, 22, {}, {{"Enabled", true}}),
        row(Kind::TextField, "Skipped", 10, 40, 80, 22, {}, {{"Enabled", true}, {"TabStop", false}}),
    });
    // Both fields are enabled; only Skipped sets TabStop to false.
    EXPECT_TRUE(view->widget("Stops")->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(view->widget("Skipped")->focusPolicy() & Qt::TabFocus);
    // Leaving the tab order does not stop a click from giving the field focus.
    EXPECT_TRUE(view->widget("Skipped")->focusPolicy() & Qt::ClickFocus);
}

TEST_F(Binder, FocusRequestGivesTheFieldTheFocus)
{
    build(everyKind());
    showView();
    // The window is shown first, so a focus request can take effect.
    form->get<TextField>("Field1").requestFocus();
    EXPECT_EQ(view->focusWidget(), view->widget("Field1"));
}

// ---- List box ------------------------------------------------------------------------------------------

TEST_F(Binder, ListUpdatesTouchOnlyWhatChanged)
{
    build(everyKind());
    auto& list = form->get<ListBox>("List1");
    auto* table = w<QTableWidget>("List1");
    // "30,40," gives columns 0 and 1 fixed widths. The empty third entry makes column 2 stretch to
    // the rest of the width.
    EXPECT_EQ(table->horizontalHeader()->sectionSize(0), 30);
    EXPECT_EQ(table->horizontalHeader()->sectionSize(1), 40);
    EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(2), QHeaderView::Stretch);
    EXPECT_FALSE(table->horizontalHeader()->isHidden());

    list.addRow(std::vector<std::string>{"1", "a", "x"});
    // The pointer to the first item is kept to see whether later updates replace it.
    QTableWidgetItem* first = table->item(0, 0);
    list.addRow(std::vector<std::string>{"2", "b", "y"});
    list.setCell(1, 2, "z");
    // Rows are appended and cells changed in place, so the first item is the same object.
    EXPECT_EQ(table->item(0, 0), first) << "adding a row or setting a cell rebuilt the list";
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 2)->text(), "z");
    EXPECT_EQ(table->item(1, 0)->text(), "2");

    // Removing all rows empties the table.
    list.removeAllRows();
    EXPECT_EQ(table->rowCount(), 0);
}

// ---- Painted kinds ---------------------------------------------------------------------------------------

TEST_F(Binder, ShapesArePaintedWithTheirDesignColours)
{
    // The painted pixel at (55, 150) lies between (10, 150) and (100, 150), consistent with a
    // line's four numbers acting as its two end points.
    build({
        row(Kind::Line, "Across", 10, 150, 100, 150, {}, {{"LineColor", Color{0x00FF00}}}),
        // A line whose parent is a 3-pixel line: not clipped by it.
        row(Kind::Line, "Down", 150, 100, 150, 190, {}, {{"LineColor", Color{0x00FF00}}}, "Across"),
        row(Kind::Rectangle, "Box", 200, 20, 60, 40, {},
            {{"FillColor", Color{0x0000FF}}, {"TopLeftColor", Color{0xFF0000}}, {"BottomRightColor", Color{0x00FF00}},
             {"BorderThickness", 2.0}}),
        row(Kind::RoundRectangle, "Rounded", 100, 200, 60, 40, {}, {{"FillColor", Color{0x0000FF}}}),
    });
    // grab() renders the content without showing the window.
    const QImage image = view->content()->grab().toImage();
    auto at = [&image](int x, int y) { return QColor(image.pixel(x, y)); };
    // The point (150, 145) lies on Down but outside a 3-pixel-high Across around y 150, so it only
    // has the line's colour if its parent does not clip it.
    EXPECT_EQ(at(55, 150), QColor(0, 0xFF, 0));
    EXPECT_EQ(at(150, 145), QColor(0, 0xFF, 0));
    EXPECT_EQ(at(230, 40), QColor(0, 0, 0xFF));
    // With a border of 2, x 200 and y 21 lie on the left and top edges, which take TopLeftColor. x
    // 259 and y 58 lie on the right and bottom, which take BottomRightColor. The centre at (230,
    // 40) has the fill.
    EXPECT_EQ(at(200, 40), QColor(0xFF, 0, 0)) << "left border";
    EXPECT_EQ(at(230, 21), QColor(0xFF, 0, 0)) << "top border";
    EXPECT_EQ(at(259, 40), QColor(0, 0xFF, 0)) << "right border";
    EXPECT_EQ(at(230, 58), QColor(0, 0xFF, 0)) << "bottom border";
    EXPECT_EQ(at(130, 220), QColor(0, 0, 0xFF));
    // The rectangle's own corner pixel is outside the rounded shape.
    EXPECT_NE(at(100, 200), QColor(0, 0, 0xFF)) << "the corner is rounded off";
    EXPECT_FALSE(view->widget("Down")->isHidden());
    // Shapes ignore the mouse, so clicks go to what lies beneath.
    EXPECT_TRUE(view->widget("Box")->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(Binder, CanvasDrawsThePictureTheLoaderGives)
{
    build(everyKind());
    auto* canvas = w<CanvasWidget>("Canvas1");
    std::string asked;
    // The loader is set after the build; no name has been asked for at that point.
    view->setPictureLoader([&asked](const std::string& name) {
        asked = name;
        if (name == "missing")
            return QImage();
        if (name == "broken")
            throw std::runtime_error("unreadable");
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        return red;
    });
    EXPECT_TRUE(canvas->picture().isNull()) << "no backdrop, no picture";
    // A new backdrop calls the loader at once, with the backdrop name.
    form->get<Canvas>("Canvas1").setBackdrop("dial");
    EXPECT_EQ(asked, "dial");
    ASSERT_FALSE(canvas->picture().isNull());
    // The 8 x 8 image is drawn from the canvas's top left, so (2, 2) is red.
    EXPECT_EQ(QColor(canvas->grab().toImage().pixel(2, 2)), QColor(Qt::red));
    form->get<Canvas>("Canvas1").setBackdrop("missing");
    // An empty image clears the picture.
    EXPECT_TRUE(canvas->picture().isNull());
    form->get<Canvas>("Canvas1").setBackdrop("broken");
    // A loader that throws also leaves no picture.
    EXPECT_TRUE(canvas->picture().isNull());
}

TEST_F(Binder, OwningViewKeepsTheFormAlive)
{
    auto owned = makeForm(everyKind());
    Form* raw = owned.get();
    // This constructor takes ownership of the form. Its reference is kept and checked through
    // form().
    FormWindow owning(std::move(owned), messages);
    EXPECT_EQ(&owning.form(), raw);
    // Changes made through the raw pointer still reach the owning view.
    raw->get<Label>("Label1").setText("still here");
    EXPECT_EQ(owning.widgetAs<QLabel>("Label1")->text(), "still here");
}

TEST_F(Binder, ModelOutlivesItsViewWithoutCallingIt)
{
    build(everyKind());
    // The view goes first; the form must stop calling it.
    view.reset();
    form->get<Label>("Label1").setText("after the view"); // no observer left to call
    form->show();
    // The test passes as long as neither call reaches the destroyed view.
    SUCCEED();
}

} // namespace
} // namespace vantrel

namespace vantrel {
namespace {

using testing::FakeMessages;

// Return and Escape reach the form's default and cancel buttons although a
// form window is no dialog; a disabled button takes neither.
TEST(BinderKeys, ReturnPushesTheDefaultButtonAndEscapeTheCancelButton)
{
    FakeMessages messages;
    // Only the title and size are given, so the window's limits come from WindowDesign's own
    // defaults.
    Form form(WindowDesign{.title = "Keys", .width = 200, .height = 100});
    form.create({.kind = Kind::TextField, .name = "Field", .left = 10, .top = 10, .width = 80, .height = 22,
                 .values = {{"Enabled", true}}});
    form.create({.kind = Kind::PushButton, .name = "Ok", .left = 10, .top = 50, .width = 80, .height = 22,
                 .text = "Convert", .values = {{"Enabled", true}, {"Default", true}}});
    form.create({.kind = Kind::PushButton, .name = "Stop", .left = 100, .top = 50, .width = 80, .height = 22,
                 .text = "Cancel", .values = {{"Enabled", true}, {"Cancel", true}}});
    int ok = 0, stop = 0;
    form.get<PushButton>("Ok").bind(Event::Action, [&] { ++ok; });
    form.get<PushButton>("Stop").bind(Event::Action, [&] { ++stop; });
    // Declared after the form, so it is destroyed first.
    FormWindow view(form, messages);
    form.show();
    view.activateWindow();
    ASSERT_TRUE(vantrel::testing::waitExposed(&view));
    QWidget* field = view.widget("Field");
    // Keys are sent to the text field, not to the buttons, so only the window's handling of Return
    // and Escape can reach them.
    field->setFocus();

    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    // Each key pushed its own button once, and neither pushed the other.
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(stop, 1);

    form.get<PushButton>("Ok").setEnabled(false);
    // The keypad's Enter is sent to the disabled default button, and the count stays at 1.
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(ok, 1);
}

} // namespace
} // namespace vantrel
