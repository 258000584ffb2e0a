/*
 * Test doubles for the update check. FakeSocket records the hosts and ports it is asked to connect
 * to, the bytes written and the number of closes. Its connected, data and error methods call the
 * SocketEvents stored by setEvents, so setEvents must run before any of them. FakeMessages keeps
 * each text it shows and runs onShow while showing it, and FakeBrowser keeps each address it
 * opens.
 */
#pragma once
// Fakes for the update check's socket, timers and services.
#include "support/fake_timers.h"
#include "update/UpdateSocket.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantrel::testing {

struct FakeSocket : TcpClient {
    SocketEvents* events = nullptr;
    std::vector<std::pair<std::string, std::uint16_t>> connects;
    std::vector<std::string> writes;
    int closes = 0;

    void setEvents(SocketEvents* e) override { events = e; }
    void connect(const std::string& host, std::uint16_t port) override { connects.emplace_back(host, port); }
    void write(std::string_view bytes) override { writes.emplace_back(bytes); }
    void close() override { ++closes; }

    void connected() { events->Event_Connected(); }
    void data(std::string_view bytes) { events->Event_DataAvailable(bytes); }
    void error(int code) { events->Event_Error(code); }
};

struct FakeMessages : MessageService {
    std::vector<std::string> shown;
    std::function<void(const std::string&)> onShow; // runs while the "box" is open
    void show(const std::string& text) override
    {
        shown.push_back(text);
        if (onShow)
            onShow(text);
    }
};

struct FakeBrowser : BrowserService {
    std::vector<std::string> opened;
    void open(const std::string& address) override { opened.push_back(address); }
};

} // namespace vantrel::testing
