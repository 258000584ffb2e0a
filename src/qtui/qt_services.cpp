#include "qtui/qt_services.h"

#include "desktop/maximise_guard.h"
#include "desktop/modal_dialog.h"
#include "qtui/action_scope.h"
#include "qtui/guarded.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace vantrel {

void QtMessageService::show(const std::string& text)
{
    // The windows show what the handler has done so far, and actions inside
    // the box's loop show theirs as they return.
    const ActionScope::NestedLoop loop;
    QWidget* over = windowActedFor([this] { return parent_.data(); });
    // The box has no parent: a window closed by a timer or the update check
    // while the box is open must not take the box (and its event loop) with
    // it. It stands over the window that asked, and over the one that takes
    // its place when that one goes.
    QMessageBox box;
    box.setWindowTitle(QApplication::applicationName());
    box.setIcon(QMessageBox::NoIcon);
    // Messages may carry texts from outside (a server's reply): never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    // A box keeps to its size, and has a maximise button where Qt draws the
    // title bar.
    new MaximiseGuard(box);
    runOver(box, over, Placing::Centred);
}

bool QtBrowserService::acceptable(const std::string& address)
{
    const QUrl url(QString::fromStdString(address).trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void QtBrowserService::open(const std::string& address)
{
    if (!acceptable(address)) {
        if (messages_)
            messages_->show("Unable to open the address \"" + address + "\".");
        return;
    }
    const QUrl url(QString::fromStdString(address).trimmed(), QUrl::StrictMode);
    if (!QDesktopServices::openUrl(url) && messages_)
        messages_->show("Unable to open the address \"" + address + "\".");
}

// ---- Timers ---------------------------------------------------------------------------

TimerService::Id QtTimerService::singleShot(int milliseconds, std::function<void()> action)
{
    const Id id = next_++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id, timer, action = std::move(action)] {
        timers_.erase(id);
        timer->deleteLater();
        const ActionScope scope;
        guarded(failures_, action);
    });
    timers_[id] = timer;
    timer->start(std::max(0, milliseconds));
    return id;
}

void QtTimerService::cancel(Id id)
{
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    if (it->second) {
        it->second->stop();
        it->second->deleteLater();
    }
    timers_.erase(it);
}

} // namespace vantrel
