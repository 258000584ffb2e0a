#pragma once
// Synthetic user input and waiting for the event loop, for widget tests.
// Mouse events sent to a window are routed by Qt to the widget under the
// point, exactly as a real click is (frames that let clicks through included).
#include "support/patience.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <string>
#include <vector>

namespace vantrel::testing {

// Runs the event loop for a test that waits, sleeping until an event comes
// rather than spinning: a waiting test leaves the machine to the compositor
// and the servers it waits for. A timer wakes it every few milliseconds to
// look again (something another thread sets sends no event).
class EventLoopRounds {
public:
    EventLoopRounds() { tick_.start(5); }
    void next() { QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents); }

private:
    QTimer tick_;
};

inline void pump(int ms)
{
    QElapsedTimer timer;
    timer.start();
    EventLoopRounds rounds;
    do {
        rounds.next();
    } while (timer.elapsed() < ms);
}

template <class Predicate> bool waitFor(Predicate done, int timeoutMs = kPatienceMs)
{
    QElapsedTimer timer;
    timer.start();
    EventLoopRounds rounds;
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        rounds.next();
    }
    return true;
}

// The colour a picture of a widget (in device pixels, as grab() gives it)
// shows at the middle of the design pixel (x, y), whatever the scale.
inline QColor colourAt(const QImage& picture, int x, int y)
{
    const qreal ratio = picture.devicePixelRatio();
    return QColor(picture.pixel(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio)));
}

// Under Wayland, raising and un-minimising a window and keeping it above
// others are the compositor's to grant, and it sets the size of a maximised
// window: a test of what only the compositor decides skips there, saying
// what that is.
inline bool compositorDecides() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// A press on the maximise button of the window's title bar, which maximises
// a normal window and brings a maximised one back. Under Wayland, where the
// compositor leaves the title bar to Qt, the button asks the native window;
// under X11 the window manager's button answers the window's own request.
inline void pressMaximise(QWidget* window)
{
    if (compositorDecides())
        window->windowHandle()->setWindowStates(window->windowHandle()->windowStates() ^ Qt::WindowMaximized);
    else if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

// The ways to a maximised or full-screen window: Qt's title bar (or the
// program's own request, which is the same road), and the compositor's own
// keys, which reach Qt as the compositor's configure alone.
enum class SizingRoad { TitleBar, CompositorMaximiseKey, CompositorFullScreenKey };

inline const char* roadName(SizingRoad road)
{
    switch (road) {
    case SizingRoad::TitleBar: return "TitleBar";
    case SizingRoad::CompositorMaximiseKey: return "CompositorMaximiseKey";
    case SizingRoad::CompositorFullScreenKey: return "CompositorFullScreenKey";
    }
    return "";
}

// The X display whose keyboard the compositor of a Wayland run reads (the
// test command runs weston on a virtual X screen and names it), so that a
// test can press the compositor's own keys as a user does; empty elsewhere.
inline QString compositorKeyboard() { return qEnvironmentVariable("VANTREL_TEST_COMPOSITOR_DISPLAY"); }

// Presses `keys` (xdotool's names: "super+shift+m") on the compositor's
// keyboard. They act on the window that has the compositor's keyboard focus.
inline bool pressCompositorKeys(const char* keys)
{
    const QString display = compositorKeyboard();
    if (display.isEmpty())
        return false;
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
    return xdotool.waitForFinished(kPatienceMs) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// Why a road cannot be taken here, or empty. Weston's keys: Super+Shift+M
// maximises the active window and brings it back, Super+Shift+F the same
// for full screen.
inline std::string roadMissing(SizingRoad road)
{
    if (road == SizingRoad::TitleBar)
        return {};
    if (compositorKeyboard().isEmpty())
        return "needs a Wayland compositor whose keyboard the test can press (the test command's weston run)";
    return {};
}

// Takes the window into the road's state, or back out of it. A window that
// the compositor's keys act on must have its keyboard.
inline bool pressSizing(QWidget* window, SizingRoad road)
{
    switch (road) {
    case SizingRoad::TitleBar: pressMaximise(window); return true;
    case SizingRoad::CompositorMaximiseKey: return pressCompositorKeys("super+shift+m");
    case SizingRoad::CompositorFullScreenKey: return pressCompositorKeys("super+shift+f");
    }
    return false;
}

// The window is in the road's state.
inline bool inSizedState(QWidget* window, SizingRoad road)
{
    return road == SizingRoad::CompositorFullScreenKey ? window->isFullScreen() : window->isMaximized();
}

inline bool waitExposed(QWidget* window)
{
    return waitFor([window] { return window->windowHandle() && window->windowHandle()->isExposed(); });
}

inline void sendMouse(QObject* receiver, QEvent::Type type, QPointF local, QPointF scene, QPointF global)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, scene, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(receiver, &event);
}

// A left press (and release) delivered straight to `widget` at `pos` (its centre by default).
inline void press(QWidget* widget, QPoint pos = QPoint(-1, -1))
{
    if (pos == QPoint(-1, -1))
        pos = widget->rect().center();
    sendMouse(widget, QEvent::MouseButtonPress, pos, widget->mapTo(widget->window(), pos), widget->mapToGlobal(pos));
}

inline void click(QWidget* widget, QPoint pos = QPoint(-1, -1))
{
    if (pos == QPoint(-1, -1))
        pos = widget->rect().center();
    press(widget, pos);
    sendMouse(widget, QEvent::MouseButtonRelease, pos, widget->mapTo(widget->window(), pos), widget->mapToGlobal(pos));
}

// A left click at `pos` in the top-level widget's coordinates, routed by Qt.
inline void clickWindow(QWidget* topLevel, QPoint pos)
{
    QWindow* window = topLevel->windowHandle();
    const QPointF global = topLevel->mapToGlobal(pos);
    sendMouse(window, QEvent::MouseButtonPress, pos, pos, global);
    sendMouse(window, QEvent::MouseButtonRelease, pos, pos, global);
}

inline void keyClick(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
}

// A key pressed by the user: the window system hands it to the open popup,
// otherwise to the active window, and the application's shortcuts see it
// before any widget does.
inline void userKey(Qt::Key key)
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (target && target->windowHandle())
        QTest::keyClick(target->windowHandle(), key);
}

inline void keyClicks(QWidget* widget, const QString& text)
{
    for (QChar ch : text) {
        const QChar upper = ch.toUpper();
        const int key = (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z')) ||
                                (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                            ? static_cast<int>(upper.unicode())
                            : static_cast<int>(Qt::Key_unknown);
        keyClick(widget, key, QString(ch));
    }
}

// The names of the controls the Tab key (Shift+Tab when `backwards`) gives
// the focus to, one press at a time from the focused widget of `window`.
inline std::vector<std::string> tabWalk(QWidget* window, int presses, bool backwards = false)
{
    std::vector<std::string> names;
    for (int i = 0; i < presses; ++i) {
        QWidget* from = window->focusWidget() ? window->focusWidget() : window;
        keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        QWidget* to = window->focusWidget();
        names.push_back(to ? to->objectName().toStdString() : std::string());
    }
    return names;
}

} // namespace vantrel::testing
