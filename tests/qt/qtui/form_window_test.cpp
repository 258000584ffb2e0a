// The generic form view as a window on small hand-made forms: controls built
// in creation order, failures in handlers reported once, geometry following
// the lock flags, the menu bar, pages and hidden parents, showing and closing.
#include "desktop/compositor.h"
#include "qt/qtui/binder_fixture.h"
#include "qtui/form_widgets.h"
#include "support/child_test.h"
#include "support/qt_printers.h"
#include "support/waits.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMetaEnum>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <ostream>

namespace vantrel {
namespace {

using namespace vantrel::testing;

TEST_F(Binder, BuildsEveryControlInCreationOrderAtItsDesignRect)
{
    build(everyKind());
    const QObjectList& children = view->content()->children();
    int previous = -1;
    for (const auto& c : form->controls()) {
        QWidget* widget = view->widget(*c);
        if (c->kind() == Kind::Timer) {
            EXPECT_EQ(widget, nullptr);
            continue;
        }
        ASSERT_NE(widget, nullptr) << c->name();
        EXPECT_EQ(widget->parentWidget(), view->content()) << c->name();
        // Stacking follows creation order: a later control lies above.
        const int at = static_cast<int>(children.indexOf(widget));
        EXPECT_GT(at, previous) << c->name();
        previous = at;
        if (c->kind() != Kind::Line) {
            const Rect r = c->designRect();
            EXPECT_EQ(widget->geometry(), QRect(r.left, r.top, r.width, r.height)) << c->name();
        }
    }
    EXPECT_EQ(view->widget("NoSuchControl"), nullptr);
}

TEST_F(Binder, InitialStateComesFromTheModel)
{
    build(everyKind());
    EXPECT_EQ(w<QLabel>("Label1")->text(), "Hello");
    EXPECT_EQ(w<QComboBox>("Popup1")->count(), 3);
    EXPECT_EQ(w<QComboBox>("Popup1")->currentIndex(), 0);
    EXPECT_TRUE(w<QRadioButton>("Radio1")->isChecked());
    EXPECT_FALSE(w<QRadioButton>("Radio2")->isChecked());
    EXPECT_FALSE(w<QRadioButton>("Radio1")->autoExclusive());
    EXPECT_EQ(w<QSlider>("Slider1")->maximum(), 100);
    EXPECT_EQ(w<QTableWidget>("List1")->horizontalHeaderItem(1)->text(), "B");
    EXPECT_EQ(w<QGroupBox>("Group1")->title(), "Frame");
    EXPECT_EQ(w<TabPanelWidget>("Tabs1")->tabBar()->count(), 2);
    EXPECT_EQ(w<TabPanelWidget>("Tabs1")->tabBar()->tabText(1), "Page two");
    EXPECT_EQ(view->windowTitle(), "Test window");
    EXPECT_EQ(view->content()->size(), QSize(400, 300));
}

// ---- Failures in handlers ---------------------------------------------------------------------

TEST_F(Binder, ExceptionInAHandlerIsReportedOnce)
{
    build(everyKind());
    form->get<Control>("Button1").bind(Event::Action, [this] { form->get<Label>("NoSuchLabel").setText("x"); });
    showView();
    click(w<QPushButton>("Button1"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("NoSuchLabel"), std::string::npos);
}

TEST_F(Binder, ExceptionInANestedHandlerIsReportedOnceAndTheWidgetsShowTheModel)
{
    build(everyKind());
    form->get<Control>("Popup1").bind(Event::Change, [this] { form->get<CheckBox>("Check1").setValue(true); });
    form->get<Control>("Check1").bind(Event::Action, [] { throw FormError("nested failure"); });
    showView();
    w<QComboBox>("Popup1")->setCurrentIndex(1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "nested failure");
    EXPECT_EQ(form->get<PopupMenu>("Popup1").selectedRow(), 1);
    EXPECT_EQ(w<QComboBox>("Popup1")->currentIndex(), 1);
    EXPECT_TRUE(w<QCheckBox>("Check1")->isChecked());
}

TEST_F(Binder, ExceptionOfAnotherTypeIsReportedToo)
{
    build(everyKind());
    form->get<Control>("Tri1").bind(Event::Action, [] { throw 42; });
    showView();
    click(w<DisclosureWidget>("Tri1"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(messages.shown[0].empty());
}

TEST_F(Binder, ExceptionsInWindowHandlersAreReportedOnce)
{
    build(everyKind());
    form->onResized = [] { throw std::runtime_error("resize failed"); };
    form->onClose = [] { throw std::runtime_error("close failed"); };
    showView();
    view->resize(450, 320);
    ASSERT_TRUE(waitFor([&] { return form->width() == 450; }));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "resize failed");
    view->close();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1], "close failed");
}

// ---- Geometry ------------------------------------------------------------------------------------

struct AnchorCase {
    const char* name;
    std::vector<DesignValue> locks;
    QRect grown; // after the window grows by 100 x 50
};

void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class Anchoring : public Binder, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(Anchoring, UserResizeMovesTheControlByItsLocks)
{
    build({row(Kind::PushButton, "Anchored", 50, 60, 40, 20, "A", GetParam().locks)}, windowDesign(300, 200));
    int resized = 0;
    form->onResized = [&resized] { ++resized; };
    showView();
    view->resize(400, 250);
    ASSERT_TRUE(waitFor([&] { return view->content()->size() == QSize(400, 250); }));
    EXPECT_EQ(form->width(), 400);
    EXPECT_EQ(form->height(), 250);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(view->widget("Anchored")->geometry(), GetParam().grown);
    // Back to the design size: the design rectangle again.
    view->resize(300, 200);
    ASSERT_TRUE(waitFor([&] { return form->width() == 300; }));
    EXPECT_EQ(view->widget("Anchored")->geometry(), QRect(50, 60, 40, 20));
}

const AnchorCase kAnchorCases[] = {
    {"None", {}, QRect(50, 60, 40, 20)},
    {"Left", {{"LockLeft", true}}, QRect(50, 60, 40, 20)},
    {"Right", {{"LockRight", true}}, QRect(150, 60, 40, 20)},
    {"LeftRight", {{"LockLeft", true}, {"LockRight", true}}, QRect(50, 60, 140, 20)},
    {"Bottom", {{"LockBottom", true}}, QRect(50, 110, 40, 20)},
    {"TopBottom", {{"LockTop", true}, {"LockBottom", true}}, QRect(50, 60, 40, 70)},
    {"All", {{"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true}}, QRect(50, 60, 140, 70)},
};

INSTANTIATE_TEST_SUITE_P(Locks, Anchoring, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Binder, WindowKeepsWithinTheDesignLimits)
{
    build({row(Kind::ListBox, "List", 10, 10, 100, 100, "H", {})}, windowDesign(300, 200));
    showView();
    EXPECT_EQ(view->minimumSize(), QSize(300, 200));
    // Where the compositor sets a maximised window's size, the window states
    // no largest size to it and keeps to its limit itself.
    if (!compositorDecides() || !titleBarDrawnByQt(*view->windowHandle())) {
        EXPECT_EQ(view->maximumSize(), QSize(400, 300));
    }
    view->resize(1000, 1000);
    ASSERT_TRUE(waitFor([&] { return view->content()->size() == QSize(400, 300); }));
    EXPECT_TRUE(waitFor([&] { return view->size() == QSize(400, 300); }))
        << "a window of " << ::testing::PrintToString(view->size());
    EXPECT_EQ(form->width(), 400);
    EXPECT_EQ(form->height(), 300);
    EXPECT_EQ(view->widget("List")->geometry(), QRect(10, 10, 200, 200));
}

TEST_F(Binder, CodeResizeResizesTheWindowWithoutALoop)
{
    build({row(Kind::PushButton, "Anchored", 50, 60, 40, 20, "A", {{"LockRight", true}})}, windowDesign(300, 200));
    int resized = 0;
    form->onResized = [&resized] { ++resized; };
    showView();
    form->setSize(350, 260);
    EXPECT_EQ(view->content()->size(), QSize(350, 260));
    EXPECT_EQ(view->widget("Anchored")->geometry(), QRect(100, 60, 40, 20));
    // A loop would have resized it again by then.
    ASSERT_TRUE(settled(*view)) << "no frame shown";
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(form->width(), 350);
}

TEST_F(Binder, MenuBarSitsAboveTheContentWhichKeepsItsSize)
{
    build(everyKind());
    auto* bar = new QMenuBar;
    bar->addMenu("File");
    view->setMenuBarWidget(bar);
    EXPECT_EQ(view->menuBarWidget(), bar);
    EXPECT_EQ(bar->parentWidget(), view.get());
    EXPECT_GT(view->content()->y(), 0);
    EXPECT_EQ(view->content()->size(), QSize(400, 300));
    showView();
    EXPECT_EQ(view->content()->size(), QSize(400, 300));
    EXPECT_EQ(form->width(), 400);
    EXPECT_EQ(form->height(), 300);

    QPointer<QMenuBar> old = bar;
    auto* second = new QMenuBar;
    second->addMenu("Edit");
    view->setMenuBarWidget(second);
    EXPECT_TRUE(old.isNull()) << "the replaced bar belongs to the window and goes with it";
    view->setMenuBarWidget(nullptr);
    EXPECT_EQ(view->content()->y(), 0);
    ASSERT_TRUE(waitFor([&] { return view->content()->size() == QSize(400, 300); }));
}

TEST_F(Binder, ABarAddedToAShownWindowNearItsSmallestSizeResizesNothingInTheModel)
{
    // The smallest size grows by the bar before the window does, past the
    // window's height: the size the window passes through on the way is
    // nobody's resize.
    WindowDesign design = windowDesign();
    design.minHeight = 295;
    build(everyKind(), design);
    int resized = 0;
    form->onResized = [&resized] { ++resized; };
    showView();
    auto* bar = new QMenuBar;
    bar->addMenu("File");
    view->setMenuBarWidget(bar);
    ASSERT_TRUE(settled(*view)) << "no frame shown";
    EXPECT_EQ(view->content()->size(), QSize(400, 300));
    EXPECT_EQ(form->width(), 400);
    EXPECT_EQ(form->height(), 300);
    EXPECT_EQ(resized, 0);
}

TEST_F(Binder, ShowingAVisibleWindowBringsItToTheFront)
{
    if (compositorDecides())
        GTEST_SKIP() << "raising a window is the Wayland compositor's choice";
    build(everyKind());
    showView();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &other; }));
    form->show();
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == view.get(); }))
        << "the window that was shown again is the active one";
}

