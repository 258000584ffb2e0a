// The update check's roads on a fake socket: the request, a reply in pieces,
// the close, a declared length, socket errors, bounds and time-outs, one
// check at a time, and reports that never open inside the socket's handler
// or inside each other.
#include "core/update/fake_update_services.h"
#include "core/update/update_bounds.h"
#include "update/UpDateWin.h"
#include "update/UpdateSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <ostream>

namespace vantrel {
namespace {

using testing::FakeUpdateServices;

const std::string kHeaders = "HTTP/1.0 200 OK\r\nServer: test\r\nContent-Type: text/plain\r\n\r\n";
const std::string kNewerList = "====\r1.2.0\rhttp://h.example/120\rOld one\r----\r"
                               "1.4.0 Spring\rhttp://h.example/140\rNew\rfeatures\r----\r"
                               "1.3.3\rhttp://h.example/133\rCurrent\r";
const std::string kEqualList = "====\r1.3.3\rhttp://h.example/133\rCurrent\r----\r1.2.0\rhttp://h.example/120\rOld\r";

class UpdateSocketTest : public ::testing::Test, protected FakeUpdateServices {
protected:
    // Replaces any earlier check with a fresh one. The open callback records every update window
    // the check creates in `opened`, so tests can count and inspect windows. With no arguments the
    // check dials loopback port 8080 under the limits as shipped.
    UpdateSocket& make(UpdateEndpoint endpoint = {"127.0.0.1", 8080}, UpdateLimits limits = {})
    {
        check = std::make_unique<UpdateSocket>(
            services([this](std::shared_ptr<UpDateWin> w) { opened.push_back(w); }), std::move(endpoint), limits);
        return *check;
    }

    // A check under the given time-outs, connected and waiting for its reply.
    void connectedWith(int silenceMs, int overallMs = kWholeReplyLimitMs)
    {
        // Only the two reply time-outs are set; the connect time-out and the byte and entry bounds
        // keep their shipped values.
        UpdateLimits limits;
        limits.replyTimeoutMs = silenceMs;
        limits.replyLimitMs = overallMs;
        make({"127.0.0.1", 8080}, limits);
        // CheckForUpdate only connects. The request and the reply timers wait for the fake socket
        // to report the connection on the next line.
        check->CheckForUpdate(true);
        socket.connected();
    }

    // One complete fetch: connect, the reply in the given pieces, the close,
    // then the event loop runs the deferred report.
    void fetch(const std::vector<std::string>& pieces)
    {
        // The order mirrors a real fetch. The request goes out on connected, each piece arrives as
        // its own data event, and the close is reported as the server-closed error. Only
        // later.fire() runs the deferred report, because no verdict is shown from inside the
        // socket handler.
        check->CheckForUpdate(true);
        socket.connected();
        for (const auto& p : pieces)
            socket.data(p);
        socket.error(kUpdateErrorServerClosed);
        later.fire();
    }

