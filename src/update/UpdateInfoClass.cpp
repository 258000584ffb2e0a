/*
 * Turns the raw bytes of an update reply into list entries and vets what they hold. The socket
 * code checks the status line with replyStatus, then uses headerEnded and declaredLength to tell
 * where the body ends. It repairs the bytes with bytesToUtf8 and cuts away everything up to the
 * last "====\r" with listText. parseUpdateList splits the rest at "----\r" into blocks and each
 * block at carriage returns into three parallel arrays. newestVersionValue and versionValue
 * compare versions, and isWebAddress decides whether a download address may reach the browser;
 * nothing here keeps state between calls.
 */
#include "update/UpdateInfoClass.h"

#include "platform/text.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace vantrel {

// Pushing to all three arrays in one place keeps their sizes equal, which is what lets index j
// name the same entry in each.
void UpdateInfoClass::append(std::string versionLine, std::string address, std::string description)
{
    OS.push_back(std::move(versionLine));
    newurl.push_back(std::move(address));
    Updateinfo.push_back(std::move(description));
}

// rfind takes the last separator, so "HTTP/1.0 200 OK\r\n\r\n====\rA" yields "A" even if the
// header itself happened to hold "====\r".
std::string_view listText(std::string_view reply)
{
    auto pos = reply.rfind(kReplySeparator);
    return pos == std::string_view::npos ? reply : reply.substr(pos + kReplySeparator.size());
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed; CR and LF stay in place.
std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Only A to Z are folded; bytes at or above 0x80 must match exactly.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// A run of decimal digits, nothing else; nullopt for anything else or a
// value beyond 64 bits.
std::optional<std::uint64_t> decimalValue(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Rejects before multiplying: with value 1844674407370955161, digit 5 passes (the result
        // is the 64-bit maximum), but digit 6 fails because (max - 6) / 10 is one less than value.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Calls `f` with each element of a field value "a, b, ...", blanks trimmed,
// until `f` returns false.
template <class F> void forEachListElement(std::string_view value, F&& f)
{
    while (true) {
        const auto comma = value.find(',');
        // With no comma left, substr(0, npos) is the whole remainder, so the last element is still
        // passed before returning; an empty value yields one empty element.
        if (!f(trimBlanks(value.substr(0, comma))) || comma == std::string_view::npos)
            return;
        value = value.substr(comma + 1);
    }
}

} // namespace

ReplyStatus replyStatus(std::string_view reply, bool whole)
{
    using State = ReplyStatus::State;
    constexpr std::string_view kHttp = "HTTP/";
    // An empty reply is a prefix of "HTTP/", so it counts as still arriving unless the reply is
    // whole.
    if (!reply.starts_with(kHttp))
        // "HT" may still become "HTTP/" while more is to come.
        return {!whole && kHttp.starts_with(reply) ? State::Incomplete : State::None};

    // Reading stops at a character that has not arrived: the line is still
    // under way or, when the reply is whole, cut short.
    const auto stopped = [&](std::size_t at) { return at >= reply.size(); };
    // A missing character is only a failure once no more bytes can come; a wrong character is
    // always one.
    const ReplyStatus cut{whole ? State::Unreadable : State::Incomplete};
    const ReplyStatus unreadable{State::Unreadable};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    std::size_t at = kHttp.size();
    // Only "HTTP/1." is accepted, so any other major version is Unreadable.
    for (const char wanted : {'1', '.'}) {
        if (stopped(at))
            return cut;
        if (reply[at++] != wanted)
            return unreadable;
    }
    if (stopped(at))
        return cut;
    if (!isDigit(reply[at++]))
        return unreadable;
    const std::size_t blanks = at;
    while (!stopped(at) && isBlank(reply[at]))
        ++at;
    if (stopped(at))
        return cut;
    // At least one blank must separate the version from the code.
    if (at == blanks)
        return unreadable;
    int code = 0;
    for (const std::size_t end = at + 3; at < end; ++at) {
        if (stopped(at))
            return cut;
        // With the first digit never 0, the code ranges from 100 to 999; for example "HTTP/1.1 200
        // OK" gives 200.
        if (!isDigit(reply[at]) || (code == 0 && reply[at] == '0'))
            return unreadable;
        code = code * 10 + (reply[at] - '0');
    }
    // A fourth digit would make it no status at all.
    if (stopped(at))
        return whole ? ReplyStatus{State::Code, code} : cut;
    // "HTTP/1.1 2000" fails here because the fourth digit is neither a blank nor a line end.
    if (!isBlank(reply[at]) && reply[at] != '\r' && reply[at] != '\n')
        return unreadable;
    return {State::Code, code};
}

bool headerEnded(std::string_view reply)
{
    // "\n\r\n" also matches the usual "\r\n\r\n", so both line endings are caught.
    return reply.find("\n\n") != std::string_view::npos || reply.find("\n\r\n") != std::string_view::npos;
}

DeclaredLength declaredLength(std::string_view reply)
{
    DeclaredLength result;
    if (reply.substr(0, 5) != "HTTP/")
        return result;
    // Each field as (name, value); a folded line joins the value before it.
    std::vector<std::pair<std::string_view, std::string>> fields;
    // Reading starts after the first newline, so the status line is never taken for a field.
    std::size_t at = reply.find('\n');
    while (at != std::string_view::npos) {
        const std::size_t begin = at + 1;
        at = reply.find('\n', begin);
        // A final line without its newline may still be growing, so it is left for a later call.
        if (at == std::string_view::npos)
            break; // a line still under way counts for nothing
        std::string_view line = reply.substr(begin, at - begin);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty()) {
            result.headerComplete = true;
            // headerBytes runs through the empty line's newline: for "HTTP/1.0 200 OK\r\n\r\n" it
            // is 19, the whole string.
            result.headerBytes = at + 1;
            break;
        }
        // A continuation line joins the previous value with one space; one that comes before any
        // field is dropped.
        if (isBlank(line.front())) {
            if (!fields.empty())
                fields.back().second.append(" ").append(trimBlanks(line));
            continue;
        }
        const auto colon = line.find(':');
        // A line without a colon is skipped rather than ending the header.
        if (colon == std::string_view::npos)
            continue;
        fields.emplace_back(trimBlanks(line.substr(0, colon)), std::string(trimBlanks(line.substr(colon + 1))));
    }

    // A coded body (chunk sizes between its pieces) is no list as it stands,
    // whatever length the header also gives.
    bool coded = false;
    for (const auto& [name, value] : fields) {
        if (equalsIgnoringAsciiCase(name, "Transfer-Encoding"))
            forEachListElement(value, [&](std::string_view coding) {
                coded = coded || !(coding.empty() || equalsIgnoringAsciiCase(coding, "identity"));
                return !coded;
            });
    }
    if (coded) {
        result.state = DeclaredLength::State::Coded;
        return result;
    }

    std::optional<std::uint64_t> length;
    bool usable = true;
    for (const auto& [name, value] : fields) {
        if (!equalsIgnoringAsciiCase(name, "Content-Length"))
            continue;
        // "n" or a list "n, n, ..." of one value; any other value makes the
        // length unusable rather than trusted or ignored.
        forEachListElement(value, [&](std::string_view text) {
            const auto element = decimalValue(text);
            usable = usable && element && !(length && *length != *element);
            if (usable)
                length = element;
            return usable;
        });
    }
    if (!usable) {
        result.state = DeclaredLength::State::Unusable;
        return result;
    }
    // Without Content-Length the state stays None, yet headerComplete and headerBytes are still
    // filled in.
    if (!length)
        return result;
    result.state = DeclaredLength::State::Declared;
    result.bodyBytes = *length;
    return result;
}

namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`, 0 when the
// bytes there are malformed (overlong forms, surrogates, beyond U+10FFFF,
// a cut-off sequence).
std::size_t sequenceLength(std::string_view s)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // The caller must pass a non-empty view, since byte 0 is read unchecked; bytesToUtf8 only
    // calls it with bytes left.
    unsigned char b0 = byte(0);
    if (b0 < 0x80)
        return 1;
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    // Lead bytes 0x80 to 0xC1 fall to the else branch: they are continuation bytes or would start
    // overlong two-byte forms.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        // E0 needs a second byte of at least A0 (no overlong forms), ED at most 9F (no
        // surrogates); F0 and F4 bound four-byte forms the same way, keeping values at or below
        // U+10FFFF.
        if (b0 == 0xE0)
            lo = 0xA0;
        if (b0 == 0xED)
            hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0)
            lo = 0x90;
        if (b0 == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < n)
        return 0;
    if (byte(1) < lo || byte(1) > hi)
        return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return n;
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    // Overflow needs both operands to share a sign, so b's sign picks which limit to return.
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

std::int64_t saturatingMul(std::int64_t a, std::int64_t factor)
{
    std::int64_t r;
    if (__builtin_mul_overflow(a, factor, &r))
        return (a < 0) != (factor < 0) ? std::numeric_limits<std::int64_t>::min()
                                       : std::numeric_limits<std::int64_t>::max();
    return r;
}

// Calls `f` with every block of the list, in order.
template <class F> void forEachBlock(std::string_view list, F&& f)
{
    if (list.empty())
        return;
    std::size_t begin = 0;
    while (true) {
        auto pos = list.find(kBlockSeparator, begin);
        if (pos == std::string_view::npos) {
            // Text after the last separator forms the final block, so "A----\r" counts two blocks,
            // the second empty.
            f(list.substr(begin));
            return;
        }
        f(list.substr(begin, pos - begin));
        begin = pos + kBlockSeparator.size();
    }
}

bool isHostChar(unsigned char c)
{
    // Allows unreserved URL characters, percent escapes and non-ASCII bytes; '/', '\\', '@' and
    // ':' do not pass.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '%' || c >= 0x80;
}

} // namespace

std::string bytesToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto n = sequenceLength(bytes.substr(i));
        if (n == 0) {
            // Skipping one byte at a time means "E0 80 80" becomes three replacement characters,
            // because 80 on its own never starts a sequence.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::size_t blockCount(std::string_view list)
{
    std::size_t n = 0;
    forEachBlock(list, [&](std::string_view) { ++n; });
    return n;
}

UpdateBlock splitBlock(std::string_view block)
{
    UpdateBlock b;
    auto first = block.find('\r');
    if (first == std::string_view::npos) {
        b.versionLine = block;
        return b;
    }
    b.versionLine = block.substr(0, first);
    auto second = block.find('\r', first + 1);
    if (second == std::string_view::npos) {
        b.address = block.substr(first + 1);
        return b;
    }
    b.address = block.substr(first + 1, second - first - 1);
    b.description = block.substr(second + 1);
    return b;
}

std::string_view versionWord(std::string_view versionLine)
{
    auto blank = versionLine.find(' ');
    return blank == std::string_view::npos ? versionLine : versionLine.substr(0, blank);
}

std::int64_t versionValue(std::string_view word)
{
    std::int64_t parts[3] = {0, 0, 0};
    std::size_t begin = 0;
    // After a trailing dot, begin equals the size, so the last part is read as empty instead of
    // being skipped.
    for (int i = 0; i < 3 && begin <= word.size(); ++i) {
        auto dot = word.find('.', begin);
        auto part = word.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin);
        parts[i] = truncToInt64(textToNumber(part));
        if (dot == std::string_view::npos)
            break;
        begin = dot + 1;
    }
    // "1.2.3" gives 100 + 20 + 3 = 123; parts are not capped at 9, so "2.10" gives 300 and "1.10"
    // gives the same 200 as "2.0".
    return saturatingAdd(saturatingAdd(saturatingMul(parts[0], 100), saturatingMul(parts[1], 10)), parts[2]);
}

UpdateInfoClass parseUpdateList(std::string_view list)
{
    UpdateInfoClass info;
    forEachBlock(list, [&](std::string_view block) {
        auto b = splitBlock(block);
        info.append(std::string(b.versionLine), std::string(b.address), std::string(b.description));
    });
    return info;
}

std::int64_t newestVersionValue(const UpdateInfoClass& info)
{
    std::int64_t newest = 0;
    // Element 0 is the empty placeholder and is skipped; because newest starts at 0, negative
    // values never count.
    for (std::size_t i = 1; i < info.OS.size(); ++i)
        newest = std::max(newest, versionValue(versionWord(info.OS[i])));
    return newest;
}

bool isWebAddress(std::string_view address)
{
    // A space, control character or DEL anywhere refuses the whole address, not just one inside
    // the host.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7F)
            return false;
    auto sep = address.find("://");
    if (sep == std::string_view::npos)
        return false;
    std::string scheme(address.substr(0, sep));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    if (scheme != "http" && scheme != "https")
        return false;
    auto rest = address.substr(sep + 3);
    auto authority = rest.substr(0, rest.find_first_of("/?#"));
    auto at = authority.rfind('@');
    auto hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    std::string_view host;
    if (!hostPort.empty() && hostPort.front() == '[') {
        auto close = hostPort.find(']');
        if (close == std::string_view::npos)
            return false;
        host = hostPort.substr(1, close - 1);
        for (unsigned char c : host)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.'))
                return false;
    } else {
        // Outside brackets the host ends at the first ':'; whatever follows is taken as the port.
        host = hostPort.substr(0, hostPort.find(':'));
        for (unsigned char c : host)
            if (!isHostChar(c))
                return false;
    }
    return !host.empty();
}

} // namespace vantrel
