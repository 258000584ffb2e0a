// Every window swept through the user's own actions on its real widgets:
// after each action, what the window keeps on screen equals what it paints
// afresh. A widget that misses an update (a label that depends on another's
// text, a region repainted only in part) leaves old pixels that only the
// screen shows.
#include "qt/qtui/binder_fixture.h"
#include "qtui/form_widgets.h"
#include "qtui/form_window.h"
#include "qtui/pictures.h"
#include "simulator/CBPLLDataWin.h"
#include "support/fake_browser.h"
#include "support/fake_messages.h"
#include "support/gui_input.h"
#include "support/sample_update_list.h"
#include "support/screen_check.h"
#include "tools/CBChannelFreqWin.h"
#include "tools/NcodeConverterWin.h"
#include "tools/PLLdataBaseWin.h"
#include "update/UpDateWin.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace vantrel {

// gtest prints a Spread through this overload in failure messages, such as the ASSERT_NE on two
// spreads below, showing both its open and close values.
void PrintTo(const BracketsWidget::Spread& spread, std::ostream* os)
{
    *os << "{open " << spread.open << ", close " << spread.close << "}";
}

namespace {

using namespace vantrel::testing;

// ---- The check itself, and brackets around a changing text ------------------------------

// Swallows the paints of the widgets it watches, as a widget that misses its
// update would.
class PaintSwallower : public QObject {
protected:
    // Returning true for a paint event stops it before it reaches the widget, so the pixels on
    // screen stay as they were. Every other event passes on.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Paint; }
};

// Checks the check itself: a label whose repaint never lands must make ScreenCheck fail, and the
// failure must name that label.
TEST_F(Binder, ScreenCheckNamesTheControlThatMissedItsRepaint)
{
    build({row(Kind::Label, "Steady", 10, 10, 100, 20, "one"), row(Kind::Label, "Missed", 10, 40, 100, 20, "before")});
    showView();
    ScreenCheck check(*view, "Test window");
    // The baseline: the window as first shown, with nothing swallowed, is expected to pass.
    check.after("showing");
    PaintSwallower swallower;
    // The filter goes on before the text changes, so the repaint the new text asks for is
    // swallowed.
    view->widget("Missed")->installEventFilter(&swallower);
    form->get<Label>("Missed").setText("after, and longer");
    // The queued paint is delivered, and swallowed, while the filter is still on. Removing the
    // filter first would let it through, and then nothing would differ.
    settlePaint(*view);
    view->widget("Missed")->removeEventFilter(&swallower);
    // EXPECT_NONFATAL_FAILURE passes only if the call reports a nonfatal failure whose message
    // holds this text: the window's name and the step.
    EXPECT_NONFATAL_FAILURE(check.after("a new text"), "Test window after a new text: ");
    // Nothing has repainted the label since, so the stale pixels remain and the next step fails
    // too. Its message must name the control under the pixels that differ.
    EXPECT_NONFATAL_FAILURE(check.after("nothing more"), "under Missed;");
}

// The code label stands between the brackets, so its own repaints never
// reach them: only the brackets' own repaint puts them where they belong.
class BracketsOnScreen : public Binder {
protected:
    void SetUp() override
    {
        // The old view goes before the form it was built on is replaced.
        view.reset();
        // Both are centred at x 150: the code spans 136 to 164 (width 28), and the brackets span
        // 100 to 200 (width 100).
        form = makeForm({row(Kind::Label, "Code", 136, 10, 28, 20, "8"),
                         row(Kind::Label, "Brackets", 100, 10, 100, 20, "(      )")});
        form->frameWithBrackets(form->get<Label>("Brackets"), form->get<Label>("Code"));
        view = std::make_unique<FormWindow>(*form, messages);
        showView();
        brackets = qobject_cast<BracketsWidget*>(view->widget("Brackets"));
        code = qobject_cast<QLabel*>(view->widget("Code"));
        ASSERT_TRUE(brackets && code);
        // The code label must be a plain label. If it painted brackets of its own, the test would
        // not show that the framing widget follows it.
        ASSERT_EQ(qobject_cast<BracketsWidget*>(code), nullptr) << "only the brackets frame";
    }

