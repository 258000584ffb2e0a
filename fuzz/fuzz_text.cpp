// libFuzzer target: the number <-> text conversions and the MHz read-out texts
// built on them. Every input is read as a text, as a text expanded from runs
// (long runs of zeros and digits are what break decimal readers), and as the
// bits of a double and of a 64-bit integer. Each checks properties, and a
// violated property aborts. The C library's strtod and printf, under the C
// locale, serve as the oracle for correct rounding.
#include "platform/text.h"
#include "simulator/model/freq_text.h"

#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

using namespace vantrel;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Bit for bit, so the sign of zero counts too.
bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The oracle: strtod reads the same leading number where the text is plain
// decimal. It also reads hexadecimal, "inf" and "nan", and skips more kinds
// of blank, but not the "&H"-style prefixes, so those texts are left out.
void checkAgainstStrtod(const std::string& text)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        i = text.size();
    if (i < text.size() && std::string_view("\n\v\f\r&").find(text[i]) != std::string_view::npos)
        return;
    const char* begin = text.c_str();
    char* end = nullptr;
    const double expected = std::strtod(begin, &end);
    for (const char* p = begin + i; p < end; ++p)
        if (!isDigit(*p) && std::string_view("+-.eE").find(*p) == std::string_view::npos)
            return;
    require(sameDouble(textToNumber(text), expected));
}

// Digits, sign and point only: no exponent, no leading zero before another
// digit, no trailing zero after the point.
void checkNumberTextForm(const std::string& t)
{
    std::size_t i = t[0] == '-' ? 1 : 0;
    require(i < t.size() && isDigit(t[i]));
    require(t[i] != '0' || i + 1 == t.size() || t[i + 1] == '.');
    const std::size_t point = t.find('.');
    if (point != std::string::npos) {
        require(point + 1 < t.size() && t.back() != '0');
        require(t.find('.', point + 1) == std::string::npos);
    }
    std::string digits;
    for (std::size_t k = i; k < t.size(); ++k) {
        require(isDigit(t[k]) || k == point);
        if (k != point)
            digits += t[k];
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        require(t == "0"); // zero, also negative zero, prints as "0"
        return;
    }
    const std::size_t significant = digits.find_last_not_of('0') + 1 - first;
    require(significant <= 7);
}

void checkNumberToText(double v)
{
    const std::string t = numberToText(v);
    if (std::isnan(v)) {
        require(t == "NaN");
        return;
    }
    if (std::isinf(v)) {
        require(t == (v < 0 ? "-INF" : "INF"));
        return;
    }
    checkNumberTextForm(t);
    if (v < 0)
        require(t == "-" + numberToText(-v));

    // Reads back as the value rounded to 7 significant digits.
    char sci[64];
    std::snprintf(sci, sizeof sci, "%.6e", v);
    const double seven = std::strtod(sci, nullptr);
    const double back = textToNumber(t);
    require(back == seven);
    require(numberToText(back) == t);

    // Whole numbers of up to 7 digits print exactly, without a point.
    if (v == std::trunc(v) && std::fabs(v) < 1e7)
        require(t == integerToText(static_cast<std::int64_t>(v)));

    // The eight-character read-out is a cut of the text with "000" appended,
    // so it never reads larger in magnitude than the text it was cut from.
    const std::string padded = t + "000";
    const std::string eight = eightCharMHzText(v);
    require(eight == padded.substr(0, 8));
    if (t.find('.') != std::string::npos) {
        const double cut = textToNumber(eight);
        require(std::fabs(cut) <= std::fabs(back));
        require(cut == 0 || std::signbit(cut) == std::signbit(back));
        if (padded.size() <= 8)
            require(cut == back);
    }
    // From 10 to 100 the fixed-up read-out reads back as the printed value:
    // a whole "17000" becomes "17.000".
    if (back >= 10 && back < 100)
        require(textToNumber(decimalPointFixup(eight)) == back);
}

void checkDecimalPointFixup(std::string_view text)
{
    const std::string fixed = decimalPointFixup(text);
    if (text.size() >= 6 || text.empty()) {
        require(fixed == text);
        return;
    }
    // One point after the first two characters, nothing else changed.
    const std::size_t at = text.size() < 2 ? text.size() : 2;
    require(fixed.size() == text.size() + 1 && fixed[at] == '.');
    require(fixed.substr(0, at) == text.substr(0, at) && fixed.substr(at + 1) == text.substr(at));
}

std::string octText(std::uint64_t v)
{
    std::string out;
    do {
        out.insert(out.begin(), static_cast<char>('0' + (v & 7)));
        v >>= 3;
    } while (v);
    return out;
}

void checkInteger(std::int64_t n)
{
    const double exact = static_cast<double>(n); // the nearest double, ties to even
    const std::string hex = hexText(n);
    const std::string bin = binText(n);
    require(hex.find_first_not_of("0123456789ABCDEF") == std::string::npos && hex.size() <= 16);
    require(bin.find_first_not_of("01") == std::string::npos && bin.size() <= 64);
    require(n == 0 ? hex == "0" && bin == "0" : hex[0] != '0' && bin[0] == '1');
    require(sameDouble(textToNumber("&H" + hex), exact));
    require(sameDouble(textToNumber("&b" + bin), exact));
    require(sameDouble(textToNumber("&O" + octText(static_cast<std::uint64_t>(n))), exact));
    const std::string dec = integerToText(n);
    require(sameDouble(textToNumber(dec), exact));
    constexpr std::int64_t exactLimit = std::int64_t{1} << 53;
    if (n > -exactLimit && n < exactLimit)
        require(truncToInt64(textToNumber(dec)) == n);
}

void checkTruncation(double v)
{
    const std::int64_t n = truncToInt64(v);
    if (std::isnan(v))
        require(n == 0);
    else if (v >= 0x1p63)
        require(n == std::numeric_limits<std::int64_t>::max());
    else if (v <= -0x1p63)
        require(n == std::numeric_limits<std::int64_t>::min());
    else
        require(static_cast<double>(n) == std::trunc(v));
}

// Each byte is a character repeated: the low four bits pick the character,
// the high four bits how often.
std::string expandRuns(const std::uint8_t* data, std::size_t size)
{
    static const char alphabet[] = "0123456789.eE+- ";
    static const int counts[16] = {1, 1, 1, 1, 2, 3, 5, 8, 16, 32, 64, 128, 256, 330, 400, 1000};
    std::string out;
    for (std::size_t k = 0; k < size && out.size() < (std::size_t{1} << 16); ++k)
        out.append(static_cast<std::size_t>(counts[data[k] >> 4]), alphabet[data[k] & 15]);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string runs = expandRuns(data, size);
    for (const std::string* t : {&text, &runs}) {
        const double v = textToNumber(*t);
        require(!std::isnan(v));
        checkAgainstStrtod(*t);
        checkNumberToText(v);
        checkTruncation(v);
    }
    // A prefixed number is a whole 64-bit two's complement value.
    const std::size_t start = text.find_first_not_of(" \t");
    if (start != std::string::npos && text[start] == '&') {
        const double v = textToNumber(text);
        require(v == std::trunc(v) && std::fabs(v) <= 0x1p63);
    }
    checkDecimalPointFixup(std::string_view(text).substr(0, 8));

    if (size >= sizeof(double)) {
        double v;
        std::memcpy(&v, data, sizeof v);
        std::int64_t n;
        std::memcpy(&n, data, sizeof n);
        checkNumberToText(v);
        checkTruncation(v);
        checkInteger(n);
        checkDecimalPointFixup(eightCharMHzText(v));
    }
    return 0;
}
