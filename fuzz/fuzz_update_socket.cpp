// libFuzzer target: the update check reading a reply as its bytes arrive.
// The input's end holds a plan of events and its front the bytes the server
// sends; the plan cuts the bytes into pieces where it likes and mixes in runs
// of one byte (enough to pass the reply bound), the server's close, socket
// errors, time passing, a new check, the user closing the update window and
// the event loop running the deferred reports. Read from the end: one byte
// whose low bit closes the connection after all, one byte for the number of
// steps, then for each step a kind byte and a 16-bit number (high byte first).
//
// Whatever the plan: a fetch ends with one verdict, the list or one failure
// message (nothing only for a close before any data), the same verdict the
// same bytes give in one piece; a reply past the byte bound is refused, and
// no window keeps more entries than the entry bound.
#include "core/update/fake_update_services.h"
#include "core/update/update_bounds.h"
#include "update/UpDateWin.h"
#include "update/UpdateSocket.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace vantrel;
using testing::FakeUpdateServices;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The check runs with the limits it ships with; its bounds are checked
// against the product's own numbers, not read back from those defaults.
const UpdateLimits kLimits;
using testing::kShippedListEntryBound;
using testing::kShippedReplyByteBound;

std::string failureText(int code)
{
    return code == kUpdateErrorCouldNotConnect ? std::string(kCouldNotConnectText)
                                               : std::string(kFailedErrorText) + std::to_string(code);
}

// Keeps every list text it is handed; `forward` lets the check act on it too.
class RecordingCheck : public UpdateSocket {
public:
    RecordingCheck(Services services, bool forward)
        : UpdateSocket(std::move(services), {"127.0.0.1", 8080}, kLimits), forward_(forward)
    {
    }
    std::vector<std::string> pages;

protected:
    void PageRecived(const std::string& text) override
    {
        pages.push_back(text);
        if (forward_)
            UpdateSocket::PageRecived(text);
    }

private:
    bool forward_;
};

// A report the user saw: a message box, or the update window brought up.
struct Shown {
    bool window = false;
    std::string text;
};

// A check on fake services, logging what it shows in the order it shows it.
struct Rig : FakeUpdateServices {
    explicit Rig(bool forward)
        : check(services([this](std::shared_ptr<UpDateWin> w) { opened(std::move(w)); }), forward)
    {
        messages.onShow = [this](const std::string& text) { shown.push_back({false, text}); };
    }

    void opened(std::shared_ptr<UpDateWin> window)
    {
        // The window shows itself when made; each show after that is a report.
        UpDateWin* w = window.get();
        w->setObserver([this, w, seen = w->frontRequests()](Control* c, What, int, int) mutable {
            if (c == nullptr && w->frontRequests() != seen) {
                seen = w->frontRequests();
                shown.push_back({true, {}});
            }
        });
        windows.push_back(std::move(window));
    }

    std::vector<std::shared_ptr<UpDateWin>> windows;
    std::deque<Shown> shown;
    RecordingCheck check;
};

// The verdict on the same bytes arriving in one piece, then the close if
// `closed`: the list texts handed on and the messages shown.
std::pair<std::vector<std::string>, std::vector<std::string>> inOnePiece(std::string_view bytes, bool closed)
{
    Rig one(false);
    one.check.CheckForUpdate(true);
    one.socket.connected();
    if (!bytes.empty())
        one.socket.data(bytes);
    if (closed)
        one.socket.error(kUpdateErrorServerClosed);
    require(!one.check.busy());
    one.later.fire();
    return {one.check.pages, one.messages.shown};
}

enum class Step : std::uint8_t {
    Piece,       // the next bytes of the input
    Run,         // one byte of the input, repeated
    Close,       // the server closes: the normal end of a reply
    Error,       // a socket error
    Wait,        // time passes, in milliseconds
    Connected,   // the connection is up
    NewCheck,    // the user asks for a check
    CloseWindow, // the user closes the update window
    Reports,     // the event loop runs the deferred reports
    kMaxValue = Reports,
};

// Error numbers a socket may report; 0 asks for the request again.
constexpr int kErrorCodes[] = {0, 7, kUpdateErrorCouldNotConnect, 207, 213};

// The verdict a fetch owes the user: the list text it handed on, or the
// failure message.
struct Verdict {
    std::optional<std::string> page;
    std::string failure;
};