    BracketsWidget* brackets = nullptr;
    QLabel* code = nullptr;
};

TEST_F(BracketsOnScreen, FollowTheTextTheyFrame)
{
    // With one digit the brackets stay at their designed place.
    EXPECT_TRUE(brackets->spread().none()) << "one digit has room in every font";
    ScreenCheck check(*view, "Test window");
    // Each written by the model, so the view shows it with the label's
    // signals blocked.
    for (const char* text : {"888", "8", "8888", "888"}) {
        form->get<Label>("Code").setText(text);
        check.after(std::string("code ") + text);
        if (std::string(text) == "888") {
            EXPECT_FALSE(brackets->spread().none()) << "three wide digits reach the brackets in every font";
        }
    }
    // Hiding the code through the model leaves nothing to frame, so the spread falls back to none.
    // Showing it again restores the spread.
    form->get<Control>("Code").setVisible(false);
    check.after("code hidden");
    EXPECT_TRUE(brackets->spread().none());
    form->get<Control>("Code").setVisible(true);
    check.after("code shown again");
    EXPECT_FALSE(brackets->spread().none());
}

// Whatever moves the code, resizes it or changes its font (a window's
// resize, a fitted size), the brackets hear it from the label itself.
TEST_F(BracketsOnScreen, FollowTheLabelTheyFrameWhereverItGoes)
{
    // Three digits already spread the brackets, so each change below moves them from a spread
    // state.
    form->get<Label>("Code").setText("888");
    ScreenCheck check(*view, "Test window");
    check.after("code 888");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"code label moved right", [this] { code->move(code->x() + 4, code->y()); }},
        {"code label made wider", [this] { code->resize(code->width() + 8, code->height()); }},
        {"code label given a larger font",
         [this] {
             // The font grows by 3 pixels, enough to widen "888" and push the brackets further
             // out.
             QFont larger = code->font();
             larger.setPixelSize(larger.pixelSize() + 3);
             code->setFont(larger);
         }},
        {"code label hidden", [this] { code->hide(); }},
        {"code label shown", [this] { code->show(); }},
    };
    for (const auto& [change, act] : changes) {
        // Capturing the spread before each change lets the ASSERT_NE below prove the change moved
        // the brackets. Otherwise the screen check would pass without testing anything.
        const BracketsWidget::Spread before = brackets->spread();
        act();
        ASSERT_NE(brackets->spread(), before) << change << " must move the brackets for this to test anything";
        check.after(change);
    }
}

// ---- Every window, swept ---------------------------------------------------------------

// A window shown on the screen, its caret kept still: a blink between the
// two pictures is no missed update.
class Screen : public ::testing::Test {
protected:
    // A flash time of 0 stops the caret blinking.
    static void SetUpTestSuite() { QApplication::setCursorFlashTime(0); }

    void show(FormWindow& view)
    {
        view.show();
        ASSERT_TRUE(waitExposed(&view));
        settlePaint(view);
    }

    // Picks the row reading `text` as a user does.
    static void choose(QComboBox* popup, const QString& text)
    {
        // findText returns -1 when no row reads the text. The ASSERT stops there instead of
        // passing -1 to setCurrentIndex, which would clear the selection.
        const int row = popup->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        popup->setCurrentIndex(row);
    }

    FakeMessages messages;
};

TEST_F(Screen, SimulatorKeepsWhatItPaintsThroughEveryVariantChannelSideSliderAndTab)
{
    CBPLLDataWin win{messages};
    FormWindow view{win, messages};
    ASSERT_NO_FATAL_FAILURE(show(view));
    ScreenCheck check(view, "Simulators");
    auto* types = view.widgetAs<QComboBox>("PopupMenu1");
    auto* channels = view.widgetAs<QComboBox>("PopupMenu8");
    auto* slider = view.widgetAs<QSlider>("Slider1");
    auto* rx = view.widgetAs<QRadioButton>("RadioButton6");
    auto* tx = view.widgetAs<QRadioButton>("RadioButton5");
    auto* tabs = view.content()->findChild<QTabBar*>();
    ASSERT_TRUE(types && channels && slider && rx && tx && tabs);

    // Each sweep visits the last channel, the first and a middle one. Rows are zero-based, so
    // channel 40 is row 39.
    auto channelSweep = [&](const std::string& road) {
        for (const int channel : {40, 1, 20}) {
            channels->setCurrentIndex(channel - 1);
            check.after(road + ", channel " + std::to_string(channel));
        }
    };
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        check.after("tab " + std::to_string(tab));
        for (int row = 0; row < types->count(); ++row) {
            const std::string variant = types->itemText(row).toStdString();
            types->setCurrentIndex(row);
            check.after("tab " + std::to_string(tab) + ", " + variant);
            channelSweep(variant + " TX");
            // Only variants that show and enable the RX button get an RX pass. Clicking TX
            // afterwards means the next variant starts from TX.
            if (!rx->isHidden() && rx->isEnabled()) {
                rx->click();
                check.after(variant + " RX");
                channelSweep(variant + " RX");
                tx->click();
                check.after(variant + " TX again");
            }
            // triggerAction moves the slider as a user's action does, so the program hears it the
            // way it hears the keyboard or mouse.
            slider->triggerAction(QAbstractSlider::SliderToMinimum);
            check.after(variant + ", slider at its lowest");
            slider->triggerAction(QAbstractSlider::SliderToMaximum);
            check.after(variant + ", slider at its highest");
        }
    }
}

TEST_F(Screen, DatabaseKeepsWhatItPaintsForEveryChipWithItsNotesShownOrNot)
{
    FormWindow view{std::make_unique<PLLdataBaseWin>(), messages};
    view.setPictureLoader(pictureLoader());
    ASSERT_NO_FATAL_FAILURE(show(view));
    ScreenCheck check(view, "Database");
    auto* chips = view.widgetAs<QComboBox>("PopupMenu1");
    auto* notes = view.widgetAs<QAbstractButton>("DisclosureTriangle1");
    ASSERT_TRUE(chips && notes);
    // The triangle is clicked at the end of each pass. The first pass runs with the notes hidden
    // and the second with them shown, and the last click hides them again under its own check.
    for (const char* panel : {"notes hidden", "notes shown"}) {
        for (int row = 0; row < chips->count(); ++row) {
            chips->setCurrentIndex(row);
            check.after(std::string(panel) + ", " + chips->itemText(row).toStdString());
        }
        notes->click();
        check.after(std::string(panel) + ", triangle clicked");
    }
}

TEST_F(Screen, ChartKeepsWhatItPaintsForEveryPlan)
{
    CBChannelFreqWin form;
    FormWindow view{form, messages};
    // The window's opening reaction runs before it is shown.
    form.onOpen();
    ASSERT_NO_FATAL_FAILURE(show(view));
    ScreenCheck check(view, "Chart");
    auto* channels = view.widgetAs<QComboBox>("PopupMenu1");
    auto* chart = view.widgetAs<QAbstractButton>("DisclosureTriangle1");
    ASSERT_TRUE(channels && chart);
    chart->click();
    check.after("chart shown");
    for (const char* plan : {"RadioButton1", "RadioButton4", "RadioButton3", "RadioButton5", "RadioButton2",
                             "RadioButton6", "RadioButton7"}) {
        auto* button = view.widgetAs<QRadioButton>(plan);
        ASSERT_NE(button, nullptr) << plan;
        button->click();
        check.after(std::string("plan ") + plan);
        // Channel 40 is row 39 and channel 9 is row 8.
        for (const int channel : {40, 9}) {
            channels->setCurrentIndex(channel - 1);
            check.after(std::string("plan ") + plan + ", channel " + std::to_string(channel));
        }
    }
    // Hiding the chart again checks that the region it leaves is repainted.
    chart->click();
    check.after("chart hidden");
}

TEST_F(Screen, ConverterKeepsWhatItPaintsForEachSourceAndSomeCodes)
{
    NcodeConverterWin form;
    FormWindow view{form, messages};
    ASSERT_NO_FATAL_FAILURE(show(view));
    ScreenCheck check(view, "Converter");
    auto* convert = view.widgetAs<QPushButton>("PushButton1");
    ASSERT_NE(convert, nullptr);
    struct Input {
        const char* source;
        const char* field;
        QString code;
    };
    // The inputs include a code that is not hexadecimal ("zz") and an empty one. They also switch
    // the source, and twice keep the same source in a row.
    const Input inputs[] = {
        {"RadioButton1", "EditField1", QStringLiteral("123")},
        {"RadioButton1", "EditField1", QStringLiteral("65535")},
        {"RadioButton2", "EditField2", QStringLiteral("1F")},
        {"RadioButton2", "EditField2", QStringLiteral("zz")},
        {"RadioButton3", "EditField3", QStringLiteral("1011")},
        {"RadioButton1", "EditField1", QString()},
    };
    for (const auto& in : inputs) {
        const std::string road = std::string(in.source) + " \"" + in.code.toStdString() + "\"";
        view.widgetAs<QRadioButton>(in.source)->click();
        check.after(road + ", source chosen");
        auto* field = view.widgetAs<QLineEdit>(in.field);
        // Selecting all and deleting clears the field first, so the typed code replaces what the
        // last input left. An empty code leaves the field empty.
        field->selectAll();
        keyClick(field, Qt::Key_Delete);
        keyClicks(field, in.code);
        check.after(road + ", typed");
        convert->click();
        check.after(road + ", converted");
    }
}

TEST_F(Screen, UpdateWindowKeepsWhatItPaintsForEachRow)
{
    FakeBrowser browser;
    UpDateWin form{browser, messages};
    // The update list is filled and displayed before the view is built, so the view opens on it.
    form.updata = sampleUpdateList();
    form.displaydata();
    FormWindow view{form, messages};
    ASSERT_NO_FATAL_FAILURE(show(view));
    ScreenCheck check(view, "Update");
    auto* rows = view.widgetAs<QComboBox>("PopupMenu1");
    ASSERT_NE(rows, nullptr);
    // Row 2 is visited twice, the second time after row 0, so changing back to a row already shown
    // is checked too.
    for (const int row : {1, 2, 0, 2}) {
        // The ASSERT stops the test before a row the sample list lacks.
        ASSERT_LT(row, rows->count());
        rows->setCurrentIndex(row);
        check.after("row " + rows->itemText(row).toStdString());
    }
}

} // namespace
} // namespace vantrel
