// Radio buttons, check boxes and push buttons: the model's choice wins, and
// Return and Escape reach the default and cancel buttons.
#include "qt/qtui/binder_fixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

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

// Return and Escape reach the form's default and cancel buttons although a
// form window is no dialog; a disabled button takes neither.
TEST(BinderKeys, ReturnPushesTheDefaultButtonAndEscapeTheCancelButton)
{
    FakeMessages messages;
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
    FormWindow view(form, messages);
    form.show();
    view.activateWindow();
    ASSERT_TRUE(vantrel::testing::waitExposed(&view));
    QWidget* field = view.widget("Field");
    field->setFocus();

    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(stop, 1);

    form.get<PushButton>("Ok").setEnabled(false);
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(ok, 1);
}

} // namespace
} // namespace vantrel