void requireShownAs(const Verdict& due, const Shown& shown)
{
    if (!due.page) {
        require(!shown.window && shown.text == due.failure);
        return;
    }
    // A list past the entry bound is refused; any other is current or newer.
    if (blockCount(*due.page) > kShippedListEntryBound)
        require(!shown.window && shown.text == failureText(kUpdateErrorTooManyEntries));
    else
        require(shown.window || shown.text == kLatestVersionText);
}

class Session {
public:
    // The first check is under way and connected when the plan begins.
    explicit Session(std::string bytes) : bytes_(std::move(bytes))
    {
        rig_.check.CheckForUpdate(true);
        rig_.socket.connected();
        phase_ = Phase::Receiving;
    }

    void step(Step kind, std::size_t n);
    bool reportsPending() const { return rig_.later.running(); }
    // Every verdict was shown, and nothing else was.
    void finish() const { require(due_.empty() && rig_.shown.empty()); }

private:
    enum class Phase { Idle, Connecting, Receiving };

    std::string take(std::size_t n)
    {
        std::string piece = bytes_.substr(at_, n);
        at_ += piece.size();
        return piece;
    }
    void deliver(const std::string& piece);
    bool timeRunsOut(std::size_t ms);
    void ended(Step kind, std::size_t pagesBefore, std::optional<std::string> failure);
    void settle();

    Rig rig_{true};
    std::string bytes_;
    std::size_t at_ = 0;
    Phase phase_ = Phase::Idle;
    // What reached the fetch since its connection was up.
    std::string received_;
    bool overBound_ = false;
    // Milliseconds since the fetch started, since its connection came up
    // and since its last byte arrived.
    std::int64_t sinceStart_ = 0;
    std::int64_t sinceConnected_ = 0;
    std::int64_t sinceData_ = 0;
    std::deque<Verdict> due_;
};

void Session::deliver(const std::string& piece)
{
    if (rig_.check.busy() && phase_ == Phase::Receiving) {
        received_ += piece;
        overBound_ = received_.size() > kShippedReplyByteBound;
        if (!piece.empty())
            sinceData_ = 0;
    }
    rig_.socket.data(piece);
}

// Whether `ms` more milliseconds end the fetch: a connection that does not
// come up, a server that falls silent, or a reply that takes too long in all.
// A reply that keeps arriving is not cut before that.
bool Session::timeRunsOut(std::size_t ms)
{
    const auto more = static_cast<std::int64_t>(ms);
    sinceStart_ += more;
    sinceConnected_ += more;
    sinceData_ += more;
    if (phase_ == Phase::Connecting)
        return sinceStart_ >= kLimits.connectTimeoutMs;
    return sinceData_ >= kLimits.replyTimeoutMs || sinceConnected_ >= kLimits.replyLimitMs;
}

void Session::step(Step kind, std::size_t n)
{
    const bool busy = rig_.check.busy();
    const std::size_t connects = rig_.socket.connects.size();
    const int closes = rig_.socket.closes;
    const std::size_t pages = rig_.check.pages.size();
    std::optional<std::string> failure; // what a fetch this step ends must say
    switch (kind) {
    case Step::Piece:
        deliver(take(n));
        break;
    case Step::Run: {
        const std::string one = take(1);
        deliver(std::string(n, one.empty() ? ' ' : one[0]));
        break;
    }
    case Step::Close:
        rig_.socket.error(kUpdateErrorServerClosed);
        break;
    case Step::Error: {
        const int code = kErrorCodes[n % std::size(kErrorCodes)];
        failure = failureText(code);
        rig_.socket.error(code);
        break;
    }
    case Step::Wait:
        failure = failureText(phase_ == Phase::Connecting ? kUpdateErrorCouldNotConnect : kUpdateErrorReplyTimedOut);
        rig_.timers.advance(static_cast<int>(n));
        require(!busy || rig_.check.busy() != timeRunsOut(n));
        break;
    case Step::Connected:
        rig_.socket.connected();
        if (busy && phase_ == Phase::Connecting) {
            phase_ = Phase::Receiving;
            sinceConnected_ = sinceData_ = 0;
        }
        break;
    case Step::NewCheck:
        rig_.check.CheckForUpdate(true);
        break;
    case Step::CloseWindow:
        if (auto window = rig_.check.openWindow())
            window->close();
        break;
    case Step::Reports:
        rig_.later.fire();
        break;
    }

    // No report opens inside a socket handler: only the event loop shows them.
    require(rig_.shown.empty() || kind == Step::Reports || kind == Step::Wait);
    const bool started = !busy && rig_.check.busy();
    const bool done = busy && !rig_.check.busy();
    // One check at a time, and a fetch lets its connection go once, as it ends.
    require(started == (kind == Step::NewCheck && !busy));
    require(rig_.socket.connects.size() - connects == (started ? 1u : 0u));
    require(rig_.socket.closes - closes == (done ? 1 : 0));
    // A list is handed on only by the step that ends its fetch, and once.
    const std::size_t handedOn = rig_.check.pages.size() - pages;
    require(handedOn == 0 || (done && handedOn == 1));
    if (started) {
        phase_ = Phase::Connecting;
        received_.clear();
        overBound_ = false;
        sinceStart_ = 0;
    }
    // Bytes past the bound end the fetch they arrive in.
    require(!overBound_ || !rig_.check.busy());
    if (done)
        ended(kind, pages, std::move(failure));
    settle();
}

