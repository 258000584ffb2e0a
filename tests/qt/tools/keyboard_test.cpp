// The keyboard in the tool windows, on the real widgets: the Tab key walks
// each window's controls in the order of its design table, passes over the
// disclosure triangles (designed to take no focus) and over a list that lies
// beyond the window's edge, and leaves a list it enters.
#include "qtui/form_widgets.h"
#include "qtui/form_window.h"
#include "support/fake_messages.h"
#include "support/gui_input.h"
#include "tools/CBChannelFreqWin.h"
#include "tools/PLLdataBaseWin.h"

#include <QApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <ostream>

namespace vantrel {
namespace {

using testing::FakeMessages;
using testing::keyClick;
using testing::tabWalk;
using testing::waitFor;

using Names = std::vector<std::string>;

struct TabOrderCase {
    const char* name;
    std::unique_ptr<Form> (*make)();
    bool widened; // the triangle pressed: the side panel in view
    Names forwards;
    Names backwards;
};

void PrintTo(const TabOrderCase& c, std::ostream* os) { *os << c.name << (c.widened ? ", widened" : ""); }

std::unique_ptr<Form> chart() { return std::make_unique<CBChannelFreqWin>(); }
std::unique_ptr<Form> database() { return std::make_unique<PLLdataBaseWin>(); }

class TabOrder : public ::testing::TestWithParam<TabOrderCase> {};

TEST_P(TabOrder, FollowsTheDesignTableFromThePopup)
{
    const auto& c = GetParam();
    FakeMessages messages;
    FormWindow view(c.make(), messages);
    if (view.form().onOpen)
        view.form().onOpen();
    view.form().show();
    view.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &view; }));
    auto* triangle = view.widgetAs<DisclosureWidget>("DisclosureTriangle1");
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->focusPolicy(), Qt::NoFocus) << "designed to take no keyboard focus";
    if (c.widened) {
        const int narrow = view.content()->width();
        triangle->click();
        ASSERT_TRUE(waitFor([&] { return view.content()->width() > narrow; }));
    }
    view.widget("PopupMenu1")->setFocus();
    EXPECT_EQ(tabWalk(&view, static_cast<int>(c.forwards.size())), c.forwards);
    view.widget("PopupMenu1")->setFocus();
    EXPECT_EQ(tabWalk(&view, static_cast<int>(c.backwards.size()), true), c.backwards);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TabOrder,
    ::testing::Values(
        // The band-plan buttons in their tab order (2, 3, 5, 7, 9, 11, 13
        // within their group); the chart list while it lies beyond the edge
        // of the narrow window is no stop.
        TabOrderCase{"ChartNarrow", &chart, false,
                     {"RadioButton1", "RadioButton4", "RadioButton3", "RadioButton5", "RadioButton2", "RadioButton6",
                      "RadioButton7", "PopupMenu1"},
                     {"RadioButton7", "RadioButton6", "RadioButton2", "RadioButton5", "RadioButton3", "RadioButton4",
                      "RadioButton1", "PopupMenu1"}},
        TabOrderCase{"ChartWide", &chart, true,
                     {"RadioButton1", "RadioButton4", "RadioButton3", "RadioButton5", "RadioButton2", "RadioButton6",
                      "RadioButton7", "ListBox1", "PopupMenu1"},
                     {"ListBox1", "RadioButton7", "RadioButton6", "RadioButton2", "RadioButton5", "RadioButton3",
                      "RadioButton4", "RadioButton1", "PopupMenu1"}},
        // The canvas and the triangle take no focus: the popup is the one stop.
        TabOrderCase{"DatabaseNarrow", &database, false, {"PopupMenu1", "PopupMenu1"}, {"PopupMenu1", "PopupMenu1"}},
        TabOrderCase{"DatabaseWide", &database, true, {"PopupMenu1", "PopupMenu1"}, {"PopupMenu1", "PopupMenu1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartList, TheFocusLeavesTheListWhenTheWindowNarrowsItOutOfView)
{
    FakeMessages messages;
    CBChannelFreqWin form;
    FormWindow view(form, messages);
    form.onOpen();
    form.show();
    view.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &view; }));
    auto* triangle = view.widgetAs<DisclosureWidget>("DisclosureTriangle1");
    triangle->click();
    ASSERT_TRUE(waitFor([&] { return view.content()->width() == 411; }));
    auto* list = view.widgetAs<QTableWidget>("ListBox1");
    list->setFocus();
    keyClick(list, Qt::Key_Down);
    EXPECT_EQ(view.focusWidget(), list) << "arrows move within the list";
    EXPECT_GE(form.ListBox1().listIndex(), 0);
    triangle->click();
    ASSERT_TRUE(waitFor([&] { return view.content()->width() == 248; }));
    EXPECT_FALSE(list->hasFocus()) << "no focus out of sight";
    EXPECT_FALSE(list->focusPolicy() & Qt::TabFocus);
}

} // namespace
} // namespace vantrel
