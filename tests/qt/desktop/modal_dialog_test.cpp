// Where dialogs and boxes stand: the window a box stands over when no window
// is active, and a dialog that is minimised (with its window, as window
// managers do with a transient, or by itself) stays open, comes back with
// its window and gives its answer.
#include "desktop/compositor.h"
#include "desktop/modal_dialog.h"
#include "support/behind_qt.h"
#include "support/child_test.h"
#include "support/compositor_stall.h"
#include "support/gui_input.h"
#include "support/on_screen_answer.h"
#include "support/qt_printers.h"
#include "support/show_counter.h"
#include "support/waits.h"

#include <QApplication>
#include <QDialog>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::waitFor;

// Whether the compositor draws the window (always, where no compositor
// decides), asked beside `drawn`, a window it draws: it says nothing when it
// minimises a window by a road of its own.
bool onScreen(QWidget& window, QWidget& drawn)
{
    if (!testing::compositorDecides())
        return window.isVisible() && !window.isMinimized();
    return testing::askOnScreen(window, drawn).value_or(false);
}

// Whether a window is off the screen, asked beside a window shown for the
// question alone: the program's windows may all be down.
bool offTheScreen(QWidget& window)
{
    if (!testing::compositorDecides())
        return !window.isVisible() || window.isMinimized();
    QWidget witness;
    witness.setGeometry(700, 100, 100, 80);
    witness.show();
    return testing::waitExposed(&witness) && testing::askOnScreen(window, witness) == std::optional<bool>(false);
}

// Brings a minimised window up as the user does; false where only the
// compositor can: a Wayland client cannot take its window out of its
// minimised state, and the compositor brings it up by roads of its own (a
// window switcher, a dock).
bool bringUpMinimised(QWidget& window)
{
    if (testing::compositorDecides())
        return false;
    window.setWindowState(Qt::WindowNoState);
    window.show();
    QApplication::setActiveWindow(&window);
    return true;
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
             ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &b; }));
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
        QApplication::processEvents();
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
    // Brings the window up again, as the user does; false where that
    // cannot be done here.
    std::function<bool(QWidget& window, QDialog& dialog)> bringUp;
    // The dialog's widgets hear of the minimise as a Hide.
    bool hides = true;
};

void PrintTo(const MinimiseCase& c, std::ostream* os) { *os << c.name; }

// Notes that a window heard its Hide.
class HideSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            seen = true;
        return false;
    }
};

// Where Qt draws the title bars (GNOME, weston) the windows a minimised
// dialog blocks go down with it, and the user brings one up again; elsewhere
// the user clicks the window.
bool bringUpTheWindowItBlocks(QWidget& window, QDialog& dialog)
{
    if (titleBarDrawnByQt(*dialog.windowHandle()))
        return bringUpMinimised(window);
    QApplication::setActiveWindow(&window);
    return true;
}

class MinimisedDialog : public ::testing::TestWithParam<MinimiseCase> {};

