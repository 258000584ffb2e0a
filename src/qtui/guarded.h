#pragma once
// The one boundary between the core's exceptions and Qt: an exception that
// leaves a Qt slot, event handler or timer is undefined behaviour, so the work
// a Qt event starts runs through `guarded`, which tells the user once what
// went wrong and lets the event loop go on.
#include "platform/services.h"

#include <functional>

namespace vantrel {

// Runs `action`. What it throws is shown through `messages`: a
// std::exception's own text, anything else as "An unexpected error
// occurred."; with no service (nullptr) it goes untold. Nothing escapes, not
// even a failure of the message service itself.
void guarded(MessageService* messages, const std::function<void()>& action) noexcept;
inline void guarded(MessageService& messages, const std::function<void()>& action) noexcept
{
    guarded(&messages, action);
}

} // namespace vantrel
