// The letters of every label of every window, and of labels made by hand
// where the measure could miss how a label paints, in the desktop's default
// font at its scale: none leaves its label, and a label keeps its design size
// where its letters fit it, whatever blank room its font's line box keeps
// above the capitals and below the baseline.
#include "app/AboutWin.h"
#include "app/SplashWin.h"
#include "app/TermsWin.h"
#include "qt/qtui/binder_fixture.h"
#include "qtui/form_widgets.h"
#include "qtui/form_window.h"
#include "qtui/pictures.h"
#include "simulator/CBPLLDataWin.h"
#include "support/fake_browser.h"
#include "support/fake_messages.h"
#include "support/fake_timers.h"
#include "support/gui_input.h"
#include "support/label_ink.h"
#include "support/paint.h"
#include "support/sample_update_list.h"
#include "tools/CBChannelFreqWin.h"
#include "tools/NcodeConverterWin.h"
#include "tools/PLLdataBaseWin.h"
#include "update/UpDateWin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace vantrel {
namespace {

using namespace vantrel::testing;

std::string familyInUse() { return QFontInfo(QApplication::font()).family().toStdString(); }

class LabelInk : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QApplication::setCursorFlashTime(0); }

    void show(FormWindow& view)
    {
        if (view.form().onOpen)
            view.form().onOpen();
        view.form().show();
        ASSERT_TRUE(waitExposed(&view));
        settlePaint(view);
    }

    // Every label the window shows now. A letter standing flush with an edge
    // may reach into the device pixel beyond it: its anti-aliased edge, or,
    // at a fractional scale, a place a fraction of a pixel off, since the
    // label's edges are whole device pixels and its text's place is not. Ink
    // any further out is a letter cut off.
    void checkLabels(FormWindow& view, const std::string& state)
    {
        for (const auto& control : view.form().controls()) {
            auto* label = qobject_cast<LabelWidget*>(view.widget(*control));
            // Brackets paint their halves apart: their own tests hold them.
            if (!label || qobject_cast<BracketsWidget*>(label) || label->text().isEmpty() || !label->isVisibleTo(&view))
                continue;
            ++checked;
            const LabelPaint paint = paintLabel(*label, 40);
            const std::string what = state + ", " + control->name() + " \"" + label->text().toStdString() + "\" at " +
                                     std::to_string(label->font().pixelSize()) + " px of " +
                                     std::to_string(label->designFont().pixelSize());
            // The measurement paints the text as the label does.
            const QRect inside = paint.label.adjusted(1, 1, -1, -1);
            bool same = true;
            for (int y = inside.top(); y <= inside.bottom() && same; ++y)
                for (int x = inside.left(); x <= inside.right() && same; ++x)
                    same = paint.own.pixel(x, y) == paint.unclipped.pixel(x, y);
            EXPECT_TRUE(same) << what << ": the label paints its text elsewhere than measured";
            const QRect ink = inkBounds(paint.unclipped).translated(-paint.label.topLeft());
            const QRect fringe = QRect(QPoint(), paint.label.size()).adjusted(-1, -1, 1, 1);
            EXPECT_TRUE(ink.isNull() || fringe.contains(ink))
                << what << ": ink at (" << ink.x() << ", " << ink.y() << ") " << ink.width() << "x" << ink.height()
                << " device pixels, the label " << paint.label.width() << "x" << paint.label.height();
        }
    }

    int pixelSize(FormWindow& view, const char* name) { return view.widget(name)->font().pixelSize(); }
    int designSize(FormWindow& view, const char* name)
    {
        return qobject_cast<LabelWidget*>(view.widget(name))->designFont().pixelSize();
    }

    FakeMessages messages;
    FakeBrowser browser;
    int checked = 0;
};

