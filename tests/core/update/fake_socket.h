#pragma once
// A socket the update check talks to, scripted by the test: it records
// what the check asks of it and hands the test's events to the check.
#include "update/UpdateSocket.h"

#include <cstdint>
#include <string>
#include <string_view>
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

} // namespace vantrel::testing
