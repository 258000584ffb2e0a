// The simulator window shown by the generic view: the facts of its design that
// a user sees, and clicks that reach controls lying inside frames.
#include "support/fake_messages.h"
#include "support/gui_input.h"
#include "qtui/form_widgets.h"
#include "qtui/form_window.h"
#include "simulator/CBPLLDataWin.h"
#include "support/popup_rows.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::FakeMessages;
using namespace vantrel::testing;

// Records, and swallows, the mouse presses that reach the watched widgets.
class PressRecorder : public QObject {
public:
    std::set<QObject*> pressed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            pressed.insert(watched);
            return true;
        }
        return event->type() == QEvent::MouseButtonRelease;
    }
};

class SimulatorView : public ::testing::Test {
protected:
    QRect placed(const char* name) const
    {
        const Rect r = win.placedRect(win.get<Control>(name));
        return QRect(r.left, r.top, r.width, r.height);
    }
    QRect design(const char* name) const
    {
        const Rect r = win.get<Control>(name).designRect();
        return QRect(r.left, r.top, r.width, r.height);
    }

    FakeMessages messages;
    CBPLLDataWin win{messages};
    FormWindow view{win, messages};
};

TEST_F(SimulatorView, OpensHiddenWithItsTitleAndDesignSize)
{
    EXPECT_TRUE(view.isHidden());
    EXPECT_EQ(view.windowTitle(), "Simulators");
    EXPECT_EQ(view.content()->size(), QSize(600, 568));
    EXPECT_EQ(view.minimumSize(), QSize(600, 568));
    EXPECT_EQ(view.maximumSize(), QSize(700, 768));
    win.show();
    ASSERT_TRUE(waitExposed(&view));
    EXPECT_EQ(view.content()->size(), QSize(600, 568));
    // Building and showing computed nothing: no handler ran.
    EXPECT_EQ(view.widgetAs<QLabel>("StaticText56")->text(), "");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SimulatorView, ShowsTheFirstOfThreeTabs)
{
    win.show();
    auto* bar = view.widgetAs<TabPanelWidget>("TabPanel1")->tabBar();
    ASSERT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->tabText(0), "Channel Simulator");
    EXPECT_EQ(bar->tabText(1), "Vantrel");
    EXPECT_EQ(bar->tabText(2), "PLL \"N\" Codes");
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_FALSE(view.widget("PopupMenu8")->isHidden());
    EXPECT_TRUE(view.widget("Slider1")->isHidden());
    EXPECT_TRUE(view.widget("ListBox1")->isHidden());
}

TEST_F(SimulatorView, PopupsAndChoicesShowTheirDesignState)
{
    // The widget shows every row of the window's popup, in its order.
    auto* variants = view.widgetAs<QComboBox>("PopupMenu1");
    const auto& rows = win.PopupMenu1().rows();
    ASSERT_EQ(variants->count(), static_cast<int>(rows.size()));
    for (int i = 0; i < variants->count(); ++i)
        EXPECT_EQ(variants->itemText(i).toStdString(), rows[static_cast<std::size_t>(i)]) << "row " << i;
    EXPECT_EQ(variants->currentIndex(), 0);
    EXPECT_TRUE(variants->isEnabled());

    auto* channels = view.widgetAs<QComboBox>("PopupMenu8");
    ASSERT_EQ(channels->count(), 40);
    EXPECT_EQ(channels->itemText(0), "1");
    EXPECT_EQ(channels->itemText(39), "40");
    EXPECT_EQ(channels->currentText(), "1");
    EXPECT_FALSE(channels->isEnabled());

    EXPECT_TRUE(view.widgetAs<QRadioButton>("RadioButton5")->isChecked());
    EXPECT_FALSE(view.widgetAs<QRadioButton>("RadioButton6")->isChecked());
    EXPECT_FALSE(view.widget("RadioButton5")->isEnabled());
    EXPECT_FALSE(view.widget("RadioButton6")->isEnabled());
    EXPECT_FALSE(view.widget("StaticText7")->isEnabled());
    EXPECT_FALSE(view.widget("PushButton5")->isEnabled());
    EXPECT_EQ(view.widgetAs<QPushButton>("PushButton5")->text(), "Calculate");
}