    // One pointer per window handed to the open callback. A refill of an already open window adds
    // nothing here.
    std::vector<std::shared_ptr<UpDateWin>> opened;
    // Owning pointer. Resetting it must detach the check from the fake socket and its timers, as
    // the last test checks.
    std::unique_ptr<UpdateSocket> check;
};

TEST_F(UpdateSocketTest, ShippedCheckAsksTheBuildsAddressWithoutItsWebLabelOnPort80)
{
    // The build sets the address (the placeholder quillmarsh.example unless
    // a packager names another server); its host sits between "http://www."
    // and the path.
    constexpr std::string_view prefix = "http://www.";
    constexpr std::string_view path = "/vantrel/vantrelupdates.txt";
    ASSERT_TRUE(kUpdateListAddress.starts_with(prefix));
    ASSERT_TRUE(kUpdateListAddress.ends_with(path));
    const std::string host(
        kUpdateListAddress.substr(prefix.size(), kUpdateListAddress.size() - prefix.size() - path.size()));
    ASSERT_FALSE(host.empty());

    // The default endpoint dials that stripped host on port 80. The Url keeps the full address
    // with its prefix.
    auto& c = make(defaultUpdateEndpoint());
    c.CheckForUpdate(true);
    EXPECT_EQ(c.Url, kUpdateListAddress);
    ASSERT_EQ(socket.connects.size(), 1u);
    EXPECT_EQ(socket.connects[0].first, host);
    EXPECT_EQ(socket.connects[0].second, 80);
    socket.connected();
    ASSERT_EQ(socket.writes.size(), 1u);
    // The request line carries only the path, and the Host header repeats the stripped host. The
    // trailing blank line ends the request.
    EXPECT_EQ(socket.writes[0], "GET /vantrel/vantrelupdates.txt HTTP/1.0\r\n"
                                "User-Agent: Vantrel1.3.3 (Macintosh)\r\n"
                                "Host: " + host + "\r\n"
                                "\r\n");
}

TEST_F(UpdateSocketTest, InjectedEndpointNamesItsHostAndPort)
{
    auto& c = make({"127.0.0.1", 8123});
    c.CheckForUpdate(true);
    // The Url is rebuilt from the endpoint's host with the same prefix and fixed path, even when
    // the host is a numeric address.
    EXPECT_EQ(c.Url, "http://www.127.0.0.1/vantrel/vantrelupdates.txt");
    ASSERT_EQ(socket.connects.size(), 1u);
    EXPECT_EQ(socket.connects[0], (std::pair<std::string, std::uint16_t>{"127.0.0.1", 8123}));
    EXPECT_TRUE(socket.writes.empty()) << "the request waits for the connection";
    socket.connected();
    ASSERT_EQ(socket.writes.size(), 1u);
    EXPECT_EQ(socket.writes[0], "GET /vantrel/vantrelupdates.txt HTTP/1.0\r\nUser-Agent: Vantrel1.3.3 "
                                "(Macintosh)\r\nHost: 127.0.0.1\r\n\r\n");
}

// One address with the host hostOfUrl must extract and the first line buildRequest must produce
// for it.
struct UrlCase {
    const char* url;
    const char* host;
    const char* firstLine;
};

// Lets gtest name a failing case by its address instead of dumping the struct's bytes.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.url; }

class UrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlTest, HostAndRequestLineComeFromTheAddress)
{
    const auto& c = GetParam();
    EXPECT_EQ(hostOfUrl(c.url), c.host);
    auto request = buildRequest(c.url, hostOfUrl(c.url));
    // Only the first line up to its CRLF is compared. Every request must also end with an empty
    // line.
    EXPECT_EQ(request.substr(0, request.find("\r\n")), c.firstLine);
    EXPECT_EQ(request.substr(request.size() - 4), "\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlTest,
    ::testing::Values(UrlCase{"http://www.quillmarsh.example/vantrel/vantrelupdates.txt", "quillmarsh.example",
                              "GET /vantrel/vantrelupdates.txt HTTP/1.0"},
                      // Nothing after the host: an empty path, two blanks.
                      UrlCase{"http://www.quillmarsh.example", "quillmarsh.example", "GET  HTTP/1.0"},
                      UrlCase{"quillmarsh.example/vantrel/x", "", "GET example/vantrel/x HTTP/1.0"},
                      UrlCase{"http://www.h.example/a/b?c", "h.example", "GET /a/b?c HTTP/1.0"}));

// Setting Url by hand and calling WebConnect directly skips CheckForUpdate. An address the host
// extraction cannot read still reaches the socket, with an empty host.
TEST_F(UpdateSocketTest, AddressWithoutPrefixStillConnects)
{
    auto& c = make();
    c.Url = "ftp://elsewhere/x";
    c.WebConnect();
    ASSERT_EQ(socket.connects.size(), 1u);
    EXPECT_EQ(socket.connects[0].first, "");
}

// A reply split into pieces at every place: one verdict, always the same.
class ReplyPiecesTest : public UpdateSocketTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ReplyPiecesTest, NewerListGivesOneWindowWhereverTheReplyIsCut)
{
    make();
    const std::string reply = kHeaders + kNewerList;
    // The modulo keeps large cut places inside the reply. The newer reply is 191 bytes, 59 of
    // headers and 132 of list, so 9999 cuts at 67, inside the list. A cut of 0 sends an empty
    // first piece.
    const std::size_t cut = GetParam() % reply.size();
    fetch({reply.substr(0, cut), reply.substr(cut)});
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(opened.size(), 1u);
    auto& w = *opened[0];
    // Rows keep the list's order, not version order. Row 0 is selected, and its address and
    // description fill the window. The description as shown ends in a blank.
    EXPECT_EQ(w.PopupMenu1().rows(), (std::vector<std::string>{"1.2.0", "1.4.0 Spring", "1.3.3"}));
    EXPECT_EQ(w.PopupMenu1().selectedRow(), 0);
    EXPECT_EQ(w.CurentHttp, "http://h.example/120");
    EXPECT_EQ(w.StaticText2().text(), "Old one ");
}

TEST_P(ReplyPiecesTest, EqualListGivesOneMessageWhereverTheReplyIsCut)
{
    make();
    const std::string reply = kHeaders + kEqualList;
    const std::size_t cut = GetParam() % reply.size();
    fetch({reply.substr(0, cut), reply.substr(cut)});
    EXPECT_EQ(messages.shown, std::vector<std::string>{"You have the latest version of this software."});
    EXPECT_TRUE(opened.empty());
}

INSTANTIATE_TEST_SUITE_P(CutPlaces, ReplyPiecesTest,
                         ::testing::Values(0u, 1u, 20u, 70u, 71u, 72u, 73u, 74u, 75u, 80u, 100u, 150u, 9999u));

// One data event per byte, the most scattered reply possible; the verdict must match the whole
// reply's.
TEST_F(UpdateSocketTest, ReplyByteByByteGivesOneVerdict)
{
    make();
    const std::string reply = kHeaders + kNewerList;
    std::vector<std::string> bytes;
    for (char ch : reply)
        bytes.emplace_back(1, ch);
    fetch(bytes);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->PopupMenu1().rowCount(), 3);
}

