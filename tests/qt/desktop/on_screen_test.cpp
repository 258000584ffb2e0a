// Whether the compositor still draws a window, heard from its frames: a
// Wayland compositor says nothing when it minimises a window by a road of
// its own. The answer waits for the compositor however long it stalls. The
// program's windows wait for frames as long as they take; other windows
// count as hidden when none comes, and nothing of that reaches the programs
// the application starts.
#include "desktop/maximise_guard.h"
#include "desktop/modal_dialog.h"
#include "desktop/on_screen.h"
#include "qt/qtui/binder_fixture.h"
#include "support/behind_qt.h"
#include "support/child_test.h"
#include "support/compositor_stall.h"
#include "support/gui_input.h"
#include "support/on_screen_answer.h"
#include "support/start_environment.h"
#include "support/waits.h"

#include <QByteArray>
#include <QDialog>
#include <QEvent>
#include <QObject>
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

namespace vantrel {
namespace {

using testing::askOnScreen;

// The compositor stops answering for this long: far longer than it takes to
// draw a frame, even on a busy machine.
constexpr int kStallMs = 1500;

// A window asked about, and a window beside it that the compositor draws.
// The drawn window keeps Qt's own frame timeout, as the windows of the
// program do where the user chose one: a compositor that stalls makes Qt
// take it as hidden, and once shown again it draws anew for the question.
class OnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        makeNativeWindowThatWaitsForFrames(window);
        window.resize(200, 100);
        window.show();
        drawn.setGeometry(300, 100, 200, 100);
        drawn.show();
        ASSERT_TRUE(testing::waitExposed(&window) && testing::waitExposed(&drawn));
    }
    QWidget window;
    QWidget drawn;
};

struct OnScreenCase {
    const char* name;
    // The compositor minimises the window without telling Qt.
    bool minimised;
    // The compositor stalls just after the question is asked.
    bool stalled;
};

void PrintTo(const OnScreenCase& c, std::ostream* os) { *os << c.name; }

class OnScreenAnswers : public OnScreen, public ::testing::WithParamInterface<OnScreenCase> {};

TEST_P(OnScreenAnswers, AsTheCompositorDrawsTheWindowHoweverLongItTakes)
{
    const OnScreenCase& c = GetParam();
    ASSERT_EQ(askOnScreen(window, drawn), std::optional<bool>(true));
    if (c.minimised && !testing::minimiseBehindQtsBack(window))
        GTEST_SKIP() << "needs a Wayland compositor";
    if (c.stalled && (!testing::compositorDecides() || testing::compositorProcess() == 0))
        GTEST_SKIP() << "needs the test command's compositor, whose process it names";
    QObject context;
    std::optional<bool> answer;
    bool answeredInTheStall = false;
    std::unique_ptr<testing::CompositorStall> stall;
    whenOnScreen(window, drawn, &context, [&](bool onScreen) {
        answer = onScreen;
        answeredInTheStall = stall && !stall->over();
    });
    if (c.stalled) {
        stall = std::make_unique<testing::CompositorStall>(kStallMs);
        ASSERT_TRUE(stall->stopped());
    }
    ASSERT_TRUE(testing::waitFor([&] { return answer.has_value(); })) << "no answer";
    EXPECT_EQ(*answer, !c.minimised);
    EXPECT_FALSE(answeredInTheStall) << "answered while the compositor answered nothing";
    EXPECT_TRUE(window.isVisible()) << "Qt heard of the minimise";
}

INSTANTIATE_TEST_SUITE_P(Windows, OnScreenAnswers,
                         ::testing::Values(OnScreenCase{"shown", false, false},
                                           OnScreenCase{"shown_compositor_stalled", false, true},
                                           OnScreenCase{"minimised_behind_qts_back", true, false},
                                           OnScreenCase{"minimised_behind_qts_back_compositor_stalled", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnScreen, AHiddenWindowIsNot)
{
    window.hide();
    EXPECT_EQ(askOnScreen(window, drawn), std::optional<bool>(false));
}

TEST_F(OnScreen, NoAnswerOnceTheAskerIsGone)
{
    bool answered = false;
    {
        QObject context;
        whenOnScreen(window, drawn, &context, [&](bool) { answered = true; });
    }
    // Frames of both windows were answered since.
    ASSERT_EQ(askOnScreen(window, drawn), std::optional<bool>(true));
    EXPECT_FALSE(answered);
}

// ---- What counts as the compositor's answer ------------------------------------------------------

// Runs `then` as `window` hears its `nth` update request from now on.
class AtUpdateRequest : public QObject {
public:
    AtUpdateRequest(QWidget& window, int nth, std::function<void()> then) : nth_(nth), then_(std::move(then))
    {
        window.windowHandle()->installEventFilter(this);
    }
    int heard = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && ++heard == nth_ && then_)
            then_();
        return false;
    }

private:
    int nth_;
    std::function<void()> then_;
};