TEST_P(MinimisedDialog, StaysOpenComesBackWithItsWindowAndAnswers)
{
    const MinimiseCase& c = GetParam();
    QWidget window;
    window.setWindowTitle("window");
    window.setGeometry(100, 100, 400, 300);
    window.show();
    ASSERT_TRUE(testing::waitExposed(&window));
    QDialog dialog;
    dialog.resize(200, 100);
    testing::ShowCounter shows;
    HideSeen hides;
    QObject steps;
    bool hidden = false, openWhileMinimised = false, back = false, overIt = false, modal = false;
    // Empty until the step that brings the window up has run.
    std::optional<bool> broughtUp;
    auto* poll = new QTimer(&steps);
    QObject::connect(poll, &QTimer::timeout, &steps, [&, poll] {
        if (!dialog.isVisible() || !dialog.windowHandle() || !dialog.windowHandle()->isExposed())
            return;
        poll->stop();
        dialog.installEventFilter(&hides);
        c.minimise(window, dialog);
        dialog.installEventFilter(&shows);
        // What the platform makes of the minimise, queued as it happened;
        // anything that ends the dialog on its Hide does so as the Hide
        // comes, and the runOver loop it would end runs this step.
        QApplication::processEvents();
        hidden = !c.hides || hides.seen;
        QTimer::singleShot(0, &steps, [&] {
            openWhileMinimised = dialog.isVisible();
            broughtUp = c.bringUp(window, dialog);
            // A Wayland client cannot take a window out of its minimised
            // state, and the compositor does not tell it of the state: only
            // a new mapping shows the dialog again there.
            back = *broughtUp && waitFor([&] {
                       return dialog.isVisible() && !dialog.isMinimized() &&
                              !(dialog.windowHandle()->windowStates() & Qt::WindowMinimized) &&
                              (!testing::compositorDecides() || shows.shows > 0);
                   });
            back = back && onScreen(dialog, window);
            overIt = dialog.windowHandle() && dialog.windowHandle()->transientParent() == window.windowHandle();
            modal = QApplication::activeModalWidget() == &dialog;
            dialog.accept();
        });
    });
    poll->start(10);

    const int answer = runOver(dialog, &window, Placing::ByQt);
    EXPECT_TRUE(hidden) << "the dialog heard no Hide";
    EXPECT_TRUE(openWhileMinimised) << "the dialog ended when it was minimised";
    EXPECT_EQ(answer, QDialog::Accepted);
    if (broughtUp == std::optional<bool>(false))
        GTEST_SKIP() << "the compositor took the window down, and only its own roads bring it up";
    EXPECT_TRUE(back) << "the dialog stayed minimised";
    EXPECT_TRUE(overIt);
    EXPECT_TRUE(modal);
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
                     [](QWidget& window, QDialog&) { return bringUpMinimised(window); }},
        // The window manager's minimise of the dialog; the user then clicks
        // the window it blocks.
        MinimiseCase{"dialog_by_itself",
                     [](QWidget&, QDialog& dialog) { dialog.setWindowState(Qt::WindowMinimized); },
                     bringUpTheWindowItBlocks},
        // The minimise button of the title bar Qt draws (GNOME, weston): it
        // minimises the native window alone, and the dialog's widgets hear
        // nothing of it.
        MinimiseCase{"dialog_by_the_title_bar_qt_draws",
                     [](QWidget&, QDialog& dialog) { dialog.windowHandle()->setWindowState(Qt::WindowMinimized); },
                     bringUpTheWindowItBlocks, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Minimised by the compositor's own roads ----------------------------------------------------

// A dialog shown over its window, beside another window that it blocks as
// well, run by runOver while `steps` drive it on timers owned by the test:
// the first step runs once the dialog shows with the keyboard.
class DialogOverAWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setWindowTitle("window");
        window.setGeometry(100, 100, 400, 300);
        other.setWindowTitle("other");
        other.setGeometry(600, 100, 300, 200);
        other.show();
        window.show();
        ASSERT_TRUE(testing::waitExposed(&other) && testing::waitExposed(&window));
        dialog.resize(200, 100);
    }
    int run(std::function<void()> first)
    {
        auto* poll = new QTimer(&steps);
        QObject::connect(poll, &QTimer::timeout, &steps, [this, poll, first = std::move(first)] {
            if (!dialog.isVisible() || !dialog.windowHandle()->isExposed() || QApplication::activeWindow() != &dialog)
                return;
            poll->stop();
            // The program asks whether the compositor draws a dialog that
            // takes the keyboard: its answer is in once the compositor has
            // answered the frames of a question asked after it.
            if (testing::compositorDecides() && !testing::askOnScreen(dialog, window).value_or(false)) {
                dialog.reject();
                return;
            }
            dialog.installEventFilter(&shows);
            first();
        });
        poll->start(10);
        return runOver(dialog, &window, Placing::ByQt);
    }
    // The compositor gives a window the keyboard, as a click on it does.
    static void click(QWidget& w) { QApplication::setActiveWindow(&w); }
    // The compositor minimises the dialog behind Qt's back, as GNOME's
    // Super+H does. False where it cannot, and the dialog is then rejected.
    // `offTheScreen` once the compositor has drawn frames of the window and
    // not of the dialog.
    bool minimiseTheDialog(bool& offTheScreen)
    {
        if (!testing::minimiseBehindQtsBack(dialog)) {
            dialog.reject();
            return false;
        }
        offTheScreen = !onScreen(dialog, window);
        return true;
    }
    // Once the program's question whether the compositor draws the dialog,
    // asked as it handles the keyboard's last move, has its answer (a
    // question asked after it is answered after it): how often the dialog
    // was mapped anew, and whether it is still open and modal. Answers it.
    void afterTheProgramsQuestion(int& mappings, bool& open)
    {
        testing::postedEventsDelivered();
        onScreen(dialog, window);
        mappings = shows.shows;
        open = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
        dialog.accept();
    }

    QWidget window;
    QWidget other;
    QDialog dialog;
    testing::ShowCounter shows;
    QObject steps;
};