// A window shown again while minimised comes back, keeping its maximised
// state, and is the active one.
class MinimisedWindow : public Binder, public ::testing::WithParamInterface<Qt::WindowState> {};

TEST_P(MinimisedWindow, ShownAgainComesBackInItsOwnState)
{
    if (compositorDecides())
        GTEST_SKIP() << "un-minimising a window is the Wayland compositor's choice";
    const Qt::WindowState kept = GetParam();
    build(everyKind());
    showView();
    view->setWindowState(kept | Qt::WindowMinimized);
    ASSERT_TRUE(view->isMinimized());
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &other; }));

    form->show();
    EXPECT_EQ(view->windowState(), Qt::WindowStates(kept));
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == view.get(); }));
}

INSTANTIATE_TEST_SUITE_P(States, MinimisedWindow, ::testing::Values(Qt::WindowNoState, Qt::WindowMaximized),
                         [](const auto& info) { return info.param == Qt::WindowMaximized ? "Maximised" : "Normal"; });

// ---- Maximised ----------------------------------------------------------------------------------
// The title bar Qt draws where the Wayland compositor leaves it to the
// program (weston, GNOME) offers maximise on every window, whatever its
// limits, and the compositor then sets the size: weston ends the connection
// of a window that answers with another size, and with it the process. So
// the window is maximised in a process of its own.

