#include "update/UpdateSocket.h"

#include "platform/version.h"
#include "platform/text.h"
#include "update/UpDateWin.h"

#include <utility>

namespace vantrel {

std::string hostOfUrl(std::string_view url)
{
    return nthField(nthField(url, kAddressPrefix, 2), "/", 1);
}

std::string buildRequest(std::string_view url, std::string_view host)
{
    auto hostLength = static_cast<std::int64_t>(hostOfUrl(url).size());
    std::string path = mid(url, hostLength + static_cast<std::int64_t>(kAddressPrefix.size()) + 1);
    std::string request;
    request += "GET " + path + " HTTP/1.0\r\n";
    request += std::string("User-Agent: Vantrel") + kProgramVersion + " (Macintosh)\r\n";
    request += "Host: " + std::string(host) + "\r\n";
    request += "\r\n";
    return request;
}

UpdateEndpoint defaultUpdateEndpoint() { return UpdateEndpoint{hostOfUrl(kUpdateListAddress), 80}; }

namespace {

std::string failureText(int code)
{
    if (code == kUpdateErrorCouldNotConnect)
        return std::string(kCouldNotConnectText);
    return std::string(kFailedErrorText) + numberToText(code);
}

} // namespace

// ---- WebSocketClass ---------------------------------------------------------

WebSocketClass::WebSocketClass(TcpClient& socket, TimerService& timers, MessageService& messages,
                               std::uint16_t port, UpdateLimits limits)
    : socket_(socket), timers_(timers), messages_(messages), port_(port), limits_(limits)
{
    socket_.setEvents(this);
}

WebSocketClass::~WebSocketClass()
{
    socket_.setEvents(nullptr);
    stopTimeouts();
    timers_.cancel(later_);
}

void WebSocketClass::startTimeout(int milliseconds, std::function<void()> expired)
{
    timers_.cancel(timeout_);
    timeout_ = timers_.singleShot(milliseconds, [this, expired = std::move(expired)] {
        timeout_ = 0;
        expired();
    });
}

void WebSocketClass::stopTimeouts()
{
    timers_.cancel(timeout_);
    timers_.cancel(replyLimit_);
    timeout_ = 0;
    replyLimit_ = 0;
}

void WebSocketClass::WebConnect()
{
    // One fetch at a time: a second connection on the same socket would
    // drop the first reply halfway.
    if (busy())
        return;
    address_ = hostOfUrl(Url);
    received_.clear();
    header_.reset();
    phase_ = Phase::Connecting;
    startTimeout(limits_.connectTimeoutMs, [this] {
        if (phase_ == Phase::Connecting)
            fail(kUpdateErrorCouldNotConnect);
    });
    socket_.connect(address_, port_);
}

void WebSocketClass::WriteRequest() { socket_.write(buildRequest(Url, address_)); }

void WebSocketClass::Event_Connected()
{
    if (phase_ != Phase::Connecting)
        return;
    phase_ = Phase::Receiving;
    startSilenceTimeout();
    replyLimit_ = timers_.singleShot(limits_.replyLimitMs, [this] {
        replyLimit_ = 0;
        if (phase_ == Phase::Receiving)
            fail(kUpdateErrorReplyTimedOut);
    });
    WriteRequest();
}

void WebSocketClass::startSilenceTimeout()
{
    startTimeout(limits_.replyTimeoutMs, [this] {
        if (phase_ == Phase::Receiving)
            fail(kUpdateErrorReplyTimedOut);
    });
}

void WebSocketClass::Event_DataAvailable(std::string_view bytes)
{
    if (phase_ != Phase::Receiving)
        return;
    if (bytes.size() > limits_.maxReplyBytes - received_.size()) {
        fail(kUpdateErrorReplyTooLong);
        return;
    }
    received_.append(bytes);
    // A reply that keeps arriving is not cut: only silence counts.
    if (!bytes.empty())
        startSilenceTimeout();
    judge(false);
}

void WebSocketClass::Event_Error(int code)
{
    if (phase_ == Phase::Idle)
        return;
    switch (code) {
    case 0:
        WriteRequest();
        break;
    case kUpdateErrorServerClosed:
        judge(true);
        break;
    default:
        fail(code);
        break;
    }
}

void WebSocketClass::judge(bool closed)
{
    const ReplyStatus status = replyStatus(received_, closed);
    switch (status.state) {
    case ReplyStatus::State::Incomplete:
        return;
    case ReplyStatus::State::Unreadable:
        fail(kUpdateErrorStatusBad);
        return;
    case ReplyStatus::State::None:
        // No HTTP reply: the close is the only end it has.
        if (closed)
            finish();
        return;
    case ReplyStatus::State::Code:
        // An error page or a redirect is no update list, whatever it holds.
        if (status.code < 200 || status.code > 299) {
            fail(status.code);
            return;
        }
        break;
    }

    // The header is read once, when its empty line has arrived; a reply cut
    // inside it is read as far as it came.
    if (!header_ && headerEnded(received_))
        header_ = declaredLength(received_);
    if (!header_ && !closed)
        return;
    const DeclaredLength declared = header_ ? *header_ : declaredLength(received_);
    switch (declared.state) {
    case DeclaredLength::State::None:
        if (closed)
            finish();
        return;
    case DeclaredLength::State::Unusable:
        // A length that cannot be read says nothing about where the body
        // ends, so a cut body could not be told from a whole one.
        fail(kUpdateErrorReplyLengthBad);
        return;
    case DeclaredLength::State::Coded:
        // Chunk sizes would be read as part of the list.
        fail(kUpdateErrorBodyCoded);
        return;
    case DeclaredLength::State::Declared:
        // A connection reset after part of the body is reported like the
        // server's close: only the declared length tells the two apart. A
        // server that holds the connection open after the body is not waited for.
        if (!declared.headerComplete || received_.size() - declared.headerBytes < declared.bodyBytes) {
            if (closed)
                fail(kUpdateErrorReplyCut);
            return;
        }
        // Whatever follows the declared body is no part of the reply.
        received_.resize(declared.headerBytes + static_cast<std::size_t>(declared.bodyBytes));
        finish();
        return;
    }
}

void WebSocketClass::finish()
{
    stopTimeouts();
    phase_ = Phase::Idle;
    socket_.close();
    std::string bytes = std::move(received_);
    received_.clear();
    // A close before any data gives no verdict at all.
    if (bytes.empty())
        return;
    std::string text = bytesToUtf8(bytes);
    PageRecived(std::string(listText(text)));
}

void WebSocketClass::fail(int code)
{
    stopTimeouts();
    phase_ = Phase::Idle;
    received_.clear();
    socket_.close();
    reportMessage(failureText(code));
}

void WebSocketClass::report(std::function<void()> report)
{
    reports_.push_back(std::move(report));
    timers_.cancel(later_);
    later_ = timers_.singleShot(0, [this] {
        later_ = 0;
        drainReports();
    });
}

void WebSocketClass::reportMessage(std::string text)
{
    report([this, text = std::move(text)] { messages_.show(text); });
}

void WebSocketClass::drainReports()
{
    // A modal box runs a nested event loop; a report that comes due inside
    // it waits here until the box is closed instead of opening on top.
    if (reporting_)
        return;
    reporting_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{reporting_};
    while (!reports_.empty()) {
        auto next = std::move(reports_.front());
        reports_.pop_front();
        next();
    }
}

// ---- UpdateSocket -----------------------------------------------------------

UpdateSocket::UpdateSocket(Services services, UpdateEndpoint endpoint, UpdateLimits limits)
    : WebSocketClass(services.socket, services.timers, services.messages, endpoint.port, limits),
      browser_(services.browser),
      opener_(std::move(services.openWindow)),
      endpoint_(std::move(endpoint))
{
}

void UpdateSocket::CheckForUpdate(bool /*force*/)
{
    if (busy())
        return;
    Url = std::string(kAddressPrefix) + endpoint_.host + std::string(kUpdateListPath);
    WebConnect();
}

vantrel::UpDateWin& UpdateSocket::UpDateWin()
{
    if (window_ && !window_->closed())
        return *window_;
    window_ = std::make_shared<vantrel::UpDateWin>(browser_, messages());
    if (opener_)
        opener_(window_);
    if (window_->onOpen)
        window_->onOpen();
    return *window_;
}

std::shared_ptr<vantrel::UpDateWin> UpdateSocket::openWindow() const
{
    return window_ && !window_->closed() ? window_ : nullptr;
}

void UpdateSocket::PageRecived(const std::string& text)
{
    if (blockCount(text) > limits().maxEntries) {
        reportMessage(failureText(kUpdateErrorTooManyEntries));
        return;
    }
    auto info = std::make_shared<UpdateInfoClass>(parseUpdateList(text));
    if (versionValue(kProgramVersion) < newestVersionValue(*info)) {
        report([this, info] {
            auto& window = UpDateWin();
            window.show();
            window.updata = info;
            window.displaydata();
        });
    } else {
        reportMessage(std::string(kLatestVersionText));
    }
}

} // namespace vantrel
