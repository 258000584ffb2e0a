#include "desktop/modal_dialog.h"

#include "desktop/application_filter.h"
#include "desktop/compositor.h"
#include "desktop/on_screen.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

namespace vantrel {

namespace {

// A top-level window of the program's own, not a menu or a tooltip.
bool isStandingWindow(const QWidget* w)
{
    if (!w || !w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop: return false;
    default: return true;
    }
}

void forgetGone(std::vector<QPointer<QWidget>>& list)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.isNull(); }), list.end());
}

class ShownWindows : public QObject {
public:
    using QObject::QObject;
    static ShownWindows& instance() { return applicationFilter<ShownWindows>(); }

    void addDialog(QWidget* dialog)
    {
        forgetGone(dialogs_);
        dialogs_.emplace_back(dialog);
    }
    void removeDialog(QWidget* dialog)
    {
        dialogs_.erase(std::remove(dialogs_.begin(), dialogs_.end(), dialog), dialogs_.end());
        forgetGone(dialogs_);
    }
    // A window a dialog may stand over. Dialogs that stand over another
    // window are left out, so that two never stand over each other.
    bool mayStandOver(const QWidget* w) const
    {
        return isStandingWindow(w) && std::find(dialogs_.begin(), dialogs_.end(), w) == dialogs_.end();
    }
    // The window last shown or made active that still shows, `except` aside.
    QWidget* latest(const QWidget* except) const
    {
        for (auto it = recent_.rbegin(); it != recent_.rend(); ++it) {
            QWidget* w = it->data();
            if (w && w != except && w->isVisible() && !w->isMinimized() && mayStandOver(w))
                return w;
        }
        return nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::WindowActivate)
            return false;
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!isStandingWindow(w))
            return false;
        recent_.erase(std::remove(recent_.begin(), recent_.end(), w), recent_.end());
        forgetGone(recent_);
        recent_.emplace_back(w);
        return false;
    }

private:
    // Oldest first.
    std::vector<QPointer<QWidget>> recent_;
    std::vector<QPointer<QWidget>> dialogs_;
};

// Keeps one modal dialog over its window while runOver runs it.
class StandOver : public QObject {
public:
    StandOver(QDialog& dialog, Placing placing, QEventLoop& loop) : dialog_(dialog), placing_(placing), loop_(loop)
    {
        ShownWindows::instance().addDialog(&dialog_);
        qApp->installEventFilter(this);
        // A window the dialog blocks that keeps the keyboard for a moment
        // was made active by the user (a click on it), not by the dialog's
        // own moves, which hand the keyboard on for an instant.
        covered_.setSingleShot(true);
        covered_.setInterval(kSettle);
        QObject::connect(&covered_, &QTimer::timeout, this, [this] { backInFront(); });
    }
    ~StandOver() override
    {
        qApp->removeEventFilter(this);
        attach(nullptr);
        ShownWindows::instance().removeDialog(&dialog_);
    }
    StandOver(const StandOver&) = delete;
    StandOver& operator=(const StandOver&) = delete;

    // Before the dialog first shows; without a window it waits for the next
    // one the program shows.
    void begin(QWidget* window)
    {
        // Whether the compositor still draws the dialog is heard from its
        // frames, however late they come. The transient parent is set on the
        // native window.
        makeNativeWindowThatWaitsForFrames(dialog_);
        dialog_.winId();
        // Qt's own title bar (under Wayland) minimises the native window
        // alone: the dialog's widgets hear nothing of it.
        QObject::connect(dialog_.windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state & Qt::WindowMinimized)
                takeWindowsAlong();
        });
        attach(window);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == &dialog_) {
            // Hidden by anything but a move, the dialog is over: nothing may
            // wait on a dialog no one can see. A minimised dialog hears a
            // Hide too, but is still shown: it comes back.
            if (type == QEvent::Hide && !moving_ && !dialog_.isVisible())
                loop_.quit();
            else if (type == QEvent::WindowActivate)
                keyboardToTheDialog();
            return false;
        }
        if (type == QEvent::Expose && placeWhenExposed_ && over_ && watched == over_->windowHandle() &&
            over_->windowHandle()->isExposed()) {
            placeWhenExposed_ = false;
            place();
            return false;
        }
        if (type != QEvent::Hide && type != QEvent::Show && type != QEvent::WindowActivate)
            return false;
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w == over_ && type == QEvent::Hide) {
            // Minimised, the window is still there, and a window manager
            // takes the dialog along with it.
            if (w->isVisible())
                return false;
            // At once: under Wayland the windows attached to a window are
            // closed with it, and the window may go before the event loop
            // runs again.
            attach(nullptr);
            QTimer::singleShot(0, this, [this] { moveOn(); });
        } else if (type == QEvent::Show && w == over_) {
            // Back from being minimised: the dialog comes back with it.
            QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(w)] { bringBack(w); });
        } else if (type == QEvent::Show && !over_ && w != &dialog_ && ShownWindows::instance().mayStandOver(w)) {
            // Once its native window is mapped, which follows the event.
            QTimer::singleShot(0, this, [this] { moveOn(); });
        } else if (type == QEvent::WindowActivate && w != &dialog_ && w->isWindow() &&
                   QApplication::activeModalWidget() == &dialog_) {
            // A minimised dialog comes back over a window it blocks that the
            // user brings up.
            QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(w)] { bringBack(w); });
            // Asked for while the click that did it is fresh: GNOME grants
            // the keyboard only for the input that is still going on.
            QTimer::singleShot(0, this, [this] {
                if (dialog_.isVisible() && QApplication::activeWindow() != &dialog_)
                    dialog_.activateWindow();
            });
            covered_.start();
        }
        return false;
    }

