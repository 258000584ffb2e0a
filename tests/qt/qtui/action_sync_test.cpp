// One user action is one unit for the view: the widgets show what the model
// changed once the outermost action has returned, a list is filled in one
// batch, a modal box sees the widgets up to date and actions inside its loop
// show theirs at once, and a widget the user is operating is left alone.
#include "qt/qtui/binder_fixture.h"
#include "qtui/action_scope.h"
#include "qtui/app_services.h"
#include "qtui/app_windows.h"
#include "qtui/qt_services.h"
#include "support/qt_printers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

using namespace vantrel::testing;

// Counts the rows a table's model takes in and gives up.
struct RowSignals {
    explicit RowSignals(QAbstractItemModel* model)
    {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &context, [this] { ++inserted; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context, [this] { ++removed; });
    }
    QObject context;
    int inserted = 0;
    int removed = 0;
};

// The code-list road: every row added, then its cells written one by one.
void fillList(ListBox& list, const std::string& tag)
{
    list.removeAllRows();
    for (int row = 0; row < 40; ++row) {
        list.addRow(std::string());
        list.setCell(row, 0, std::to_string(row + 1));
        list.setCell(row, 1, tag);
        list.setCell(row, 2, tag + std::to_string(row));
    }
}

// Clicks the open message box's button from inside its own event loop.
void answerTheBox()
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->buttons().first()->click();
}

TEST_F(Binder, WidgetsShowTheActionsChangesOnceTheOutermostHandlerHasReturned)
{
    build(everyKind());
    QString seenInside;
    form->get<Control>("Popup1").bind(Event::Change, [this] { form->get<Label>("Label1").setText("nested"); });
    form->get<Control>("Button1").bind(Event::Action, [this, &seenInside] {
        form->get<Label>("Label1").setText("first");
        form->get<PopupMenu>("Popup1").setSelectedRow(2); // its handler runs nested
        seenInside = view->widgetAs<QLabel>("Label1")->text();
        form->get<Label>("Label1").setText("last");
    });
    showView();
    click(w<QPushButton>("Button1"));
    EXPECT_EQ(seenInside, "Hello") << "the widget followed every step of the handler";
    EXPECT_EQ(w<QLabel>("Label1")->text(), "last");
    EXPECT_EQ(w<QComboBox>("Popup1")->currentIndex(), 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Binder, ListFilledTwiceInOneActionTakesItsRowsInOneBatch)
{
    build(everyKind());
    auto& list = form->get<ListBox>("List1");
    fillList(list, "old");
    form->get<Control>("Button1").bind(Event::Action, [&list] {
        fillList(list, "draft"); // a recalculation fills it ...
        fillList(list, "new");   // ... and the one it runs fills it again
    });
    showView();
    auto* table = w<QTableWidget>("List1");
    table->selectRow(5);
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    const int scrolled = table->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    RowSignals rows(table->model());

    click(w<QPushButton>("Button1"));
    EXPECT_EQ(rows.inserted, 1);
    EXPECT_LE(rows.removed, 1);
    ASSERT_EQ(table->rowCount(), 40);
    EXPECT_EQ(table->item(0, 0)->text(), "1");
    EXPECT_EQ(table->item(39, 1)->text(), "new");
    EXPECT_EQ(table->item(39, 2)->text(), "new39");
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty()) << "emptying the list took its selection";
    EXPECT_EQ(table->verticalScrollBar()->value(), scrolled) << "the list jumped";
}

TEST_F(Binder, CellsRewrittenInOneActionKeepTheirRowsAndTheScrollPosition)
{
    build(everyKind());
    auto& list = form->get<ListBox>("List1");
    fillList(list, "old");
    form->get<Control>("Button1").bind(Event::Action, [&list] {
        for (int row = 0; row < 40; ++row)
            list.setCell(row, 1, "new");
    });
    showView();
    auto* table = w<QTableWidget>("List1");
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    const int scrolled = table->verticalScrollBar()->value();
    QTableWidgetItem* first = table->item(0, 1);
    RowSignals rows(table->model());

    click(w<QPushButton>("Button1"));
    EXPECT_EQ(rows.inserted, 0);
    EXPECT_EQ(rows.removed, 0);
    EXPECT_EQ(table->item(0, 1), first);
    EXPECT_EQ(table->item(39, 1)->text(), "new");
    EXPECT_EQ(table->verticalScrollBar()->value(), scrolled);
}

TEST_F(Binder, MessageBoxOpenedByAHandlerSeesTheWidgetsUpToDate)
{
    build(everyKind());
    QtMessageService box;
    QString seenUnderTheBox;
    form->get<Control>("Button1").bind(Event::Action, [this, &box, &seenUnderTheBox] {
        form->get<Label>("Label1").setText("before the box");
        QTimer::singleShot(0, [this, &seenUnderTheBox] {
            seenUnderTheBox = view->widgetAs<QLabel>("Label1")->text();
            answerTheBox();
        });
        box.show("Out of range");
        form->get<Label>("Label1").setText("after the box");
    });
    showView();
    click(w<QPushButton>("Button1"));
    EXPECT_EQ(seenUnderTheBox, "before the box");
    EXPECT_EQ(w<QLabel>("Label1")->text(), "after the box");
}

