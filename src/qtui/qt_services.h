#pragma once
// The platform services the core declares, implemented with Qt widgets.
#include "platform/services.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

class QTimer;

namespace vantrel {

// A modal message box with one button, over `parent` while that shows, else
// over the window in front (windowToStandOver).
class QtMessageService : public MessageService {
public:
    explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
    void show(const std::string& text) override;

private:
    QPointer<QWidget> parent_;
};

// Opens web addresses in the default browser. Only http and https addresses
// with a host are opened: addresses can come from a server's reply, and other
// schemes would open local files or run handlers the user never chose. A
// refused address is reported through `messages` when one is given.
class QtBrowserService : public BrowserService {
public:
    explicit QtBrowserService(MessageService* messages = nullptr) : messages_(messages) {}
    void open(const std::string& address) override;
    // Whether `open` would hand the address to the browser.
    static bool acceptable(const std::string& address);

private:
    MessageService* messages_;
};

// Single-shot timers on the Qt event loop; each action runs as one user
// action (windows it lets go wait until it is over).
class QtTimerService : public QObject, public TimerService {
    Q_OBJECT
public:
    explicit QtTimerService(QObject* parent = nullptr) : QObject(parent) {}
    // Where a failure thrown by an action is reported (an exception must not
    // cross the event loop); nullptr: nowhere.
    void reportFailuresTo(MessageService* messages) { failures_ = messages; }
    Id singleShot(int milliseconds, std::function<void()> action) override;
    void cancel(Id id) override;
    int pending() const { return static_cast<int>(timers_.size()); }

private:
    std::map<Id, QPointer<QTimer>> timers_;
    Id next_ = 1;
    MessageService* failures_ = nullptr;
};

} // namespace vantrel
