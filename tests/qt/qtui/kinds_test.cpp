// Every control kind through the generic view: model changes reach the
// widgets without raising events, and user actions reach the model's setters
// and handlers.
#include "qt/qtui/binder_fixture.h"
#include "qtui/form_widgets.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <ostream>

namespace vantrel {
namespace {

using namespace vantrel::testing;

// ---- Model -> widgets ---------------------------------------------------------------

struct MirrorCase {
    // Each case pairs a change made on the model with checks read back from the widgets, and its
    // name becomes the test's name through the suite's name generator.
    const char* name;
    std::function<void(Form&)> change;
    std::function<void(FormWindow&)> check;
};

// Makes gtest print a failing case by its name rather than dumping the bytes of its std::function
// members.
void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

class Mirror : public Binder, public ::testing::WithParamInterface<MirrorCase> {};

// The window is built but never shown here, so the checks read widget state that the binder set on
// its own, before any show or event loop.
TEST_P(Mirror, ModelChangeShowsInWidget)
{
    build(everyKind());
    GetParam().change(*form);
    GetParam().check(*view);
}

// Carriage returns in model text come out as newlines in the widgets, as in the LabelText and
// TextAreaLines cases.
const MirrorCase kMirrorCases[] = {
    {"LabelText", [](Form& f) { f.get<Label>("Label1").setText("one\rtwo"); },
     [](FormWindow& v) { EXPECT_EQ(v.widgetAs<QLabel>("Label1")->text(), "one\ntwo"); }},
    {"LabelStyle",
     [](Form& f) {
         f.get<Label>("Label1").setBold(true);
         f.get<Label>("Label1").setItalic(true);
     },
     [](FormWindow& v) {
         EXPECT_TRUE(v.widgetAs<QLabel>("Label1")->font().bold());
         EXPECT_TRUE(v.widgetAs<QLabel>("Label1")->font().italic());
     }},
    {"LabelHidden", [](Form& f) { f.get<Label>("Label1").setVisible(false); },
     [](FormWindow& v) { EXPECT_TRUE(v.widget("Label1")->isHidden()); }},
    {"ButtonCaptionAndEnabled",
     [](Form& f) {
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
         // The count of 4 after one added row means the popup starts with three rows, so row 3 is
         // the new "d" and selecting it makes "d" the current text.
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
         // Emptying the model leaves the combo with no rows and Qt's no-selection index of -1.
         EXPECT_EQ(v.widgetAs<QComboBox>("Popup1")->count(), 0);
         EXPECT_EQ(v.widgetAs<QComboBox>("Popup1")->currentIndex(), -1);
     }},
    {"PopupRefilledWithOtherRows",
     [](Form& f) {
         auto& p = f.get<PopupMenu>("Popup1");
         p.removeAllRows();
         p.addRow("x");
         p.addRow("y");
         p.setSelectedRow(1);
     },
     [](FormWindow& v) {
         auto* combo = v.widgetAs<QComboBox>("Popup1");
         // ASSERT stops the case here so itemText is never read from a combo with too few rows.
         ASSERT_EQ(combo->count(), 2);
         EXPECT_EQ(combo->itemText(0), "x");
         EXPECT_EQ(combo->currentText(), "y");
     }},
    {"PopupRowsAddedAfterEmptying",
     [](Form& f) {
         auto& p = f.get<PopupMenu>("Popup1");
         p.removeAllRows();
         p.addRow("x");
         p.addRow("y");
     },
     [](FormWindow& v) {
         EXPECT_EQ(v.widgetAs<QComboBox>("Popup1")->count(), 2);
         // The rows arrive with no selection in the model, and the combo must keep index -1
         // instead of picking a row itself.
         EXPECT_EQ(v.widgetAs<QComboBox>("Popup1")->currentIndex(), -1) << "the model has no row selected";
     }},
    {"RadioSelectionMovesToSibling", [](Form& f) { f.get<RadioButton>("Radio2").setValue(true); },
     [](FormWindow& v) {
         // Selecting one radio button clears its sibling in the widgets, not only in the model.
         EXPECT_FALSE(v.widgetAs<QRadioButton>("Radio1")->isChecked());
         EXPECT_TRUE(v.widgetAs<QRadioButton>("Radio2")->isChecked());
     }},
    {"CheckBoxTicked", [](Form& f) { f.get<CheckBox>("Check1").setValue(true); },
     [](FormWindow& v) { EXPECT_TRUE(v.widgetAs<QCheckBox>("Check1")->isChecked()); }},
    {"SliderRangeStepsValue",
     [](Form& f) {
         // The maximum is raised to 50 before the value is set, so 40 is checked against the new
         // range; the step sizes are checked as given.
         auto& s = f.get<Slider>("Slider1");
         s.setMaximum(50);
         s.setValue(40);
         s.setLineStep(5);
         s.setPageStep(7);
     },
     [](FormWindow& v) {
         auto* s = v.widgetAs<QSlider>("Slider1");
         EXPECT_EQ(s->maximum(), 50);
         EXPECT_EQ(s->value(), 40);
         EXPECT_EQ(s->singleStep(), 5);
         EXPECT_EQ(s->pageStep(), 7);
     }},
    {"SliderRangeChangeMovesValue",
     [](Form& f) {
         // The value is set to 90 and the maximum then drops to 30, so the widget's value must be
         // pulled down to 30.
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
         // The list starts with no rows here, so the one added row is row 0; setCell replaces its
         // middle cell and heading 2 names the third column.
         auto& l = f.get<ListBox>("List1");
         l.addRow(std::vector<std::string>{"1", "2", "3"});
         l.setCell(0, 1, "two");
         l.setHeading(2, "Code");
     },
     [](FormWindow& v) {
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

INSTANTIATE_TEST_SUITE_P(Kinds, Mirror, ::testing::ValuesIn(kMirrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- No event from the binder ---------------------------------------------------------

struct SilentCase {
    // control and event pick the handler whose runs are counted; runs defaults to 1, and the cases
    // that set 0 expect the model itself to raise nothing.
    const char* name;
    const char* control;
    Event event;
    std::function<void(Form&)> change;
    int runs = 1; // what the model itself raises
};

void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

class Silent : public Binder, public ::testing::WithParamInterface<SilentCase> {};

// The model's own events run; the widgets being updated add none.
TEST_P(Silent, CodeChangeRunsOnlyTheModelsOwnEvents)
{
    build(everyKind());
    // Two rows are added before counting starts so the ListIndex case has a row 1 to select.
    form->get<ListBox>("List1").addRow("r0");
    form->get<ListBox>("List1").addRow("r1");
    // count hands back a reference that the handler bumps, so its value can be read after each
    // step.
    int& runs = count(GetParam().control, GetParam().event);
    showView();
    EXPECT_EQ(runs, 0) << "showing the window ran a handler";
    GetParam().change(*form);
    // Flushing queued events makes any signal the widgets send late show up in the count.
    QApplication::processEvents();
    EXPECT_EQ(runs, GetParam().runs);
    // An empty message list shows no handler or binder call failed while the changes were applied.
    EXPECT_TRUE(messages.shown.empty());
}

// Selecting a row from code makes the model raise Change once; the widget's own index change must
// not add a second run.
const SilentCase kSilentCases[] = {
    {"PopupRow", "Popup1", Event::Change, [](Form& f) { f.get<PopupMenu>("Popup1").setSelectedRow(2); }},
    // Rows added to an emptied popup leave it without a selection (a combo box
    // would select its first new row by itself).
    {"PopupRowsReplaced", "Popup1", Event::Change,
     [](Form& f) {
         auto& p = f.get<PopupMenu>("Popup1");
         p.removeAllRows();
         p.addRow("n");
         p.addRow("m");
     },
     0},
    {"PopupRowsReplacedThenSelected", "Popup1", Event::Change,
     [](Form& f) {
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
         // Moving the range together raises ValueChanged once in all, from the model, however many
         // widget updates follow.
         f.get<Slider>("Slider1").setMinimum(20);
         f.get<Slider>("Slider1").setMaximum(60);
     }},
    {"TabPage", "Tabs1", Event::Change, [](Form& f) { f.get<TabPanel>("Tabs1").setSelectedTab(1); }},
    {"ListIndex", "List1", Event::Change, [](Form& f) { f.get<ListBox>("List1").setListIndex(1); }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, Silent, ::testing::ValuesIn(kSilentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- User actions -> model ---------------------------------------------------------------

struct ActionCase {
    // act drives the widgets as a user would, and check reads the model afterwards.
    const char* name;
    const char* control;
    Event event;
    std::function<void(FormWindow&)> act;
    std::function<void(Form&)> check;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class UserAction : public Binder, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(UserAction, ReachesTheModelAndItsHandler)
{
    build(everyKind());
    form->get<ListBox>("List1").addRow("r0");
    form->get<ListBox>("List1").addRow("r1");
    int& runs = count(GetParam().control, GetParam().event);
    showView();
    GetParam().act(*view);
    // Exactly one run: the user action raises the handler once, and the model's setter writing the
    // value back to the widget must not raise it again.
    EXPECT_EQ(runs, 1);
    GetParam().check(*form);
    EXPECT_TRUE(messages.shown.empty());
}

const ActionCase kActionCases[] = {
    {"PopupChoice", "Popup1", Event::Change, [](FormWindow& v) { v.widgetAs<QComboBox>("Popup1")->setCurrentIndex(2); },
     [](Form& f) { EXPECT_EQ(f.get<PopupMenu>("Popup1").selectedRow(), 2); }},
    {"RadioClick", "Radio2", Event::Action,
     [](FormWindow& v) { click(v.widgetAs<QRadioButton>("Radio2")); },
     [](Form& f) {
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
         // The click goes to the centre of tab 1's rectangle so the tab bar itself handles the
         // press and switches the page.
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

// The name lambda turns each case name into the test's suffix, so case names must stay unique and
// usable as gtest names.
INSTANTIATE_TEST_SUITE_P(Kinds, UserAction, ::testing::ValuesIn(kActionCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantrel
