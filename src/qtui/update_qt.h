#pragma once
// The update check on Qt: a QTcpSocket behind the check's socket interface,
// and one object that owns it and the check's timers together with the
// application's update socket.
#include "app/services.h"
#include "qtui/qt_services.h"
#include "update/UpdateSocket.h"

#include <QAbstractSocket>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class QTcpSocket;

namespace vantrel {

// Whether the socket had reached the host when the error came.
enum class SocketStage { Connecting, Connected };

// The error number the check sees for a Qt socket error: 64 for every
// failure to reach the host (refused, no route to the network or the host,
// an unknown host, a time-out), 102 for the server's close, and a number of
// its own for every other error (never 0).
int updateErrorNumber(QAbstractSocket::SocketError error, SocketStage stage);

// Every connection gets a fresh QTcpSocket, so no event of an earlier
// connection reaches a later one.
class QtTcpClient : public TcpClient {
public:
    // What the check throws while handling a Qt event is shown through
    // `failures` (nowhere when nullptr).
    explicit QtTcpClient(MessageService* failures = nullptr);
    ~QtTcpClient() override;
    QtTcpClient(const QtTcpClient&) = delete;
    QtTcpClient& operator=(const QtTcpClient&) = delete;

    void setEvents(SocketEvents* events) override { events_ = events; }
    void connect(const std::string& host, std::uint16_t port) override;
    void write(std::string_view bytes) override;
    void close() override;

    // The socket of the current connection, nullptr when there is none.
    QTcpSocket* socket() const { return socket_; }

private:
    void drop();
    // Runs a socket event on the check, later when Qt raised it inside one
    // of our own calls (the interface promises no event from inside them).
    void deliver(std::function<void(SocketEvents&)> event);
    void deliverPending();
    void deliverEnd(int code);

    QObject context_;
    QTcpSocket* socket_ = nullptr;
    SocketEvents* events_ = nullptr;
    MessageService* failures_;
    std::uint64_t generation_ = 0;
    SocketStage stage_ = SocketStage::Connecting;
    bool ended_ = false;
    int inCall_ = 0;
};

// The application's update socket with its Qt socket and timers. Failures
// thrown while handling Qt events are shown through `messages`. The opener
// puts each new update window on the screen (QtWindowHost::showShared).
class QtUpdateCheck : public UpdateCheck {
public:
    QtUpdateCheck(MessageService& messages, BrowserService& browser, UpdateWindowOpener openWindow,
                  UpdateEndpoint endpoint = defaultUpdateEndpoint(), UpdateLimits limits = {});
    QtUpdateCheck(const QtUpdateCheck&) = delete;
    QtUpdateCheck& operator=(const QtUpdateCheck&) = delete;

    void CheckForUpdate(bool force) override { check_->CheckForUpdate(force); }
    UpdateSocket& socket() { return *check_; }
    QtTcpClient& tcp() { return tcp_; }

private:
    QtTcpClient tcp_;
    QtTimerService timers_;
    std::unique_ptr<UpdateSocket> check_; // made last, destroyed first
};

} // namespace vantrel
