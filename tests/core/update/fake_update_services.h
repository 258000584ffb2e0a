#pragma once
// Everything an update check runs on, as fakes: the socket, the timers (its
// time-out told apart from its report timer), the message box and the browser.
#include "core/update/fake_socket.h"
#include "support/fake_browser.h"
#include "support/fake_messages.h"
#include "support/fake_timers.h"
#include "update/UpdateSocket.h"

#include <utility>

namespace vantrel::testing {

struct FakeUpdateServices {
    FakeSocket socket;
    FakeTimers timers;
    TimerRole timeout{timers, true};
    TimerRole later{timers, false};
    FakeMessages messages;
    FakeBrowser browser;

    UpdateSocket::Services services(UpdateWindowOpener openWindow)
    {
        return {socket, timers, messages, browser, std::move(openWindow)};
    }
};

} // namespace vantrel::testing