// Qt draws no new frame of `window` from now on, and waits for the answer
// to none it drew before: it hands out each update request at once, as it
// does where it has nothing new to draw.
void stopDrawing(QWidget& window)
{
    window.setUpdatesEnabled(false);
    AtUpdateRequest heard(window, 1, {});
    window.windowHandle()->requestUpdate();
    ASSERT_TRUE(testing::waitFor([&] { return heard.heard > 0; })) << "no update request";
}

// Qt takes the window as minimised, as it does from a minimise the program
// asks for until the compositor's next configure, while the compositor goes
// on drawing it: the compositor's answers tell.
TEST_F(OnScreen, AWindowQtHoldsAsMinimisedCountsAsTheCompositorDrawsIt)
{
    if (!testing::compositorDecides())
        GTEST_SKIP() << "needs a Wayland compositor";
    testing::reportWindowStates(window, Qt::WindowMinimized);
    ASSERT_TRUE(window.isMinimized());
    EXPECT_EQ(askOnScreen(window, drawn), std::optional<bool>(true));
}

// Each update request that Qt hands out at once takes the program as long
// as the compositor takes to draw a frame, as on a busy machine, until the
// drawn window has been answered twice: the window's first frame goes out
// late, and the drawn window's frames count from it on.
TEST_F(OnScreen, AWindowWhoseFirstFrameGoesOutLateIsOnTheScreen)
{
    if (!testing::compositorDecides())
        GTEST_SKIP() << "needs a Wayland compositor";
    stopDrawing(window);
    class SlowRefusals : public QObject {
    public:
        SlowRefusals(QWidget& window, QWidget& drawn) : window_(window), drawn_(drawn)
        {
            window.windowHandle()->installEventFilter(this);
        }
        bool drew = true;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::UpdateRequest && !window_.updatesEnabled())
                drew = testing::waitUntilTheCompositorDraws(drawn_) && drew;
            return false;
        }

    private:
        QWidget& window_;
        QWidget& drawn_;
    } slowRefusals(window, drawn);
    AtUpdateRequest drawsAgain(drawn, 2, [&] { window.setUpdatesEnabled(true); });
    EXPECT_EQ(askOnScreen(window, drawn), std::optional<bool>(true));
    EXPECT_GE(drawsAgain.heard, 2) << "the drawn window was not answered twice first";
    EXPECT_TRUE(slowRefusals.drew) << "the compositor did not draw the drawn window";
}

// The compositor draws the window's frame, then minimises it before the
// program has heard the answer: that answer tells nothing of the window
// now, and the next frame goes unanswered.
TEST_F(OnScreen, AFrameAnsweredJustBeforeAMinimiseIsNoAnswer)
{
    if (!testing::compositorDecides())
        GTEST_SKIP() << "needs a Wayland compositor";
    QObject context;
    std::optional<bool> answer;
    whenOnScreen(window, drawn, &context, [&](bool onScreen) { answer = onScreen; });
    ASSERT_TRUE(testing::waitUntilTheCompositorDraws(window));
    ASSERT_TRUE(testing::minimiseBehindQtsBack(window));
    ASSERT_TRUE(testing::waitFor([&] { return answer.has_value(); })) << "no answer";
    EXPECT_FALSE(*answer);
}

// Update requests that Qt hands out at once, having drawn nothing, are no
// answer of the compositor: a window it has minimised stays off the screen
// for the question, however many Qt hands out before it draws again.
TEST_F(OnScreen, UpdateRequestsHandedOutAtOnceAreNoAnswer)
{
    if (!testing::compositorDecides())
        GTEST_SKIP() << "needs a Wayland compositor";
    stopDrawing(window);
    ASSERT_TRUE(testing::minimiseBehindQtsBack(window));
    AtUpdateRequest drawsAgain(window, 2, [&] { window.setUpdatesEnabled(true); });
    EXPECT_EQ(askOnScreen(window, drawn), std::optional<bool>(false));
    EXPECT_GE(drawsAgain.heard, 2) << "Qt handed out no update request at once";
}