// The compositor stops answering for this long: far longer than it takes to
// draw a frame, even on a busy machine.
constexpr int kStallMs = 1500;

// Tells a child test that its parent runs it without Qt's title bars.
constexpr const char* kNoTitleBarsVariable = "VANTREL_TEST_NO_TITLE_BARS";

struct ClickCase {
    const char* name;
    // The windows the user clicks, in order: the window the dialog stood
    // over is "window", the other one it blocks "other".
    std::vector<const char*> clicks;
    // The window the dialog comes back over.
    const char* over;
    // How long the compositor stands still from the clicks on.
    int stallMs = 0;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class DialogMinimisedByTheCompositor : public DialogOverAWindow, public ::testing::WithParamInterface<ClickCase> {
protected:
    QWidget& named(const std::string& name)
    {
        if (name == "dialog")
            return dialog;
        return name == "other" ? other : window;
    }
};

// GNOME's Super+H minimises the dialog and tells the program nothing: the
// compositor only stops drawing it (weston takes the keyboard from it too).
// A click on a window that the dialog blocks (or GNOME handing that window
// the keyboard) brings the dialog back over the window clicked last, modal,
// however long the compositor takes to answer.
TEST_P(DialogMinimisedByTheCompositor, ComesBackOverTheWindowTheUserClicks)
{
    const ClickCase& c = GetParam();
    if (c.stallMs > 0 && (!testing::compositorDecides() || testing::compositorProcess() == 0))
        GTEST_SKIP() << "needs the test command's compositor, whose process it names";
    QWidget& over = named(c.over);
    bool minimised = false, stalled = false, offTheScreen = false, openWhileMinimised = false, back = false;
    bool overIt = false, modal = false;
    const int answer = run([&] {
        minimised = minimiseTheDialog(offTheScreen);
        if (!minimised)
            return;
        openWhileMinimised = dialog.isVisible();
        {
            std::unique_ptr<testing::CompositorStall> stall;
            if (c.stallMs > 0)
                stall = std::make_unique<testing::CompositorStall>(c.stallMs);
            stalled = !stall || stall->stopped();
            for (const char* name : c.clicks)
                click(named(name));
            waitFor([&] { return !stall || stall->over(); });
        }
        back = waitFor([&] { return shows.shows > 0; }) && onScreen(dialog, over);
        overIt = dialog.windowHandle()->transientParent() == over.windowHandle();
        modal = QApplication::activeModalWidget() == &dialog;
        dialog.accept();
    });
    if (!minimised)
        GTEST_SKIP() << "needs a Wayland compositor";
    ASSERT_TRUE(stalled);
    EXPECT_TRUE(offTheScreen) << "the compositor still draws the dialog";
    EXPECT_TRUE(openWhileMinimised) << "the dialog ended when it was minimised";
    EXPECT_TRUE(back) << "the dialog stayed minimised";
    EXPECT_TRUE(overIt) << "the dialog came back over another window than the one clicked";
    EXPECT_TRUE(modal);
    EXPECT_EQ(answer, QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, DialogMinimisedByTheCompositor,
    ::testing::Values(ClickCase{"the_window_it_stood_over", {"window"}, "window"},
                      ClickCase{"the_window_it_stood_over_compositor_stalled", {"window"}, "window", kStallMs},
                      ClickCase{"another_window_it_blocks", {"other"}, "other"},
                      ClickCase{"another_window_it_blocks_compositor_stalled", {"other"}, "other", kStallMs},
                      ClickCase{"the_window_it_stood_over_then_another", {"window", "other"}, "other"},
                      ClickCase{"another_window_then_the_one_it_stood_over", {"other", "window"}, "window"},
                      // A window switcher that brings up a window the dialog
                      // blocks (weston's Super+Tab) hands the keyboard to the
                      // dialog, and leaves it off the screen.
                      ClickCase{"the_dialog_itself", {"dialog"}, "window"}),
    [](const auto& info) { return std::string(info.param.name); });

// A dialog that is on the screen and has lost the keyboard to the window it
// blocks stays where the user put it, however long the compositor takes to
// answer whether it draws the dialog.
TEST_F(DialogOverAWindow, OnTheScreenItStaysWhileTheCompositorStalls)
{
    if (!testing::compositorDecides() || testing::compositorProcess() == 0)
        GTEST_SKIP() << "needs the test command's compositor, whose process it names";
    bool stalled = false, stillOn = false, open = false;
    int mappings = -1;
    const int answer = run([&] {
        {
            testing::CompositorStall stall(kStallMs);
            stalled = stall.stopped();
            // The window keeps the keyboard: the compositor stands still.
            click(window);
            waitFor([&] { return stall.over(); });
        }
        // Frames of both answered since, twice over: the program's own
        // question, asked during the stall, has had its answer.
        stillOn = onScreen(dialog, window) && onScreen(dialog, window);
        mappings = shows.shows;
        open = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
        dialog.accept();
    });
    ASSERT_TRUE(stalled);
    EXPECT_EQ(mappings, 0) << "the dialog was mapped anew";
    EXPECT_TRUE(stillOn) << "the compositor no longer draws the dialog";
    EXPECT_TRUE(open);
    EXPECT_EQ(answer, QDialog::Accepted);
}

// The compositor brings up a window that the dialog blocks on its way to
// another program (a window switcher passing over it), which keeps the
// keyboard: the dialog it left off the screen stays there, to come back
// when the user brings up one of its windows.
TEST_F(DialogOverAWindow, OffTheScreenItStaysWhenTheKeyboardMovesOnToAnotherProgram)
{
    bool minimised = false, offTheScreen = false, open = false;
    int mappings = -1;
    const int answer = run([&] {
        minimised = minimiseTheDialog(offTheScreen);
        if (!minimised)
            return;
        click(window);
        QApplication::setActiveWindow(nullptr);
        afterTheProgramsQuestion(mappings, open);
    });
    if (!minimised)
        GTEST_SKIP() << "needs a Wayland compositor";
    ASSERT_TRUE(offTheScreen) << "the compositor still draws the dialog";
    EXPECT_EQ(mappings, 0) << "the dialog was mapped anew over a window that had lost the keyboard";
    EXPECT_TRUE(open);
    EXPECT_EQ(answer, QDialog::Accepted);
}

// Run by the next test, where Qt draws no title bars: the compositor draws
// them, as KWin does.
TEST_F(DialogOverAWindow, DISABLED_GivenTheKeyboardOffTheScreenByACompositorThatDrawsTheTitleBars)
{
    if (testing::fromParent(kNoTitleBarsVariable).isEmpty())
        GTEST_SKIP() << "run by DialogOffTheScreen.GivenTheKeyboardItIsLeftToACompositorThatDrawsTheTitleBars";
    bool minimised = false, offTheScreen = false, titleBarIsQts = true, open = false;
    int mappings = -1;
    const int answer = run([&] {
        titleBarIsQts = titleBarDrawnByQt(*dialog.windowHandle());
        if (titleBarIsQts) {
            dialog.reject();
            return;
        }
        minimised = minimiseTheDialog(offTheScreen);
        if (!minimised)
            return;
        click(dialog);
        afterTheProgramsQuestion(mappings, open);
    });
    ASSERT_FALSE(titleBarIsQts) << "Qt draws the title bars";
    ASSERT_TRUE(minimised);
    ASSERT_TRUE(offTheScreen) << "the compositor still draws the dialog";
    EXPECT_EQ(mappings, 0) << "the program mapped the dialog anew";
    EXPECT_TRUE(open);
    EXPECT_EQ(answer, QDialog::Accepted);
}

// A compositor that draws the title bars (KWin) brings a minimised dialog
// back itself when it hands the dialog the keyboard: the program leaves it
// to it, where a new mapping of its own has mapped the dialog twice.
TEST(DialogOffTheScreen, GivenTheKeyboardItIsLeftToACompositorThatDrawsTheTitleBars)
{
    if (!testing::compositorDecides())
        GTEST_SKIP() << "needs a Wayland compositor";
    QProcessEnvironment withoutTitleBars;
    withoutTitleBars.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
    withoutTitleBars.insert(QString::fromLatin1(kNoTitleBarsVariable), QStringLiteral("1"));
    testing::ChildTest child("DialogOverAWindow.DISABLED_GivenTheKeyboardOffTheScreenByACompositorThatDrawsTheTitleBars",
                             withoutTitleBars);
    ASSERT_TRUE(child.ended(testing::kChildPatienceMs)) << child.output().toStdString();
    EXPECT_TRUE(child.passed()) << child.output().toStdString();
}

// The minimise button of the title bar that Qt draws (GNOME, weston)
// minimises the dialog alone, and GNOME hands the keyboard to the window
// the dialog blocks for a moment. A dialog brought back at once would be
// mapped anew, away from where the user put it: the windows it blocks go
// down with it instead, and it stays where it was.
TEST_F(DialogOverAWindow, MinimisedByTheTitleBarQtDrawsTakesItsWindowsAlongAndStaysWhereItWas)
{
    if (!testing::compositorDecides())
        GTEST_SKIP() << "needs a Wayland compositor that leaves the title bars to Qt (the test command's weston run)";
    bool titleBarIsQts = false, open = false;
    int mappings = -1;
    const int answer = run([&] {
        titleBarIsQts = titleBarDrawnByQt(*dialog.windowHandle());
        if (!titleBarIsQts) {
            dialog.reject();
            return;
        }
        dialog.windowHandle()->setWindowState(Qt::WindowMinimized);
        click(window);
        // The window goes down too, and the keyboard with it. Timers of the
        // test run in the order of their ends, after the program's own ones
        // that end sooner.
        QTimer::singleShot(30, &steps, [&] { QApplication::setActiveWindow(nullptr); });
        QTimer::singleShot(1000, &steps, [&] {
            mappings = shows.shows;
            open = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
            dialog.accept();
        });
    });
    if (!titleBarIsQts)
        GTEST_SKIP() << "needs a Wayland compositor that leaves the title bars to Qt (the test command's weston run)";
    EXPECT_EQ(mappings, 0) << "the dialog was mapped anew";
    EXPECT_TRUE(open);
    EXPECT_EQ(answer, QDialog::Accepted);
    EXPECT_TRUE(offTheScreen(window)) << "the window the dialog stood over stayed on the screen";
    EXPECT_TRUE(offTheScreen(other)) << "another window the dialog blocks stayed on the screen";
}

} // namespace
} // namespace vantrel