// A timer or a socket event inside the box's loop is an action of its own:
// what it changes shows before the box is answered, while a window it lets go
// still waits for the handler under the box.
TEST_F(Binder, ActionInsideTheBoxShowsAtOnceButWhatItLetsGoWaitsForTheHandler)
{
    build(everyKind());
    QtMessageService box;
    QPointer<QObject> letGo = new QObject;
    QString seenInTheBox;
    bool aliveInTheBox = false;
    form->get<Control>("Button1").bind(Event::Action, [&] {
        QTimer::singleShot(0, [&] {
            {
                const ActionScope inside;
                form->get<Label>("Label1").setText("from the timer");
                ActionScope::deleteWhenIdle(letGo);
            }
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            seenInTheBox = view->widgetAs<QLabel>("Label1")->text();
            aliveInTheBox = !letGo.isNull();
            answerTheBox();
        });
        box.show("Update check failed");
    });
    showView();
    click(w<QPushButton>("Button1"));
    EXPECT_EQ(seenInTheBox, "from the timer");
    EXPECT_TRUE(aliveInTheBox);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(letGo.isNull()) << "let go for good once the handler returned";
}

TEST_F(Binder, TypingInAFieldKeepsItsCursorAndSelection)
{
    build(everyKind());
    form->get<TextField>("Field1").setText("12345");
    // Another control's handler rewrites the field with the text it holds.
    form->get<Control>("Button1").bind(Event::Action, [this] {
        form->get<Label>("Label1").setText(form->get<TextField>("Field1").text());
        form->get<TextField>("Field1").setText(form->get<TextField>("Field1").text());
    });
    showView();
    auto* edit = w<QLineEdit>("Field1");
    edit->setFocus();
    edit->setCursorPosition(2);
    keyClicks(edit, "x");
    EXPECT_EQ(form->get<TextField>("Field1").text(), "12x345");
    EXPECT_EQ(edit->text(), "12x345");
    EXPECT_EQ(edit->cursorPosition(), 3);

    edit->setSelection(1, 2);
    click(w<QPushButton>("Button1"));
    EXPECT_EQ(w<QLabel>("Label1")->text(), "12x345");
    EXPECT_EQ(edit->selectionStart(), 1);
    EXPECT_EQ(edit->selectedText(), "2x");
}

TEST_F(Binder, SliderHeldByTheUserStaysUnderThePointerUntilLetGo)
{
    build(everyKind());
    form->get<Control>("Button1").bind(Event::Action, [this] { form->get<Slider>("Slider1").setValue(70); });
    showView();
    auto* slider = w<QSlider>("Slider1");
    slider->setSliderDown(true);
    slider->setSliderPosition(30); // live scrolling: the model follows the drag
    EXPECT_EQ(form->get<Slider>("Slider1").value(), 30);

    click(w<QPushButton>("Button1")); // something else moves the value meanwhile
    EXPECT_EQ(form->get<Slider>("Slider1").value(), 70);
    EXPECT_EQ(slider->sliderPosition(), 30) << "the handle jumped away from the pointer";

    slider->setSliderDown(false);
    ASSERT_TRUE(waitFor([&] { return slider->value() == 70; }));
    EXPECT_EQ(form->get<Slider>("Slider1").value(), 70);
}

// A handler that paints or pictures a window before it returns (the splash's
// progress line, the print and save commands) gets what it has changed.
TEST_F(Binder, RepaintAndWindowPictureInsideAnActionShowItsChangesSoFar)
{
    build({
        row(Kind::Label, "Progress", 10, 10, 200, 20, "Starting"),
        row(Kind::Rectangle, "Marker", 10, 40, 40, 40, {}, {{"Visible", false}, {"FillColor", Color{0x0000FF}}}),
    });
    view.reset(); // the host makes the window's view
    QtWindowHost host(messages);
    QtWindowPicture pictures([&host](Form& f) -> QWidget* { return host.viewOf(f); });
    host.show(*form);
    FormWindow* shown = host.viewOf(*form);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(waitExposed(shown));

    QString painted;
    QColor marker;
    {
        const ActionScope action;
        form->get<Label>("Progress").setText("Loading");
        host.repaintNow(form->get<Label>("Progress"));
        painted = shown->widgetAs<QLabel>("Progress")->text();
        form->get<Control>("Marker").setVisible(true);
        const auto picture = pictures.ScreenShot(*form);
        ASSERT_NE(picture, nullptr);
        marker = colourAt(static_cast<const QtPicture&>(*picture).pixmap().toImage(), 30, 60);
    }
    EXPECT_EQ(painted, "Loading");
    EXPECT_EQ(marker, QColor(0, 0, 0xFF));
}

} // namespace
} // namespace vantrel
