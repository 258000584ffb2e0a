// The update check over real sockets on 127.0.0.1: a QTcpServer scripted by
// each test, and once a stock HTTP server serving a list file.
#include "qtui/app_windows.h"
#include "qtui/form_window.h"
#include "qtui/update_qt.h"
#include "support/fake_browser.h"
#include "support/fake_messages.h"
#include "support/gui_input.h"
#include "support/qt_printers.h"
#include "update/UpDateWin.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <ostream>

namespace vantrel {
namespace {

using testing::FakeBrowser;
using testing::FakeMessages;
using testing::waitFor;

const QByteArray kHeaders = "HTTP/1.0 200 OK\r\nServer: test\r\nContent-Type: text/plain\r\n\r\n";
const QByteArray kNewerList = "====\r1.2.0\rhttp://h.example/120\rOld\r----\r"
                              "1.4.0 Spring\rhttp://h.example/140\rNew\rfeatures\r----\r"
                              "1.3.3\rhttp://h.example/133\rCurrent\r";

// A server on 127.0.0.1 that reads each request up to its empty line and
// hands the connection to the test's script.
class ScriptedServer {
public:
    using Script = std::function<void(QTcpSocket*)>;

    explicit ScriptedServer(Script script) : script_(std::move(script))
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (auto* s = server_.nextPendingConnection()) {
                ++connections;
                QObject::connect(s, &QAbstractSocket::disconnected, s, [this] { ++ended; });
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    if (buffer->endsWith("\r\n\r\n"))
                        return;
                    buffer->append(s->readAll());
                    if (buffer->endsWith("\r\n\r\n")) {
                        requests.push_back(*buffer);
                        script_(s);
                    }
                });
            }
        });
    }

    std::uint16_t port() const { return server_.serverPort(); }

    std::vector<QByteArray> requests;
    int connections = 0;
    // Connections that have ended here: closed by the script or by the client.
    int ended = 0;

private:
    QTcpServer server_;
    Script script_;
};

// Replies with the pieces, `gap` milliseconds apart, then closes.
ScriptedServer::Script replyInPieces(std::vector<QByteArray> pieces, int gap = 0, bool close = true)
{
    return [pieces, gap, close](QTcpSocket* s) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            QTimer::singleShot(static_cast<int>(i) * gap, s, [s, piece = pieces[i]] {
                s->write(piece);
                s->flush();
            });
        }
        if (close)
            QTimer::singleShot(static_cast<int>(pieces.size()) * gap, s, [s] { s->disconnectFromHost(); });
    };
}

enum class End { Close, Reset, StayOpen };