private:
    static constexpr int kSettle = 200; // milliseconds

    void attach(QWidget* window)
    {
        over_ = window;
        if (QWindow* native = dialog_.windowHandle())
            native->setTransientParent(window ? window->windowHandle() : nullptr); // held weakly by Qt
    }

    void place()
    {
        if (placing_ != Placing::Centred || !over_)
            return;
        dialog_.adjustSize();
        const QRect frame = over_->frameGeometry();
        dialog_.move(frame.center() - QPoint(dialog_.width() / 2, dialog_.height() / 2));
    }

    // Over the window that took the place of the one the dialog stood over.
    void moveOn()
    {
        if (over_ || !dialog_.isVisible())
            return;
        if (QWidget* next = ShownWindows::instance().latest(&dialog_)) {
            remap(next);
            // A window manager places a window it has not shown yet (the
            // simulator the splash hands over to) elsewhere than the program
            // asked: the dialog is placed over it again once it shows.
            const QWindow* native = next->windowHandle();
            placeWhenExposed_ = !native || !native->isExposed();
        }
        // Without one, over the next window the program shows.
    }

    // Back from its minimised state over `window`, a window it blocks that
    // came up, where the user or a window manager left it.
    void bringBack(QWidget* window)
    {
        if (!dialog_.isVisible())
            return;
        if (underWayland()) {
            if (window)
                comeBackIfOffTheScreen(*window, window);
            return;
        }
        if (!(dialog_.windowState() & Qt::WindowMinimized) &&
            !(dialog_.windowHandle()->windowStates() & Qt::WindowMinimized))
            return;
        // Raising and activating leave a minimised window minimised under
        // some window managers (Openbox).
        dialog_.setWindowState(dialog_.windowState() & ~Qt::WindowMinimized);
        dialog_.raise();
        dialog_.activateWindow();
    }

    // The compositor does not say that it minimised a window, and its next
    // configure takes the state away from Qt: a dialog that it no longer
    // draws is off the screen, whatever Qt thinks, and only a new mapping
    // shows it again. The compositor draws `window`, a window the dialog
    // blocks that it has just brought up: the question is asked beside it,
    // and only the last one asked counts. The dialog comes back over that
    // window only while `keyboard` still has the keyboard: a window that
    // the compositor activated on its way elsewhere (the windows the dialog
    // took along going down) has lost it again by the time it answers.
    void comeBackIfOffTheScreen(QWidget& window, QWidget* keyboard)
    {
        question_ = std::make_unique<QObject>();
        whenOnScreen(dialog_, window, question_.get(),
                     [this, up = QPointer<QWidget>(&window), keyboard = QPointer<QWidget>(keyboard)](bool onScreen) {
                         if (!onScreen && up && keyboard && dialog_.isVisible() &&
                             QApplication::activeWindow() == keyboard &&
                             QApplication::activeModalWidget() == &dialog_)
                             remap(up);
                     });
    }

    // The dialog has the keyboard. A compositor whose window switcher brings
    // up a window that a dialog blocks (weston) hands the keyboard to the
    // dialog, and leaves the dialog itself off the screen if it minimised
    // it: the dialog then comes back over the window it stands over. One
    // that draws the title bars (KWin) brings a minimised dialog back
    // itself, and is left to it.
    void keyboardToTheDialog()
    {
        hadKeyboard_ = true;
        if (!underWayland() || moving_ || !titleBarDrawnByQt(*dialog_.windowHandle()))
            return;
        QTimer::singleShot(0, this, [this] {
            if (dialog_.isVisible() && over_ && over_->isVisible() && QApplication::activeWindow() == &dialog_)
                comeBackIfOffTheScreen(*over_, &dialog_);
        });
    }

    // Where Qt draws the title bar, its minimise button minimises the dialog
    // alone, and the compositor hands the keyboard to a window the dialog
    // blocks: a dialog brought back there would be mapped anew, away from
    // where the user put it. The windows it blocks go down with it instead,
    // as a window manager takes a window's dialog along, until the user
    // brings one of them up again.
    void takeWindowsAlong()
    {
        if (!dialog_.isVisible() || !titleBarDrawnByQt(*dialog_.windowHandle()))
            return;
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            if (w != &dialog_ && w->isVisible() && !w->isMinimized() && ShownWindows::instance().mayStandOver(w))
                w->setWindowState(w->windowState() | Qt::WindowMinimized);
        }
    }

    // A window the dialog blocks kept the keyboard although the dialog asked
    // for it back. A desktop that keeps a dialog above its window (GNOME,
    // KDE) mostly grants it; one that brought the window over the dialog
    // (sway) only marks the dialog, and a new mapping brings it in front.
    // A compositor that leaves the title bars to Qt (GNOME, weston) keeps
    // the dialog above its window even where it refuses the keyboard (after
    // a drag or a quick click): a new mapping there would only move the
    // dialog away from where the user put it. A dialog that never had the
    // keyboard lost it to a window the program showed as it opened (the
    // simulator the splash hands over to), not to the user: it comes in
    // front with the keyboard there too.
    void backInFront()
    {
        if (!dialog_.isVisible() || QApplication::activeModalWidget() != &dialog_ ||
            !QApplication::activeWindow() || QApplication::activeWindow() == &dialog_)
            return;
        if (hadKeyboard_ && dialog_.windowHandle() && titleBarDrawnByQt(*dialog_.windowHandle()))
            return;
        if (QWidget* window = over_ ? over_.data() : ShownWindows::instance().latest(&dialog_))
            remap(window);
    }

    // A compositor learns a transient parent only with a new mapping of the
    // window, and the window manager with its next map; a new mapping also
    // comes in front, where a raise is only a request.
    void remap(QWidget* window)
    {
        const bool sameWindow = window == over_;
        const QPoint at = dialog_.pos();
        moving_ = true;
        dialog_.hide();
        attach(window);
        // Where the user left it over the same window.
        if (sameWindow)
            dialog_.move(at);
        else
            place();
        dialog_.show();
        moving_ = false;
        dialog_.raise();
        dialog_.activateWindow();
    }

    QDialog& dialog_;
    const Placing placing_;
    QEventLoop& loop_;
    QPointer<QWidget> over_;
    QTimer covered_;
    bool placeWhenExposed_ = false;
    bool moving_ = false;
    // The dialog has had the keyboard since it opened.
    bool hadKeyboard_ = false;
    // Whether the compositor still draws the dialog, asked beside the window
    // the user last brought up; a new question drops the answer to the last.
    std::unique_ptr<QObject> question_;
};

} // namespace

void watchShownWindows() { ShownWindows::instance(); }

QWidget* windowToStandOver()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return ShownWindows::instance().latest(nullptr);
}

QWidget* windowActedFor(const WindowFinder& actingFor)
{
    QWidget* window = actingFor ? actingFor() : nullptr;
    return window && window->isVisible() ? window->window() : windowToStandOver();
}

int runOver(QDialog& dialog, QWidget* over, Placing placing)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setResult(QDialog::Rejected);
    QEventLoop loop;
    // Not exec(): it ends the moment the dialog hides, and moving the
    // dialog over another window hides it for a moment.
    QObject::connect(&dialog, &QDialog::finished, &loop, [&loop] { loop.quit(); });
    StandOver stand(dialog, placing, loop);
    stand.begin(over && over->isVisible() ? over->window() : nullptr);
    dialog.show();
    if (!dialog.isVisible())
        return dialog.result();
    loop.exec(QEventLoop::DialogExec);
    return dialog.result();
}

} // namespace vantrel
