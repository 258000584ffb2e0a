// The chart and converter windows shown by the real widgets, offscreen.
#include "support/gui_input.h"
#include "qtui/form_widgets.h"
#include "qtui/form_window.h"
#include "support/fake_messages.h"
#include "support/field_colours.h"
#include "support/qt_printers.h"
#include "tools/CBChannelFreqWin.h"
#include "tools/NcodeConverterWin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::backgroundOf;
using testing::FakeMessages;
using testing::textContrast;
using testing::waitFor;

void typeText(QWidget* widget, const QString& text)
{
    for (QChar ch : text) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &up);
    }
}

TEST(ChannelChartView, TriangleAndUserResizeKeepWidthAndTriangleInStep)
{
    FakeMessages messages;
    CBChannelFreqWin form;
    FormWindow view(form, messages);
    form.onOpen();
    view.show();
    ASSERT_TRUE(waitFor([&] { return view.content()->width() == 248; }));

    auto* table = view.widgetAs<QTableWidget>("ListBox1");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 40);
    EXPECT_EQ(table->item(39, 1)->text(), QStringLiteral("      27.405"));

    auto* triangle = view.widgetAs<DisclosureWidget>("DisclosureTriangle1");
    ASSERT_NE(triangle, nullptr);
    triangle->click();
    EXPECT_FALSE(form.DisclosureTriangle1().value());
    EXPECT_TRUE(waitFor([&] { return view.content()->width() == 411; })) << view.content()->width();
    EXPECT_EQ(triangle->isOpen(), form.DisclosureTriangle1().value());

    // The user drags the window narrower: it comes to rest at the narrow
    // width with the triangle turned back.
    view.resize(300, view.height());
    EXPECT_TRUE(waitFor([&] { return view.content()->width() == 248 && form.width() == 248; }))
        << view.content()->width() << " / " << form.width();
    EXPECT_TRUE(form.DisclosureTriangle1().value());
    EXPECT_EQ(triangle->isOpen(), form.DisclosureTriangle1().value());
    EXPECT_EQ(table->rowCount(), 40);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(NcodeConverterView, TypingIsLimitedButResultsShowWhole)
{
    FakeMessages messages;
    NcodeConverterWin form;
    FormWindow view(form, messages);
    view.show();

    auto* decimal = view.widgetAs<QLineEdit>("EditField1");
    auto* hex = view.widgetAs<QLineEdit>("EditField2");
    auto* binary = view.widgetAs<QLineEdit>("EditField3");
    ASSERT_TRUE(decimal && hex && binary);
    EXPECT_TRUE(decimal->isEnabled());
    EXPECT_FALSE(hex->isEnabled());
    EXPECT_FALSE(binary->isEnabled());

    typeText(decimal, QStringLiteral("1234567"));
    EXPECT_EQ(decimal->text(), QStringLiteral("12345"));
    EXPECT_EQ(form.EditField1().text(), "12345");

    view.widgetAs<QPushButton>("PushButton1")->click();
    // 14 binary digits in a field whose typing limit is 10.
    EXPECT_EQ(binary->text(), QStringLiteral("11000000111001"));
    EXPECT_EQ(hex->text(), QStringLiteral("3039"));

    // The user picks the binary source: only its field takes typing, and
    // the long result stays whole until the user edits it.
    view.widgetAs<QRadioButton>("RadioButton3")->click();
    EXPECT_TRUE(form.RadioButton3().value());
    EXPECT_FALSE(decimal->isEnabled());
    EXPECT_TRUE(binary->isEnabled());
    EXPECT_EQ(binary->text(), QStringLiteral("11000000111001"));
    binary->selectAll();
    typeText(binary, QStringLiteral("101101101101"));
    EXPECT_EQ(binary->text(), QStringLiteral("1011011011"));
    view.widgetAs<QPushButton>("PushButton1")->click();
    EXPECT_EQ(decimal->text(), QStringLiteral("731"));
    EXPECT_EQ(hex->text(), QStringLiteral("2DB"));
    EXPECT_TRUE(messages.shown.empty());
}

