#include "qtui/update_qt.h"

#include "qtui/action_scope.h"
#include "qtui/guarded.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace vantrel {

int updateErrorNumber(QAbstractSocket::SocketError error, SocketStage stage)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::SocketTimeoutError:
        return kUpdateErrorCouldNotConnect;
    case QAbstractSocket::NetworkError:
        // Qt's word for "no route to the network or the host" (and a
        // connection attempt the network timed out): before the connection
        // stands, the host was never reached.
        if (stage == SocketStage::Connecting)
            return kUpdateErrorCouldNotConnect;
        return 200 + static_cast<int>(error);
    case QAbstractSocket::RemoteHostClosedError:
        return kUpdateErrorServerClosed;
    case QAbstractSocket::UnknownSocketError:
        return 199;
    default:
        // Each remaining Qt error keeps a number of its own, 203 and up.
        return 200 + static_cast<int>(error);
    }
}

// ---- QtTcpClient --------------------------------------------------------------

QtTcpClient::QtTcpClient(MessageService* failures) : failures_(failures) {}

QtTcpClient::~QtTcpClient()
{
    events_ = nullptr;
    drop();
}

void QtTcpClient::drop()
{
    if (!socket_)
        return;
    // Disconnected first, so aborting raises nothing on the check.
    QObject::disconnect(socket_, nullptr, &context_, nullptr);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void QtTcpClient::connect(const std::string& host, std::uint16_t port)
{
    ++inCall_;
    drop();
    ++generation_;
    ended_ = false;
    stage_ = SocketStage::Connecting;
    socket_ = new QTcpSocket();
    QObject::connect(socket_, &QTcpSocket::connected, &context_, [this] {
        stage_ = SocketStage::Connected;
        deliver([](SocketEvents& e) { e.Event_Connected(); });
    });
    QObject::connect(socket_, &QTcpSocket::readyRead, &context_, [this] { deliverPending(); });
    QObject::connect(socket_, &QAbstractSocket::errorOccurred, &context_,
                     [this](QAbstractSocket::SocketError error) { deliverEnd(updateErrorNumber(error, stage_)); });
    // A close that Qt reports without an error is the server's close too.
    QObject::connect(socket_, &QAbstractSocket::disconnected, &context_,
                     [this] { deliverEnd(kUpdateErrorServerClosed); });
    socket_->connectToHost(QString::fromStdString(host), port);
    --inCall_;
}

void QtTcpClient::write(std::string_view bytes)
{
    if (!socket_)
        return;
    ++inCall_;
    socket_->write(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    --inCall_;
}

void QtTcpClient::close()
{
    ++inCall_;
    drop();
    --inCall_;
}

void QtTcpClient::deliver(std::function<void(SocketEvents&)> event)
{
    const auto generation = generation_;
    auto run = [this, generation, event = std::move(event)] {
        if (generation != generation_ || !events_)
            return;
        // The check may show a message or open the update window.
        const ActionScope scope;
        guarded(failures_, [&] { event(*events_); });
    };
    if (inCall_ > 0)
        QTimer::singleShot(0, &context_, run);
    else
        run();
}

void QtTcpClient::deliverPending()
{
    if (!socket_ || socket_->bytesAvailable() <= 0)
        return;
    QByteArray bytes = socket_->readAll();
    deliver([bytes](SocketEvents& e) {
        e.Event_DataAvailable(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
}

void QtTcpClient::deliverEnd(int code)
{
    if (ended_)
        return;
    ended_ = true;
    // Bytes that arrived together with the close still belong to the reply.
    deliverPending();
    deliver([code](SocketEvents& e) { e.Event_Error(code); });
}

// ---- QtUpdateCheck ----------------------------------------------------------------

QtUpdateCheck::QtUpdateCheck(MessageService& messages, BrowserService& browser, UpdateWindowOpener openWindow,
                             UpdateEndpoint endpoint, UpdateLimits limits)
    : tcp_(&messages)
{
    timers_.reportFailuresTo(&messages);
    check_ = std::make_unique<UpdateSocket>(
        UpdateSocket::Services{tcp_, timers_, messages, browser, std::move(openWindow)}, std::move(endpoint), limits);
}

} // namespace vantrel
