// Every size-limited window of the application maximised and brought back,
// in a process of its own: under a Wayland compositor that leaves the title
// bar to Qt (weston), a window that answers the maximised size with another
// ends the program's connection, and with it the process.
#include "qt/app/shell_fixture.h"
#include "support/child_test.h"
#include "support/gui_input.h"
#include "support/qt_printers.h"

#include "update/UpDateWin.h"

#include <QAction>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::shelltest;

namespace {

constexpr const char* kMaximiseVariable = "VANTREL_TEST_MAXIMISE_EVERY_WINDOW";

TEST(Maximise, EveryWindowLeavesTheProgramRunning)
{
    QProcessEnvironment handOver;
    handOver.insert(QString::fromLatin1(kMaximiseVariable), QStringLiteral("1"));
    vantrel::testing::ChildTest child("Shell.DISABLED_EveryWindowMaximisedAndBack", handOver);
    ASSERT_TRUE(child.ended(60000)) << child.output().toStdString();
    EXPECT_TRUE(child.exitedWith(0)) << child.output().toStdString();
    EXPECT_TRUE(child.passed()) << child.output().toStdString();
}

// A window and the largest its form may be (below the menu bar).
struct Largest {
    const char* title;
    QSize form;
};

TEST_F(Shell, DISABLED_EveryWindowMaximisedAndBack)
{
    if (vantrel::testing::fromParent(kMaximiseVariable).isEmpty())
        GTEST_SKIP() << "runs as the child of Maximise.EveryWindowLeavesTheProgramRunning";
    using vantrel::testing::waitFor;
    writeFile(prefsPath, defaultsFile(true));
    start();
    pressSplash();
    std::vector<FormWindow*> views{simulatorView()};
    for (const char* item : {"WindowsChannelFrequencies", "WindowsPLLdataBase", "WindowsNCodeConverter"}) {
        const Form* before = shell->host().frontmost();
        shell->menus().action(item)->trigger();
        settle();
        ASSERT_TRUE(waitFor([&] { return shell->host().frontmost() != before; })) << item;
        views.push_back(shell->host().viewOf(*shell->host().frontmost()));
    }
    auto update = std::make_shared<UpDateWin>(browser, messages);
    shell->host().showShared(update);
    views.push_back(shell->host().viewOf(*update));

    const std::vector<Largest> largest{
        {"Simulators", {700, 768}},
        {"CB Channel Frequencies", {411, 650}},
        {"P.L.L. Database", {590, 1200}},
        {"\"N\" Code Converter", {450, 220}},
        {"Check for Update", {1000, 1000}},
    };
    ASSERT_EQ(views.size(), largest.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        FormWindow* view = views[i];
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->windowTitle(), QString::fromUtf8(largest[i].title));
        SCOPED_TRACE(largest[i].title);
        ASSERT_TRUE(vantrel::testing::waitExposed(view));
        const QSize normal = view->size();
        const QSize opened = view->content()->size();
        const int bar = view->menuBarWidget()->height();
        // The form at its largest, or as large as the maximised window allows.
        const auto atLargest = [&] {
            const QSize room(view->width(), view->height() - bar);
            const QSize form(view->form().width(), view->form().height());
            return view->isMaximized() && form == largest[i].form.boundedTo(room) && view->content()->size() == form;
        };

        vantrel::testing::pressMaximise(view);
        EXPECT_TRUE(waitFor(atLargest)) << "the form at " << ::testing::PrintToString(view->content()->size())
                                        << " in a window of " << ::testing::PrintToString(view->size());
        // A frame in the new state reaches the compositor: one of a size it
        // refuses ends the process here.
        view->update();
        vantrel::testing::pump(300);

        vantrel::testing::pressMaximise(view);
        EXPECT_TRUE(waitFor([&] { return !view->isMaximized() && view->size() == normal; }))
            << "a window of " << ::testing::PrintToString(view->size());
        EXPECT_EQ(view->content()->size(), opened);
        EXPECT_EQ(QSize(view->form().width(), view->form().height()), opened);
    }
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
