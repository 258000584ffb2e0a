// Every size-limited window of the application maximised or made full
// screen and brought back, by Qt's title bar and by the compositor's own
// keys, in a process of its own: under a Wayland compositor that leaves the
// title bar to Qt (weston), a window that answers the compositor's size with
// another ends the program's connection, and with it the process.
#include "qt/app/shell_fixture.h"
#include "support/child_test.h"
#include "support/gui_input.h"
#include "support/waits.h"
#include "support/qt_printers.h"

#include "update/UpDateWin.h"

#include <QAction>
#include <QMenuBar>

#include <algorithm>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::shelltest;
using vantrel::testing::SizingRoad;

namespace {

constexpr const char* kRoadVariable = "VANTREL_TEST_MAXIMISE_EVERY_WINDOW";

const SizingRoad kRoads[] = {SizingRoad::TitleBar, SizingRoad::CompositorMaximiseKey,
                             SizingRoad::CompositorFullScreenKey};

class EveryWindow : public ::testing::TestWithParam<SizingRoad> {};

TEST_P(EveryWindow, MaximisedAndBackLeavesTheProgramRunning)
{
    if (const std::string missing = vantrel::testing::roadMissing(GetParam()); !missing.empty())
        GTEST_SKIP() << missing;
    QProcessEnvironment handOver;
    handOver.insert(QString::fromLatin1(kRoadVariable), QString::fromLatin1(vantrel::testing::roadName(GetParam())));
    vantrel::testing::ChildTest child("Shell.DISABLED_EveryWindowMaximisedAndBack", handOver);
    ASSERT_TRUE(child.ended(vantrel::testing::kChildPatienceMs)) << child.output().toStdString();
    EXPECT_TRUE(child.exitedWith(0)) << child.output().toStdString();
    EXPECT_TRUE(child.passed()) << child.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryWindow, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(vantrel::testing::roadName(info.param)); });

// A window, how it opens (its view), and the largest its form may be
// (below the menu bar).
struct Largest {
    const char* title;
    std::function<FormWindow*()> open;
    QSize form;
};

TEST_F(Shell, DISABLED_EveryWindowMaximisedAndBack)
{
    const QString roadName = vantrel::testing::fromParent(kRoadVariable);
    const auto* chosen = std::find_if(std::begin(kRoads), std::end(kRoads), [&](SizingRoad road) {
        return roadName == QLatin1String(vantrel::testing::roadName(road));
    });
    if (chosen == std::end(kRoads))
        GTEST_SKIP() << "runs as the child of Roads/EveryWindow.MaximisedAndBackLeavesTheProgramRunning";
    const SizingRoad road = *chosen;
    using vantrel::testing::waitFor;
    writeFile(prefsPath, defaultsFile(true));
    start();
    pressSplash();

    // Each window opens in turn: a window the program shows is the one the
    // compositor gives the keyboard, and its keys act on that window.
    std::shared_ptr<UpDateWin> update;
    const auto fromMenu = [this](const char* item) {
        return [this, item]() -> FormWindow* {
            const Form* before = shell->host().frontmost();
            shell->menus().action(item)->trigger();
            settle();
            if (!waitFor([&] { return shell->host().frontmost() != before; }))
                return nullptr;
            return shell->host().viewOf(*shell->host().frontmost());
        };
    };
    const std::vector<Largest> windows{
        {"Simulators", [this] { return simulatorView(); }, {700, 768}},
        {"CB Channel Frequencies", fromMenu("WindowsChannelFrequencies"), {411, 650}},
        {"P.L.L. Database", fromMenu("WindowsPLLdataBase"), {590, 1200}},
        {"\"N\" Code Converter", fromMenu("WindowsNCodeConverter"), {450, 220}},
        {"Check for Update",
         [&] {
             update = std::make_shared<UpDateWin>(browser, messages);
             shell->host().showShared(update);
             return shell->host().viewOf(*update);
         },
         {1000, 1000}},
    };
    for (const Largest& window : windows) {
        SCOPED_TRACE(window.title);
        FormWindow* view = window.open();
        ASSERT_NE(view, nullptr) << "the window opens";
        ASSERT_EQ(view->windowTitle(), QString::fromUtf8(window.title));
        ASSERT_TRUE(vantrel::testing::waitExposed(view));
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == view; })) << "the window has the keyboard";
        const QSize normal = view->size();
        const QSize opened = view->content()->size();
        const int bar = view->menuBarWidget()->height();
        // The form at its largest, or as large as the window allows.
        const auto atLargest = [&] {
            const QSize room(view->width(), view->height() - bar);
            const QSize form(view->form().width(), view->form().height());
            return vantrel::testing::inSizedState(view, road) && form == window.form.boundedTo(room) &&
                   view->content()->size() == form;
        };

        ASSERT_TRUE(vantrel::testing::pressSizing(view, road));
        EXPECT_TRUE(waitFor(atLargest)) << "the form at " << ::testing::PrintToString(view->content()->size())
                                        << " in a window of " << ::testing::PrintToString(view->size());
        // A frame in the new state reaches the compositor: one of a size it
        // refuses ends the process here.
        ASSERT_TRUE(vantrel::testing::frameShown(*view)) << "the compositor takes the window's frames";

        ASSERT_TRUE(vantrel::testing::pressSizing(view, road));
        EXPECT_TRUE(waitFor([&] { return !view->isMaximized() && !view->isFullScreen() && view->size() == normal; }))
            << "a window of " << ::testing::PrintToString(view->size());
        // What the compositor answered the way back with has come by the time
        // it has taken the next frame: the window stays at its size.
        ASSERT_TRUE(vantrel::testing::frameShown(*view)) << "the compositor takes the window's frames";
        EXPECT_EQ(view->size(), normal);
        EXPECT_EQ(view->content()->size(), opened);
        EXPECT_EQ(QSize(view->form().width(), view->form().height()), opened);
    }
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
