#pragma once
// Platform services the core calls; the Qt layer implements them, tests fake them.
#include <functional>
#include <string>

namespace vantrel {

// A modal message box with one button and a fixed text.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void show(const std::string& text) = 0;
};

// Opens an address in the default web browser.
class BrowserService {
public:
    virtual ~BrowserService() = default;
    virtual void open(const std::string& address) = 0;
};

// Single-shot timers on the event loop. An action runs on the event thread,
// never from inside singleShot or cancel.
class TimerService {
public:
    using Id = int;
    virtual ~TimerService() = default;
    virtual Id singleShot(int milliseconds, std::function<void()> action) = 0;
    // A cancelled or already fired timer runs nothing (more); 0 is no timer.
    virtual void cancel(Id id) = 0;
};

} // namespace vantrel
