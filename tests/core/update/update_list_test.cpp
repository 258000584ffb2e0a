// The update list: framing of a reply and its declared length, blocks,
// version values, the record, received bytes as text, and which download
// addresses may be opened.
#include "update/UpdateInfoClass.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>
#include <ostream>

namespace vantrel {

// The states by name; googletest looks for them beside their types, outside
// this file's anonymous namespace.
inline void PrintTo(DeclaredLength::State s, std::ostream* os)
{
    // Prints the state's name so that failures are readable; a value outside the four names falls
    // through to its number.
    switch (s) {
    case DeclaredLength::State::None: *os << "None"; return;
    case DeclaredLength::State::Declared: *os << "Declared"; return;
    case DeclaredLength::State::Unusable: *os << "Unusable"; return;
    case DeclaredLength::State::Coded: *os << "Coded"; return;
    }
    *os << "DeclaredLength::State " << static_cast<int>(s);
}

inline void PrintTo(ReplyStatus::State s, std::ostream* os)
{
    // Same as for DeclaredLength: names for the four reply states, and the number for anything
    // else.
    switch (s) {
    case ReplyStatus::State::None: *os << "None"; return;
    case ReplyStatus::State::Incomplete: *os << "Incomplete"; return;
    case ReplyStatus::State::Code: *os << "Code"; return;
    case ReplyStatus::State::Unreadable: *os << "Unreadable"; return;
    }
    *os << "ReplyStatus::State " << static_cast<int>(s);
}

namespace {

// The int64 limits at which saturating version values stop.
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

struct FramingCase {
    const char* name;
    std::string reply;
    std::string list;
};

void PrintTo(const FramingCase& c, std::ostream* os) { *os << c.name; }

class ListTextTest : public ::testing::TestWithParam<FramingCase> {};

// Expects the text after the last "====\r", or the whole reply when there is none. A lone "\n"
// after the equals signs is no separator, an extra '=' before the separator is ignored, and a "\n"
// after it stays in the list.
TEST_P(ListTextTest, CutsAfterTheLastReplySeparator)
{
    EXPECT_EQ(listText(GetParam().reply), GetParam().list);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ListTextTest,
    ::testing::Values(
        FramingCase{"HeadersDropped", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\n====\r1.4.0\r", "1.4.0\r"},
        FramingCase{"LineFeedAfterSeparatorStays", "HTTP/1.0 200 OK\r\n\r\n====\r\n1.4.0\r", "\n1.4.0\r"},
        FramingCase{"LineFeedAloneIsNoSeparator", "HTTP/1.0 200 OK\r\n====\n1.4.0\r", "HTTP/1.0 200 OK\r\n====\n1.4.0\r"},
        FramingCase{"FiveEqualSigns", "head=====\r1.4.0", "1.4.0"},
        FramingCase{"LastOfSeveral", "a====\rb====\rc", "c"},
        FramingCase{"SeparatorEndsTheReply", "a====\r", ""},
        FramingCase{"SeparatorMidLine", "text====\rrest", "rest"},
        FramingCase{"NoSeparatorWhole", "no list here", "no list here"},
        FramingCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

using LengthState = DeclaredLength::State;

// The status line shared by the header cases, ending in CR LF.
const std::string kStatus = "HTTP/1.0 200 OK\r\n";

// bodyBytes is the declared Content-Length, and headerComplete says whether the blank line ending
// the header has arrived. body is the reply from headerBytes on.
struct LengthCase {
    const char* name;
    std::string reply;
    std::uint64_t bodyBytes;
    bool headerComplete;
    std::string body; // what follows the header, when it is complete
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class DeclaredLengthTest : public ::testing::TestWithParam<LengthCase> {};

// Every case must be Declared, and headerEnded must agree with headerComplete. When the header is
// complete, headerBytes must point just past the blank line.
TEST_P(DeclaredLengthTest, ReadsTheContentLengthOfTheHeader)
{
    const auto& c = GetParam();
    const DeclaredLength got = declaredLength(c.reply);
    ASSERT_EQ(got.state, LengthState::Declared);
    EXPECT_EQ(got.bodyBytes, c.bodyBytes);
    EXPECT_EQ(got.headerComplete, c.headerComplete);
    EXPECT_EQ(headerEnded(c.reply), c.headerComplete);
    if (c.headerComplete) {
        // Checked first because substr throws if headerBytes were past the end, and that would
        // abort the test instead of failing it.
        ASSERT_LE(got.headerBytes, c.reply.size());
        EXPECT_EQ(c.reply.substr(got.headerBytes), c.body);
    }
}

// Repeats and comma lists count only when all their values agree, so "9, 9,9" gives 9. A folded
// continuation line joins the value, and a line holding only CR does not end the header.
INSTANTIATE_TEST_SUITE_P(
    Headers, DeclaredLengthTest,
    ::testing::Values(
        LengthCase{"Plain", kStatus + "Content-Length: 12\r\n\r\n====\r1.4.0\r", 12, true, "====\r1.4.0\r"},
        LengthCase{"NameInAnyCase", kStatus + "cONTENT-lENGTH: 7\r\n\r\nabc", 7, true, "abc"},
        LengthCase{"BareLineFeeds", "HTTP/1.0 200 OK\nContent-Length: 5\n\nabcde", 5, true, "abcde"},
        LengthCase{"BlanksAroundValue", kStatus + "Content-Length:\t 42 \t\r\n\r\n", 42, true, ""},
        LengthCase{"Zero", kStatus + "Content-Length: 0\r\n\r\n", 0, true, ""},
        LengthCase{"LeadingZeros", kStatus + "Content-Length: 007\r\n\r\n", 7, true, ""},
        LengthCase{"RepeatedSameValue", kStatus + "Content-Length: 9\r\nX: y\r\ncontent-length: 9\r\n\r\nbody", 9,
                   true, "body"},
        LengthCase{"ListOfSameValue", kStatus + "Content-Length: 9, 9,9\r\n\r\n", 9, true, ""},
        LengthCase{"FoldedValueJoins", kStatus + "Content-Length: 9,\r\n 9\r\n\r\n", 9, true, ""},
        LengthCase{"BodyHoldsAnEmptyLine", kStatus + "Content-Length: 4\r\n\r\na\r\n\r\n", 4, true, "a\r\n\r\n"},
        // "identity" is the body as sent: the length stands.
        LengthCase{"IdentityCoding", kStatus + "Transfer-Encoding: identity\r\nContent-Length: 3\r\n\r\nabc", 3, true,
                   "abc"},
        LengthCase{"LineOfOneCarriageReturnIsNoEnd", kStatus + "Content-Length: 3\r\n\r\r\n", 3, false, ""},
        LengthCase{"HeaderNotEnded", kStatus + "Content-Length: 30\r\nServer: x\r\n", 30, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoLengthCase {
    const char* name;
    std::string reply;
    LengthState state;
};

void PrintTo(const NoLengthCase& c, std::ostream* os) { *os << c.name; }

class NoUsableLengthTest : public ::testing::TestWithParam<NoLengthCase> {};

// None means no finished Content-Length line sits in the header of a reply that starts with a
// status line. Unusable means the value is not plain decimal digits, the values disagree, or the
// value passes 2^64 - 1. Coded means a Transfer-Encoding line names chunked, which wins over any
// length, usable or not.
TEST_P(NoUsableLengthTest, IsNoneUnusableOrCoded)
{
    EXPECT_EQ(declaredLength(GetParam().reply).state, GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, NoUsableLengthTest,
    ::testing::Values(
        // The length's own line is still arriving: nothing is declared yet.
        NoLengthCase{"LengthLineNotEnded", kStatus + "Content-Length: 3", LengthState::None},
        NoLengthCase{"NoContentLength", kStatus + "Server: x\r\n\r\nbody", LengthState::None},
        NoLengthCase{"FieldInTheBodyDoesNotCount", kStatus + "\r\nContent-Length: 3\r\n\r\n", LengthState::None},
        NoLengthCase{"NotAnHttpReply", "Content-Length: 3\r\n\r\nabc", LengthState::None},
        NoLengthCase{"ListWithoutStatusLine", "====\r1.4.0\rhttp://h/\rx\r", LengthState::None},
        NoLengthCase{"Empty", "", LengthState::None},
        NoLengthCase{"OtherFieldEndingInLength", kStatus + "X-Content-Length: 3\r\n\r\n", LengthState::None},
        NoLengthCase{"Letters", kStatus + "Content-Length: abc\r\n\r\n", LengthState::Unusable},
        NoLengthCase{"EmptyValue", kStatus + "Content-Length:\r\n\r\n", LengthState::Unusable},
        NoLengthCase{"Negative", kStatus + "Content-Length: -5\r\n\r\n", LengthState::Unusable},
        NoLengthCase{"Plus", kStatus + "Content-Length: +5\r\n\r\n", LengthState::Unusable},
        NoLengthCase{"DigitsThenText", kStatus + "Content-Length: 12abc\r\n\r\n", LengthState::Unusable},
        NoLengthCase{"Fraction", kStatus + "Content-Length: 1.5\r\n\r\n", LengthState::Unusable},
        NoLengthCase{"Hexadecimal", kStatus + "Content-Length: 0x10\r\n\r\n", LengthState::Unusable},
        NoLengthCase{"BlankInsideDigits", kStatus + "Content-Length: 1 2\r\n\r\n", LengthState::Unusable},
        NoLengthCase{"Beyond64Bits", kStatus + "Content-Length: 18446744073709551616\r\n\r\n", LengthState::Unusable},
        NoLengthCase{"DuplicatesDisagree", kStatus + "Content-Length: 10\r\nContent-Length: 20\r\n\r\n",
                     LengthState::Unusable},
        NoLengthCase{"ListDisagrees", kStatus + "Content-Length: 10, 20\r\n\r\n", LengthState::Unusable},
        NoLengthCase{"EmptyListElement", kStatus + "Content-Length: 10,,10\r\n\r\n", LengthState::Unusable},
        NoLengthCase{"ValidThenMalformed", kStatus + "Content-Length: 10\r\nContent-Length: ten\r\n\r\n",
                     LengthState::Unusable},
        // Chunk sizes would stand between the pieces of the list, and the
        // length a coded reply also gives does not count.
        NoLengthCase{"Chunked", kStatus + "Transfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n",
                     LengthState::Coded},
        NoLengthCase{"ChunkedWithLength", kStatus + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n",
                     LengthState::Coded},
        NoLengthCase{"CodingsListedAnyCase", kStatus + "transfer-encoding: identity, GZIP ,chunked\r\n\r\n",
                     LengthState::Coded},
        NoLengthCase{"CodingBesideAnUnusableLength",
                     kStatus + "Content-Length: x\r\nTransfer-Encoding: chunked\r\n\r\n",
                     LengthState::Coded},
        NoLengthCase{"CodingLineNotEnded", kStatus + "Transfer-Encoding: chunked", LengthState::None},
        NoLengthCase{"EmptyCoding", kStatus + "Transfer-Encoding:\r\n\r\n", LengthState::None}),
    [](const auto& info) { return std::string(info.param.name); });

using StatusState = ReplyStatus::State;

// whole says that no more bytes will come. It turns a prefix that is still undecided into None or
// Unreadable instead of Incomplete.
struct StatusCase {
    const char* name;
    std::string reply;
    bool whole; // nothing more will arrive
    StatusState state;
    int code;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class ReplyStatusTest : public ::testing::TestWithParam<StatusCase> {};

// Incomplete while the text could still grow into a status line: "HTTP/1.0 404" might gain a
// fourth digit. With whole set, "HTTP/1.0 500" reads as 500, "HTT" becomes None and "HTTP/1.1 30"
// becomes Unreadable. code stays 0 unless the state is Code.
TEST_P(ReplyStatusTest, ReadsTheStatusLineOnceItCanBeTold)
{
    const auto& c = GetParam();
    const ReplyStatus got = replyStatus(c.reply, c.whole);
    EXPECT_EQ(got.state, c.state);
    EXPECT_EQ(got.code, c.code);
}

// The cases accept only "HTTP/1.0" or "HTTP/1.1" in upper case at the very start. Then come blanks
// or tabs, then three digits without a leading zero, followed by a blank, a tab, a line end or,
// for a whole reply, the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReplyStatusTest,
    ::testing::Values(
        StatusCase{"Ok", "HTTP/1.0 200 OK\r\nServer: x\r\n", false, StatusState::Code, 200},
        StatusCase{"NotFound", "HTTP/1.1 404 Not Found\r\n", false, StatusState::Code, 404},
        StatusCase{"Redirect", "HTTP/1.0 301 Moved Permanently\r\nLocation: http://h.example/\r\n", false,
                   StatusState::Code, 301},
        StatusCase{"ReasonStillArriving", "HTTP/1.0 503 Serv", false, StatusState::Code, 503},
        StatusCase{"NoReasonBareLineFeed", "HTTP/1.0 204\n", false, StatusState::Code, 204},
        StatusCase{"BlanksAndTab", "HTTP/1.0 \t 418\tTeapot", false, StatusState::Code, 418},
        StatusCase{"WholeReplyIsTheStatus", "HTTP/1.0 500", true, StatusState::Code, 500},
        // Until the line can be told apart, it is still arriving.
        StatusCase{"Empty", "", false, StatusState::Incomplete, 0},
        StatusCase{"PartOfHttp", "HTT", false, StatusState::Incomplete, 0},
        StatusCase{"VersionOnly", "HTTP/1.0", false, StatusState::Incomplete, 0},
        StatusCase{"AfterTheBlank", "HTTP/1.0 ", false, StatusState::Incomplete, 0},
        StatusCase{"TwoDigits", "HTTP/1.0 40", false, StatusState::Incomplete, 0},
        StatusCase{"ThreeDigitsAFourthMayFollow", "HTTP/1.0 404", false, StatusState::Incomplete, 0},
        // No status line: the text is taken as it stands.
        StatusCase{"EmptyWhole", "", true, StatusState::None, 0},
        StatusCase{"PartOfHttpWhole", "HTT", true, StatusState::None, 0},
        StatusCase{"ListAlone", "====\r1.4.0\rhttp://h.example/\r", false, StatusState::None, 0},
        StatusCase{"Page", "<html>404</html>", false, StatusState::None, 0},
        StatusCase{"LowerCase", "http/1.0 404 Not Found\r\n", false, StatusState::None, 0},
        StatusCase{"BlankFirst", " HTTP/1.0 404 Not Found\r\n", false, StatusState::None, 0},
        // It begins like one and is none.
        StatusCase{"OtherVersion", "HTTP/2 200\r\n", false, StatusState::Unreadable, 0},
        StatusCase{"VersionLetter", "HTTP/1.x 200 OK\r\n", false, StatusState::Unreadable, 0},
        StatusCase{"NoBlank", "HTTP/1.0404 Not Found\r\n", false, StatusState::Unreadable, 0},
        StatusCase{"FourDigits", "HTTP/1.0 2000 OK\r\n", false, StatusState::Unreadable, 0},
        StatusCase{"TwoDigitsThenBlank", "HTTP/1.0 20 OK\r\n", false, StatusState::Unreadable, 0},
        StatusCase{"LeadingZero", "HTTP/1.0 099 Odd\r\n", false, StatusState::Unreadable, 0},
        StatusCase{"Letters", "HTTP/1.0 abc OK\r\n", false, StatusState::Unreadable, 0},
        StatusCase{"DigitsThenLetters", "HTTP/1.0 200OK\r\n", false, StatusState::Unreadable, 0},
        StatusCase{"LineEndsBeforeTheStatus", "HTTP/1.0\r\n200 OK\r\n", false, StatusState::Unreadable, 0},
        StatusCase{"CutAfterTheVersion", "HTTP/1.0 ", true, StatusState::Unreadable, 0},
        StatusCase{"CutInTheStatus", "HTTP/1.1 30", true, StatusState::Unreadable, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// 18446744073709551615 is the largest uint64 and must stay Declared, while one more (Beyond64Bits)
// is Unusable, so reading the digits must not wrap.
TEST(DeclaredLengthTest, LargestLengthIsReadWithoutOverflow)
{
    const auto got = declaredLength(kStatus + "Content-Length: 18446744073709551615\r\n\r\n");
    EXPECT_EQ(got.state, LengthState::Declared);
    EXPECT_EQ(got.bodyBytes, std::numeric_limits<std::uint64_t>::max());
}

// The expected vectors leave out element 0; the test puts the empty element 0 in front of them
// before comparing.
struct ParseCase {
    const char* name;
    std::string list;
    std::vector<std::string> os;
    std::vector<std::string> urls;
    std::vector<std::string> infos;
    std::int64_t newest;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, BlocksBecomeEntriesInListOrder)
{
    const auto& c = GetParam();
    auto info = parseUpdateList(c.list);
    std::vector<std::string> os{""}, urls{""}, infos{""};
    os.insert(os.end(), c.os.begin(), c.os.end());
    urls.insert(urls.end(), c.urls.begin(), c.urls.end());
    infos.insert(infos.end(), c.infos.begin(), c.infos.end());
    EXPECT_EQ(info.OS, os);
    EXPECT_EQ(info.newurl, urls);
    EXPECT_EQ(info.Updateinfo, infos);
    EXPECT_EQ(info.lastIndex(), static_cast<std::int64_t>(c.os.size()));
    EXPECT_EQ(blockCount(c.list), c.os.size());
    EXPECT_EQ(newestVersionValue(info), c.newest);
}

// An empty list has no entries and a newest value of 0. A final "----" without its return stays in
// the description, while one with its return adds an empty block.
INSTANTIATE_TEST_SUITE_P(
    Lists, ParseTest,
    ::testing::Values(
        ParseCase{"EqualVersion", "1.3.3\rhttp://h/a\rsame\r", {"1.3.3"}, {"http://h/a"}, {"same\r"}, 133},
        ParseCase{"OneNewer", "1.3.4\rhttp://h/b\rfix\r", {"1.3.4"}, {"http://h/b"}, {"fix\r"}, 134},
        ParseCase{"OlderNewerEqualInOrder",
                  "1.2.0\ru1\rd1\r----\r1.4.0\ru2\rd2\r----\r1.3.3\ru3\rd3\r",
                  {"1.2.0", "1.4.0", "1.3.3"},
                  {"u1", "u2", "u3"},
                  {"d1\r", "d2\r", "d3\r"},
                  140},
        ParseCase{"LabelAfterVersionWord", "1.4.0 Public beta\ru\rd\r", {"1.4.0 Public beta"}, {"u"}, {"d\r"}, 140},
        ParseCase{"LeadingBlankIsWorthZero", " 1.4.0\ru\rd\r", {" 1.4.0"}, {"u"}, {"d\r"}, 0},
        ParseCase{"VersionLineOnly", "1.5.0", {"1.5.0"}, {""}, {""}, 150},
        ParseCase{"VersionAndAddressOnly", "1.5.0\rhttp://h/x", {"1.5.0"}, {"http://h/x"}, {""}, 150},
        ParseCase{"TrailingSeparatorAddsEmptyBlock", "1.5.0\ru\rd\r----\r", {"1.5.0", ""}, {"u", ""}, {"d\r", ""}, 150},
        ParseCase{"FinalDashesWithoutReturnStayInDescription", "1.5.0\ru\rd\r----", {"1.5.0"}, {"u"}, {"d\r----"}, 150},
        ParseCase{"DescriptionKeepsItsLines", "1.4\ru\rline 1\rline 2\r\nline 3\r", {"1.4"}, {"u"},
                  {"line 1\rline 2\r\nline 3\r"}, 140},
        ParseCase{"EmptyBlocksBetweenSeparators", "----\r----\r", {"", "", ""}, {"", "", ""}, {"", "", ""}, 0},
        ParseCase{"EmptyText", "", {}, {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct VersionCase {
    const char* word;
    std::int64_t value;
};

// Prints the word quoted and escaped, so an empty word or one starting with a blank shows in a
// failure.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.word)); }

class VersionValueTest : public ::testing::TestWithParam<VersionCase> {};

// Dot-separated parts count as hundreds, tens and units: 1.3.3 = 100 + 30 + 3 = 133 and 1.10.0 =
// 100 + 100 = 200, and a fourth part is ignored. Each part is read as a leading number, so "1..5"
// gives 105, "&H10" gives 16 * 100 = 1600 and "1e2" gives 100 * 100 = 10000.
TEST_P(VersionValueTest, HundredsTensUnitsWithoutOverflow)
{
    EXPECT_EQ(versionValue(GetParam().word), GetParam().value) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(
    Words, VersionValueTest,
    ::testing::Values(VersionCase{"1.3.3", 133}, VersionCase{"1.4", 140}, VersionCase{"1.4.0", 140},
                      VersionCase{"2", 200}, VersionCase{"1.10.0", 200}, VersionCase{"2.0.0", 200},
                      VersionCase{"1.2.3.4", 123}, VersionCase{"", 0}, VersionCase{"1..5", 105},
                      VersionCase{"abc", 0}, VersionCase{"1.3.3beta", 133}, VersionCase{"&H10", 1600},
                      VersionCase{"1e2", 10000}, VersionCase{"-1.0.0", -100},
                      // Parts and sums past the 64-bit range saturate.
                      VersionCase{"99999999999999999999", kMax}, VersionCase{"1e400", kMax},
                      VersionCase{"-99999999999999999999", kMin}, VersionCase{"1.99999999999999999999", kMax},
                      VersionCase{"92233720368547758.0.7", kMax},
                      VersionCase{"9223372036854775807.9223372036854775807.9223372036854775807", kMax},
                      VersionCase{"-92233720368547759.-1.-1", kMin}));

// The word is the text before the first blank, so a leading blank leaves it empty.
TEST(VersionWordTest, EndsAtTheFirstBlank)
{
    EXPECT_EQ(versionWord("1.4.0 Public beta"), "1.4.0");
    EXPECT_EQ(versionWord("1.4.0"), "1.4.0");
    EXPECT_EQ(versionWord(" 1.4.0"), "");
    EXPECT_EQ(versionWord(""), "");
}

// Index 0 of each of the three arrays is an empty placeholder, and lastIndex counts only the
// entries after it.
TEST(UpdateInfoClassTest, NewRecordHoldsOnlyTheEmptyElementZero)
{
    UpdateInfoClass info;
    EXPECT_EQ(info.lastIndex(), 0);
    EXPECT_EQ(info.OS, std::vector<std::string>{""});
    EXPECT_EQ(info.newurl, std::vector<std::string>{""});
    EXPECT_EQ(info.Updateinfo, std::vector<std::string>{""});
}

// append grows all three arrays together, so entry j sits at index j of OS, newurl and Updateinfo.
TEST(UpdateInfoClassTest, EntryJStandsAtIndexJOfAllThree)
{
    UpdateInfoClass info;
    for (int j = 1; j <= 3; ++j) {
        // A named number rather than "v" + std::to_string(j): GCC 12 at -O3
        // warns falsely (-Wrestrict) about prepending to a temporary string.
        const std::string number = std::to_string(j);
        info.append("v" + number, "u" + number, "d" + number);
    }
    ASSERT_EQ(info.lastIndex(), 3);
    ASSERT_EQ(info.newurl.size(), 4u);
    ASSERT_EQ(info.Updateinfo.size(), 4u);
    EXPECT_EQ(info.OS[0], "");
    EXPECT_EQ(info.newurl[0], "");
    EXPECT_EQ(info.Updateinfo[0], "");
    EXPECT_EQ(info.OS[2], "v2");
    EXPECT_EQ(info.newurl[2], "u2");
    EXPECT_EQ(info.Updateinfo[2], "d2");
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::string text;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class BytesToUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

// Valid UTF-8 and NUL bytes pass through unchanged. Malformed bytes become replacement characters:
// the overlong "\xC0\xAF" gives two, a surrogate's three bytes give three, and a lead byte cut off
// at the end gives one.
TEST_P(BytesToUtf8Test, MalformedBytesBecomeReplacementCharacters)
{
    EXPECT_EQ(bytesToUtf8(GetParam().bytes), GetParam().text);
}

// U+FFFD, the replacement character, in its three UTF-8 bytes.
const std::string kFFFD = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Bytes, BytesToUtf8Test,
    ::testing::Values(Utf8Case{"Ascii", "1.4.0\r----\r", "1.4.0\r----\r"},
                      Utf8Case{"TwoByte", "caf\xC3\xA9", "caf\xC3\xA9"},
                      Utf8Case{"FourByte", "\xF0\x9F\x93\xBB", "\xF0\x9F\x93\xBB"},
                      Utf8Case{"Latin1Byte", "caf\xE9!", "caf" + kFFFD + "!"},
                      Utf8Case{"CutOffAtEnd", "a\xC3", "a" + kFFFD},
                      Utf8Case{"Overlong", "\xC0\xAF", kFFFD + kFFFD},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", kFFFD + kFFFD + kFFFD},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", kFFFD + kFFFD + kFFFD + kFFFD},
                      Utf8Case{"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

struct AddressCase {
    const char* address;
    bool opens;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.address)); }

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

// Accepted: http or https in any case, then "//" and a non-empty host, with optional user info,
// port, bracketed IPv6 host, query or fragment. Refused: other schemes, missing slashes, an empty
// host, blanks or line feeds, a leading blank, backslashes, and brackets that hold no IPv6 address
// or are never closed.
TEST_P(WebAddressTest, OnlyHttpAndHttpsWithAHost)
{
    EXPECT_EQ(isWebAddress(GetParam().address), GetParam().opens) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressTest,
    ::testing::Values(AddressCase{"http://www.quillmarsh.example/vantrel/Vantrel134.dmg", true},
                      AddressCase{"https://downloads.example", true}, AddressCase{"HTTP://A.EXAMPLE/x", true},
                      AddressCase{"http://user@host.example:8080/p?q=1#f", true},
                      AddressCase{"http://[::1]/x", true}, AddressCase{"https://host.example?x=1", true},
                      AddressCase{"http://127.0.0.1:8000/list.txt", true},
                      AddressCase{"", false}, AddressCase{"file:///etc/passwd", false},
                      AddressCase{"javascript:alert(1)", false}, AddressCase{"data:text/html,hi", false},
                      AddressCase{"ftp://host.example/x", false}, AddressCase{"httpx://host.example/", false},
                      AddressCase{"http:host.example", false}, AddressCase{"host.example/x", false},
                      AddressCase{"http://", false}, AddressCase{"http:///etc/passwd", false},
                      AddressCase{"http://@/x", false}, AddressCase{"http://:80/", false},
                      AddressCase{"http://a b.example/", false}, AddressCase{" http://a.example/", false},
                      AddressCase{"http://a.example/\n", false}, AddressCase{"http://\\\\evil/share", false},
                      AddressCase{"https://[zz]/", false}, AddressCase{"https://[::1/", false}));

} // namespace
} // namespace vantrel
