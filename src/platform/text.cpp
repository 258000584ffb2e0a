#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace vantrel {

std::string numberToText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    // Round to 7 significant digits first; the shortest scientific form of
    // that gives the digits and the decimal exponent without locale effects.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
    std::string sci(buf, r.ptr);
    bool negative = sci[0] == '-';
    if (negative)
        sci.erase(0, 1);
    auto ePos = sci.find('e');
    int exponent = std::atoi(sci.c_str() + ePos + 1);
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.')
            digits += sci[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    int intDigits = exponent + 1; // digits before the point
    if (intDigits <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-intDigits), '0') + digits;
    } else if (static_cast<std::size_t>(intDigits) >= digits.size()) {
        out = digits + std::string(static_cast<std::size_t>(intDigits) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<std::size_t>(intDigits)) + "." +
              digits.substr(static_cast<std::size_t>(intDigits));
    }
    return negative ? "-" + out : out;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

double radixNumber(std::string_view s, int radix)
{
    std::uint64_t v = 0;
    bool overflow = false;
    for (char c : s) {
        int d = digitValue(c);
        if (d >= radix)
            break;
        if (v > (std::numeric_limits<std::uint64_t>::max() - static_cast<unsigned>(d)) / static_cast<unsigned>(radix))
            overflow = true;
        v = v * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
    }
    if (overflow)
        v = std::numeric_limits<std::uint64_t>::max();
    return static_cast<double>(static_cast<std::int64_t>(v));
}

} // namespace

double textToNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i + 1 < text.size() && text[i] == '&') {
        char p = text[i + 1];
        auto rest = text.substr(i + 2);
        if (p == 'h' || p == 'H')
            return radixNumber(rest, 16);
        if (p == 'b' || p == 'B')
            return radixNumber(rest, 2);
        if (p == 'o' || p == 'O')
            return radixNumber(rest, 8);
        return 0;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The decimal magnitude of the number: its value lies in [10^(m-1), 10^m)
    // once the first non-zero digit is known. Leading zeros decide nothing, so
    // "0.000...0004" is tiny however many zeros it has.
    std::int64_t magnitude = 0;
    bool nonZero = false;
    std::size_t mantissaStart = i;
    while (i < text.size() && isDigit(text[i])) {
        nonZero = nonZero || text[i] != '0';
        if (nonZero)
            ++magnitude;
        ++i;
    }
    bool anyDigits = i > mantissaStart;
    if (i < text.size() && text[i] == '.') {
        std::size_t f = i + 1;
        for (; f < text.size() && isDigit(text[f]); ++f) {
            if (!nonZero && text[f] == '0')
                --magnitude;
            nonZero = nonZero || text[f] != '0';
        }
        anyDigits = anyDigits || f > i + 1;
        i = f;
    }
    if (!anyDigits)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        bool negativeExponent = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            negativeExponent = text[e] == '-';
            ++e;
        }
        std::size_t expDigits = e;
        // Saturates far beyond any double, and far beyond any count of
        // zeros a text can hold, so the sum below cannot overflow.
        constexpr std::int64_t expLimit = std::int64_t{1} << 50;
        std::int64_t exponent = 0;
        for (; e < text.size() && isDigit(text[e]); ++e)
            exponent = std::min(expLimit, exponent * 10 + (text[e] - '0'));
        if (e > expDigits) {
            i = e;
            magnitude += negativeExponent ? -exponent : exponent;
        }
    }
    // The sign goes on afterwards: from_chars takes no '+'. It is
    // locale-independent and correctly rounded, subnormal results included.
    std::string_view num = text.substr(mantissaStart, i - mantissaStart);
    double v = 0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range at 1 or more is too large for a double; below 1 it is
        // nearer zero than the smallest subnormal. The sign of the exponent
        // alone cannot tell: "0.000...0004" has none.
        v = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -v : v;
}

std::int64_t truncToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; anything at or above it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::string integerToText(std::int64_t value)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

namespace {
std::string radixText(std::int64_t value, unsigned bits, const char* alphabet)
{
    auto v = static_cast<std::uint64_t>(value);
    if (v == 0)
        return "0";
    std::string out;
    const std::uint64_t mask = (1u << bits) - 1;
    while (v) {
        out.insert(out.begin(), alphabet[v & mask]);
        v >>= bits;
    }
    return out;
}
} // namespace

std::string hexText(std::int64_t value) { return radixText(value, 4, "0123456789ABCDEF"); }
std::string binText(std::int64_t value) { return radixText(value, 1, "01"); }

bool isCanonicalNumeral(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!isDigit(c))
            return false;
    return text.size() == 1 || text[0] != '0';
}

std::string mid(std::string_view s, std::int64_t start, std::int64_t length)
{
    if (start < 1)
        start = 1;
    auto from = static_cast<std::size_t>(start - 1);
    if (from >= s.size())
        return {};
    std::size_t count = length < 0 ? std::string_view::npos : static_cast<std::size_t>(length);
    return std::string(s.substr(from, count));
}

std::string left(std::string_view s, std::int64_t count)
{
    if (count <= 0)
        return {};
    return std::string(s.substr(0, static_cast<std::size_t>(count)));
}

std::string right(std::string_view s, std::int64_t count)
{
    if (count <= 0)
        return {};
    auto n = static_cast<std::size_t>(count);
    if (n >= s.size())
        return std::string(s);
    return std::string(s.substr(s.size() - n));
}

std::int64_t inStr(std::string_view s, std::string_view what, std::int64_t start)
{
    if (start < 1)
        start = 1;
    auto from = static_cast<std::size_t>(start - 1);
    if (from > s.size())
        return 0;
    auto pos = s.find(what, from);
    return pos == std::string_view::npos ? 0 : static_cast<std::int64_t>(pos) + 1;
}

std::int64_t countFields(std::string_view s, std::string_view sep)
{
    if (s.empty())
        return 0;
    if (sep.empty())
        return 1;
    std::int64_t n = 1;
    for (auto pos = s.find(sep); pos != std::string_view::npos; pos = s.find(sep, pos + sep.size()))
        ++n;
    return n;
}

std::string nthField(std::string_view s, std::string_view sep, std::int64_t n)
{
    if (n < 1)
        return {};
    if (sep.empty())
        return n == 1 ? std::string(s) : std::string();
    std::size_t begin = 0;
    for (std::int64_t i = 1; i < n; ++i) {
        auto pos = s.find(sep, begin);
        if (pos == std::string_view::npos)
            return {};
        begin = pos + sep.size();
    }
    auto end = s.find(sep, begin);
    return std::string(s.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
}

} // namespace vantrel
