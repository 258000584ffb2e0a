#pragma once
// Platform services the core calls; the Qt layer implements them, tests fake them.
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

} // namespace vantrel