// Sends the reply, then ends the connection: an orderly close, a reset
// (SO_LINGER 0 makes the close send RST), or not at all. The reset waits a
// moment so the bytes are on their way before it.
ScriptedServer::Script replyThenEnd(QByteArray reply, End end)
{
    return [reply, end](QTcpSocket* s) {
        s->write(reply);
        s->flush();
        if (end == End::StayOpen)
            return;
        if (end == End::Close) {
            s->disconnectFromHost();
            return;
        }
        QTimer::singleShot(100, s, [s] {
            // A client that judged a whole reply has already let go.
            if (s->state() != QAbstractSocket::ConnectedState)
                return;
            const ::linger hard{1, 0};
            ASSERT_EQ(::setsockopt(static_cast<int>(s->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard),
                      0);
            s->abort();
        });
    };
}

// The reply cut into pieces of `size` bytes.
std::vector<QByteArray> piecesOf(const QByteArray& reply, int size)
{
    std::vector<QByteArray> pieces;
    for (qsizetype at = 0; at < reply.size(); at += size)
        pieces.push_back(reply.mid(at, size));
    return pieces;
}

QByteArray withLength(const QByteArray& body, qsizetype declared)
{
    return "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(declared) + "\r\nServer: test\r\n\r\n" + body;
}

class UpdateQtTest : public ::testing::Test {
protected:
    void start(std::uint16_t port, UpdateLimits limits = {}) { startAt({"127.0.0.1", port}, limits); }
    void startAt(UpdateEndpoint endpoint, UpdateLimits limits = {})
    {
        check = std::make_unique<QtUpdateCheck>(
            messages, browser, [this](std::shared_ptr<UpDateWin> w) { windows.push_back(w); }, std::move(endpoint),
            limits);
        check->socket().CheckForUpdate(true);
    }

    // Starts a check against the port whose new windows go on the screen:
    // through `show` when given, otherwise each in a view of its own.
    void startOnScreen(std::uint16_t port, std::function<void(std::shared_ptr<UpDateWin>)> show = {})
    {
        if (!show)
            show = [this](std::shared_ptr<UpDateWin> w) { views.push_back(std::make_unique<FormWindow>(*w, messages)); };
        check = std::make_unique<QtUpdateCheck>(
            messages, browser,
            [this, show](std::shared_ptr<UpDateWin> w) {
                windows.push_back(w);
                show(std::move(w));
            },
            UpdateEndpoint{"127.0.0.1", port});
        check->CheckForUpdate(true);
    }

    bool reported(int milliseconds = testing::kPatienceMs)
    {
        return waitFor([this] { return !messages.shown.empty() || !windows.empty(); }, milliseconds);
    }

    // Waits until nothing more can come of the check's connection: the
    // check has let go of its socket or read the connection's end. Then
    // until a report that end set off has been made: the check reports on a
    // zero timer, and one started later fires after it. A second verdict,
    // from a close or reset after the first, is in by then.
    ::testing::AssertionResult settled()
    {
        const auto letGo = [this] {
            const QTcpSocket* socket = check->tcp().socket();
            return !socket || socket->state() == QAbstractSocket::UnconnectedState;
        };
        if (!waitFor(letGo))
            return ::testing::AssertionFailure() << "the check still holds a connection";
        bool reportsMade = false;
        QTimer after;
        after.setSingleShot(true);
        QObject::connect(&after, &QTimer::timeout, [&] { reportsMade = true; });
        after.start(0);
        if (!waitFor([&] { return reportsMade; }))
            return ::testing::AssertionFailure() << "a zero timer never fired";
        return ::testing::AssertionSuccess();
    }

    // The same, once every connection has ended at the server as well.
    ::testing::AssertionResult settled(const ScriptedServer& server)
    {
        if (!waitFor([&] { return server.ended == server.connections; }))
            return ::testing::AssertionFailure()
                   << server.ended << " of " << server.connections << " connections ended at the server";
        return settled();
    }

    FakeMessages messages;
    FakeBrowser browser;
    std::vector<std::shared_ptr<UpDateWin>> windows;
    std::vector<std::unique_ptr<FormWindow>> views; // go before their windows
    std::unique_ptr<QtUpdateCheck> check;
};

TEST_F(UpdateQtTest, SendsTheExactRequestBytes)
{
    ScriptedServer server(replyInPieces({kHeaders + "====\r1.3.3\rhttp://h.example/\rSame\r"}));
    start(server.port());
    ASSERT_TRUE(reported());
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0], QByteArray("GET /vantrel/vantrelupdates.txt HTTP/1.0\r\n"
                                             "User-Agent: Vantrel1.3.3 (Macintosh)\r\n"
                                             "Host: 127.0.0.1\r\n"
                                             "\r\n"));
}

TEST_F(UpdateQtTest, NewerListOpensTheWindowWithItsRows)
{
    ScriptedServer server(replyInPieces({kHeaders + kNewerList}));
    start(server.port());
    ASSERT_TRUE(reported());
    ASSERT_TRUE(settled(server));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(windows.size(), 1u);
    auto& w = *windows[0];
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.StaticText3().text(), "1.3.3");
    EXPECT_EQ(w.PopupMenu1().rows(), (std::vector<std::string>{"1.2.0", "1.4.0 Spring", "1.3.3"}));
    EXPECT_EQ(w.PopupMenu1().selectedRow(), 0);
    EXPECT_EQ(w.CurentHttp, "http://h.example/120");
    EXPECT_EQ(w.StaticText2().text(), "Old ");
    w.PopupMenu1().setSelectedRow(1);
    EXPECT_EQ(w.StaticText2().text(), "New\rfeatures\r");
    w.PushButton1().push();
    EXPECT_EQ(browser.opened, std::vector<std::string>{"http://h.example/140"});
}

struct CurrentCase {
    const char* name;
    QByteArray list;
};

void PrintTo(const CurrentCase& c, std::ostream* os) { *os << c.name; }

class CurrentListTest : public UpdateQtTest, public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(CurrentListTest, EqualOrOlderListGivesTheMessage)
{
    ScriptedServer server(replyInPieces({kHeaders + GetParam().list}));
    start(server.port());
    ASSERT_TRUE(reported());
    ASSERT_TRUE(settled(server));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"You have the latest version of this software."});
    EXPECT_TRUE(windows.empty());
}

