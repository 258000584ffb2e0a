#include "qtui/guarded.h"

#include <exception>
#include <string>

namespace vantrel {

namespace {

// The text becomes a string inside the guard: even that may throw.
void tell(MessageService* messages, const char* text) noexcept
{
    if (!messages)
        return;
    try {
        messages->show(text);
    } catch (...) {
        // Nothing is left to tell the user with; the event loop must go on.
    }
}

} // namespace

void guarded(MessageService* messages, const std::function<void()>& action) noexcept
{
    try {
        action();
    } catch (const std::exception& e) {
        tell(messages, e.what());
    } catch (...) {
        tell(messages, "An unexpected error occurred.");
    }
}

} // namespace vantrel
