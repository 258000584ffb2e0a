// The chip database window shown by the generic view, offscreen.
#include "qtui/form_widgets.h"
#include "qtui/form_window.h"
#include "qtui/pictures.h"
#include "support/fake_messages.h"
#include "support/qt_printers.h"
#include "tools/PLLdataBaseWin.h"
#include "support/popup_rows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// Each test gets a fresh window around a new PLLdataBaseWin, with its own FakeMessages to catch
// any message box it raises.
class DatabaseWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // messages is declared before view, so it exists before view is handed it and is destroyed
        // only after view.
        view = std::make_unique<FormWindow>(std::make_unique<PLLdataBaseWin>(), messages);
        // The loader draws on the one application picture cache, which is why later cacheKey
        // comparisons with loadPicture can match.
        view->setPictureLoader(pictureLoader());
        view->show();
        // Lets the shown window settle its layout before a test reads sizes or widgets.
        QApplication::processEvents();
    }

    // The cast holds because the form is always the PLLdataBaseWin made in SetUp.
    PLLdataBaseWin& win() const { return static_cast<PLLdataBaseWin&>(view->form()); }
    // Widgets are found by their design names; a lookup can give null, so tests assert before use.
    CanvasWidget* canvas() const { return view->widgetAs<CanvasWidget>("Canvas1"); }
    QComboBox* popup() const { return view->widgetAs<QComboBox>("PopupMenu1"); }
    DisclosureWidget* triangle() const { return view->widgetAs<DisclosureWidget>("DisclosureTriangle1"); }

    testing::FakeMessages messages;
    std::unique_ptr<FormWindow> view;
};

TEST_F(DatabaseWindow, OpensNarrowWithThePromptAndNoPicture)
{
    EXPECT_EQ(view->windowTitle(), QStringLiteral("P.L.L. Database"));
    // 362 by 550 is the narrow content; pressing the triangle widens it to 590.
    EXPECT_EQ(view->content()->width(), 362);
    EXPECT_EQ(view->content()->height(), 550);
    ASSERT_NE(popup(), nullptr);
    // The popup carries every row of the form's menu, the prompt included as row 0.
    EXPECT_EQ(popup()->count(), win().PopupMenu1().rowCount());
    EXPECT_EQ(popup()->currentText(), QStringLiteral("Choose a PLL type..."));
    ASSERT_NE(canvas(), nullptr);
    EXPECT_TRUE(canvas()->picture().isNull());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DatabaseWindow, ChoosingAChipDrawsItsSharedPictureAndNotes)
{
    popup()->setCurrentIndex(popup()->findText(QStringLiteral("MC145106")));
    EXPECT_EQ(win().PopupMenu1().text(), "MC145106");
    const QImage shown = canvas()->picture();
    ASSERT_FALSE(shown.isNull());
    // The same cacheKey shows the canvas holds the cached image itself, not a second read of the
    // file.
    EXPECT_EQ(shown.cacheKey(), loadPicture("MC145106Ppinout.gif").cacheKey());
    EXPECT_FALSE(canvas()->isHidden());
    auto* notes = view->widgetAs<QLabel>("StaticText2");
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->text().startsWith(QStringLiteral("This PLL is a member of this group, they are all identicle:")));

    // A second chip of the same layout shows the very same image.
    popup()->setCurrentIndex(popup()->findText(QStringLiteral("RCI145106")));
    EXPECT_EQ(canvas()->picture().cacheKey(), shown.cacheKey());

    // The prompt hides the canvas and clears the notes.
    popup()->setCurrentIndex(0);
    EXPECT_TRUE(canvas()->isHidden());
    EXPECT_TRUE(notes->text().isEmpty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DatabaseWindow, TheTriangleWidensAndNarrowsTheWindow)
{
    ASSERT_NE(triangle(), nullptr);
    triangle()->click();
    QApplication::processEvents();
    EXPECT_EQ(win().width(), 590);
    EXPECT_EQ(view->content()->width(), 590);
    // The triangle's value reads false when the window is wide and true when it is narrow.
    EXPECT_FALSE(win().DisclosureTriangle1().value());
    triangle()->click();
    QApplication::processEvents();
    EXPECT_EQ(win().width(), 362);
    EXPECT_EQ(view->content()->width(), 362);
    EXPECT_TRUE(win().DisclosureTriangle1().value());
}

TEST_F(DatabaseWindow, AUserResizeKeepsTheTriangleInStep)
{
    // extra is the window height outside the content, so the resize keeps the content at 550 high.
    const int extra = view->height() - view->content()->height();
    view->resize(400, 550 + extra);
    QApplication::processEvents();
    // 400 lies between the narrow 362 and the wide 590, yet the triangle still counts as open.
    EXPECT_EQ(win().width(), 400);
    EXPECT_FALSE(win().DisclosureTriangle1().value());
    EXPECT_FALSE(triangle()->isOpen());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DatabaseWindow, TwoWindowsShareThePictureButNotTheirState)
{
    FormWindow other(std::make_unique<PLLdataBaseWin>(), messages);
    other.setPictureLoader(pictureLoader());
    other.show();
    popup()->setCurrentIndex(popup()->findText(QStringLiteral("uPD858")));
    auto& otherWin = static_cast<PLLdataBaseWin&>(other.form());
    // Changing the first window's popup leaves the second's selection at the prompt.
    EXPECT_EQ(otherWin.PopupMenu1().selectedRow(), 0);
    otherWin.PopupMenu1().setSelectedRow(vantrel::testing::rowOf(otherWin.PopupMenu1(), "uPD858"));
    // Both windows get the one cached image for uPD858, so the cacheKeys match.
    EXPECT_EQ(other.widgetAs<CanvasWidget>("Canvas1")->picture().cacheKey(), canvas()->picture().cacheKey());
}

} // namespace
} // namespace vantrel