void Session::ended(Step kind, std::size_t pagesBefore, std::optional<std::string> failure)
{
    const bool handedOn = rig_.check.pages.size() > pagesBefore;
    const bool receiving = std::exchange(phase_, Phase::Idle) == Phase::Receiving;
    if (overBound_) {
        require(!handedOn);
        due_.push_back({std::nullopt, failureText(kUpdateErrorReplyTooLong)});
        return;
    }
    if (kind == Step::Error || kind == Step::Wait) {
        require(!handedOn);
        due_.push_back({std::nullopt, *failure});
        return;
    }
    // Otherwise only the reply itself ends a fetch: its bytes or the close.
    require(kind == Step::Piece || kind == Step::Run || kind == Step::Close);
    const bool closed = kind == Step::Close;
    // A close before any data is the one end that shows nothing.
    if (!receiving || received_.empty()) {
        require(closed && !handedOn);
        return;
    }
    // Wherever the reply was cut, and whatever follows a declared body, its
    // verdict is the one its bytes get in one piece.
    const auto [pages, messages] = inOnePiece(received_, closed);
    const DeclaredLength declared = declaredLength(received_);
    if (declared.state == DeclaredLength::State::Declared && declared.headerComplete &&
        declared.bodyBytes < received_.size() - declared.headerBytes) {
        const auto body = std::string_view(received_).substr(0, declared.headerBytes + declared.bodyBytes);
        require(inOnePiece(body, closed) == std::pair(pages, messages));
    }
    if (handedOn) {
        require(pages.size() == 1 && pages[0] == rig_.check.pages.back() && messages.empty());
        due_.push_back({pages[0], {}});
        return;
    }
    require(pages.empty() && messages.size() == 1);
    // Up to the bound a reply is taken: "too long" there can only be its status.
    require(messages[0] != failureText(kUpdateErrorReplyTooLong) ||
            replyStatus(received_, closed).code == kUpdateErrorReplyTooLong);
    due_.push_back({std::nullopt, messages[0]});
}

// Pairs what was shown with the verdicts owed, oldest first, and checks what
// the bounds promise of the state left behind.
void Session::settle()
{
    for (; !rig_.shown.empty(); rig_.shown.pop_front(), due_.pop_front()) {
        require(!due_.empty());
        requireShownAs(due_.front(), rig_.shown.front());
    }
    for (const auto& window : rig_.windows) {
        require(!window->updata || window->updata->lastIndex() <= static_cast<std::int64_t>(kShippedListEntryBound));
        require(window->PopupMenu1().rowCount() <= static_cast<int>(kShippedListEntryBound));
    }
    // A fetch that ended leaves no time-out behind.
    require(rig_.check.busy() || !rig_.timeout.running());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool closeAtEnd = input.ConsumeBool();
    std::vector<std::pair<Step, std::uint16_t>> plan(input.ConsumeIntegralInRange<std::size_t>(0, 255));
    for (auto& [kind, n] : plan) {
        kind = input.ConsumeEnum<Step>();
        n = input.ConsumeIntegral<std::uint16_t>();
    }
    Session session(input.ConsumeRemainingBytesAsString());
    for (const auto& [kind, n] : plan)
        session.step(kind, n);
    // The bytes the plan left, then the close if the input asks for it, and
    // the event loop runs until no report is left.
    session.step(Step::Piece, std::string::npos);
    if (closeAtEnd)
        session.step(Step::Close, 0);
    while (session.reportsPending())
        session.step(Step::Reports, 0);
    session.finish();
    return 0;
}