TEST_F(LabelInk, SimulatorOnEveryTabVariantChannelAndSide)
{
    CBPLLDataWin win{messages};
    FormWindow view{win, messages};
    ASSERT_NO_FATAL_FAILURE(show(view));
    auto* types = view.widgetAs<QComboBox>("PopupMenu1");
    auto* channels = view.widgetAs<QComboBox>("PopupMenu8");
    auto* rx = view.widgetAs<QRadioButton>("RadioButton6");
    auto* tx = view.widgetAs<QRadioButton>("RadioButton5");
    auto* tabs = view.content()->findChild<QTabBar*>();
    ASSERT_TRUE(types && channels && rx && tx && tabs);
    ASSERT_EQ(tabs->count(), 3);

    const std::string family = familyInUse();
    if (family == "DejaVu Sans") {
        // The block diagram's pin numbers as designed, " 100" to " 103":
        // DejaVu's digits are wider than their labels.
        for (const char* pin : {"StaticText100", "StaticText101", "StaticText102", "StaticText103"})
            EXPECT_LT(pixelSize(view, pin), designSize(view, pin)) << pin;
    }
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        checkLabels(view, "fresh window, tab " + std::to_string(tab));
    }
    if (family == "Noto Sans") {
        // Noto's line box is taller than these labels, its letters are not.
        EXPECT_EQ(pixelSize(view, "StaticText91"), designSize(view, "StaticText91")) << "Reference Divider";
        EXPECT_EQ(pixelSize(view, "StaticText92"), designSize(view, "StaticText92")) << "Programmable Divider";
    }

    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        for (int row = 0; row < types->count(); ++row) {
            types->setCurrentIndex(row);
            const std::string variant = "tab " + std::to_string(tab) + ", " + types->itemText(row).toStdString();
            for (const int channel : {40, 1}) {
                channels->setCurrentIndex(channel - 1);
                checkLabels(view, variant + " TX channel " + std::to_string(channel));
            }
            if (!rx->isHidden() && rx->isEnabled()) {
                rx->click();
                checkLabels(view, variant + " RX channel 1");
                tx->click();
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(LabelInk, DatabaseOnEveryChipWithItsNotesShown)
{
    FormWindow view{std::make_unique<PLLdataBaseWin>(), messages};
    view.setPictureLoader(pictureLoader());
    ASSERT_NO_FATAL_FAILURE(show(view));
    auto* chips = view.widgetAs<QComboBox>("PopupMenu1");
    auto* notes = view.widgetAs<QAbstractButton>("DisclosureTriangle1");
    ASSERT_TRUE(chips && notes);
    notes->click();
    ASSERT_FALSE(view.widget("StaticText2")->isHidden()) << "the notes show";
    int shrunk = 0;
    for (int row = 0; row < chips->count(); ++row) {
        chips->setCurrentIndex(row);
        checkLabels(view, "notes of " + chips->itemText(row).toStdString());
        shrunk += pixelSize(view, "StaticText2") < designSize(view, "StaticText2");
    }
    if (familyInUse() == "Noto Sans") {
        EXPECT_GT(shrunk, 0) << "the longest notes need a smaller size in Noto Sans";
    }
    EXPECT_GT(checked, 0);
}

TEST_F(LabelInk, ChartForEveryPlan)
{
    CBChannelFreqWin form;
    FormWindow view{form, messages};
    ASSERT_NO_FATAL_FAILURE(show(view));
    checkLabels(view, "chart hidden");
    auto* chart = view.widgetAs<QAbstractButton>("DisclosureTriangle1");
    ASSERT_NE(chart, nullptr);
    chart->click();
    for (const char* plan : {"RadioButton1", "RadioButton4", "RadioButton3", "RadioButton5", "RadioButton2",
                             "RadioButton6", "RadioButton7"}) {
        auto* button = view.widgetAs<QRadioButton>(plan);
        ASSERT_NE(button, nullptr) << plan;
        button->click();
        checkLabels(view, std::string("plan ") + plan);
    }
    EXPECT_GT(checked, 0);
}

TEST_F(LabelInk, ConverterFromEachSource)
{
    NcodeConverterWin form;
    FormWindow view{form, messages};
    ASSERT_NO_FATAL_FAILURE(show(view));
    checkLabels(view, "converter as opened");
    struct Input {
        const char* source;
        const char* field;
        const char* code;
    };
    for (const Input& in : {Input{"RadioButton1", "EditField1", "65535"}, Input{"RadioButton2", "EditField2", "1F"},
                            Input{"RadioButton3", "EditField3", "1011"}, Input{"RadioButton2", "EditField2", "zz"}}) {
        view.widgetAs<QRadioButton>(in.source)->click();
        auto* field = view.widgetAs<QLineEdit>(in.field);
        field->selectAll();
        keyClick(field, Qt::Key_Delete);
        keyClicks(field, in.code);
        view.widgetAs<QPushButton>("PushButton1")->click();
        checkLabels(view, std::string("converted ") + in.code);
    }
    EXPECT_GT(checked, 0);
}

TEST_F(LabelInk, AboutTermsSplashAndUpdateWindows)
{
    {
        FormWindow view{std::make_unique<AboutWin>(browser), messages};
        ASSERT_NO_FATAL_FAILURE(show(view));
        checkLabels(view, "About");
    }
    {
        FormWindow view{std::make_unique<TermsWin>([] {}, [] {}), messages};
        ASSERT_NO_FATAL_FAILURE(show(view));
        checkLabels(view, "Terms");
    }
    {
        FakeTimers timers;
        FormWindow view{std::make_unique<SplashWin>(timers, browser, [] {}), messages};
        view.setPictureLoader(pictureLoader());
        ASSERT_NO_FATAL_FAILURE(show(view));
        checkLabels(view, "Splash");
    }
    UpDateWin form{browser, messages};
    form.updata = sampleUpdateList();
    form.displaydata();
    FormWindow view{form, messages};
    ASSERT_NO_FATAL_FAILURE(show(view));
    auto* rows = view.widgetAs<QComboBox>("PopupMenu1");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count(), 3);
    for (int row = 0; row < rows->count(); ++row) {
        rows->setCurrentIndex(row);
        checkLabels(view, "update window, " + rows->itemText(row).toStdString());
    }
    EXPECT_GT(checked, 0);
}

// Labels made by hand, each alone in a window, whose measure must take the
// text as the label paints it: tabs at the painter's stops, and underlines
// only where the painter draws them.
struct MadeLabel {
    const char* name;
    ControlDesign design;
    bool keepsItsSize;
};

std::ostream& operator<<(std::ostream& os, const MadeLabel& label) { return os << label.name; }

const MadeLabel kMadeLabels[] = {
    // The tab stops take the text well past the blanks' width: it needs a
    // smaller size in every font.
    {"tabs_left", row(Kind::Label, "Label", 10, 10, 120, 20, "Freq:\t27.185\tMHz", {{"TextAlignment", 1}}), false},
    // A line of nothing but its break gets no underline.
    {"underlined_empty_lines_after",
     row(Kind::Label, "Label", 10, 10, 80, 20, "Web\r\r",
         {{"TextAlignment", 1}, {"Multiline", true}, {"Underline", true}}),
     true},
};

class MadeLabels : public LabelInk, public ::testing::WithParamInterface<MadeLabel> {};

TEST_P(MadeLabels, KeepTheirLettersInsideAndTheirSizeWhereTheyFit)
{
    const MadeLabel& made = GetParam();
    auto form = makeForm({made.design}, windowDesign(200, 100));
    FormWindow view{*form, messages};
    ASSERT_NO_FATAL_FAILURE(show(view));
    checkLabels(view, made.name);
    EXPECT_EQ(checked, 1) << "the label is shown and measured";
    EXPECT_EQ(pixelSize(view, "Label") == designSize(view, "Label"), made.keepsItsSize)
        << pixelSize(view, "Label") << " px of " << designSize(view, "Label");
}

INSTANTIATE_TEST_SUITE_P(Rows, MadeLabels, ::testing::ValuesIn(kMadeLabels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantrel
