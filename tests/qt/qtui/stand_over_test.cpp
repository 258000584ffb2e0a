// Where dialogs and boxes stand: the window a box stands over when no window
// is active, and a dialog that is minimised (with its window, as window
// managers do with a transient, or by itself) stays open, comes back with
// its window and gives its answer.
#include "qtui/maximise_guard.h"
#include "qtui/stand_over.h"
#include "support/behind_qt.h"
#include "support/gui_input.h"
#include "support/on_screen_answer.h"
#include "support/qt_printers.h"
#include "support/show_counter.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace vantrel {
namespace {

using testing::waitFor;

// Whether the compositor draws the window (always, where no compositor
// decides): it says nothing when it minimises a window by a road of its own.
bool onScreen(QWidget& window)
{
    if (!testing::compositorDecides())
        return window.isVisible() && !window.isMinimized();
    return testing::askOnScreen(window).value_or(false);
}

// ---- The window to stand over ------------------------------------------------------------------

// Some desktops activate no window that a timer shows: a box then stands
// over the window the program last showed or the user last made active,
// that still shows and is not minimised. The steps run in order, each
// ending with no window active.
struct StandStep {
    const char* name;
    std::function<void(QWidget& a, QWidget& b)> action;
    const char* expected;
    // A Wayland compositor tells a client nothing of minimising: its next
    // configure takes the window's minimised state away again.
    bool minimises = false;
};

TEST(WindowToStandOver, IsTheLastShownOrActivatedWindowThatStillShows)
{
    watchShownWindows();
    QWidget a;
    a.setWindowTitle("a");
    a.setGeometry(100, 100, 300, 200);
    QWidget b;
    b.setWindowTitle("b");
    b.setGeometry(200, 150, 300, 200);
    const StandStep steps[] = {
        {"show a, then b", [](QWidget& a, QWidget& b) {
             a.show();
             b.show();
             ASSERT_TRUE(testing::waitExposed(&a) && testing::waitExposed(&b));
             // The platform's own activation of the window shown last.
             waitFor([&] { return QApplication::activeWindow() == &b; }, 1000);
         },
         "b"},
        {"minimise b", [](QWidget&, QWidget& b) { b.setWindowState(Qt::WindowMinimized); }, "a", true},
        {"restore b, then activate a", [](QWidget& a, QWidget& b) {
             b.setWindowState(Qt::WindowNoState);
             b.show();
             QApplication::setActiveWindow(&a);
         },
         "a"},
    };
    for (const StandStep& step : steps) {
        if (step.minimises && testing::compositorDecides())
            continue;
        step.action(a, b);
        testing::pump(100);
        QApplication::setActiveWindow(nullptr);
        QWidget* over = windowToStandOver();
        EXPECT_EQ(over ? over->windowTitle().toStdString() : std::string("none"), step.expected) << step.name;
    }
}

// ---- Minimised -------------------------------------------------------------------------------
// Minimising sends a window's widgets a Hide while the window is still
// shown. A dialog ends only when it is answered.

struct MinimiseCase {
    const char* name;
    // Minimises the dialog, or the window with the dialog.
    std::function<void(QWidget& window, QDialog& dialog)> minimise;
    // Brings the window up again, as the user does.
    std::function<void(QWidget& window)> bringUp;
};

void PrintTo(const MinimiseCase& c, std::ostream* os) { *os << c.name; }

class MinimisedDialog : public ::testing::TestWithParam<MinimiseCase> {};

TEST_P(MinimisedDialog, StaysOpenComesBackWithItsWindowAndAnswers)
{
    const MinimiseCase& c = GetParam();
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    window.show();
    ASSERT_TRUE(testing::waitExposed(&window));
    QDialog dialog;
    dialog.resize(200, 100);
    testing::ShowCounter shows;
    QObject steps;
    bool openWhileMinimised = false, back = false, overIt = false, modal = false;
    auto* poll = new QTimer(&steps);
    QObject::connect(poll, &QTimer::timeout, &steps, [&, poll] {
        if (!dialog.isVisible() || !dialog.windowHandle() || !dialog.windowHandle()->isExposed())
            return;
        poll->stop();
        c.minimise(window, dialog);
        dialog.installEventFilter(&shows);
        // Long enough for anything that ends the dialog on its Hide to have done so.
        QTimer::singleShot(300, &steps, [&] {
            openWhileMinimised = dialog.isVisible();
            c.bringUp(window);
            // A Wayland client cannot take a window out of its minimised
            // state, and the compositor does not tell it of the state: only
            // a new mapping shows the dialog again there.
            back = waitFor([&] {
                return dialog.isVisible() && !dialog.isMinimized() &&
                       !(dialog.windowHandle()->windowStates() & Qt::WindowMinimized) &&
                       (!testing::compositorDecides() || shows.shows > 0);
            });
            back = back && onScreen(dialog);
            overIt = dialog.windowHandle() && dialog.windowHandle()->transientParent() == window.windowHandle();
            modal = QApplication::activeModalWidget() == &dialog;
            dialog.accept();
        });
    });
    poll->start(10);

    const int answer = runOver(dialog, &window, Placing::ByQt);
    EXPECT_TRUE(openWhileMinimised) << "the dialog ended when it was minimised";
    EXPECT_TRUE(back) << "the dialog stayed minimised";
    EXPECT_TRUE(overIt);
    EXPECT_TRUE(modal);
    EXPECT_EQ(answer, QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Minimised, MinimisedDialog,
    ::testing::Values(
        // Window managers (Openbox) minimise a transient dialog with its window.
        MinimiseCase{"window_with_its_dialog",
                     [](QWidget& window, QDialog& dialog) {
                         window.setWindowState(Qt::WindowMinimized);
                         dialog.setWindowState(Qt::WindowMinimized);
                     },
                     [](QWidget& window) {
                         window.setWindowState(Qt::WindowNoState);
                         window.show();
                         QApplication::setActiveWindow(&window);
                     }},
        // The window manager's minimise of the dialog; the user then clicks
        // the window it blocks.
        MinimiseCase{"dialog_by_itself",
                     [](QWidget&, QDialog& dialog) { dialog.setWindowState(Qt::WindowMinimized); },
                     [](QWidget& window) { QApplication::setActiveWindow(&window); }},
        // The minimise button of the title bar Qt draws (GNOME, weston): it
        // minimises the native window alone.
        MinimiseCase{"dialog_by_the_title_bar_qt_draws",
                     [](QWidget&, QDialog& dialog) { dialog.windowHandle()->setWindowState(Qt::WindowMinimized); },
                     [](QWidget& window) { QApplication::setActiveWindow(&window); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Minimised by the compositor's own roads ----------------------------------------------------

// A dialog shown over its window, run by runOver while `steps` drive it on
// timers owned by the test: the first step runs once the dialog shows with
// the keyboard.
class DialogOverAWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(100, 100, 400, 300);
        window.show();
        ASSERT_TRUE(testing::waitExposed(&window));
        dialog.resize(200, 100);
    }
    int run(std::function<void()> first)
    {
        auto* poll = new QTimer(&steps);
        QObject::connect(poll, &QTimer::timeout, &steps, [this, poll, first = std::move(first)] {
            if (!dialog.isVisible() || !dialog.windowHandle()->isExposed() || QApplication::activeWindow() != &dialog)
                return;
            poll->stop();
            dialog.installEventFilter(&shows);
            first();
        });
        poll->start(10);
        return runOver(dialog, &window, Placing::ByQt);
    }
    // The compositor gives the window the keyboard, as a click on it does.
    void clickTheWindow() { QApplication::setActiveWindow(&window); }

    QWidget window;
    QDialog dialog;
    testing::ShowCounter shows;
    QObject steps;
};

// GNOME's Super+H minimises the dialog and tells the program nothing: the
// compositor only stops drawing it, and gives the keyboard to the window it
// blocks. A click there brings the dialog back over it, modal.
TEST_F(DialogOverAWindow, MinimisedByTheCompositorComesBackWhenItsWindowIsClicked)
{
    bool minimised = false, openWhileMinimised = false, offTheScreen = false, back = false, overIt = false;
    bool modal = false;
    const int answer = run([&] {
        minimised = testing::minimiseBehindQtsBack(dialog);
        if (!minimised) {
            dialog.reject();
            return;
        }
        QTimer::singleShot(300, &steps, [&] {
            openWhileMinimised = dialog.isVisible();
            offTheScreen = !onScreen(dialog);
            clickTheWindow();
            back = waitFor([&] { return shows.shows > 0; }) && onScreen(dialog);
            overIt = dialog.windowHandle()->transientParent() == window.windowHandle();
            modal = QApplication::activeModalWidget() == &dialog;
            dialog.accept();
        });
    });
    if (!minimised)
        GTEST_SKIP() << "needs a Wayland compositor";
    EXPECT_TRUE(openWhileMinimised) << "the dialog ended when it was minimised";
    EXPECT_TRUE(offTheScreen) << "the compositor still draws the dialog";
    EXPECT_TRUE(back) << "the dialog stayed minimised";
    EXPECT_TRUE(overIt);
    EXPECT_TRUE(modal);
    EXPECT_EQ(answer, QDialog::Accepted);
}

// The minimise button of the title bar that Qt draws (GNOME, weston)
// minimises the dialog alone, and GNOME hands the keyboard to the window
// the dialog blocks for a moment. A dialog brought back at once would be
// mapped anew, away from where the user put it: the windows it blocks go
// down with it instead, and it stays where it was.
TEST_F(DialogOverAWindow, MinimisedByTheTitleBarQtDrawsTakesItsWindowAlongAndStaysWhereItWas)
{
    if (!testing::compositorDecides())
        GTEST_SKIP() << "needs a Wayland compositor that leaves the title bars to Qt (the test command's weston run)";
    bool titleBarIsQts = false, open = false, windowDown = false;
    int mappings = -1;
    const int answer = run([&] {
        titleBarIsQts = titleBarDrawnByQt(*dialog.windowHandle());
        if (!titleBarIsQts) {
            dialog.reject();
            return;
        }
        dialog.windowHandle()->setWindowState(Qt::WindowMinimized);
        clickTheWindow();
        // The window goes down too, and the keyboard with it.
        QTimer::singleShot(30, &steps, [&] { QApplication::setActiveWindow(nullptr); });
        QTimer::singleShot(1000, &steps, [&] {
            mappings = shows.shows;
            open = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
            windowDown = !onScreen(window);
            dialog.accept();
        });
    });
    if (!titleBarIsQts)
        GTEST_SKIP() << "needs a Wayland compositor that leaves the title bars to Qt (the test command's weston run)";
    EXPECT_EQ(mappings, 0) << "the dialog was mapped anew";
    EXPECT_TRUE(open);
    EXPECT_TRUE(windowDown) << "the window the dialog blocks stayed on the screen";
    EXPECT_EQ(answer, QDialog::Accepted);
}

} // namespace
} // namespace vantrel
