// A technician's road through the real simulator widgets: pick a variant and
// a channel with the keyboard and mouse, read the labels, move the slider on
// the block-diagram tab, and open the code list.
#include "support/gui_input.h"
#include "qtui/form_window.h"
#include "simulator/CBPLLDataWin.h"
#include "support/fake_messages.h"
#include "support/qt_printers.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTabBar>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::FakeMessages;
using namespace vantrel::testing;

class DriveSimulator : public ::testing::Test {
protected:
    void SetUp() override
    {
        win.show();
        view.show();
        ASSERT_TRUE(waitExposed(&view));
    }

    QString label(const char* name) const { return view.widgetAs<QLabel>(name)->text(); }

    // Moves a popup with the arrow keys, as a user does on a focused popup.
    void choose(const char* popup, const QString& row)
    {
        auto* combo = view.widgetAs<QComboBox>(popup);
        ASSERT_NE(combo, nullptr);
        const int target = combo->findText(row);
        // The ASSERT also keeps the loop below from running forever on a row that does not exist.
        ASSERT_GE(target, 0) << row.toStdString();
        combo->setFocus();
        // Each key moves one row toward the target, Down when below it and Up when above it.
        while (combo->currentIndex() != target)
            keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }

    FakeMessages messages;
    CBPLLDataWin win{messages};
    FormWindow view{win, messages};
};

TEST_F(DriveSimulator, VariantAndChannelChosenByKeyboardFillTheReadOuts)
{
    choose("PopupMenu1", "LC7130");
    EXPECT_TRUE(view.widget("PopupMenu8")->isEnabled());
    choose("PopupMenu8", "23");
    // The model's popup reads the row the widget shows.
    EXPECT_EQ(win.PopupMenu8().text(), "23");
    EXPECT_FALSE(label("StaticText56").isEmpty());
    EXPECT_EQ(label("StaticText56").toStdString(), win.StaticText56().text());
    // 3403 in hexadecimal is D4B: 13 × 256 + 4 × 16 + 11.
    EXPECT_EQ(label("StaticText56"), QString("3403"));
    EXPECT_EQ(label("StaticText59"), QString("D4B")) << "N in hexadecimal";
    // Only the first six characters are compared, so any further digits don't matter.
    EXPECT_EQ(label("StaticText65").left(6), QString("27.255"));
    // No message was shown along the way.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DriveSimulator, SliderOnTheBlockDiagramTabMovesN)
{
    choose("PopupMenu1", "SM5104");
    auto* tabs = view.content()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // Tab 1 is the block diagram, and the model follows the widget's tab.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(win.TabPanel1().selectedTab(), 1);
    auto* slider = view.widgetAs<QSlider>("Slider1");
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isVisible());
    slider->setFocus();
    const QString before = label("StaticText85");
    // PageUp moves the slider by its page step, so the label must change.
    keyClick(slider, Qt::Key_PageUp);
    EXPECT_NE(label("StaticText85"), before);
    EXPECT_EQ(label("StaticText85").toInt(), slider->value());
    EXPECT_EQ(label("StaticText56").toStdString(), std::to_string(win.Slider1().value()));
}

TEST_F(DriveSimulator, CodeListTabListsFortyChannels)
{
    choose("PopupMenu1", "uPD858 (SSB)");
    auto* tabs = view.content()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(2);
    auto* list = view.widgetAs<QTableWidget>("ListBox1");
    ASSERT_NE(list, nullptr);
    // One row per channel, reading 1 in the first row and 40 in the last.
    ASSERT_EQ(list->rowCount(), 40);
    EXPECT_EQ(list->item(0, 0)->text(), "1");
    EXPECT_EQ(list->item(39, 0)->text(), "40");
}

} // namespace
} // namespace vantrel