// A window that Qt refuses to draw tells nothing of whether the compositor
// shows it: it counts as shown, so that a dialog is not mapped anew (and
// moved) on a guess.
TEST_F(OnScreen, AWindowQtKeepsRefusingToDrawCountsAsShown)
{
    if (!testing::compositorDecides())
        GTEST_SKIP() << "needs a Wayland compositor";
    stopDrawing(window);
    EXPECT_EQ(askOnScreen(window, drawn), std::optional<bool>(true));
}

// ---- Windows that wait for their frames ---------------------------------------------------------

// Qt takes a window whose frames go unanswered for 100 ms as hidden, and a
// size the compositor configures meanwhile reaches the surface without its
// window geometry: a window the compositor maximises then ends the program
// under weston. Every window of the program waits for frames instead; a
// window made otherwise keeps Qt's way.
struct WaitingWindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(testing::FakeMessages&)> make;
};

void PrintTo(const WaitingWindowCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<QWidget> formWindowOfType(int type, testing::FakeMessages& messages)
{
    WindowDesign design = testing::windowDesign(200, 100);
    design.values = {{"Type", type}};
    return std::make_unique<FormWindow>(
        testing::makeForm({testing::row(Kind::Label, "Label1", 10, 10, 100, 20, "Frames")}, std::move(design)),
        messages);
}

// A window that keeps a frame timeout of Qt's kind, three times Qt's own.
// Qt checks an unanswered frame on a timer of the timeout's period, so it
// takes a window with its own 100 ms as hidden within 200 ms of the frame,
// and this one no sooner than 300 ms after its frame: once this one counts
// as hidden, a window with Qt's timeout that drew its frame first does too.
class ControlWindow : public QDialog {
public:
    ControlWindow()
    {
        resize(200, 100);
        const std::optional<QByteArray> chosen = testing::environmentValue(testing::kFrameCallbackTimeout);
        qputenv(testing::kFrameCallbackTimeout, "300");
        winId();
        if (chosen)
            qputenv(testing::kFrameCallbackTimeout, *chosen);
        else
            qunsetenv(testing::kFrameCallbackTimeout);
    }
};

// Stops the compositor, and expects `subject` to wait for its frame still
// once Qt has taken `control` as hidden. `skipped` where the compositor's
// process is not known.
void expectWaitsForFrames(QWidget& subject, ControlWindow& control, bool& skipped)
{
    skipped = !testing::compositorDecides() || testing::compositorProcess() == 0;
    if (skipped)
        return;
    // The control window's frames answered: its timeout runs from the frame
    // drawn below on, which comes after the subject's.
    ASSERT_EQ(askOnScreen(control, subject), std::optional<bool>(true));
    testing::CompositorStall stall(testing::kPatienceMs);
    ASSERT_TRUE(stall.stopped());
    subject.repaint();
    control.repaint();
    ASSERT_TRUE(testing::waitFor([&] { return !control.windowHandle()->isExposed(); }))
        << "Qt kept the control window shown";
    EXPECT_TRUE(subject.windowHandle()->isExposed()) << "the window stopped waiting for its frame";
}

class WaitingWindows : public ::testing::TestWithParam<WaitingWindowCase> {};

TEST_P(WaitingWindows, WaitForFramesAsLongAsTheyTake)
{
    testing::FakeMessages messages;
    std::unique_ptr<QWidget> subject = GetParam().make(messages);
    ControlWindow control;
    subject->show();
    control.show();
    ASSERT_TRUE(testing::waitExposed(subject.get()) && testing::waitExposed(&control));
    bool skipped = false;
    expectWaitsForFrames(*subject, control, skipped);
    if (skipped)
        GTEST_SKIP() << "needs the test command's compositor, whose process it names";
}

INSTANTIATE_TEST_SUITE_P(
    ProgramWindows, WaitingWindows,
    ::testing::Values(WaitingWindowCase{"guarded",
                                        [](testing::FakeMessages&) {
                                            auto window = std::make_unique<QWidget>();
                                            new MaximiseGuard(*window);
                                            window->resize(200, 100);
                                            return window;
                                        }},
                      WaitingWindowCase{"document_window", [](auto& m) { return formWindowOfType(0, m); }},
                      // About and the terms.
                      WaitingWindowCase{"floating_window", [](auto& m) { return formWindowOfType(3, m); }},
                      // The splash.
                      WaitingWindowCase{"box", [](auto& m) { return formWindowOfType(5, m); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A dialog the program runs over a window: whether the compositor still
// draws it is heard from its frames.
TEST(WaitingDialog, ADialogRunOverAWindowWaitsForFramesAsLongAsTheyTake)
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    window.show();
    ASSERT_TRUE(testing::waitExposed(&window));
    QDialog dialog;
    dialog.resize(200, 100);
    ControlWindow control;
    control.show();
    ASSERT_TRUE(testing::waitExposed(&control));
    bool skipped = false;
    QObject steps;
    auto* poll = new QTimer(&steps);
    QObject::connect(poll, &QTimer::timeout, &steps, [&, poll] {
        if (!dialog.isVisible() || !dialog.windowHandle()->isExposed())
            return;
        poll->stop();
        expectWaitsForFrames(dialog, control, skipped);
        dialog.accept();
    });
    poll->start(10);
    runOver(dialog, &window, Placing::ByQt);
    if (skipped)
        GTEST_SKIP() << "needs the test command's compositor, whose process it names";
}

// Qt reads its frame-callback timeout from the environment as it makes each
// native window: the programs the application starts would inherit a
// setting left there, and an earlier test's setting would decide this
// program's later windows.
TEST(FrameWaits, TheSettingStaysOutOfTheEnvironment)
{
    const std::optional<QByteArray> atStart = testing::frameCallbackTimeoutAtStart();
    ASSERT_EQ(testing::environmentValue(testing::kFrameCallbackTimeout), atStart)
        << "an earlier test left the setting in the environment";
    testing::FakeMessages messages;
    QWidget guarded;
    new MaximiseGuard(guarded);
    std::unique_ptr<QWidget> document = formWindowOfType(0, messages);
    std::unique_ptr<QWidget> floating = formWindowOfType(3, messages);
    QDialog dialog;
    makeNativeWindowThatWaitsForFrames(dialog);
    guarded.show();
    document->show();
    floating->show();
    dialog.show();
    ASSERT_TRUE(testing::waitExposed(&guarded) && testing::waitExposed(document.get()) &&
                testing::waitExposed(floating.get()) && testing::waitExposed(&dialog));
    EXPECT_EQ(testing::environmentValue(testing::kFrameCallbackTimeout), atStart)
        << "programs the application starts inherit the setting";
}

// Run by the next test with a timeout the user chose in the environment.
TEST(FrameWaits, DISABLED_UnderATimeoutTheUserChose)
{
    const QByteArray chosen = testing::fromParent("VANTREL_TEST_CHOSEN_TIMEOUT").toLatin1();
    if (chosen.isEmpty())
        GTEST_SKIP() << "run by FrameWaits.AValueTheUserChoseStays";
    ASSERT_EQ(testing::environmentValue(testing::kFrameCallbackTimeout), std::optional<QByteArray>(chosen));
    QWidget guarded;
    new MaximiseGuard(guarded);
    guarded.resize(200, 100);
    QDialog dialog;
    makeNativeWindowThatWaitsForFrames(dialog);
    guarded.show();
    dialog.show();
    ASSERT_TRUE(testing::waitExposed(&guarded) && testing::waitExposed(&dialog));
    EXPECT_EQ(testing::environmentValue(testing::kFrameCallbackTimeout), std::optional<QByteArray>(chosen))
        << "the user's value was overwritten";
    if (!testing::compositorDecides() || testing::compositorProcess() == 0)
        return;
    // The guarded window keeps to the user's timeout too. Its frames
    // answered first: on a busy machine Qt may hold it as hidden by that
    // timeout at any moment before, and its timeout runs from the frame
    // drawn below on.
    ASSERT_TRUE(testing::frameShown(guarded)) << "the compositor takes the window's frames";
    testing::CompositorStall stall(testing::kPatienceMs);
    ASSERT_TRUE(stall.stopped());
    guarded.repaint();
    EXPECT_TRUE(testing::waitFor([&] { return !guarded.windowHandle()->isExposed(); }))
        << "the guarded window waits for frames against the user's choice";
}

TEST(FrameWaits, AValueTheUserChoseStays)
{
    QProcessEnvironment chosen;
    chosen.insert(QString::fromLatin1(testing::kFrameCallbackTimeout), QStringLiteral("40"));
    chosen.insert(QStringLiteral("VANTREL_TEST_CHOSEN_TIMEOUT"), QStringLiteral("40"));
    testing::ChildTest child("FrameWaits.DISABLED_UnderATimeoutTheUserChose", chosen);
    ASSERT_TRUE(child.ended(testing::kChildPatienceMs)) << child.output().toStdString();
    EXPECT_TRUE(child.passed()) << child.output().toStdString();
}

} // namespace
} // namespace vantrel
