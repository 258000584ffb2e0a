#include "qtui/maximise_guard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace vantrel {

namespace {

constexpr Qt::WindowStates kSizedByTheCompositor = Qt::WindowMaximized | Qt::WindowFullScreen;

// Qt draws the title bar, and its frame margins with it, only where the
// compositor draws none.
bool titleBarDrawnByQt(const QWindow& window)
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !window.frameMargins().isNull();
}

} // namespace

MaximiseGuard::MaximiseGuard(QWidget& window, std::function<void()> changed)
    : QObject(&window), window_(window), changed_(std::move(changed))
{
    window.installEventFilter(this);
    hook();
}

void MaximiseGuard::hook()
{
    QWindow* native = window_.windowHandle();
    if (!native || native == native_)
        return;
    native_ = native;
    connect(native, &QWindow::windowStateChanged, this, &MaximiseGuard::stateAnnounced);
    native->installEventFilter(this);
}

bool MaximiseGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show: hook(); break;
        case QEvent::Resize: restoreLimits(true); break;
        // While the limits are let go of, a window that fits itself to its
        // contents on a layout request (a message box does) waits: that
        // would state its limits again. Its layout has already followed.
        case QEvent::LayoutRequest: return lifted_;
        default: break;
        }
    } else if (watched == native_ && event->type() == QEvent::WindowStateChange && event->spontaneous()) {
        // Each state the compositor configures, heard before the window
        // announces it.
        configured_ = (native_->windowStates() & kSizedByTheCompositor) != 0;
        if (configured_)
            asked_ = false;
        restoreLimits(false);
    }
    return false;
}

void MaximiseGuard::stateAnnounced()
{
    // A state the compositor configured asks for nothing.
    if (!native_ || !(native_->windowStates() & kSizedByTheCompositor) || configured_ || !titleBarDrawnByQt(*native_))
        return;
    asked_ = true;
    if (lifted_)
        return;
    lifted_ = true;
    smallest_ = window_.minimumSize();
    largest_ = window_.maximumSize();
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (changed_)
        changed_();
}

void MaximiseGuard::restoreLimits(bool resized)
{
    if (!lifted_ || asked_ || configured_)
        return;
    // The compositor has configured a normal state, and the size it comes
    // with arrives after it: limits that resized the window before then
    // would undo it, so until then they come back only if the size is within
    // them. Once it is in place, they may bring the window within them (the
    // normal size Qt returns to can be a pixel off at fractional scales).
    const QSize size = window_.size();
    if (!resized && (size.expandedTo(smallest_) != size || size.boundedTo(largest_) != size))
        return;
    lifted_ = false;
    window_.setMinimumSize(smallest_);
    window_.setMaximumSize(largest_);
    if (changed_)
        changed_();
}

} // namespace vantrel