INSTANTIATE_TEST_SUITE_P(Lists, CurrentListTest,
                         ::testing::Values(CurrentCase{"Equal", "====\r1.3.3\rhttp://h.example/\rSame\r"},
                                           CurrentCase{"Older", "====\r1.2.9\rhttp://h.example/\rOld\r----\r1.0\ru\r"},
                                           CurrentCase{"NoList", "<html>not a list</html>"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StatusCase {
    const char* name;
    QByteArray reply;
    bool close; // the server closes after the reply; otherwise it holds the connection open
    const char* message;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class StatusTest : public UpdateQtTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTest, AFailedRequestIsReportedWithItsStatusAndNoListIsRead)
{
    const auto& c = GetParam();
    ScriptedServer server(replyInPieces({c.reply}, 0, c.close));
    start(server.port());
    ASSERT_TRUE(reported());
    ASSERT_TRUE(settled(server));
    EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
    EXPECT_TRUE(windows.empty());
    EXPECT_FALSE(check->socket().busy());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, StatusTest,
    ::testing::Values(
        StatusCase{"NotFoundPage",
                   "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\n<html><body>Not found</body></html>",
                   true, "Update check failed error:404"},
        StatusCase{"ServerErrorHoldingANewerListLeftOpen", "HTTP/1.1 500 Internal Server Error\r\n\r\n" + kNewerList,
                   false, "Update check failed error:500"},
        StatusCase{"Redirect", "HTTP/1.0 301 Moved Permanently\r\nLocation: http://h.example/list\r\n\r\n", true,
                   "Update check failed error:301"},
        StatusCase{"ChunkedList",
                   "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray::number(kNewerList.size(), 16) +
                       "\r\n" + kNewerList + "\r\n0\r\n\r\n",
                   true, "Update check failed error:126"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    QByteArray reply;
    End end;
    const char* message; // "" when the reply opens the update window
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ReplyEndTest : public UpdateQtTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ReplyEndTest, OnlyAReplyThatReachedItsDeclaredLengthGivesAVerdict)
{
    const auto& c = GetParam();
    ScriptedServer server(replyThenEnd(c.reply, c.end));
    start(server.port());
    ASSERT_TRUE(reported());
    ASSERT_TRUE(settled(server));
    if (*c.message) {
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
        EXPECT_TRUE(windows.empty());
    } else {
        EXPECT_TRUE(messages.shown.empty());
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0]->PopupMenu1().rowCount(), 3);
    }
    EXPECT_FALSE(check->socket().busy());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ReplyEndTest,
    ::testing::Values(
        EndCase{"WholeWithLengthThenClose", withLength(kNewerList, kNewerList.size()), End::Close, ""},
        EndCase{"WholeWithLengthThenReset", withLength(kNewerList, kNewerList.size()), End::Reset, ""},
        // Judged at the body's last byte, long before the 30 s time-out.
        EndCase{"WholeWithLengthLeftOpen", withLength(kNewerList, kNewerList.size()), End::StayOpen, ""},
        // Half the list, then the connection is reset: the remote close to the socket.
        EndCase{"CutWithLengthThenReset", withLength(kNewerList, kNewerList.size()).chopped(kNewerList.size() / 2),
                End::Reset, "Update check failed error:123"},
        EndCase{"CutWithLengthThenClose", withLength(kNewerList, kNewerList.size()).chopped(1), End::Close,
                "Update check failed error:123"},
        // Without a declared length the end of the connection ends the reply.
        EndCase{"WholeWithoutLengthThenReset", kHeaders + kNewerList, End::Reset, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateQtTest, RefusedPortCannotConnect)
{
    std::uint16_t port;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    start(port);
    ASSERT_TRUE(reported());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed, could not connect to host."});
}

TEST_F(UpdateQtTest, UnreachableNetworkCannotConnect)
{
    // TCP to a multicast address has no route on any Linux machine: the
    // kernel answers "network unreachable" at once, as with no network at all.
    startAt({"224.0.0.1", 80});
    ASSERT_TRUE(reported());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed, could not connect to host."});
    EXPECT_FALSE(check->socket().busy());
}

TEST_F(UpdateQtTest, CloseWithNoDataShowsNothing)
{
    ScriptedServer server(replyInPieces({}));
    start(server.port());
    ASSERT_TRUE(waitFor([&] { return server.connections == 1 && !check->socket().busy(); }));
    ASSERT_TRUE(settled(server));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(windows.empty());
}

TEST_F(UpdateQtTest, ReplyInSeveralPiecesGivesOneVerdict)
{
    ScriptedServer server(replyInPieces(piecesOf(kHeaders + kNewerList, 17), 15));
    start(server.port());
    ASSERT_TRUE(reported());
    ASSERT_TRUE(settled(server));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->PopupMenu1().rowCount(), 3);
    EXPECT_EQ(windows[0]->StaticText2().text(), "Old ");
}

TEST_F(UpdateQtTest, OversizedReplyIsCutOff)
{
    // Keeps sending and never closes.
    ScriptedServer server([](QTcpSocket* s) {
        s->write(kHeaders + "====\r9.9.9\rhttp://h.example/\r" + QByteArray(70 * 1024, 'x'));
    });
    start(server.port());
    ASSERT_TRUE(reported());
    ASSERT_TRUE(settled(server));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:120"});
    EXPECT_TRUE(windows.empty());
    EXPECT_FALSE(check->socket().busy());
}

TEST_F(UpdateQtTest, SilentServerIsCutOff)
{
    ScriptedServer server([](QTcpSocket* s) { s->write(kHeaders + "====\r9.9.9\r"); });
    UpdateLimits limits;
    limits.replyTimeoutMs = 300;
    start(server.port(), limits);
    ASSERT_TRUE(reported());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:121"});
    EXPECT_TRUE(windows.empty());
}

TEST_F(UpdateQtTest, ReplyArrivingSteadilyOutlastsTheSilenceTimeOut)
{
    // Pieces 50 ms apart for over a second; the server is never silent for
    // a second. The server runs on the test's own event loop, so a pause of
    // the whole test is a silence too: the margin is most of a second.
    ScriptedServer server(replyInPieces(piecesOf(kHeaders + kNewerList, 8), 50));
    UpdateLimits limits;
    limits.replyTimeoutMs = 1000;
    start(server.port(), limits);
    ASSERT_TRUE(reported());
    ASSERT_TRUE(settled(server));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->PopupMenu1().rowCount(), 3);
}

TEST_F(UpdateQtTest, DripThatNeverEndsIsCutAtTheOverallLimit)
{
    // A byte every 50 ms, for ever.
    ScriptedServer server([](QTcpSocket* s) {
        s->write(kHeaders);
        auto* drip = new QTimer(s);
        QObject::connect(drip, &QTimer::timeout, s, [s] { s->write("x"); });
        drip->start(50);
    });
    UpdateLimits limits;
    limits.replyTimeoutMs = 300;
    limits.replyLimitMs = 800;
    start(server.port(), limits);
    ASSERT_TRUE(reported());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:121"});
    EXPECT_TRUE(windows.empty());
}

TEST_F(UpdateQtTest, HostileDownloadAddressOpensNothing)
{
    ScriptedServer server(replyInPieces({kHeaders + "====\r9.0.0\rfile:///etc/passwd\rRun me\r"}));
    start(server.port());
    ASSERT_TRUE(reported());
    ASSERT_EQ(windows.size(), 1u);
    windows[0]->PushButton1().push();
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"This download address is not a web address (http or https) and was not opened."});
}

TEST_F(UpdateQtTest, SecondCheckWhileOneRunsMakesNoSecondConnection)
{
    ScriptedServer server(replyInPieces({kHeaders, kNewerList}, 200));
    start(server.port());
    ASSERT_TRUE(waitFor([&] { return server.connections == 1; }));
    check->socket().CheckForUpdate(true);
    ASSERT_TRUE(reported());
    ASSERT_TRUE(settled(server));
    EXPECT_EQ(server.connections, 1);
    EXPECT_EQ(windows.size(), 1u);
    // Once finished, the next check connects again.
    check->socket().CheckForUpdate(true);
    ASSERT_TRUE(waitFor([&] { return server.connections == 2 && !check->socket().busy(); }));
}

TEST_F(UpdateQtTest, WindowOnScreenShowsTheListAndDownloads)
{
    ScriptedServer server(replyInPieces({kHeaders + kNewerList}));
    startOnScreen(server.port());
    ASSERT_TRUE(reported());
    ASSERT_EQ(views.size(), 1u);
    auto& view = *views[0];
    EXPECT_FALSE(view.isHidden());
    EXPECT_EQ(view.windowTitle(), "Check for Update");
    auto* combo = view.widgetAs<QComboBox>("PopupMenu1");
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), "1.4.0 Spring");
    EXPECT_EQ(combo->currentIndex(), 0);
    auto* version = view.widgetAs<QLabel>("StaticText3");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "1.3.3");
    combo->setCurrentIndex(1); // the user picks the second version
    EXPECT_EQ(windows[0]->CurentHttp, "http://h.example/140");
    auto* download = view.widgetAs<QPushButton>("PushButton1");
    ASSERT_NE(download, nullptr);
    download->click();
    EXPECT_EQ(browser.opened, std::vector<std::string>{"http://h.example/140"});
    views.clear();
}