constexpr const char* kMaximiseVariable = "VANTREL_TEST_MAXIMISE";

// A window of 300 x 200 (below its menu bar) and the largest its form may be.
struct MaximiseCase {
    const char* name;
    bool resizeable;
    QSize largest;
};

const MaximiseCase kMaximiseCases[] = {
    {"SizeLimited", true, QSize(400, 300)},
    {"FixedSize", false, QSize(300, 200)},
};

void PrintTo(const MaximiseCase& c, std::ostream* os) { *os << c.name; }

class Maximising : public ::testing::TestWithParam<MaximiseCase> {};

// Runs `test`, a disabled test of this file, in a process of its own that
// finds `which` in `variable`, and expects it to pass there. A child that
// finds nothing to test where it runs skips, and `skipped` says so.
void expectChildPasses(const char* test, const char* variable, const char* which, bool* skipped = nullptr)
{
    QProcessEnvironment handOver;
    handOver.insert(QString::fromLatin1(variable), QString::fromLatin1(which));
    ChildTest child(test, handOver);
    ASSERT_TRUE(child.ended(kChildPatienceMs)) << child.output().toStdString();
    if (skipped && child.output().contains("[  SKIPPED ] 1 test")) {
        *skipped = true;
        return;
    }
    EXPECT_TRUE(child.exitedWith(0)) << child.output().toStdString();
    EXPECT_TRUE(child.passed()) << child.output().toStdString();
}

