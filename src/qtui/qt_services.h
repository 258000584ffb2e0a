#pragma once
// The platform services the core declares, implemented with Qt widgets.
#include "platform/services.h"

#include <QPointer>
#include <QWidget>

namespace vantrel {

// A modal message box with one button, over `parent` (or the active window
// when there is none).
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

} // namespace vantrel
