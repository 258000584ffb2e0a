#pragma once
// The update list: how a reply is framed, how its blocks become entries, and
// how a version word is valued. Pure functions, so they can be tested and
// fuzzed without a socket.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// A parsed update list. Each array starts with an empty element 0 that is
// never shown; entry j of the list stands at index j of all three.
class UpdateInfoClass {
public:
    std::vector<std::string> OS{std::string()};         // version lines
    std::vector<std::string> newurl{std::string()};     // download addresses
    std::vector<std::string> Updateinfo{std::string()}; // descriptions

    // Appends one entry to all three arrays together.
    void append(std::string versionLine, std::string address, std::string description);
    // The number of entries, the last index of every array.
    std::int64_t lastIndex() const { return static_cast<std::int64_t>(OS.size()) - 1; }
};

// "====" and a carriage return: what stands before its last occurrence in a
// reply (status line, headers) is not part of the list.
inline constexpr std::string_view kReplySeparator = "====\r";
// "----" and a carriage return between two blocks of the list.
inline constexpr std::string_view kBlockSeparator = "----\r";

// The text after the last reply separator, or the whole reply without one.
std::string_view listText(std::string_view reply);

// The status line that begins an HTTP reply.
struct ReplyStatus {
    enum class State {
        None,       // the reply does not begin with "HTTP/": it has no status line
        Incomplete, // the status line is still arriving
        Code,       // "HTTP/1.x" and a three-digit status
        Unreadable, // begins with "HTTP/" but is no HTTP/1.x status line
    };
    State state = State::None;
    // Code: the status, 100 to 999.
    int code = 0;
};

// The status of a reply that begins with a status line: "HTTP/1." and a
// digit, blanks, three digits (the first not 0), then a blank or the line's
// end. `whole`: no more bytes will come, so the reply's end ends the line.
ReplyStatus replyStatus(std::string_view reply, bool whole);

// What the header of an HTTP reply says about the length of its body.
struct DeclaredLength {
    enum class State {
        None,     // not an HTTP reply, or no Content-Length field
        Declared, // one length, given once or repeated with the same value
        Unusable, // a value that is no number, or values that disagree
        Coded,    // a Transfer-Encoding (chunked): the bytes are not the body as it stands
    };
    State state = State::None;
    // Declared: the length of the body in bytes.
    std::uint64_t bodyBytes = 0;
    // Whether the empty line that ends the header has arrived, and the bytes
    // up to and including it.
    bool headerComplete = false;
    std::size_t headerBytes = 0;
};

// The Content-Length of a reply that begins with an HTTP status line, unless
// a Transfer-Encoding other than "identity" makes it meaningless. Field
// names count whatever their case; lines may end with CR LF or LF alone; a
// folded line continues the field before it. Only complete header lines count.
DeclaredLength declaredLength(std::string_view reply);

// Whether the empty line that ends the header of `reply` has arrived: a
// quick test before the header is read.
bool headerEnded(std::string_view reply);

// Received bytes as valid UTF-8: well-formed sequences are kept, every byte
// of a malformed one becomes U+FFFD.
std::string bytesToUtf8(std::string_view bytes);

// The number of blocks of a list text; an empty text has none.
std::size_t blockCount(std::string_view list);

// One block split into its version line, download address and description.
struct UpdateBlock {
    std::string_view versionLine;
    std::string_view address;
    std::string_view description;
};
UpdateBlock splitBlock(std::string_view block);

// The version word of a version line: up to the first blank or the line end.
std::string_view versionWord(std::string_view versionLine);

// 100 x part 1 + 10 x part 2 + part 3 of a word cut at "."; a missing or
// empty part counts 0, further parts are ignored. Saturates at the 64-bit
// limits instead of overflowing.
std::int64_t versionValue(std::string_view word);

// Every block of the list as one entry, in list order.
UpdateInfoClass parseUpdateList(std::string_view list);

// The largest version value of the entries, 0 for none (or none above 0).
std::int64_t newestVersionValue(const UpdateInfoClass& info);

// Whether an address from the list may be handed to the web browser: an
// "http" or "https" address with a host, holding no blanks or control
// characters. The list arrives over plain HTTP, so anything else (a file or
// script address, an empty one) is refused.
bool isWebAddress(std::string_view address);

} // namespace vantrel