// The case the parent handed over in `variable`, none in a normal run.
template <std::size_t N> const MaximiseCase* handedOver(const MaximiseCase (&cases)[N], const char* variable)
{
    const QString which = fromParent(variable);
    const auto* chosen = std::find_if(std::begin(cases), std::end(cases),
                                      [&](const MaximiseCase& c) { return which == QLatin1String(c.name); });
    return chosen == std::end(cases) ? nullptr : chosen;
}

TEST_P(Maximising, LeavesTheProgramRunningAndTheFormWithinItsLimits)
{
    expectChildPasses("Binder.DISABLED_MaximisedKeepsTheFormWithinItsLimits", kMaximiseVariable, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Windows, Maximising, ::testing::ValuesIn(kMaximiseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Binder, DISABLED_MaximisedKeepsTheFormWithinItsLimits)
{
    const MaximiseCase* chosen = handedOver(kMaximiseCases, kMaximiseVariable);
    if (!chosen)
        GTEST_SKIP() << "runs as a child of Maximising.LeavesTheProgramRunningAndTheFormWithinItsLimits";
    const QSize largest = chosen->largest;
    WindowDesign design = windowDesign(300, 200);
    design.resizeable = chosen->resizeable;
    design.maxWidth = largest.width();
    design.maxHeight = largest.height();
    build({row(Kind::PushButton, "Corner", 250, 170, 40, 20, "A", {{"LockRight", true}, {"LockBottom", true}})}, design);
    auto* bar = new QMenuBar;
    bar->addMenu("File");
    view->setMenuBarWidget(bar);
    showView();
    const QSize smallestWindow = view->minimumSize();
    const QSize largestWindow = view->maximumSize();
    const QSize normal = view->size();
    // The form at its largest, or as large as the maximised window allows
    // on a small screen.
    const auto largestShown = [&] { return largest.boundedTo(QSize(view->width(), view->height() - bar->height())); };
    const auto expectMaximised = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(waitFor([&] { return view->isMaximized() && view->content()->size() == largestShown(); }))
            << "the form at " << ::testing::PrintToString(view->content()->size()) << " in a window of "
            << ::testing::PrintToString(view->size());
        // A frame drawn in the new state reaches the compositor: one of a
        // size it refuses ends the process here.
        ASSERT_TRUE(settled(*view)) << "no frame shown";
        const QSize shown = largestShown();
        EXPECT_EQ(QSize(form->width(), form->height()), shown);
        EXPECT_EQ(view->content()->pos(), QPoint(0, bar->height()));
        EXPECT_EQ(view->widget("Corner")->geometry(), QRect(shown.width() - 50, shown.height() - 30, 40, 20));
        if (!compositorDecides()) {
            EXPECT_EQ(view->minimumSize(), smallestWindow);
            EXPECT_EQ(view->maximumSize(), largestWindow);
        }
        // A window larger than the form shows its own background around it.
        const QImage picture = view->grab().toImage();
        const QColor background = view->palette().color(QPalette::Window);
        if (view->width() > shown.width()) {
            EXPECT_EQ(colourAt(picture, shown.width() + 2, bar->height() + 2), background);
        }
        if (view->height() > bar->height() + shown.height()) {
            EXPECT_EQ(colourAt(picture, 2, bar->height() + shown.height() + 2), background);
        }
    };
    const auto expectNormal = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(waitFor([&] { return !view->isMaximized() && view->size() == normal; }))
            << "a window of " << ::testing::PrintToString(view->size());
        ASSERT_TRUE(settled(*view)) << "no frame shown";
        EXPECT_EQ(view->minimumSize(), smallestWindow);
        EXPECT_EQ(view->maximumSize(), largestWindow);
        EXPECT_EQ(view->content()->size(), QSize(300, 200));
        EXPECT_EQ(QSize(form->width(), form->height()), QSize(300, 200));
        EXPECT_EQ(view->widget("Corner")->geometry(), QRect(250, 170, 40, 20));
    };

    pressMaximise(view.get());
    expectMaximised("maximised");
    pressMaximise(view.get());
    expectNormal("back to normal");
    if (compositorDecides()) {
        view->showMaximized();
        expectMaximised("maximised by the program");
        view->showNormal();
        expectNormal("back to normal by the program");
    }

    // A configure the compositor sent before a request can be read after it,
    // as when a press on the title bar of a window in the background
    // activates the window on its way. Here another window shows, and the
    // press comes while the configure that makes the view inactive waits.
    QWidget other;
    other.show();
    ASSERT_TRUE(waitExposed(&other));
    QCoreApplication::processEvents();
    QThread::msleep(100);
    pressMaximise(view.get());
    expectMaximised("maximised as it becomes inactive");
    pressMaximise(view.get());
    expectNormal("back to normal after that");
}