// A later check that finds a newer version shows the open window again: a
// window the user has minimised comes back (a maximised one stays maximised)
// and is the active one. The windows go on the screen as the application
// puts them there.
TEST_F(UpdateQtTest, LaterCheckBringsBackTheMinimisedWindow)
{
    if (testing::compositorDecides())
        GTEST_SKIP() << "un-minimising a window is the Wayland compositor's choice";
    QtWindowHost host(messages);
    ScriptedServer server(replyInPieces({kHeaders + kNewerList}));
    startOnScreen(server.port(), [&](std::shared_ptr<UpDateWin> w) { host.showShared(std::move(w)); });
    ASSERT_TRUE(reported());
    ASSERT_EQ(windows.size(), 1u);
    FormWindow* view = host.viewOf(*windows[0]);
    ASSERT_NE(view, nullptr);
    QWidget other;
    other.show();

    for (const Qt::WindowState kept : {Qt::WindowNoState, Qt::WindowMaximized}) {
        view->setWindowState(kept | Qt::WindowMinimized);
        other.activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &other; }));
        const int before = server.connections;
        check->CheckForUpdate(true);
        ASSERT_TRUE(waitFor([&] { return server.connections > before; }));
        EXPECT_TRUE(waitFor([&] { return !view->isMinimized(); })) << "the window stays minimised";
        EXPECT_EQ(windows.size(), 1u) << "the same window";
        EXPECT_EQ(view->windowState(), Qt::WindowStates(kept));
        EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == view; }));
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Return and Escape pressed in the open version list choose a row or close
// the list and press no button; Return with the list closed presses
// "Download".
TEST_F(UpdateQtTest, KeysInTheOpenVersionListPressNoButton)
{
    ScriptedServer server(replyInPieces({kHeaders + kNewerList}));
    startOnScreen(server.port());
    ASSERT_TRUE(reported());
    ASSERT_EQ(views.size(), 1u);
    auto& view = *views[0];
    view.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &view; }));
    auto* combo = view.widgetAs<QComboBox>("PopupMenu1");
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    const auto openList = [&] {
        combo->showPopup();
        return waitFor([] { return QApplication::activePopupWidget() != nullptr; });
    };

    // A key is delivered, with all it sets off in the window, before
    // userKey returns; the list closes on it.
    const auto listClosed = [] { return waitFor([] { return QApplication::activePopupWidget() == nullptr; }); };

    ASSERT_TRUE(openList());
    testing::userKey(Qt::Key_Escape);
    EXPECT_TRUE(listClosed()) << "Escape left the list open";
    EXPECT_EQ(windows[0]->PopupMenu1().selectedRow(), 0);
    EXPECT_TRUE(browser.opened.empty()) << "Escape closed the list and pressed Download";
    // The offscreen platform leaves the list closed by Escape the active
    // window; a window manager hands the focus back to the window.
    view.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &view; }));

    ASSERT_TRUE(openList());
    testing::userKey(Qt::Key_Down);
    testing::userKey(Qt::Key_Return);
    EXPECT_TRUE(listClosed()) << "Return left the list open";
    EXPECT_EQ(windows[0]->PopupMenu1().selectedRow(), 1);
    EXPECT_EQ(windows[0]->CurentHttp, "http://h.example/140");
    EXPECT_TRUE(browser.opened.empty()) << "Return chose the row and pressed Download too";

    // The window has the keyboard again once the platform says so.
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &view; }));
    testing::userKey(Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return !browser.opened.empty(); })) << "Return presses Download";
    EXPECT_EQ(browser.opened, std::vector<std::string>{"http://h.example/140"});
    EXPECT_TRUE(messages.shown.empty());
    views.clear();
}

