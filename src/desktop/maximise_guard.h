#pragma once
// Where a Wayland compositor draws no title bars (weston, GNOME), Qt draws
// its own, and the compositor sets the size of a maximised or full-screen
// window: weston ends the connection of a program whose window answers with
// another size, and every window of the program goes. Qt answers a maximise
// with the size bounded by the window's limits, and it does so for a
// maximise the compositor starts (a key, a menu of the desktop) before any
// event reaches the program: nothing the program does once it hears of the
// state can come in time.
//
// A guard follows one top-level window there: the window states no largest
// size to the compositor at all, so any size the compositor names is one Qt
// answers with. The guard keeps the largest size instead: the window's
// contents keep to it inside a larger window, and a window that the
// compositor gives a larger size in a normal state (a restore that names
// the maximised size, a drag past the limit) takes its own size again.
// Under X11, and where the compositor draws the title bars and keeps to the
// limits (KWin, sway), it changes nothing.
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class QWidget;
class QWindow;

namespace vantrel {

class MaximiseGuard : public QObject {
public:
    // Follows `window`, a top-level widget whose native window is not made
    // yet, which owns the guard. `changed` runs when the guard takes over the
    // window's largest size and each time the window enters or leaves a
    // state whose size the compositor sets.
    explicit MaximiseGuard(QWidget& window, std::function<void()> changed = {});

    // The window states no largest size to the compositor; the guard keeps it.
    bool keepsLimits() const { return keeping_; }
    // The compositor sets the window's size: it is maximised or full screen
    // (configured so, or asked for), or the compositor has given it a size
    // past its limit that it has not left yet. Its contents keep to their
    // own limits inside, and the window states none of them: Qt would
    // shrink the window to them.
    bool sizedByTheCompositor() const;
    // The window has stated its limits again: the guard takes over the
    // largest size where it keeps it.
    void keepLargest();
    // Where the guard keeps the limits: the window's smallest size, stated
    // as usual, and its largest, kept by the guard alone.
    void keepLimits(QSize smallest, QSize largest);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hooks onto the native window, which exists once the window shows.
    void hook();
    // Takes over the largest size once the title bar shows to be Qt's.
    void keepIfTheTitleBarIsQts();
    // Maximised or full screen, as configured or as asked for.
    bool inSizedState() const;
    // Tells the window when the compositor starts or stops setting its size.
    void reconsider();
    // A normal state with a size past the limit: the window's own size again.
    void keepToTheLimit();

    QWidget& window_;
    std::function<void()> changed_;
    QPointer<QWindow> native_;
    bool keeping_ = false;
    // The largest size the window states, kept by the guard.
    QSize largest_;
    // The last size the window had in a normal state within its limit: a
    // window back from a maximise takes it again, whatever size the
    // compositor names (mutter has named the maximised size, or a share of
    // the screen, for a restore).
    QSize normal_;
    // The states the compositor last configured.
    Qt::WindowStates configured_;
    // Maximised or full screen since the window last had that size.
    bool wasSized_ = false;
    // What the window was last told.
    bool compositorSized_ = false;
    // A layout request held back while the compositor set the size.
    bool heldLayout_ = false;
};

} // namespace vantrel
