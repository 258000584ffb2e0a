// The Qt message box and browser services.
#include "desktop/compositor.h"
#include "qtui/qt_services.h"
#include "support/child_test.h"
#include "support/fake_messages.h"
#include "support/gui_input.h"
#include "support/qt_printers.h"
#include "support/show_counter.h"
#include "support/waits.h"

#include <QApplication>
#include <QLayout>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::FakeMessages;
using testing::ShowCounter;

// Catches what QDesktopServices would hand to the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class Browser : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        QDesktopServices::setUrlHandler("javascript", &catcher, "open");
    }
    void TearDown() override
    {
        for (const char* scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    UrlCatcher catcher;
    FakeMessages messages;
};

TEST_F(Browser, OpensWebAddresses)
{
    QtBrowserService browser(&messages);
    browser.open("http://www.example.com/vantrel/help.html");
    browser.open("https://example.com/download?v=1.3.4");
    ASSERT_EQ(catcher.opened.size(), 2u);
    EXPECT_EQ(catcher.opened[0], QUrl("http://www.example.com/vantrel/help.html"));
    EXPECT_EQ(catcher.opened[1].host(), "example.com");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Browser, RefusesAddressesThatAreNotWebPagesAndSaysSo)
{
    QtBrowserService browser(&messages);
    const std::vector<std::string> refused = {
        "javascript:alert(1)", "file:///etc/passwd", "example.com/x", "", "http://", "mailto:a@example.com"};
    for (const auto& address : refused) {
        EXPECT_FALSE(QtBrowserService::acceptable(address)) << address;
        browser.open(address);
    }
    EXPECT_TRUE(catcher.opened.empty());
    ASSERT_EQ(messages.shown.size(), refused.size());
    EXPECT_NE(messages.shown[1].find("file:///etc/passwd"), std::string::npos);
}

TEST(MessageBox, ShowsTheTextModallyWithOneButton)
{
    QString seen;
    int buttons = -1;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->text();
        buttons = static_cast<int>(box->buttons().size());
        format = box->textFormat();
        box->buttons().first()->click();
    });
    QtMessageService service;
    service.show("BCD code out of range, unable to display states");
    EXPECT_EQ(seen, "BCD code out of range, unable to display states");
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(format, Qt::PlainText);
}

// A window can go while its message is open (a timer or the update check
// closes it): the box stays until it is answered. Under Wayland the windows
// attached to a window are closed with it, so the box lets go of the window
// as soon as it hides; it moves over the window that takes its place,
// centred on it, at once when one already shows, else over the next one
// the program shows, mapped anew (a compositor learns a transient parent
// only from a new mapping) and with the keyboard. The steps run on timers
// owned by the test, so none can fire after it, whatever the box does.
struct NextWindowCase {
    const char* name;
    // The next window shows before the asking window goes.
    bool nextAlreadyShows;
};

void PrintTo(const NextWindowCase& c, std::ostream* os) { *os << c.name; }

class BoxOutlivingItsWindow : public ::testing::TestWithParam<NextWindowCase> {};