struct SocketErrorCase {
    QAbstractSocket::SocketError error;
    SocketStage stage;
    int number;
};

TEST(UpdateErrorNumberTest, EveryFailureToReachTheHostIsNoConnectionAndOtherErrorsKeepTheirOwn)
{
    using enum SocketStage;
    const SocketErrorCase cases[] = {
        {QAbstractSocket::ConnectionRefusedError, Connecting, 64},
        {QAbstractSocket::HostNotFoundError, Connecting, 64},
        {QAbstractSocket::SocketTimeoutError, Connecting, 64},
        // No route to the network or to the host.
        {QAbstractSocket::NetworkError, Connecting, 64},
        // Once connected, a network error is a failure of the transfer.
        {QAbstractSocket::NetworkError, Connected, 207},
        {QAbstractSocket::RemoteHostClosedError, Connected, 102},
        {QAbstractSocket::UnknownSocketError, Connected, 199},
        {QAbstractSocket::SocketAccessError, Connecting, 203},
        {QAbstractSocket::SocketResourceError, Connecting, 204},
    };
    for (const auto& c : cases)
        EXPECT_EQ(updateErrorNumber(c.error, c.stage), c.number) << c.error;
    std::vector<int> seen;
    for (int e = static_cast<int>(QAbstractSocket::SocketAccessError);
         e <= static_cast<int>(QAbstractSocket::TemporaryError); ++e) {
        if (e == QAbstractSocket::SocketTimeoutError)
            continue;
        int n = updateErrorNumber(static_cast<QAbstractSocket::SocketError>(e), Connected);
        EXPECT_NE(n, 0);
        EXPECT_NE(n, 64);
        EXPECT_NE(n, 102);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), n), 0) << "number " << n << " used twice";
        seen.push_back(n);
    }
}

// Once against a server no one here wrote.
TEST_F(UpdateQtTest, StockHttpServerServingAListFile)
{
    // A busy machine can take minutes to start Python (a version manager's
    // shim on the PATH starts several programs before it), and the server
    // answers at Python's pace. Each wait on it may take five minutes, well
    // inside the 1500 s CTest gives the whole test program.
    constexpr int kServerPatienceMs = 5 * 60 * 1000;
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("vantrel"));
    QFile file(root.path() + "/vantrel/vantrelupdates.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Header text the program ignores\r====\r"
               "1.3.3\rhttp://h.example/133\rThis version\r----\r"
               "1.5.0 Summer\rhttps://h.example/150\rBetter\rfaster\r");
    file.close();

    std::uint16_t port;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    QProcess server;
    server.setProgram(python);
    server.setArguments({"-m", "http.server", "--bind", "127.0.0.1", "--directory", root.path(),
                         QString::number(port)});
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QDeadlineTimer serverStarts(kServerPatienceMs);
    server.start();
    if (!server.waitForStarted(static_cast<int>(serverStarts.remainingTime())))
        GTEST_SKIP() << "python3 could not be started: " << server.errorString().toStdString();
    struct Stop {
        QProcess& p;
        ~Stop()
        {
            p.kill();
            p.waitForFinished(testing::kPatienceMs);
        }
    } stop{server};

    // Ready once it accepts connections. On 127.0.0.1 the kernel accepts or
    // refuses a connection at once, whether the server is busy or not yet
    // listening; between refusals the test waits on the server, so as to
    // hear at once if it ends.
    const auto listening = [port] {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        return probe.waitForConnected(1000);
    };
    bool ready = listening();
    while (!ready && server.state() == QProcess::Running && !serverStarts.hasExpired()) {
        server.waitForFinished(20);
        ready = listening();
    }
    if (!ready && server.state() != QProcess::Running)
        GTEST_SKIP() << "python3 ended without starting its HTTP server";
    if (!ready)
        GTEST_SKIP() << "python3 started no HTTP server in " << kServerPatienceMs / 1000 << " s";

    // The check's own time-outs must not cut a server that answers at Python's pace.
    UpdateLimits limits;
    limits.connectTimeoutMs = kServerPatienceMs;
    limits.replyTimeoutMs = kServerPatienceMs;
    limits.replyLimitMs = kServerPatienceMs;
    start(port, limits);
    ASSERT_TRUE(reported(kServerPatienceMs));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(windows.size(), 1u);
    auto& w = *windows[0];
    EXPECT_EQ(w.PopupMenu1().rows(), (std::vector<std::string>{"1.3.3", "1.5.0 Summer"}));
    EXPECT_EQ(w.CurentHttp, "http://h.example/133");
    EXPECT_EQ(w.StaticText2().text(), "This version ");
    w.PopupMenu1().setSelectedRow(1);
    EXPECT_EQ(w.StaticText2().text(), "Better\rfaster\r");
}

} // namespace
} // namespace vantrel
