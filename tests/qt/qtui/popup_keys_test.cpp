// Return and Escape while a window's popup list is open belong to the list:
// they choose or close it, and press no button of the window. Under Wayland
// the keys come to the window itself, not to the list's own window, so they
// are sent here the same way. Each window runs in a program of its own and
// these are that program's first keys: what tells the list's keys from the
// window's must be watching before any key comes, and in a process shared
// with other tests their keys would already have come.
#include "support/waits.h"
#include "qtui/form_window.h"
#include "simulator/CBPLLDataWin.h"
#include "support/child_test.h"
#include "support/fake_browser.h"
#include "support/fake_messages.h"
#include "support/gui_input.h"
#include "support/qt_printers.h"
#include "support/sample_update_list.h"
#include "tools/CBChannelFreqWin.h"
#include "tools/PLLdataBaseWin.h"
#include "update/UpDateWin.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::FakeBrowser;
using testing::FakeMessages;
using testing::waitFor;

struct PopupWindowCase {
    const char* name;
    std::function<std::unique_ptr<Form>(FakeBrowser&, FakeMessages&)> make;
};

void PrintTo(const PopupWindowCase& c, std::ostream* os) { *os << c.name; }

class OpenListKeysAtTheWindow : public ::testing::TestWithParam<PopupWindowCase> {};

// Handed to the child: the platform the parent draws on, where the child
// must draw too (under Wayland, as a client of the same compositor).
constexpr const char* kParentPlatformVariable = "VANTREL_TEST_POPUP_KEYS_PLATFORM";

TEST_P(OpenListKeysAtTheWindow, ReturnAndEscapeSentToTheWindowStayTheOpenLists)
{
    QProcessEnvironment handOver;
    handOver.insert(QString::fromLatin1(kParentPlatformVariable), QGuiApplication::platformName());
    const std::string test = std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) +
                             ".DISABLED_AsTheProgramsFirstKeys/" + GetParam().name;
    testing::ChildTest child(test.c_str(), handOver);
    ASSERT_TRUE(child.ended(testing::kChildPatienceMs)) << child.output().toStdString();
    EXPECT_TRUE(child.exitedWith(0) && child.passed()) << child.output().toStdString();
}

// The child: a fresh program that shows one window and takes its first keys.
TEST_P(OpenListKeysAtTheWindow, DISABLED_AsTheProgramsFirstKeys)
{
    const QString parentPlatform = testing::fromParent(kParentPlatformVariable);
    if (parentPlatform.isEmpty())
        GTEST_SKIP() << "runs as a child of ReturnAndEscapeSentToTheWindowStayTheOpenLists";
    ASSERT_EQ(QGuiApplication::platformName(), parentPlatform);

    FakeBrowser browser;
    FakeMessages messages;
    FormWindow view(GetParam().make(browser, messages), messages);
    if (view.form().onOpen)
        view.form().onOpen();
    view.form().show();
    view.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &view; }));

    int presses = 0;
    for (auto* button : view.findChildren<QPushButton*>())
        QObject::connect(button, &QPushButton::clicked, &view, [&presses] { ++presses; });
    std::vector<QComboBox*> lists;
    for (auto* list : view.findChildren<QComboBox*>())
        if (list->isVisible() && list->isEnabled() && list->count() > 1)
            lists.push_back(list);
    ASSERT_FALSE(lists.empty());

    for (QComboBox* list : lists) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            const std::string where = list->objectName().toStdString() + (key == Qt::Key_Return ? ", Return" : ", Escape");
            // A window manager hands the focus back to the window when a
            // list closes; the offscreen platform may leave it with the list.
            view.activateWindow();
            ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &view; })) << where;
            list->setFocus();
            const int row = list->currentIndex();
            list->showPopup();
            ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; })) << where;

            QTest::keyClick(view.windowHandle(), key);
            // A key acts at once, and what it queues runs before this returns.
            ASSERT_TRUE(testing::postedEventsDelivered()) << where;
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << where << ": the list closes";
            EXPECT_EQ(list->currentIndex(), row) << where << ": the row stays";
            EXPECT_EQ(presses, 0) << where << ": a button was pressed";
            EXPECT_TRUE(browser.opened.empty()) << where;
            EXPECT_TRUE(messages.shown.empty()) << where;
            if (QWidget* open = QApplication::activePopupWidget())
                open->close();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, OpenListKeysAtTheWindow,
    ::testing::Values(
        PopupWindowCase{"Simulator", [](FakeBrowser&, FakeMessages& messages) -> std::unique_ptr<Form> {
                            return std::make_unique<CBPLLDataWin>(messages);
                        }},
        PopupWindowCase{"Database", [](FakeBrowser&, FakeMessages&) -> std::unique_ptr<Form> {
                            return std::make_unique<PLLdataBaseWin>();
                        }},
        PopupWindowCase{"Chart", [](FakeBrowser&, FakeMessages&) -> std::unique_ptr<Form> {
                            return std::make_unique<CBChannelFreqWin>();
                        }},
        PopupWindowCase{"UpdateWindow",
                        [](FakeBrowser& browser, FakeMessages& messages) -> std::unique_ptr<Form> {
                            auto window = std::make_unique<UpDateWin>(browser, messages);
                            window->updata = testing::sampleUpdateList();
                            window->displaydata();
                            return window;
                        }}),
    [](const ::testing::TestParamInfo<PopupWindowCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantrel
