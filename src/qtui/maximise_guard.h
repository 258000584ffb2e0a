#pragma once
// Where a Wayland compositor draws no title bars (weston, GNOME), Qt draws
// its own, and that offers maximise on every window, whatever its size
// limits. The compositor then names the window's size, and weston ends the
// connection of a program whose window answers with another: Qt answers with
// the window's limit, and every window of the program goes.
//
// A guard follows one top-level window there: the window lets go of its size
// limits as soon as a maximised or full-screen state is asked for (by Qt's
// title bar or by the program), before the compositor can answer, and states
// them again once the compositor has configured a normal size within them.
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
    // Follows `window`, a top-level widget, which owns the guard. `changed`
    // runs after the limits are let go of and after they are stated again.
    explicit MaximiseGuard(QWidget& window, std::function<void()> changed = {});

    // The window states no size limits now: the compositor sets its size.
    bool limitsLifted() const { return lifted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hooks onto the native window, which exists once the window shows.
    void hook();
    // A state asked for, or one the compositor configured (announced after
    // the event filter has heard it).
    void stateAnnounced();
    // `resized`: called as the window takes a new size.
    void restoreLimits(bool resized);

    QWidget& window_;
    std::function<void()> changed_;
    QPointer<QWindow> native_;
    // The limits let go of.
    QSize smallest_;
    QSize largest_;
    bool lifted_ = false;
    // Maximised or full screen asked for, and the compositor's answer not in
    // yet: a state it configured before it saw the request answers nothing.
    bool asked_ = false;
    // The state the compositor last configured is maximised or full screen.
    bool configured_ = false;
};

} // namespace vantrel