// ---- Under the guard ----------------------------------------------------------------------------
// Where the compositor leaves the title bar to Qt (weston), the window states
// no largest size to it and the guard keeps the window's limits instead.
// These windows are maximised in a process of their own too.

constexpr const char* kGuardVariable = "VANTREL_TEST_GUARD";

class UnderTheGuard : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!compositorDecides())
            GTEST_SKIP() << "the guard acts only where a Wayland compositor leaves the title bar to Qt (the test "
                            "command's weston run)";
    }
    void expectGuardedChildPasses(const char* test, const char* which)
    {
        bool skipped = false;
        expectChildPasses(test, kGuardVariable, which, &skipped);
        if (skipped)
            GTEST_SKIP() << "the compositor draws the title bars and keeps to the window's limits itself";
    }
};

// In the child, where the guard does not follow the window.
constexpr const char* kTitleBarsOfTheCompositor = "the compositor draws the title bars";

// The user's own size within the limits, not the one the window opened at,
// is what the window comes back to from a maximise; and once back, the user
// can resize it again.
TEST_F(UnderTheGuard, AWindowBackFromAMaximiseTakesTheUsersSizeAndStaysResizable)
{
    expectGuardedChildPasses("Binder.DISABLED_BackFromAMaximiseAtTheUsersSizeAndStillResizable", "resized");
}

TEST_F(Binder, DISABLED_BackFromAMaximiseAtTheUsersSizeAndStillResizable)
{
    if (fromParent(kGuardVariable).isEmpty())
        GTEST_SKIP() << "runs as a child of UnderTheGuard.AWindowBackFromAMaximiseTakesTheUsersSizeAndStaysResizable";
    // From 300 x 200 up to 400 x 300.
    build({row(Kind::PushButton, "Corner", 250, 170, 40, 20, "A", {{"LockRight", true}, {"LockBottom", true}})},
          windowDesign(300, 200));
    showView();
    if (!titleBarDrawnByQt(*view->windowHandle()))
        GTEST_SKIP() << kTitleBarsOfTheCompositor;
    // The guard acts on a timer after each size: a size it undoes shows
    // only once that has run.
    const auto expectStays = [&](QSize size, const char* step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(waitFor([&] { return !view->isMaximized() && view->size() == size; }))
            << "a window of " << ::testing::PrintToString(view->size());
        EXPECT_TRUE(settled(*view)) << "no frame shown";
        EXPECT_EQ(view->size(), size);
        EXPECT_EQ(QSize(form->width(), form->height()), size);
    };
    const QSize users(360, 250);
    view->resize(users);
    expectStays(users, "resized by the user");

    pressMaximise(view.get());
    ASSERT_TRUE(waitFor([&] { return view->isMaximized(); })) << "the window was not maximised";
    ASSERT_TRUE(settled(*view)) << "no frame shown";
    pressMaximise(view.get());
    expectStays(users, "back from the maximise");

    const QSize again(380, 280);
    view->resize(again);
    expectStays(again, "resized again after the maximise");
}