TEST_P(BoxOutlivingItsWindow, StaysAndMovesOverTheNextWindow)
{
    const bool nextAlreadyShows = GetParam().nextAlreadyShows;
    // The offscreen platform still counts a window it hid as the one with
    // the keyboard, and one shown again there asks for none: the box moved
    // over a window that already shows has the keyboard only where the
    // platform says where the keyboard went.
    const bool tellsFocus = !nextAlreadyShows || QGuiApplication::platformName() != QLatin1String("offscreen");
    auto* asking = new QWidget;
    asking->setGeometry(100, 100, 400, 300);
    asking->show();
    QWidget next;
    next.setGeometry(200, 150, 500, 400);
    QObject steps;
    ShowCounter counter;
    QPointer<QMessageBox> box;
    bool noParent = false, overAsking = false, appModal = false, detached = false, outlived = false;
    bool overNext = false, modalOverNext = false, keyboard = false;
    int mappings = 0;
    // Positions are the compositor's under Wayland.
    const bool placesItself = !testing::compositorDecides();
    QPoint boxCentre, nextCentre;
    // The box's frame centred on the window's frame. The box is placed by
    // its own size, which leaves it off by half its frame margins, and a
    // pixel goes to rounding.
    const auto centredOnNext = [&] {
        const QRect frame = box->frameGeometry();
        boxCentre = frame.center();
        nextCentre = next.frameGeometry().center();
        const QSize slack = (frame.size() - box->size()) / 2 + QSize(1, 1);
        return std::abs(boxCentre.x() - nextCentre.x()) <= slack.width() &&
               std::abs(boxCentre.y() - nextCentre.y()) <= slack.height();
    };
    bool centred = false;
    QTimer::singleShot(0, &steps, [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_FALSE(box.isNull());
        noParent = box->parentWidget() == nullptr;
        overAsking = box->windowHandle() && box->windowHandle()->transientParent() == asking->windowHandle();
        appModal = box->windowModality() == Qt::ApplicationModal;
        if (nextAlreadyShows) {
            next.show();
            testing::waitExposed(&next);
        }
        box->installEventFilter(&counter);
        // The window goes as the host lets a view go: hidden, then deleted.
        asking->hide();
        detached = box->windowHandle()->transientParent() == nullptr;
        delete asking;
        // What the program and the platform do about the window's going (a
        // platform closes the windows still attached to it) is done once
        // what they queued meanwhile has been delivered.
        testing::postedEventsDelivered();
        outlived = box && box->isVisible();
        if (!nextAlreadyShows)
            next.show();
        auto* wait = new QTimer(&steps);
        auto patience = std::make_shared<QElapsedTimer>();
        patience->start();
        QObject::connect(wait, &QTimer::timeout, &steps, [&, wait, patience] {
            const bool over = box && box->windowHandle()->transientParent() == next.windowHandle();
            centred = over && placesItself && centredOnNext();
            if ((!over || (tellsFocus && QApplication::activeWindow() != box) || (placesItself && !centred)) &&
                patience->elapsed() < testing::kPatienceMs)
                return;
            wait->stop();
            overNext = over;
            modalOverNext = box && box->isVisible() && QApplication::activeModalWidget() == box;
            keyboard = box && QApplication::activeWindow() == box;
            mappings = counter.shows;
            if (box)
                box->buttons().first()->click();
        });
        wait->start(10);
    });
    QtMessageService service(asking);
    service.show("Update check failed, could not connect to host.");
    EXPECT_TRUE(noParent);
    EXPECT_TRUE(overAsking);
    EXPECT_TRUE(appModal);
    EXPECT_TRUE(detached) << "the box still hangs on the window that went";
    EXPECT_TRUE(outlived) << "the box went with the window";
    EXPECT_TRUE(overNext) << "the box stays away from the next window";
    if (placesItself) {
        EXPECT_TRUE(centred) << "the box's centre at " << ::testing::PrintToString(boxCentre)
                             << ", the next window's at " << ::testing::PrintToString(nextCentre);
    }
    EXPECT_TRUE(modalOverNext);
    if (tellsFocus) {
        EXPECT_TRUE(keyboard) << "the box is not the active window";
    }
    EXPECT_GE(mappings, 1) << "the box was not mapped anew over the next window";
}