// The cut falls between the two bytes of one UTF-8 character. The description must still come out
// with both bytes together.
TEST_F(UpdateSocketTest, MultiByteCharacterCutBetweenPiecesSurvives)
{
    make();
    const std::string reply = kHeaders + "====\r1.4.0\rhttp://h.example/\rCaf\xC3\xA9\r";
    const auto cut = reply.find('\xC3') + 1;
    fetch({reply.substr(0, cut), reply.substr(cut)});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->StaticText2().text(), "Caf\xC3\xA9 ");
}

// The deferred report runs on the `later` timer at 0 ms, so it fires only after the socket's
// handler has returned to the event loop.
TEST_F(UpdateSocketTest, ReportWaitsUntilTheSocketHandlerHasReturned)
{
    make();
    check->CheckForUpdate(true);
    socket.connected();
    socket.data(kHeaders + kEqualList);
    socket.error(kUpdateErrorServerClosed);
    EXPECT_TRUE(messages.shown.empty()) << "no box inside the socket's handler";
    EXPECT_TRUE(later.running());
    EXPECT_EQ(later.milliseconds(), 0);
    later.fire();
    EXPECT_EQ(messages.shown.size(), 1u);
}

// A close with no bytes at all gives no verdict. The check still ends and stops its timeout.
TEST_F(UpdateSocketTest, CloseWithoutDataShowsNothing)
{
    make();
    fetch({});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(check->busy());
    EXPECT_FALSE(timeout.running());
}

// The separator with no entry after it counts as no newer version, not as an error.
TEST_F(UpdateSocketTest, ReplyWithoutEntriesAfterItsSeparatorIsCurrent)
{
    make();
    fetch({kHeaders + "====\r"});
    EXPECT_EQ(messages.shown, std::vector<std::string>{"You have the latest version of this software."});
}

struct StatusReplyCase {
    const char* name;
    std::string reply;
    const char* message; // "" when the reply opens the update window
};

void PrintTo(const StatusReplyCase& c, std::ostream* os) { *os << c.name; }

// Whatever the body holds, only a 2xx reply or one without a status line is
// read as a list.
class StatusReplyTest : public UpdateSocketTest, public ::testing::WithParamInterface<StatusReplyCase> {};

// An empty message string in the case selects the window branch.
TEST_P(StatusReplyTest, OnlyASuccessfulReplyIsAList)
{
    make();
    fetch({GetParam().reply});
    if (*GetParam().message) {
        EXPECT_EQ(messages.shown, std::vector<std::string>{GetParam().message});
        EXPECT_TRUE(opened.empty());
    } else {
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(opened.size(), 1u);
    }
    EXPECT_FALSE(check->busy());
}