TEST_F(SimulatorView, ClicksReachControlsThroughTheirFrames)
{
    // The popup and the button lie inside frames created after them.
    ASSERT_EQ(design("PopupMenu8"), QRect(104, 100, 55, 20));
    ASSERT_TRUE(design("GroupBox3").contains(design("PopupMenu8")));
    ASSERT_EQ(design("PushButton5"), QRect(328, 505, 85, 20));
    ASSERT_TRUE(design("GroupBox5").contains(design("PushButton5")));

    win.show();
    ASSERT_TRUE(waitExposed(&view));
    for (const char* name : {"PopupMenu8", "PushButton5"})
        EXPECT_EQ(view.content()->childAt(placed(name).center()), view.widget(name)) << name;

    // Enabled, as a chosen variant leaves them, they take real clicks.
    win.PopupMenu8().setEnabled(true);
    win.PushButton5().setEnabled(true);
    PressRecorder recorder;
    for (const char* name : {"PopupMenu8", "PushButton5"}) {
        view.widget(name)->installEventFilter(&recorder);
        clickWindow(&view, view.content()->mapTo(&view, placed(name).center()));
        EXPECT_TRUE(recorder.pressed.count(view.widget(name))) << name;
    }
}

TEST_F(SimulatorView, GrowingTheWindowAnchorsTheTabPanelAndTheList)
{
    win.show();
    ASSERT_TRUE(waitExposed(&view));
    view.resize(700, 768);
    ASSERT_TRUE(waitFor([&] { return view.content()->size() == QSize(700, 768); }));
    EXPECT_EQ(win.width(), 700);
    EXPECT_EQ(win.height(), 768);
    EXPECT_EQ(view.widget("TabPanel1")->geometry(), QRect(10, 53, 678, 705));
    EXPECT_EQ(view.widget("ListBox1")->geometry(), QRect(149, 87, 401, 665));
    EXPECT_EQ(view.widget("PopupMenu1")->geometry(), QRect(10, 7, 212, 20));
    EXPECT_EQ(view.widget("StaticText2")->geometry(), QRect(188, 33, 400, 16));
    EXPECT_EQ(view.widget("PushButton5")->geometry(), QRect(328, 705, 85, 20)) << "locked to the bottom";

    view.resize(100, 100); // below the minimum
    ASSERT_TRUE(waitFor([&] { return view.content()->size() == QSize(600, 568); }));
    EXPECT_EQ(view.widget("TabPanel1")->geometry(), QRect(10, 53, 578, 505));
    EXPECT_EQ(view.widget("ListBox1")->geometry(), QRect(149, 87, 301, 465));
}

TEST_F(SimulatorView, CodeListPageShowsWhenTheUserPicksIt)
{
    win.show();
    auto* bar = view.widgetAs<TabPanelWidget>("TabPanel1")->tabBar();
    click(bar, bar->tabRect(2).center());
    EXPECT_EQ(win.TabPanel1().selectedTab(), 2);
    EXPECT_FALSE(view.widget("ListBox1")->isHidden());
    EXPECT_TRUE(view.widget("PopupMenu8")->isHidden());
    auto* list = view.widgetAs<QTableWidget>("ListBox1");
    ASSERT_EQ(list->columnCount(), 3);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "Channel");
    EXPECT_EQ(list->horizontalHeaderItem(2)->text(), "Binary / BCD Code");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_F(SimulatorView, TabAndShiftTabLeaveTheCodeListAndArrowsMoveWithinIt)
{
    win.show();
    view.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &view; }));
    win.PopupMenu1().setSelectedRow(vantrel::testing::rowOf(win.PopupMenu1(), "LC7120 (V1)"));
    win.TabPanel1().setSelectedTab(2);
    QApplication::processEvents();
    auto* list = view.widgetAs<QTableWidget>("ListBox1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 40);

    list->setFocus();
    keyClick(list, Qt::Key_Down);
    const int first = win.ListBox1().listIndex();
    keyClick(list, Qt::Key_Down);
    EXPECT_EQ(view.focusWidget(), list) << "arrows stay in the list";
    EXPECT_GE(first, 0);
    EXPECT_EQ(win.ListBox1().listIndex(), first + 1) << "the arrow moves one row down";

    EXPECT_EQ(tabWalk(&view, 1), std::vector<std::string>{"PopupMenu1"}) << "Tab goes on to the next control";
    list->setFocus();
    EXPECT_NE(tabWalk(&view, 1, true), std::vector<std::string>{"ListBox1"}) << "Shift+Tab goes back out";
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace vantrel
