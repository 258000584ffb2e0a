#pragma once
// What the environment held when the test program started, before any test
// ran: a test can tell a setting the user chose from one an earlier test
// left behind.
#include <QByteArray>

#include <optional>

namespace vantrel::testing {

inline constexpr const char* kFrameCallbackTimeout = "QT_WAYLAND_FRAME_CALLBACK_TIMEOUT";

// The value of an environment variable now, empty when it is not set.
inline std::optional<QByteArray> environmentValue(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

inline std::optional<QByteArray>& frameCallbackTimeoutAtStartStore()
{
    static std::optional<QByteArray> value;
    return value;
}

// Called by the test program's main before anything else.
inline void noteStartEnvironment() { frameCallbackTimeoutAtStartStore() = environmentValue(kFrameCallbackTimeout); }

// Qt's frame-callback timeout as the user set it for the run, empty when unset.
inline std::optional<QByteArray> frameCallbackTimeoutAtStart() { return frameCallbackTimeoutAtStartStore(); }

} // namespace vantrel::testing