INSTANTIATE_TEST_SUITE_P(MessageBox, BoxOutlivingItsWindow,
                         ::testing::Values(NextWindowCase{"next_window_shown_later", false},
                                           NextWindowCase{"next_window_already_shows", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window the box blocks takes the keyboard (a click on it): a desktop
// that keeps the box above its window grants the box the keyboard back, and
// the box stays where it is; where the desktop refuses (sway only marks it),
// a new mapping of the box brings it in front of the window that came over
// it. A compositor that leaves the title bars to Qt (GNOME, weston) keeps
// the box above its window even when it refuses the box the keyboard (after
// a drag or a quick click): a new mapping there only moves the box away from
// where the user put it.
enum class Refusal { None, Refused, RefusedByACompositorThatKeepsTheBoxAbove };

struct CoveredCase {
    const char* name;
    Refusal refusal;
    int newMappings;
};

void PrintTo(const CoveredCase& c, std::ostream* os) { *os << c.name; }

class CoveredBox : public ::testing::TestWithParam<CoveredCase> {};

// The box answers a window that took the keyboard once that window has kept
// it for a moment (the program waits 200 ms), which tells the user's click
// from the program's own moves. A timer of this length started after the
// window heard of the keyboard fires after the box's answer, whatever the
// load: Qt fires timers in the order they fall due.
constexpr int kPastTheBoxsAnswerMs = 500;

TEST_P(CoveredBox, ComesBackInFrontOfAWindowItBlocksThatTookTheKeyboard)
{
    const CoveredCase& c = GetParam();
    if (c.refusal == Refusal::Refused && testing::compositorDecides())
        GTEST_SKIP() << "which window has the keyboard is the Wayland compositor's to give";
    QWidget over;
    over.setGeometry(100, 100, 400, 300);
    over.show();
    ASSERT_TRUE(testing::waitFor([&] { return QApplication::activeWindow() == &over; }));
    if (c.refusal == Refusal::RefusedByACompositorThatKeepsTheBoxAbove && !titleBarDrawnByQt(*over.windowHandle()))
        GTEST_SKIP() << "needs a Wayland compositor that leaves the title bars to Qt (the test command's weston run)";
    QObject steps;
    ShowCounter counter;
    QPointer<QMessageBox> box;
    int mappings = -1;
    bool hadKeyboard = false, overIt = false, shown = false, keyboard = false;
    QElapsedTimer patience;
    patience.start();
    auto* poll = new QTimer(&steps);
    QObject::connect(poll, &QTimer::timeout, &steps, [&, poll] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        hadKeyboard = box && QApplication::activeWindow() == box;
        if (!hadKeyboard && patience.elapsed() < testing::kPatienceMs)
            return;
        poll->stop();
        if (!hadKeyboard) {
            if (box)
                box->buttons().first()->click();
            return;
        }
        box->installEventFilter(&counter);
        switch (c.refusal) {
        case Refusal::None: over.activateWindow(); break; // the platform hands the keyboard to the window under the box
        case Refusal::Refused:
            box->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus);
            over.activateWindow();
            break;
        case Refusal::RefusedByACompositorThatKeepsTheBoxAbove:
            // The compositor gave the window the keyboard; it grants the box
            // none (weston has no way to ask).
            QApplication::setActiveWindow(&over);
            break;
        }
        // The platform has answered the request for the keyboard once a frame
        // of the window drawn after it has been shown: a compositor that
        // grants the keyboard says so first.
        testing::frameShown(over);
        QTimer::singleShot(kPastTheBoxsAnswerMs, &steps, [&] {
            if (!box)
                return;
            // Under Wayland the box asks whether the compositor still draws
            // it, and hears it with the box's next frame shown.
            testing::frameShown(*box);
            if (c.refusal == Refusal::None)
                testing::waitFor([&] { return QApplication::activeWindow() == box; });
            mappings = counter.shows;
            overIt = box->windowHandle()->transientParent() == over.windowHandle();
            shown = box->isVisible() && QApplication::activeModalWidget() == box;
            keyboard = QApplication::activeWindow() == box;
            box->buttons().first()->click();
        });
    });
    poll->start(10);
    QtMessageService service(&over);
    service.show("Update check failed, could not connect to host.");
    ASSERT_TRUE(hadKeyboard) << "the box never had the keyboard";
    EXPECT_EQ(mappings, c.newMappings);
    EXPECT_TRUE(overIt);
    EXPECT_TRUE(shown);
    if (c.refusal == Refusal::None) {
        EXPECT_TRUE(keyboard) << "the box did not get the keyboard back";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, CoveredBox,
    ::testing::Values(CoveredCase{"keyboard_granted", Refusal::None, 0},
                      CoveredCase{"keyboard_refused", Refusal::Refused, 1},
                      CoveredCase{"keyboard_refused_by_a_compositor_that_keeps_the_box_above",
                                  Refusal::RefusedByACompositorThatKeepsTheBoxAbove, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The box keeps to its size, and where Qt draws the title bar (weston) it
// offers maximise too, and the compositor's keys maximise it or make it full
// screen. The compositor then sets the size, and a size it refuses ends the
// process: the box is maximised in a process of its own, once for each road.
constexpr const char* kMaximiseBoxVariable = "VANTREL_TEST_MAXIMISE_BOX";

const testing::SizingRoad kRoads[] = {testing::SizingRoad::TitleBar, testing::SizingRoad::CompositorMaximiseKey,
                                      testing::SizingRoad::CompositorFullScreenKey};

class MaximisedBox : public ::testing::TestWithParam<testing::SizingRoad> {};

TEST_P(MaximisedBox, LeavesTheProgramRunningAndComesBackAtItsSize)
{
    if (const std::string missing = testing::roadMissing(GetParam()); !missing.empty())
        GTEST_SKIP() << missing;
    QProcessEnvironment handOver;
    handOver.insert(QString::fromLatin1(kMaximiseBoxVariable), QString::fromLatin1(testing::roadName(GetParam())));
    testing::ChildTest child("MessageBox.DISABLED_MaximisedAndBack", handOver);
    ASSERT_TRUE(child.ended(testing::kChildPatienceMs)) << child.output().toStdString();
    EXPECT_TRUE(child.exitedWith(0)) << child.output().toStdString();
    EXPECT_TRUE(child.passed()) << child.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Roads, MaximisedBox, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(testing::roadName(info.param)); });

TEST(MessageBox, DISABLED_MaximisedAndBack)
{
    const QString roadName = testing::fromParent(kMaximiseBoxVariable);
    const auto* chosen = std::find_if(std::begin(kRoads), std::end(kRoads),
                                      [&](testing::SizingRoad road) { return roadName == testing::roadName(road); });
    if (chosen == std::end(kRoads))
        GTEST_SKIP() << "runs as the child of Roads/MaximisedBox.LeavesTheProgramRunningAndComesBackAtItsSize";
    const testing::SizingRoad road = *chosen;
    QObject steps;
    QSize fixed, sizedSize, afterLayout;
    bool sized = false, keptSize = false, back = false;
    QTimer::singleShot(0, &steps, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(testing::waitExposed(box));
        // The compositor's keys act on the window that has its keyboard.
        ASSERT_TRUE(testing::waitFor([&] { return QApplication::activeWindow() == box; }));
        fixed = box->size();
        ASSERT_TRUE(testing::pressSizing(box, road));
        sized = testing::waitFor([&] { return testing::inSizedState(box, road); });
        EXPECT_TRUE(testing::settled(*box)) << "no frame shown";
        sizedSize = box->size();
        // A layout request while the compositor sets the size: the box
        // would state its own size as its limits, and Qt shrink it to them.
        box->layout()->invalidate();
        // A frame drawn in the new state reaches the compositor.
        EXPECT_TRUE(testing::settled(*box)) << "no frame shown";
        afterLayout = box->size();
        keptSize = testing::inSizedState(box, road) && afterLayout == sizedSize;
        ASSERT_TRUE(testing::pressSizing(box, road));
        back = testing::waitFor([&] { return !box->isMaximized() && !box->isFullScreen() && box->size() == fixed; });
        // The layout request held back while the compositor set the size
        // comes once the box is back.
        EXPECT_TRUE(testing::settled(*box)) << "no frame shown";
        EXPECT_EQ(box->minimumSize(), fixed);
        if (titleBarDrawnByQt(*box->windowHandle())) {
            // It states no largest size to the compositor there, and keeps
            // to its size itself.
            box->windowHandle()->resize(fixed + QSize(60, 40));
            EXPECT_TRUE(testing::waitFor([&] { return box->size() == fixed; }))
                << "a box of " << ::testing::PrintToString(box->size());
        } else {
            EXPECT_EQ(box->maximumSize(), fixed);
        }
        box->buttons().first()->click();
    });
    QtMessageService service;
    service.show("Update check failed, could not connect to host.");
    EXPECT_TRUE(sized);
    EXPECT_TRUE(keptSize) << "a box of " << ::testing::PrintToString(sizedSize) << " is now "
                          << ::testing::PrintToString(afterLayout);
    EXPECT_TRUE(back) << "a box of " << ::testing::PrintToString(fixed);
}

} // namespace
} // namespace vantrel

#include "qt_services_test.moc"