// Qt sends the native window's largest size to the compositor, and a
// maximise that comes while the window states one ends the process: the
// window states none at any event through a maximise and back, nor when
// code changes its size, whether the user may resize it or only code does
// (a disclosure triangle grows it to its larger size and back).
const MaximiseCase kStatingCases[] = {
    {"ResizedByTheUser", true, QSize(400, 300)},
    {"ResizedByCodeOnly", false, QSize(350, 250)},
};

class StatingNoLargestSize : public UnderTheGuard, public ::testing::WithParamInterface<MaximiseCase> {};

TEST_P(StatingNoLargestSize, NotAtAnyEventThroughAMaximiseAndBack)
{
    expectGuardedChildPasses("Binder.DISABLED_StatesNoLargestSizeThroughAMaximiseAndBack", GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Windows, StatingNoLargestSize, ::testing::ValuesIn(kStatingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Notes each event of a window and of its native window at which the native
// window states a largest size. Installed after the guard, it sees each
// event before the guard does.
class LargestSizeStated : public QObject {
public:
    explicit LargestSizeStated(QWidget& window) : native_(*window.windowHandle())
    {
        window.installEventFilter(this);
        native_.installEventFilter(this);
    }
    // What the test is doing, named in each note.
    const char* step = "";
    std::string at;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QSize largest = native_.maximumSize();
        if (largest.width() < QWIDGETSIZE_MAX || largest.height() < QWIDGETSIZE_MAX)
            at += std::string(step) + ", " + (watched == &native_ ? "native " : "widget ") +
                  QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type()) + ": " +
                  ::testing::PrintToString(largest) + "\n";
        return false;
    }

private:
    QWindow& native_;
};

TEST_F(Binder, DISABLED_StatesNoLargestSizeThroughAMaximiseAndBack)
{
    const MaximiseCase* chosen = handedOver(kStatingCases, kGuardVariable);
    if (!chosen)
        GTEST_SKIP() << "runs as a child of Windows/StatingNoLargestSize.NotAtAnyEventThroughAMaximiseAndBack";
    WindowDesign design = windowDesign(300, 200);
    design.resizeable = chosen->resizeable;
    design.maxWidth = chosen->largest.width();
    design.maxHeight = chosen->largest.height();
    build({row(Kind::PushButton, "Corner", 250, 170, 40, 20, "A", {{"LockRight", true}, {"LockBottom", true}})}, design);
    auto* bar = new QMenuBar;
    bar->addMenu("File");
    view->setMenuBarWidget(bar);
    showView();
    if (!titleBarDrawnByQt(*view->windowHandle()))
        GTEST_SKIP() << kTitleBarsOfTheCompositor;
    ASSERT_TRUE(waitFor([&] { return view->windowHandle()->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }))
        << "the guard has not taken over the largest size";
    LargestSizeStated stated(*view);

    // Each step settles before the next, so that its events are noted under
    // its name.
    stated.step = "grown by code";
    form->setSize(350, 250);
    EXPECT_TRUE(settled(*view)) << "no frame shown";
    stated.step = "maximised";
    pressMaximise(view.get());
    EXPECT_TRUE(waitFor([&] { return view->isMaximized(); })) << "the window was not maximised";
    EXPECT_TRUE(settled(*view)) << "no frame shown";
    stated.step = "back from the maximise";
    pressMaximise(view.get());
    EXPECT_TRUE(waitFor([&] { return !view->isMaximized() && view->content()->size() == QSize(350, 250); }))
        << "the form at " << ::testing::PrintToString(view->content()->size());
    EXPECT_TRUE(settled(*view)) << "no frame shown";
    stated.step = "shrunk by code";
    form->setSize(300, 200);
    EXPECT_TRUE(settled(*view)) << "no frame shown";
    EXPECT_EQ(stated.at, "");
}

// ---- Frames and clicks -------------------------------------------------------------------------

TEST_F(Binder, GroupBoxCreatedAfterItsControlsTakesNoClicks)
{
    build({
        row(Kind::PopupMenu, "Inside", 20, 20, 80, 22, "a\rb"),
        row(Kind::PushButton, "Press", 20, 50, 80, 22, "Go", {{"Enabled", true}}),
        row(Kind::Label, "Caption", 110, 20, 60, 20, "text"),
        row(Kind::GroupBox, "Frame", 10, 10, 200, 80, "Frame"),
        row(Kind::Rectangle, "Backing", 220, 10, 100, 80),
        row(Kind::Label, "OnBacking", 230, 20, 60, 20, "over"),
    });
    int& pressed = count("Press", Event::Action);
    int& labelled = count("Caption", Event::MouseDown);
    showView();
    EXPECT_EQ(view->content()->childAt(centre("Inside")), view->widget("Inside"));
    EXPECT_EQ(view->content()->childAt(centre("Press")), view->widget("Press"));
    EXPECT_EQ(view->content()->childAt(centre("OnBacking")), view->widget("OnBacking"));

    // Real mouse events routed by position through the window.
    clickWindow(view.get(), centre("Press"));
    EXPECT_EQ(pressed, 1);
    clickWindow(view.get(), centre("Caption"));
    EXPECT_EQ(labelled, 1);
}

// ---- Tab pages and visibility ---------------------------------------------------------------------

TEST_F(Binder, TabSwitchShowsThePageAndHidesTheOthers)
{
    build(everyKind());
    int& changes = count("Tabs1", Event::Change);
    auto hidden = [this](const char* name) { return view->widget(name)->isHidden(); };
    EXPECT_FALSE(hidden("OnPage1"));
    EXPECT_TRUE(hidden("OnPage2"));
    EXPECT_TRUE(hidden("Page2Group"));
    EXPECT_TRUE(hidden("InPage2Group")) << "a child of a page-2 frame is on page 2";
    EXPECT_FALSE(hidden("Label1"));

    showView();
    w<TabPanelWidget>("Tabs1")->tabBar()->setCurrentIndex(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form->get<TabPanel>("Tabs1").selectedTab(), 1);
    EXPECT_TRUE(hidden("OnPage1"));
    EXPECT_FALSE(hidden("OnPage2"));
    EXPECT_FALSE(hidden("Page2Group"));
    EXPECT_FALSE(hidden("InPage2Group"));
    EXPECT_TRUE(view->widget("InPage2Group")->isVisible());

    // A hidden parent hides its children, on the showing page too.
    form->get<GroupBox>("Page2Group").setVisible(false);
    EXPECT_TRUE(hidden("InPage2Group"));
    form->get<GroupBox>("Page2Group").setVisible(true);
    EXPECT_FALSE(hidden("InPage2Group"));

    form->get<TabPanel>("Tabs1").setSelectedTab(0);
    EXPECT_EQ(w<TabPanelWidget>("Tabs1")->tabBar()->currentIndex(), 0);
    EXPECT_FALSE(hidden("OnPage1"));
    EXPECT_TRUE(hidden("InPage2Group"));
}

TEST_F(Binder, HiddenWindowShowsOnlyWhenTheModelSaysSo)
{
    build(everyKind());
    EXPECT_TRUE(view->isHidden());
    QApplication::processEvents();
    EXPECT_TRUE(view->isHidden());
    form->show();
    EXPECT_FALSE(view->isHidden());
    form->hide();
    EXPECT_TRUE(view->isHidden());
}

TEST_F(Binder, UserCloseClosesTheModelAndCodeCloseClosesTheWindow)
{
    build(everyKind());
    int closes = 0;
    form->onClose = [&closes] { ++closes; };
    showView();
    view->close();
    EXPECT_TRUE(form->closed());
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(closes, 1);

    form->show();
    EXPECT_FALSE(view->isHidden());
    form->close();
    EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(closes, 2);
}

TEST_F(Binder, OwningViewKeepsTheFormAlive)
{
    auto owned = makeForm(everyKind());
    Form* raw = owned.get();
    FormWindow owning(std::move(owned), messages);
    EXPECT_EQ(&owning.form(), raw);
    raw->get<Label>("Label1").setText("still here");
    EXPECT_EQ(owning.widgetAs<QLabel>("Label1")->text(), "still here");
}

TEST_F(Binder, ModelOutlivesItsViewWithoutCallingIt)
{
    build(everyKind());
    view.reset();
    form->get<Label>("Label1").setText("after the view"); // no observer left to call
    form->show();
    SUCCEED();
}

} // namespace
} // namespace vantrel