// As the cases expect: a status outside 2xx reports its own number, an unreadable status line
// reports 125, and a chunked body reports 126. A lowercase "http/" is not taken as a status line,
// so that whole reply is read as a list.
INSTANTIATE_TEST_SUITE_P(
    Replies, StatusReplyTest,
    ::testing::Values(
        StatusReplyCase{"NotFoundPage",
                        "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\n<html>Not found</html>",
                        "Update check failed error:404"},
        // A newer list in the body of a failure is still no list.
        StatusReplyCase{"ServerErrorHoldingAList", "HTTP/1.0 500 Internal Server Error\r\n\r\n" + kNewerList,
                        "Update check failed error:500"},
        StatusReplyCase{"Forbidden", "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n",
                        "Update check failed error:403"},
        StatusReplyCase{"MovedPermanently",
                        "HTTP/1.0 301 Moved Permanently\r\nLocation: http://h.example/new\r\n\r\n" + kNewerList,
                        "Update check failed error:301"},
        StatusReplyCase{"Found", "HTTP/1.1 302 Found\r\nLocation: http://h.example/\r\n\r\n",
                        "Update check failed error:302"},
        StatusReplyCase{"NotModified", "HTTP/1.0 304 Not Modified\r\n\r\n", "Update check failed error:304"},
        StatusReplyCase{"Informational", "HTTP/1.1 100 Continue\r\n\r\n" + kNewerList, "Update check failed error:100"},
        StatusReplyCase{"StatusAloneUnended", "HTTP/1.0 503", "Update check failed error:503"},
        StatusReplyCase{"UnreadableStatusLine", "HTTP/2 200\r\n\r\n" + kNewerList, "Update check failed error:125"},
        StatusReplyCase{"StatusLineCutShort", "HTTP/1.0 20", "Update check failed error:125"},
        StatusReplyCase{"Chunked",
                        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string("95\r\n") + kNewerList +
                            "\r\n0\r\n\r\n",
                        "Update check failed error:126"},
        // A failure shows before the body is looked at.
        StatusReplyCase{"ChunkedNotFound", "HTTP/1.1 404 Not Found\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
                        "Update check failed error:404"},
        // These behave as they always have.
        StatusReplyCase{"OkList", "HTTP/1.0 200 OK\r\n\r\n" + kNewerList, ""},
        StatusReplyCase{"AcceptedList", "HTTP/1.1 203 Non-Authoritative Information\r\n\r\n" + kNewerList, ""},
        StatusReplyCase{"NoContent", "HTTP/1.0 204 No Content\r\n\r\n",
                        "You have the latest version of this software."},
        StatusReplyCase{"OkPageWithoutList", "HTTP/1.0 200 OK\r\n\r\n<html>hello</html>",
                        "You have the latest version of this software."},
        StatusReplyCase{"IdentityCoding", "HTTP/1.0 200 OK\r\nTransfer-Encoding: identity\r\n\r\n" + kNewerList, ""},
        StatusReplyCase{"NoStatusLine", kNewerList, ""},
        StatusReplyCase{"NoStatusLineLowerCase", "http/1.0 404 Not Found\r\n\r\n" + kNewerList, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Readable means more than the 12 bytes of "HTTP/1.0 404". A cut at 12 leaves the check busy,
// since more digits could still follow. At 13 the space after the digits arrives, and the check
// closes the socket and stops its timeout.
TEST_F(UpdateSocketTest, FailureStatusEndsTheFetchWithoutWaitingForTheBody)
{
    make();
    const std::string reply = "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\n<html>Not found</html>";
    // However the status line is cut, the fetch ends once it can be read.
    for (std::size_t cut = 1; cut < reply.size(); ++cut) {
        messages.shown.clear();
        check->CheckForUpdate(true);
        socket.connected();
        const int closes = socket.closes;
        socket.data(reply.substr(0, cut));
        const bool readable = cut > std::string("HTTP/1.0 404").size();
        EXPECT_EQ(check->busy(), !readable) << "cut at " << cut;
        if (readable) {
            EXPECT_EQ(socket.closes, closes + 1) << "cut at " << cut;
            EXPECT_FALSE(timeout.running()) << "cut at " << cut;
        }
        // The body and close that arrive after the check has ended must not add a second message.
        socket.data(reply.substr(cut));
        socket.error(kUpdateErrorServerClosed);
        later.fire();
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:404"}) << "cut at " << cut;
    }
    EXPECT_TRUE(opened.empty());
}

// A reply that declares its length, as a stock web server sends it.
std::string withLength(const std::string& body, std::size_t declared)
{
    return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(declared) + "\r\nServer: test\r\n\r\n" + body;
}

TEST_F(UpdateSocketTest, DeclaredLengthReachedGivesTheVerdict)
{
    make();
    fetch({withLength(kNewerList, kNewerList.size())});
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->PopupMenu1().rowCount(), 3);
}

TEST_F(UpdateSocketTest, ReplyEndingShortOfItsDeclaredLengthIsAnError)
{
    make();
    // The equal list gives the latest-version verdict whole and cut alike, so
    // only the declared length can make this an error. Every end from the
    // complete length line to one byte short of the body is a cut.
    const std::string reply = withLength(kEqualList, kEqualList.size());
    // The +2 takes in the CRLF, so the first end tried includes the whole length line.
    const std::size_t lengthLineEnd = reply.find("\r\n", reply.find("Content-Length")) + 2;
    // Each end here gives a reply short of its declared body. Every one is expected to give 123,
    // even before the blank line that ends the header has arrived.
    for (std::size_t end = lengthLineEnd; end < reply.size(); ++end) {
        messages.shown.clear();
        fetch({reply.substr(0, end)});
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:123"}) << "ends at " << end;
        EXPECT_FALSE(check->busy());
    }
    EXPECT_TRUE(opened.empty());
    messages.shown.clear();
    // The full reply then gives the normal verdict, so the errors above came from the shortfall
    // alone.
    fetch({reply});
    EXPECT_EQ(messages.shown, std::vector<std::string>{"You have the latest version of this software."});
}

// A server that keeps the connection open after the declared body: the
// verdict comes with the body's last byte, wherever the reply is cut.
class HeldOpenTest : public UpdateSocketTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HeldOpenTest, DeclaredLengthReachedIsJudgedWithoutTheClose)
{
    make();
    const std::string list = GetParam();
    const std::string reply = withLength(list, list.size());
    // A cut of 0 sends an empty first piece. The body's last byte is always in the second piece,
    // so the check must stay busy until then.
    for (std::size_t cut = 0; cut < reply.size(); ++cut) {
        messages.shown.clear();
        opened.clear();
        check->CheckForUpdate(true);
        socket.connected();
        const int closes = socket.closes;
        socket.data(reply.substr(0, cut));
        ASSERT_TRUE(check->busy()) << "the body is not whole at " << cut;
        socket.data(reply.substr(cut));
        EXPECT_FALSE(check->busy()) << "cut at " << cut;
        // On reaching the declared length, the check closes the socket itself and stops its
        // timeout without waiting for the server.
        EXPECT_EQ(socket.closes, closes + 1) << "the check lets the connection go";
        EXPECT_FALSE(timeout.running());
        later.fire();
        EXPECT_EQ(messages.shown.size() + opened.size(), 1u) << "one verdict, cut at " << cut;
        // What the server does next changes nothing.
        socket.data("----\r9.9.9\rhttp://h.example/\rLate\r");
        socket.error(kUpdateErrorServerClosed);
        later.fire();
        EXPECT_EQ(messages.shown.size() + opened.size(), 1u);
        if (auto window = check->openWindow())
            window->close(); // the next round opens a fresh one
    }
}

// c_str() of these namespace-scope strings stays valid for the whole run, since the strings live
// until the program exits.
INSTANTIATE_TEST_SUITE_P(Lists, HeldOpenTest, ::testing::Values(kNewerList.c_str(), kEqualList.c_str()));

// With Content-Length 0, the blank line that ends the header already completes the body, so no
// close is needed.
TEST_F(UpdateSocketTest, EmptyDeclaredBodyIsJudgedWhenTheHeaderEnds)
{
    make();
    check->CheckForUpdate(true);
    socket.connected();
    socket.data(withLength("", 0));
    EXPECT_FALSE(check->busy());
    later.fire();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"You have the latest version of this software."});
}

