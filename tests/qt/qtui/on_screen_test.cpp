// Whether the compositor still draws a window, heard from its frames: a
// Wayland compositor says nothing when it minimises a window by a road of
// its own. A window the maximise guard follows waits for frames as long as
// they take; the program's other windows count as hidden when none comes,
// and nothing of that reaches the programs the application starts.
#include "qtui/maximise_guard.h"
#include "qtui/on_screen.h"
#include "support/behind_qt.h"
#include "support/gui_input.h"
#include "support/on_screen_answer.h"

#include <QDialog>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

namespace vantrel {
namespace {

using testing::askOnScreen;

class OnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(testing::waitExposed(&window));
    }
    QWidget window;
};

TEST_F(OnScreen, AShownWindowIsAndAHiddenOneIsNot)
{
    EXPECT_EQ(askOnScreen(window), std::optional<bool>(true));
    window.hide();
    EXPECT_EQ(askOnScreen(window), std::optional<bool>(false));
}

TEST_F(OnScreen, AWindowTheCompositorMinimisedBehindQtsBackIsNot)
{
    ASSERT_EQ(askOnScreen(window), std::optional<bool>(true));
    if (!testing::minimiseBehindQtsBack(window))
        GTEST_SKIP() << "needs a Wayland compositor";
    testing::pump(100);
    EXPECT_TRUE(window.isVisible()) << "Qt heard of the minimise";
    EXPECT_EQ(askOnScreen(window), std::optional<bool>(false));
}

TEST_F(OnScreen, NoAnswerOnceTheAskerIsGone)
{
    bool answered = false;
    {
        QObject context;
        whenOnScreen(window, 50, &context, [&](bool) { answered = true; });
    }
    testing::pump(200);
    EXPECT_FALSE(answered);
}

// Qt takes a window whose frames go unanswered for 100 ms as hidden, and a
// size the compositor configures meanwhile reaches the surface without its
// window geometry: a window the compositor maximises then ends the program
// under weston. A guarded window never does; a dialog does, which is how
// the program tells that the compositor took it off the screen.
TEST(FrameWaits, AGuardedWindowWaitsForFramesAndNothingElseDoes)
{
    const bool chosen = qEnvironmentVariableIsSet("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT");
    QWidget guarded;
    new MaximiseGuard(guarded);
    guarded.resize(200, 100);
    QDialog dialog;
    dialog.resize(200, 100);
    guarded.show();
    dialog.show();
    ASSERT_TRUE(testing::waitExposed(&guarded) && testing::waitExposed(&dialog));
    if (!chosen) {
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"))
            << "programs the application starts inherit the setting";
    }
    if (!testing::minimiseBehindQtsBack(guarded) || !testing::minimiseBehindQtsBack(dialog))
        GTEST_SKIP() << "needs a Wayland compositor";
    if (chosen)
        GTEST_SKIP() << "QT_WAYLAND_FRAME_CALLBACK_TIMEOUT is set for this run";
    testing::pump(100);
    // Frames that the compositor no longer answers.
    guarded.repaint();
    dialog.repaint();
    testing::pump(400);
    EXPECT_TRUE(guarded.windowHandle()->isExposed()) << "the guarded window stopped waiting for its frame";
    EXPECT_FALSE(dialog.windowHandle()->isExposed()) << "the dialog waits for frames that never come";
}

} // namespace
} // namespace vantrel
