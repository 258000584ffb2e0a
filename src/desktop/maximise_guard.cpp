#include "desktop/maximise_guard.h"

#include "desktop/compositor.h"
#include "desktop/on_screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace vantrel {

namespace {

constexpr Qt::WindowStates kSizedByTheCompositor = Qt::WindowMaximized | Qt::WindowFullScreen;

bool unlimited(QSize size) { return size.width() >= QWIDGETSIZE_MAX && size.height() >= QWIDGETSIZE_MAX; }

bool beyond(QSize size, QSize largest) { return size.width() > largest.width() || size.height() > largest.height(); }

} // namespace

MaximiseGuard::MaximiseGuard(QWidget& window, std::function<void()> changed)
    : QObject(&window), window_(window), changed_(std::move(changed)), largest_(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
{
    // On a loaded machine a maximised configure that reaches a window Qt
    // took as hidden ends the program under weston.
    makeNativeWindowThatWaitsForFrames(window);
    window.installEventFilter(this);
    hook();
}

void MaximiseGuard::hook()
{
    QWindow* native = window_.windowHandle();
    if (!native || native == native_)
        return;
    native_ = native;
    // A state the program asks for is announced at once, before the
    // compositor has answered.
    connect(native, &QWindow::windowStateChanged, this, &MaximiseGuard::reconsider);
    native->installEventFilter(this);
}

bool MaximiseGuard::inSizedState() const
{
    return native_ && ((configured_ | native_->windowStates()) & kSizedByTheCompositor);
}

bool MaximiseGuard::sizedByTheCompositor() const
{
    if (!keeping_ || !native_)
        return false;
    // Qt applies a size the compositor configured before the program hears
    // of the state that came with it, and the window takes it after that.
    return inSizedState() || beyond(native_->geometry().size(), largest_) || beyond(window_.size(), largest_);
}

void MaximiseGuard::keepLargest()
{
    if (!keeping_ || unlimited(window_.maximumSize()))
        return;
    largest_ = window_.maximumSize();
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void MaximiseGuard::keepLimits(QSize smallest, QSize largest)
{
    window_.setMinimumSize(smallest);
    largest_ = largest;
}

bool MaximiseGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show: hook(); break;
        case QEvent::Resize:
            if (keeping_) {
                reconsider();
                // After the events that came with the size: its state is known then.
                QTimer::singleShot(0, this, [this] { keepToTheLimit(); });
            }
            break;
        case QEvent::LayoutRequest:
            // A window that fits itself to its contents on a layout request
            // (a message box does) states its size as its limits, and Qt
            // shrinks the window to them: while the compositor sets the size
            // it waits, and until then the window's layout follows the size.
            if (keeping_ && sizedByTheCompositor()) {
                heldLayout_ = true;
                return true;
            }
            if (keeping_) {
                // Handled here, so that the limits it states are taken over
                // before the compositor can act on them.
                static_cast<QObject&>(window_).event(event);
                keepLargest();
                return true;
            }
            break;
        default: break;
        }
    } else if (watched == native_) {
        switch (event->type()) {
        case QEvent::Expose:
            keepIfTheTitleBarIsQts();
            keepLargest();
            break;
        case QEvent::WindowStateChange:
            keepIfTheTitleBarIsQts();
            // Each state the compositor configures, heard before the window
            // announces it; a state the program asks for is no event.
            if (event->spontaneous()) {
                configured_ = native_->windowStates();
                reconsider();
                QTimer::singleShot(0, this, [this] { keepToTheLimit(); });
            }
            break;
        default: break;
        }
    }
    return false;
}

void MaximiseGuard::keepIfTheTitleBarIsQts()
{
    if (keeping_ || !native_ || !titleBarDrawnByQt(*native_))
        return;
    keeping_ = true;
    configured_ = native_->windowStates();
    if (!beyond(window_.size(), window_.maximumSize()))
        normal_ = window_.size();
    keepLargest();
    compositorSized_ = sizedByTheCompositor();
    if (changed_)
        changed_();
}

void MaximiseGuard::reconsider()
{
    if (inSizedState())
        wasSized_ = true;
    const bool sized = sizedByTheCompositor();
    if (sized == compositorSized_)
        return;
    compositorSized_ = sized;
    if (changed_)
        changed_();
    if (!sized && std::exchange(heldLayout_, false))
        QCoreApplication::postEvent(&window_, new QEvent(QEvent::LayoutRequest));
}

void MaximiseGuard::keepToTheLimit()
{
    if (!keeping_ || !native_)
        return;
    // Only in a normal state that the compositor has configured and the
    // program has not asked to leave: a size of the program's own in a
    // maximised state ends the connection.
    if (inSizedState() || (native_->windowStates() & Qt::WindowMinimized))
        return;
    const QSize size = native_->geometry().size();
    // Back from a maximise at the size it had before, else within the limit.
    const QSize own = wasSized_ && normal_.isValid() ? normal_ : size.boundedTo(largest_);
    if (size != own) {
        window_.resize(own);
        return;
    }
    normal_ = size;
    wasSized_ = false;
    reconsider();
}

} // namespace vantrel