// A result typed into one field and read in another: the field shows it from
// the first character, whole where it fits (every N code a variant uses,
// 13 binary digits at most), and on hover where it does not. The result
// field is disabled and looks it, and still reads as well as typed text;
// where a result is cut, an ellipsis shows it.
struct ResultCase {
    const char* source;  // the radio button choosing the conversion
    const char* typedIn; // the source field
    const char* typed;
    const char* field; // a result field
    const char* expected;
    bool mustFit;
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.typedIn << " \"" << c.typed << "\" -> " << c.field; }

class ConverterResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ConverterResult, ShowsFromTheFirstDigitAndNeverHidesOne)
{
    const auto& c = GetParam();
    FakeMessages messages;
    NcodeConverterWin form;
    FormWindow view(form, messages);
    view.show();
    view.widgetAs<QRadioButton>(c.source)->click();
    auto* input = view.widgetAs<QLineEdit>(c.typedIn);
    input->selectAll();
    typeText(input, QString::fromLatin1(c.typed));
    view.widgetAs<QPushButton>("PushButton1")->click();

    auto* field = view.widgetAs<TextFieldWidget>(c.field);
    ASSERT_NE(field, nullptr);
    const QString expected = QString::fromLatin1(c.expected);
    ASSERT_EQ(field->text(), expected);
    (void)view.grab(); // lays the text out as on the screen

    // The first character stands at the field's left edge, not scrolled
    // away: found from where the cursor is drawn, less the text before it.
    const QFontMetrics metrics(field->font());
    const int cursorX = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const int firstX = cursorX - metrics.horizontalAdvance(expected.left(field->cursorPosition()));
    EXPECT_GE(firstX, 0);
    EXPECT_LE(firstX, 8) << "the first character stands at x = " << firstX;

    const bool fits = metrics.horizontalAdvance(expected) <= field->textRoom();
    EXPECT_EQ(fits, field->textFits());
    if (c.mustFit) {
        EXPECT_TRUE(fits) << metrics.horizontalAdvance(expected) << " > " << field->textRoom();
        EXPECT_GE(field->font().pixelSize(), 9) << "still legible";
        EXPECT_TRUE(field->toolTip().isEmpty());
    }
    if (!fits) {
        EXPECT_EQ(field->toolTip(), expected) << "the whole text shows on hover";
    }

    EXPECT_FALSE(field->isEnabled()) << "a result field takes no typing";
    const QImage picture = field->grab().toImage();
    EXPECT_GE(textContrast(picture), 4.5) << "the result is as readable as typed text";
    EXPECT_NE(backgroundOf(picture), backgroundOf(input->grab().toImage())) << "a result field looks like the field typed in";
    const QString shown = field->shownText();
    if (fits) {
        EXPECT_EQ(shown, expected);
    } else {
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(expected.startsWith(shown.chopped(1))) << shown.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(shown), field->textRoom());
    }
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ConverterResult,
    ::testing::Values(
        // The largest N code of any variant, and the code the fields used to cut.
        ResultCase{"RadioButton1", "EditField1", "5481", "EditField3", "1010101101001", true},
        ResultCase{"RadioButton1", "EditField1", "5481", "EditField2", "1569", true},
        ResultCase{"RadioButton1", "EditField1", "3345", "EditField3", "110100010001", true},
        ResultCase{"RadioButton1", "EditField1", "5393", "EditField3", "1010100010001", true},
        // The longest each field receives from typed input.
        ResultCase{"RadioButton1", "EditField1", "-1", "EditField3", "1111111111111111111111111111111111111111111111111111111111111111", false},
        ResultCase{"RadioButton1", "EditField1", "-1", "EditField2", "FFFFFFFFFFFFFFFF", false},
        ResultCase{"RadioButton1", "EditField1", "99999", "EditField3", "11000011010011111", false},
        ResultCase{"RadioButton2", "EditField2", "FFFFFF", "EditField1", "16777215", true},
        ResultCase{"RadioButton2", "EditField2", "FFFFFF", "EditField3", "111111111111111111111111", false},
        ResultCase{"RadioButton3", "EditField3", "1111111111", "EditField1", "1023", true},
        ResultCase{"RadioButton3", "EditField3", "1111111111", "EditField2", "3FF", true}));

} // namespace
} // namespace vantrel