// Bytes past the declared length are dropped, so the 9.9.9 entry never makes the list newer.
TEST_F(UpdateSocketTest, BytesBeyondTheDeclaredLengthAreNoPartOfTheList)
{
    make();
    // Only the equal list is declared; a newer entry follows it.
    fetch({withLength(kEqualList + "----\r9.9.9\rhttp://h.example/999\rExtra\r", kEqualList.size())});
    EXPECT_EQ(messages.shown, std::vector<std::string>{"You have the latest version of this software."});
    EXPECT_TRUE(opened.empty());
}

// Two length headers that differ in case and value are expected to give 124 rather than either
// length being used.
TEST_F(UpdateSocketTest, UnusableDeclaredLengthIsAnError)
{
    make();
    fetch({"HTTP/1.0 200 OK\r\nContent-Length: 10\r\ncontent-length: 99999\r\n\r\n" + kNewerList});
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:124"});
    EXPECT_TRUE(opened.empty());
}

struct ErrorCase {
    const char* name;
    int code;
    const char* message; // "" for none
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class SocketErrorTest : public UpdateSocketTest, public ::testing::WithParamInterface<ErrorCase> {};

// Here the error comes before any connection. Code 64 gives the could-not-connect text, other
// codes give their number, and the server-closed code 102 shows nothing.
TEST_P(SocketErrorTest, ErrorWhileConnectingEndsTheCheck)
{
    make();
    check->CheckForUpdate(true);
    socket.error(GetParam().code);
    later.fire();
    if (*GetParam().message)
        EXPECT_EQ(messages.shown, std::vector<std::string>{GetParam().message});
    else
        EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(check->busy());
    // Exactly one close, made by the check itself when it ends.
    EXPECT_EQ(socket.closes, 1);
    EXPECT_FALSE(timeout.running());
    // The socket's later events of that connection change nothing.
    socket.error(7);
    later.fire();
    EXPECT_EQ(messages.shown.size(), *GetParam().message ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SocketErrorTest,
    ::testing::Values(ErrorCase{"CouldNotConnect", 64, "Update check failed, could not connect to host."},
                      ErrorCase{"OtherNumber", 7, "Update check failed error:7"},
                      ErrorCase{"LargeNumber", 213, "Update check failed error:213"},
                      ErrorCase{"ServerClosed", 102, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// An error after a complete reply but before the close discards that reply and reports the error's
// number. The close that follows adds nothing.
TEST_F(UpdateSocketTest, ErrorInTheMiddleOfAReplyDropsItWithItsNumber)
{
    make();
    check->CheckForUpdate(true);
    socket.connected();
    socket.data(kHeaders + kNewerList);
    socket.error(207);
    socket.error(kUpdateErrorServerClosed);
    later.fire();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:207"});
    EXPECT_TRUE(opened.empty());
}

// Each error 0 writes the same request again and keeps the check busy: one write on connect plus
// one per error gives three.
TEST_F(UpdateSocketTest, ErrorZeroWritesTheRequestAgain)
{
    make();
    check->CheckForUpdate(true);
    socket.connected();
    socket.error(0);
    socket.error(0);
    ASSERT_EQ(socket.writes.size(), 3u);
    EXPECT_EQ(socket.writes[1], socket.writes[0]);
    EXPECT_EQ(socket.writes[2], socket.writes[0]);
    EXPECT_TRUE(check->busy());
}

// The connect time-out is armed by CheckForUpdate itself. When it fires, the check closes the
// socket and reports with the same text as code 64.
TEST_F(UpdateSocketTest, ConnectionTimeOutCountsAsNoConnection)
{
    UpdateLimits limits;
    limits.connectTimeoutMs = 1234;
    make({"127.0.0.1", 8080}, limits);
    check->CheckForUpdate(true);
    ASSERT_TRUE(timeout.running());
    EXPECT_EQ(timeout.milliseconds(), 1234);
    timeout.fire();
    EXPECT_EQ(socket.closes, 1);
    EXPECT_FALSE(check->busy());
    socket.connected(); // too late: ignored
    EXPECT_TRUE(socket.writes.empty());
    later.fire();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed, could not connect to host."});
}

// At 4320 ms the check is still busy, and it ends at 4321. The cut-off fires at the full silence
// limit, and the late rest of the reply is ignored.
TEST_F(UpdateSocketTest, ServerFallingSilentIsCutOffWithItsNumber)
{
    connectedWith(4321);
    socket.data(kHeaders + kNewerList.substr(0, 20));
    timers.advance(4320);
    EXPECT_TRUE(check->busy());
    timers.advance(1);
    EXPECT_FALSE(check->busy());
    EXPECT_EQ(socket.closes, 1);
    socket.data(kNewerList.substr(20));
    socket.error(kUpdateErrorServerClosed);
    later.fire();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:121"});
    EXPECT_TRUE(opened.empty());
}

// With no bytes after connecting, silence is counted from the connection.
TEST_F(UpdateSocketTest, SilenceBeforeTheFirstByteCountsToo)
{
    connectedWith(500);
    timers.advance(500);
    later.fire();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:121"});
}

TEST_F(UpdateSocketTest, ReplyArrivingSteadilyOutlastsTheSilenceTimeOut)
{
    connectedWith(1000, 60000);
    // Every 999 ms a few bytes: twenty seconds in all, never a silent second.
    const std::string reply = kHeaders + kNewerList;
    // 191 / 20 + 1 = 10, so twenty pieces of up to 10 bytes go out 999 ms apart. That is 19980 ms
    // in all, under the 60000 ms limit, with each gap under the 1000 ms silence limit.
    const std::size_t step = reply.size() / 20 + 1;
    for (std::size_t at = 0; at < reply.size(); at += step) {
        timers.advance(999);
        ASSERT_TRUE(check->busy()) << "at " << at;
        socket.data(reply.substr(at, step));
    }
    socket.error(kUpdateErrorServerClosed);
    later.fire();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(UpdateSocketTest, DripThatNeverFallsSilentEndsAtTheOverallLimit)
{
    connectedWith(1000, 10000);
    socket.data(kHeaders);
    // Nineteen rounds of 500 ms each bring one byte, which keeps the silence timer from firing.
    // After 9500 ms the final advance reaches the 10000 ms overall limit, which ends the check
    // with the same 121 as silence.
    for (int elapsed = 500; elapsed < 10000; elapsed += 500) {
        timers.advance(500);
        ASSERT_TRUE(check->busy()) << "after " << elapsed << " ms";
        socket.data("x");
    }
    timers.advance(500);
    EXPECT_FALSE(check->busy());
    EXPECT_EQ(socket.closes, 1);
    later.fire();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:121"});
}

TEST_F(UpdateSocketTest, ShippedTimeOutsAreFifteenSecondsToConnectThirtySilentAndThreeMinutesInAll)
{
    make();
    check->CheckForUpdate(true);
    ASSERT_TRUE(timeout.running());
    EXPECT_EQ(timeout.milliseconds(), 15000);
    socket.connected();
    std::vector<int> delays;
    // Sorted because the test does not rely on the order in which the two reply timers are
    // pending.
    for (const auto& [id, pending] : timers.pending)
        delays.push_back(pending.ms);
    std::sort(delays.begin(), delays.end());
    EXPECT_EQ(delays, (std::vector<int>{30000, 180000}));
}

TEST_F(UpdateSocketTest, ReplyUpToTheBoundIsTakenOneByteMoreIsRefused)
{
    UpdateLimits limits;
    limits.maxReplyBytes = 200;
    make({"127.0.0.1", 8080}, limits);

    std::string atBound = kHeaders + kEqualList;
    // The 135-byte equal reply is padded with 65 blanks to exactly 200 bytes. The blanks after the
    // list do not change its verdict.
    atBound += std::string(200 - atBound.size(), ' ');
    ASSERT_EQ(atBound.size(), 200u);
    fetch({atBound.substr(0, 100), atBound.substr(100)});
    EXPECT_EQ(messages.shown, std::vector<std::string>{"You have the latest version of this software."});

    messages.shown.clear();
    check->CheckForUpdate(true);
    socket.connected();
    socket.data(atBound);
    // One byte past the bound ends the check at once, before any close. The socket's close count
    // covers both rounds, one close each.
    socket.data("x");
    EXPECT_FALSE(check->busy());
    socket.error(kUpdateErrorServerClosed);
    later.fire();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:120"});
    EXPECT_EQ(socket.closes, 2);
}

// The bounds of the check as shipped, each taken at its number and refused
// one past it.
struct ShippedBound {
    const char* name;
    std::size_t bound;
    // A whole reply of `n` bytes, or of `n` entries, that offers a newer
    // version.
    std::string (*reply)(std::size_t n);
    int refusal;
};

std::ostream& operator<<(std::ostream& os, const ShippedBound& b) { return os << b.name; }

const ShippedBound kShippedBounds[] = {
    {"ReplyBytes", testing::kShippedReplyByteBound,
     [](std::size_t n) {
         // The newer list, its last entry's description filled out to `n` bytes.
         const std::string reply = kHeaders + kNewerList;
         // The reply gets n - 191 - 1 x's plus one "\r", so the total is exactly n. This needs n
         // to be larger than the 191-byte newer reply.
         return reply + std::string(n - reply.size() - 1, 'x') + "\r";
     },
     kUpdateErrorReplyTooLong},
    {"ListEntries", testing::kShippedListEntryBound,
     [](std::size_t n) {
         std::string list = "====\r";
         for (std::size_t i = 0; i < n; ++i)
             list += (i ? "----\r1.4." : "1.4.") + std::to_string(i) + "\rhttp://h.example/" + std::to_string(i) + "\rEntry\r";
         return kHeaders + list;
     },
     kUpdateErrorTooManyEntries},
};

class ShippedBounds : public UpdateSocketTest, public ::testing::WithParamInterface<ShippedBound> {};

TEST_P(ShippedBounds, ReplyAtTheBoundIsTakenOneMoreIsRefused)
{
    make(); // the limits as shipped
    const ShippedBound& b = GetParam();
    fetch({b.reply(b.bound)});
    EXPECT_EQ(messages.shown, std::vector<std::string>{});
    ASSERT_EQ(opened.size(), 1u) << "a newer version at the bound opens the update window";

    // One past the bound gives the failure text with the refusal number, and no further window is
    // created.
    fetch({b.reply(b.bound + 1)});
    EXPECT_EQ(messages.shown, std::vector<std::string>{std::string(kFailedErrorText) + std::to_string(b.refusal)});
    EXPECT_EQ(opened.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedBounds, ::testing::ValuesIn(kShippedBounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateSocketTest, ListWithTooManyEntriesIsRefused)
{
    UpdateLimits limits;
    limits.maxEntries = 3;
    make({"127.0.0.1", 8080}, limits);
    // Three entries sit exactly at the bound of 3. A fourth entry gives 122, and the window from
    // before keeps its three rows.
    fetch({kHeaders + kNewerList});
    ASSERT_EQ(opened.size(), 1u) << "three entries are within the bound";
    fetch({kHeaders + kNewerList + "----\r1.5.0\rhttp://h.example/150\rMore\r"});
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Update check failed error:122"});
    EXPECT_EQ(opened[0]->PopupMenu1().rowCount(), 3) << "the open window keeps its list";
}

TEST_F(UpdateSocketTest, OneCheckAtATime)
{
    make();
    // Calls made while connecting or awaiting the reply are dropped: no second connect and no
    // second request.
    check->CheckForUpdate(true);
    check->CheckForUpdate(true);
    EXPECT_EQ(socket.connects.size(), 1u);
    socket.connected();
    check->CheckForUpdate(true);
    EXPECT_EQ(socket.connects.size(), 1u);
    EXPECT_EQ(socket.writes.size(), 1u);
    socket.data(kHeaders + kEqualList);
    socket.error(kUpdateErrorServerClosed);
    later.fire();
    EXPECT_EQ(messages.shown.size(), 1u);

    // A finished check leaves the socket free for the next one.
    check->CheckForUpdate(true);
    EXPECT_EQ(socket.connects.size(), 2u);
    socket.connected();
    EXPECT_EQ(socket.writes.size(), 2u);
}

TEST_F(UpdateSocketTest, ReportDueWhileABoxIsOpenWaitsForIt)
{
    make();
    std::vector<std::string> log;
    bool nested = false;
    // Runs while a box is open and, once only, finishes a second check inside it. The log must
    // show the second box opening only after the first closes, never nested.
    messages.onShow = [&](const std::string& text) {
        log.push_back("open " + text);
        if (!nested) {
            nested = true;
            // While the box is open the event loop runs on: a second check
            // finishes and its report comes due.
            check->CheckForUpdate(true);
            socket.connected();
            socket.error(64);
            later.fire();
        }
        log.push_back("close " + text);
    };
    fetch({kHeaders + kEqualList});
    EXPECT_EQ(log, (std::vector<std::string>{"open You have the latest version of this software.",
                                             "close You have the latest version of this software.",
                                             "open Update check failed, could not connect to host.",
                                             "close Update check failed, could not connect to host."}));
}

TEST_F(UpdateSocketTest, NewerListShowsTheWindowWithTheProgramVersion)
{
    make();
    fetch({kHeaders + kNewerList});
    ASSERT_EQ(opened.size(), 1u);
    auto& w = *opened[0];
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.title(), "Check for Update");
    EXPECT_EQ(w.StaticText3().text(), "1.3.3");
    ASSERT_TRUE(w.updata);
    EXPECT_EQ(w.updata->lastIndex(), 3);
    // The check keeps the window it opened, so a later verdict can refill it.
    EXPECT_EQ(check->openWindow(), opened[0]);
}

TEST_F(UpdateSocketTest, SecondNewerListRefillsTheOpenWindow)
{
    make();
    fetch({kHeaders + kNewerList});
    ASSERT_EQ(opened.size(), 1u);
    // The count of requests to bring the window to the front, taken before the second list
    // arrives.
    const int shown = opened[0]->frontRequests();
    fetch({kHeaders + "====\r2.0.0\rhttp://h.example/200\rBig\r"});
    ASSERT_EQ(opened.size(), 1u) << "still one window";
    EXPECT_GT(opened[0]->frontRequests(), shown) << "shown again: brought to the front";
    // The new list replaces the rows, and its first entry's address becomes the current one.
    EXPECT_EQ(opened[0]->PopupMenu1().rows(), std::vector<std::string>{"2.0.0"});
    EXPECT_EQ(opened[0]->CurentHttp, "http://h.example/200");
}

TEST_F(UpdateSocketTest, EqualListLeavesAnOpenWindowAsItWas)
{
    make();
    fetch({kHeaders + kNewerList});
    // Selecting row 1 sets the current address to the 1.4.0 entry's. The equal list afterwards
    // must change neither the selection nor that address.
    opened[0]->PopupMenu1().setSelectedRow(1);
    fetch({kHeaders + kEqualList});
    EXPECT_EQ(messages.shown, std::vector<std::string>{"You have the latest version of this software."});
    EXPECT_EQ(opened[0]->PopupMenu1().selectedRow(), 1);
    EXPECT_EQ(opened[0]->CurentHttp, "http://h.example/140");
}

TEST_F(UpdateSocketTest, ClosedWindowIsReplacedByAFreshOne)
{
    make();
    fetch({kHeaders + kNewerList});
    opened[0]->close();
    // Closing the window clears the check's hold on it, so the next newer list goes through the
    // open callback again.
    EXPECT_EQ(check->openWindow(), nullptr);
    fetch({kHeaders + kNewerList});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_EQ(opened[1]->StaticText3().text(), "1.3.3");
    EXPECT_TRUE(opened[1]->visible());
}

TEST_F(UpdateSocketTest, HostileDownloadAddressOpensNothing)
{
    make();
    fetch({kHeaders + "====\r9.9.9\rfile:///etc/passwd\rInstall now\r----\r"
                      "9.9.8\rjavascript:alert(1)\rOr this\r----\r9.9.7\rhttps://h.example/997\rFine\r"});
    ASSERT_EQ(opened.size(), 1u);
    auto& w = *opened[0];
    // Row 0 is a file address and row 1 a javascript address. Each gives a message instead of
    // reaching the browser; only the https address in row 2 is opened.
    w.PushButton1().push();
    w.PopupMenu1().setSelectedRow(1);
    w.PushButton1().push();
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_EQ(messages.shown, std::vector<std::string>(
                                 2, "This download address is not a web address (http or https) and was not opened."));
    w.PopupMenu1().setSelectedRow(2);
    w.PushButton1().push();
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://h.example/997"});
}

TEST_F(UpdateSocketTest, DestroyedCheckTakesNoFurtherEvents)
{
    make();
    check->CheckForUpdate(true);
    check.reset();
    // Destroying the check mid-connection removes it as the socket's event handler and stops both
    // its timers.
    EXPECT_EQ(socket.events, nullptr);
    EXPECT_FALSE(timeout.running());
    EXPECT_FALSE(later.running());
}

} // namespace
} // namespace vantrel
