// Radio buttons, check boxes and push buttons: the model's choice wins, and
// Return and Escape reach the default and cancel buttons.
#include "qt/qtui/binder_fixture.h"
#include "support/waits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace vantrel {
namespace {

using namespace vantrel::testing;

TEST_F(Binder, ClickOnTheSelectedRadioButtonKeepsItSelected)
{
    build(everyKind());
    int& runs = count("Radio1", Event::Action);
    showView();
    auto* radio = w<QRadioButton>("Radio1");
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
    form->get<Control>("Check1").bind(Event::Action, [this] { form->get<CheckBox>("Check1").setValue(false); });
    showView();
    auto* box = w<QCheckBox>("Check1");
    click(box);
    EXPECT_FALSE(form->get<CheckBox>("Check1").value());
    EXPECT_FALSE(box->isChecked());
}

// A shown window with one control to type into above a default button "Ok"
// and a cancel button "Stop", counting the buttons' presses.
struct KeysWindow {
    explicit KeysWindow(ControlDesign input) : form(WindowDesign{.title = "Keys", .width = 300, .height = 100})
    {
        form.create(input);
        form.create({.kind = Kind::PushButton, .name = "Ok", .left = 10, .top = 50, .width = 80, .height = 22,
                     .text = "Ok", .values = {{"Enabled", true}, {"Default", true}}});
        form.create({.kind = Kind::PushButton, .name = "Stop", .left = 100, .top = 50, .width = 80, .height = 22,
                     .text = "Cancel", .values = {{"Enabled", true}, {"Cancel", true}}});
        form.get<PushButton>("Ok").bind(Event::Action, [this] { ++ok; });
        form.get<PushButton>("Stop").bind(Event::Action, [this] { ++stop; });
        view = std::make_unique<FormWindow>(form, messages);
        form.show();
        view->activateWindow();
    }
    KeysWindow(const KeysWindow&) = delete;
    KeysWindow& operator=(const KeysWindow&) = delete;

    FakeMessages messages;
    Form form;
    std::unique_ptr<FormWindow> view;
    int ok = 0;
    int stop = 0;
};

// Return and Escape reach the form's default and cancel buttons although a
// form window is no dialog; a disabled button takes neither. A key clicks the
// button as the mouse does, so whatever follows a click follows the key too.
TEST(BinderKeys, ReturnPushesTheDefaultButtonAndEscapeTheCancelButton)
{
    KeysWindow w({.kind = Kind::TextField, .name = "Field", .left = 10, .top = 10, .width = 80, .height = 22,
                  .values = {{"Enabled", true}}});
    ASSERT_TRUE(vantrel::testing::waitExposed(w.view.get()));
    QWidget* field = w.view->widget("Field");
    field->setFocus();
    QSignalSpy okClicks(w.view->widgetAs<QPushButton>("Ok"), &QPushButton::clicked);
    QSignalSpy stopClicks(w.view->widgetAs<QPushButton>("Stop"), &QPushButton::clicked);

    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(w.ok, 1);
    EXPECT_EQ(w.stop, 1);
    EXPECT_EQ(okClicks.count(), 1) << "Return clicks the default button";
    EXPECT_EQ(stopClicks.count(), 1) << "Escape clicks the cancel button";

    w.form.get<PushButton>("Ok").setEnabled(false);
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(w.ok, 1);
}

// Keys the user presses while a popup's list is open choose in it or close
// it, and are the list's alone: the window's default and cancel buttons take
// only the keys no control took. Keys come through the window system, as a
// user's do.
struct ListKeyCase {
    const char* name;
    bool listOpen;
    std::vector<Qt::Key> keys;
    int row;  // the popup's row afterwards
    int ok;   // presses of the default button
    int stop; // presses of the cancel button
};

void PrintTo(const ListKeyCase& c, std::ostream* os) { *os << c.name; }

class PopupListKeys : public ::testing::TestWithParam<ListKeyCase> {};

TEST_P(PopupListKeys, BelongToTheOpenListAndOtherwiseToTheWindowsButtons)
{
    const auto& c = GetParam();
    KeysWindow w({.kind = Kind::PopupMenu, .name = "Popup", .left = 10, .top = 10, .width = 100, .height = 22,
                  .text = "a\rb\rc"});
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == w.view.get(); }));
    auto* combo = w.view->widgetAs<QComboBox>("Popup");
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    if (c.listOpen) {
        combo->showPopup();
        ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    }

    for (Qt::Key key : c.keys)
        userKey(key);
    // Keys act at once, and what they queue runs before this returns.
    ASSERT_TRUE(postedEventsDelivered());

    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list is closed";
    EXPECT_EQ(w.form.get<PopupMenu>("Popup").selectedRow(), c.row);
    EXPECT_EQ(combo->currentIndex(), c.row);
    EXPECT_EQ(w.ok, c.ok) << "default button";
    EXPECT_EQ(w.stop, c.stop) << "cancel button";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PopupListKeys,
    ::testing::Values(ListKeyCase{"ReturnInTheOpenListChoosesTheRow", true, {Qt::Key_Down, Qt::Key_Return}, 1, 0, 0},
                      ListKeyCase{"EnterInTheOpenListChoosesTheRow", true, {Qt::Key_Down, Qt::Key_Enter}, 1, 0, 0},
                      ListKeyCase{"EscapeClosesTheOpenList", true, {Qt::Key_Down, Qt::Key_Escape}, 0, 0, 0},
                      ListKeyCase{"ReturnWithTheListClosedPressesTheDefault", false, {Qt::Key_Return}, 0, 1, 0},
                      ListKeyCase{"EnterWithTheListClosedPressesTheDefault", false, {Qt::Key_Enter}, 0, 1, 0},
                      ListKeyCase{"EscapeWithTheListClosedPressesTheCancel", false, {Qt::Key_Escape}, 0, 0, 1},
                      ListKeyCase{"DownWithTheListClosedOnlyMovesTheRow", false, {Qt::Key_Down}, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantrel
