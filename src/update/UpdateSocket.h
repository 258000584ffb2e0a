#pragma once
// The update check: fetches the update list with a hand-built HTTP/1.0
// request over a TCP client socket, values the newest listed version and
// reports, in a message box or in the update window.
//
// The socket and the timers are small interfaces so the check runs the same
// against the Qt implementations (src/qtui/update_*) and against fakes.
#include "platform/services.h"
#include "update/UpdateInfoClass.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

class UpDateWin;

// Error numbers a fetch reports. The socket maps its own failures onto
// these; a number never is 0.
enum UpdateError : int {
    kUpdateErrorCouldNotConnect = 64, // refused, no route, host not found, connection timed out
    kUpdateErrorServerClosed = 102,   // the server closed: the normal end of a reply
    kUpdateErrorReplyTooLong = 120,   // the reply grew past its bound
    kUpdateErrorReplyTimedOut = 121,  // the server fell silent, or the whole reply took too long
    kUpdateErrorTooManyEntries = 122, // the list holds more entries than the bound
    kUpdateErrorReplyCut = 123,       // the server closed before the body reached its Content-Length
    kUpdateErrorReplyLengthBad = 124, // a Content-Length that is no number, or two that disagree
    kUpdateErrorStatusBad = 125,      // begins with "HTTP/" but holds no readable HTTP/1.x status line
    kUpdateErrorBodyCoded = 126,      // a body in a transfer coding (chunked), not sendable to HTTP/1.0
};
// A status line outside 2xx (an error page, a redirect) ends the check with
// its own status as the number: "Update check failed error:404".

// What a TCP client socket tells its owner. Called on the one event thread,
// one at a time, never from inside connect(), write() or close().
class SocketEvents {
public:
    virtual ~SocketEvents() = default;
    virtual void Event_Connected() = 0;
    // Bytes that arrived and were not delivered before.
    virtual void Event_DataAvailable(std::string_view bytes) = 0;
    virtual void Event_Error(int code) = 0;
};

// A TCP client socket.
class TcpClient {
public:
    virtual ~TcpClient() = default;
    virtual void setEvents(SocketEvents* events) = 0;
    // Starts a connection and returns at once; Connected or Error follows.
    virtual void connect(const std::string& host, std::uint16_t port) = 0;
    virtual void write(std::string_view bytes) = 0;
    // Drops the connection; no further event of it arrives.
    virtual void close() = 0;
};

// Where the update list lives: the host put between the address prefix and
// the path, and the port. Tests point it at a local server.
struct UpdateEndpoint {
    std::string host;
    std::uint16_t port = 80;
};

// The 11-character prefix at which the host is cut out of an address.
inline constexpr std::string_view kAddressPrefix = "http://www.";
inline constexpr std::string_view kUpdateListPath = "/vantrel/vantrelupdates.txt";
// The address of the update list in the shipped program, set when the
// program is built (the CMake cache variable VANTREL_UPDATE_LIST_ADDRESS).
#ifndef VANTREL_UPDATE_LIST_ADDRESS
#error "VANTREL_UPDATE_LIST_ADDRESS is set by the build (CMakeLists.txt)"
#endif
inline constexpr std::string_view kUpdateListAddress = VANTREL_UPDATE_LIST_ADDRESS;

// The host of an address: what follows the address prefix, up to the first "/".
std::string hostOfUrl(std::string_view url);
// The request for `url`, naming `host` in its Host line.
std::string buildRequest(std::string_view url, std::string_view host);
// The shipped endpoint: the host of kUpdateListAddress on port 80.
UpdateEndpoint defaultUpdateEndpoint();

// A server that sends a byte now and then never falls silent for long, so
// the silence time-out alone would let it hold a check open for ever. A list
// is a few kilobytes; three minutes lets the slowest honest line deliver one
// (64 KiB at under 400 bytes a second) and still ends such a drip.
inline constexpr int kWholeReplyLimitMs = 3 * 60 * 1000;

// Bounds that keep a slow, huge or hostile reply from hanging or flooding
// the program.
struct UpdateLimits {
    std::size_t maxReplyBytes = 64 * 1024;
    std::size_t maxEntries = 1000;
    int connectTimeoutMs = 15000;          // from the start of the connection to Connected
    int replyTimeoutMs = 30000;            // the longest silence, from Connected to the reply's end
    int replyLimitMs = kWholeReplyLimitMs; // from Connected to the reply's end, however steady
};

inline constexpr std::string_view kCouldNotConnectText = "Update check failed, could not connect to host.";
inline constexpr std::string_view kFailedErrorText = "Update check failed error:";
inline constexpr std::string_view kLatestVersionText = "You have the latest version of this software.";

// Fetches one page. A fetch gathers the whole reply and hands the list text
// (after the last reply separator) to PageRecived once, when the reply is
// whole: a verdict on half a reply would be wrong. Where the reply's header
// declares a Content-Length, the reply is whole once that many body bytes
// have arrived, whether or not the server then closes; bytes beyond it are
// dropped, and a close before it is an error. Without one, the close is the
// only end the reply has. An HTTP reply is a list only with a
// 2xx status and a body as sent: any other status, an unreadable status line
// or a transfer coding ends the fetch with an error as soon as it shows.
// One fetch at a time; a WebConnect while one runs is ignored.
class WebSocketClass : public SocketEvents {
public:
    WebSocketClass(TcpClient& socket, TimerService& timers, MessageService& messages, std::uint16_t port,
                   UpdateLimits limits);
    ~WebSocketClass() override;
    WebSocketClass(const WebSocketClass&) = delete;
    WebSocketClass& operator=(const WebSocketClass&) = delete;

    std::string Url;

    void WebConnect();
    void WriteRequest();
    bool busy() const { return phase_ != Phase::Idle; }
    // The host the socket was last pointed at.
    const std::string& Address() const { return address_; }

    void Event_Connected() override;
    void Event_DataAvailable(std::string_view bytes) override;
    void Event_Error(int code) override;

protected:
    // The list text of one complete reply.
    virtual void PageRecived(const std::string& text) = 0;
    // Runs `report` after the current socket or timer handler has returned,
    // and never while another report (a modal box) is still open.
    void report(std::function<void()> report);
    void reportMessage(std::string text);
    // Ends the fetch with a failure number and its message.
    void fail(int code);
    const UpdateLimits& limits() const { return limits_; }
    MessageService& messages() const { return messages_; }

private:
    enum class Phase { Idle, Connecting, Receiving };
    // Ends the fetch once what has arrived decides it. `closed`: the server
    // closed, so the reply is judged as it stands.
    void judge(bool closed);
    void finish();
    void drainReports();

    // The connection time-out, then the reply's silence time-out, restarted
    // by each arrival; the reply's overall limit runs beside it.
    void startTimeout(int milliseconds, std::function<void()> expired);
    void startSilenceTimeout();
    void stopTimeouts();

    TcpClient& socket_;
    TimerService& timers_;
    TimerService::Id timeout_ = 0;
    TimerService::Id replyLimit_ = 0;
    TimerService::Id later_ = 0; // runs the reports after the socket's handler
    MessageService& messages_;
    std::uint16_t port_;
    UpdateLimits limits_;
    Phase phase_ = Phase::Idle;
    std::string address_;
    std::string received_;
    // What the header says, read once it has ended.
    std::optional<DeclaredLength> header_;
    std::deque<std::function<void()>> reports_;
    bool reporting_ = false;
};

// Called with every update window the check creates, so the application can
// put it on the screen; the window is already shown in the model. The check
// drops its own reference only after the window was closed; whoever shows it
// keeps the pointer for as long as its view lives.
using UpdateWindowOpener = std::function<void(std::shared_ptr<UpDateWin>)>;

// The application's one update socket.
class UpdateSocket : public WebSocketClass {
public:
    struct Services {
        TcpClient& socket;
        TimerService& timers; // time-outs, and reports after the socket's handler returns
        MessageService& messages;
        BrowserService& browser; // the update window's "Download"
        UpdateWindowOpener openWindow;
    };
    explicit UpdateSocket(Services services, UpdateEndpoint endpoint = defaultUpdateEndpoint(),
                          UpdateLimits limits = {});

    // Starts a check and returns at once; the check reports by itself. The
    // argument has no effect. Ignored while a check is under way.
    void CheckForUpdate(bool force);

    // The update window: the open one, or a new one (shown, and handed to
    // the opener) when there is none or the user closed it.
    vantrel::UpDateWin& UpDateWin();
    // The open update window, nullptr when there is none.
    std::shared_ptr<vantrel::UpDateWin> openWindow() const;

protected:
    void PageRecived(const std::string& text) override;

private:
    BrowserService& browser_;
    UpdateWindowOpener opener_;
    UpdateEndpoint endpoint_;
    std::shared_ptr<vantrel::UpDateWin> window_;
};

} // namespace vantrel
