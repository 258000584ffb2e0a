/*
 * Tests the number and text conversions of platform/text.h, mostly as tables of input and expected
 * output. numberToText must print at most seven significant digits with no exponent, and spell out
 * NaN and the infinities. textToNumber must read the leading number of a string, accept &H, &B and
 * &O radix prefixes, and round even very long digit strings once to the nearest double. A
 * round-trip test ties the two functions together. Smaller tests cover truncToInt64 saturation,
 * decimal, hex and binary integer text, canonical numerals, and the one-based string helpers.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace vantrel {
namespace {

// One row of the numberToText table: the double to print and the exact text it must produce.
struct NumberText {
    double value;
    const char* text;
};

// Found by gtest through argument lookup, so a failing row is reported as value -> "text" rather
// than as raw bytes.
void PrintTo(const NumberText& c, std::ostream* os) { *os << ::testing::PrintToString(c.value) << " -> \"" << c.text << "\""; }

class NumberToText : public ::testing::TestWithParam<NumberText> {};

// The rows pin the rounding and padding rules. 123456789 keeps seven digits, 1234568, and pads
// with zeros to "123456800" instead of using an exponent. 9999999.5 rounds up into an eighth
// digit, "10000000". -0.0 loses its sign, and 0.1 + 0.2 prints as "0.3".
TEST_P(NumberToText, SevenSignificantDigitsNoExponent)
{
    EXPECT_EQ(numberToText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberToText,
                         ::testing::Values(NumberText{0, "0"}, NumberText{-0.0, "0"}, NumberText{1, "1"},
                                           NumberText{-7, "-7"}, NumberText{17.360786408, "17.36079"},
                                           NumberText{1.365 + 15.36, "16.725"}, NumberText{10.695, "10.695"},
                                           NumberText{27.005, "27.005"}, NumberText{0.0050002265, "0.005000226"},
                                           NumberText{-0.5, "-0.5"}, NumberText{1e-9, "0.000000001"},
                                           NumberText{123456789, "123456800"}, NumberText{1e20, "100000000000000000000"},
                                           NumberText{9999999.5, "10000000"}, NumberText{0.1 + 0.2, "0.3"},
                                           NumberText{std::nan(""), "NaN"},
                                           NumberText{std::numeric_limits<double>::infinity(), "INF"},
                                           NumberText{-std::numeric_limits<double>::infinity(), "-INF"}));

// The exact decimal text of 2^-n: every digit, no exponent.
std::string exactPowerOfHalf(int n)
{
    std::string digits = "1"; // the value is 0.<digits> * 10^(1 - size)
    // Each pass halves the decimal digit string by schoolbook long division, one digit at a time,
    // carrying the odd remainder into the next digit as ten. For n = 1, "1" followed by "0" gives
    // d = 1 (digit 0, carry 1), then d = 10 (digit 5), so digits is "05" and the result is "0.5".
    for (int k = 0; k < n; ++k) {
        std::string half;
        int carry = 0;
        // The appended '0' adds the one extra decimal place that each halving needs, because 2^-k
        // has exactly k digits after the point. Here d is 0 or 10, so the last carry is always
        // used up and nothing is dropped.
        for (char c : digits + "0") {
            int d = carry * 10 + (c - '0');
            half += static_cast<char>('0' + d / 2);
            carry = d % 2;
        }
        // The string grows by one digit per pass, and its first digit is '0' from the first pass
        // on; the return drops that digit to place the point.
        digits = half;
    }
    // After n halvings `digits` holds n + 1 digits of 10^n / 2^n scaled by 10^-n.
    return "0." + digits.substr(1);
}

// Builds the long zero runs in the table below, which would be unreadable as literals.
std::string zeros(std::size_t n) { return std::string(n, '0'); }

// One row of the textToNumber table: the text to parse and the double it must give.
struct TextNumber {
    std::string text;
    double value;
};

// Texts longer than 60 characters are cut to their first 60 and followed by their length, so the
// rows with thousands of digits still give a readable failure line.
void PrintTo(const TextNumber& c, std::ostream* os)
{
    *os << '"' << (c.text.size() > 60 ? c.text.substr(0, 60) + "...(" + std::to_string(c.text.size()) + " chars)" : c.text)
        << "\" -> " << c.value;
}

class TextToNumber : public ::testing::TestWithParam<TextNumber> {};

// Exactly the correctly rounded double, sign of zero included.
TEST_P(TextToNumber, LeadingNumberOfTheText)
{
    const double got = textToNumber(GetParam().text);
    const double want = GetParam().value;
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign is checked on its own. Without that
    // check, rows such as "-1e-999" -> -0.0 could not fail on the sign.
    EXPECT_EQ(got, want);
    EXPECT_EQ(std::signbit(got), std::signbit(want));
}

constexpr double inf = std::numeric_limits<double>::infinity();
// The smallest positive subnormal double, 2^-1074; exactPowerOfHalf(1074) is its exact decimal
// text.
constexpr double tiniest = std::numeric_limits<double>::denorm_min();

// Parsing stops at the first character that cannot continue the number: "12abc" gives 12, "1,5"
// gives 1, "2E3x" gives 2000, and an exponent with no digits is ignored. Texts with no leading
// number, such as "", "-", ".", "nan", "inf" and "0x10", give 0. &-prefixed digits are read as a
// 64-bit pattern, so sixteen F's give -1. "9007199254740993" is 2^53 + 1, halfway between two
// doubles, and rounds to the even 2^53.
INSTANTIATE_TEST_SUITE_P(Table, TextToNumber,
                         ::testing::Values(TextNumber{"12abc", 12}, TextNumber{"", 0}, TextNumber{"-0.5", -0.5},
                                           TextNumber{"&HFF", 255}, TextNumber{"&hff", 255}, TextNumber{"&B101", 5},
                                           TextNumber{"&O17", 15}, TextNumber{"&HFFFFFFFFFFFFFFFF", -1},
                                           TextNumber{"&H", 0}, TextNumber{"&Q12", 0}, TextNumber{"1e999", inf},
                                           TextNumber{"-1e999", -inf}, TextNumber{"1e-999", 0},
                                           TextNumber{"-1e-999", -0.0}, TextNumber{"-0", -0.0},
                                           TextNumber{"nan", 0}, TextNumber{"inf", 0}, TextNumber{"  42", 42},
                                           TextNumber{"\t 42", 42}, TextNumber{"+5", 5}, TextNumber{".5", 0.5},
                                           TextNumber{"5.", 5}, TextNumber{"1e", 1}, TextNumber{"1e+", 1},
                                           TextNumber{"2E3x", 2000}, TextNumber{"-", 0}, TextNumber{".", 0},
                                           TextNumber{"10.695", 10.695}, TextNumber{"1,5", 1}, TextNumber{"0x10", 0},
                                           TextNumber{"0.1", 0.1}, TextNumber{"9007199254740993", 9007199254740992.0},
                                           TextNumber{"1e0000000000000000000000000005", 1e5},
                                           TextNumber{"1e99999999999999999999999999", inf},
                                           TextNumber{"1e-99999999999999999999999999", 0},
                                           // Long runs of zeros: only the first non-zero digit sets the size.
                                           TextNumber{"." + zeros(330) + "4", 0},
                                           TextNumber{"-." + zeros(330) + "4", -0.0},
                                           TextNumber{"0." + zeros(400) + "1e+5", 0},
                                           TextNumber{"1" + zeros(400) + "e-390", 1e10},
                                           TextNumber{"0." + zeros(400) + "1e+420", 1e19},
                                           TextNumber{"  -0." + zeros(400) + "1e+420xyz", -1e19},
                                           TextNumber{"0." + zeros(400) + "1e+712", inf},
                                           TextNumber{"0." + zeros(300) + "25", 2.5e-301},
                                           TextNumber{zeros(500) + "17.5", 17.5},
                                           TextNumber{"1" + zeros(308), 1e308}, TextNumber{"1" + zeros(309), inf},
                                           // Long significant digit strings round once, correctly.
                                           TextNumber{"0." + std::string(1000, '1'), 1.0 / 9},
                                           TextNumber{std::string(400, '9') + "e-400", 1},
                                           TextNumber{"1." + zeros(2000) + "1", 1},
                                           // Overflow only at the value that rounds past the largest double.
                                           TextNumber{"1.7976931348623157e308", 1.7976931348623157e308},
                                           TextNumber{"1.7976931348623158e308", 1.7976931348623157e308},
                                           TextNumber{"1.7976931348623159e308", inf},
                                           // Subnormal results, not zero.
                                           TextNumber{"2.2250738585072014e-308", 2.2250738585072014e-308},
                                           TextNumber{"2.2250738585072009e-308", 2.2250738585072009e-308},
                                           TextNumber{"4e-320", 4e-320}, TextNumber{"-1e-310", -1e-310},
                                           TextNumber{"0." + zeros(309) + "1", 1e-310},
                                           TextNumber{"4.9406564584124654e-324", tiniest},
                                           TextNumber{"7.4e-324", tiniest}, TextNumber{"7.5e-324", 2 * tiniest},
                                           // Around half the smallest subnormal: the exact half
                                           // rounds to even (zero), anything above it up.
                                           TextNumber{"2.4703282292062327e-324", 0},
                                           TextNumber{"2.4703282292062328e-324", tiniest},
                                           TextNumber{exactPowerOfHalf(1075), 0},
                                           TextNumber{exactPowerOfHalf(1075) + zeros(1000), 0},
                                           TextNumber{exactPowerOfHalf(1075) + zeros(1000) + "1", tiniest},
                                           TextNumber{"-" + exactPowerOfHalf(1075) + "1", -tiniest},
                                           TextNumber{exactPowerOfHalf(1074), tiniest},
                                           TextNumber{exactPowerOfHalf(1076), 0}));

// What is printed reads back as the value rounded to 7 significant digits,
// also where the printed text is hundreds of zeros long.
TEST(NumberToText, ReadsBackAsItsSevenDigits)
{
    // Each case gives a value and the double its printed text must read back as. The smallest
    // subnormal, for example, prints as hundreds of zeros followed by 4940656, which parses to the
    // same double as the literal 4.940656e-324.
    const struct {
        double value;
        double sevenDigits;
    } cases[] = {{std::numeric_limits<double>::denorm_min(), 4.940656e-324},
                 {-2.5e-320, -2.499972e-320},
                 {1.2345678e-310, 1.234568e-310},
                 {2.2250738585072009e-308, 2.225074e-308},
                 {1e-300, 1e-300},
                 {std::numeric_limits<double>::max(), 1.797693e308},
                 {17.360786408, 17.36079}};
    // Three checks per case: no exponent in the text, the text parses to the seven-digit double,
    // and printing that double again gives the same text.
    for (const auto& c : cases) {
        const std::string text = numberToText(c.value);
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        EXPECT_EQ(textToNumber(text), c.sevenDigits) << text;
        EXPECT_EQ(numberToText(textToNumber(text)), text);
    }
}

TEST(TruncToInt64, SaturatesInsteadOfUndefinedBehaviour)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // NaN truncates to 0, and infinities saturate to the int64 limits.
    EXPECT_EQ(truncToInt64(std::nan("")), 0);
    EXPECT_EQ(truncToInt64(HUGE_VAL), max);
    EXPECT_EQ(truncToInt64(-HUGE_VAL), min);
    // 9.3e18 is just beyond the int64 maximum of about 9.22e18, so it saturates on both signs
    // rather than wrapping.
    EXPECT_EQ(truncToInt64(9.3e18), max);
    EXPECT_EQ(truncToInt64(-9.3e18), min);
    // -2^63 is exactly representable and in range, so it gives the minimum without any saturation.
    EXPECT_EQ(truncToInt64(-9223372036854775808.0), min);
    // Truncation goes toward zero on both signs: 2.9 gives 2 and -2.9 gives -2, not -3.
    EXPECT_EQ(truncToInt64(2.9), 2);
    EXPECT_EQ(truncToInt64(-2.9), -2);
}

TEST(RadixText, UpperCaseHexAndPlainBinary)
{
    EXPECT_EQ(integerToText(16777215), "16777215");
    EXPECT_EQ(integerToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(hexText(0), "0");
    EXPECT_EQ(hexText(255), "FF");
    EXPECT_EQ(hexText(3550), "DDE");
    // Negative values print as their 64-bit two's-complement pattern, so -1 is sixteen F's, with
    // no minus sign.
    EXPECT_EQ(hexText(-1), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(binText(0), "0");
    EXPECT_EQ(binText(5), "101");
    EXPECT_EQ(binText(512), "1000000000");
    // The int64 minimum is the lone top bit: a 1 followed by 63 zeros, again unsigned.
    EXPECT_EQ(binText(std::numeric_limits<std::int64_t>::min()), "1" + std::string(63, '0'));
}

TEST(CanonicalNumeral, OnlyPlainDigitsWithoutLeadingZero)
{
    // Only digits are accepted, with no sign, space, point or exponent. A leading zero is allowed
    // only when "0" is the whole text, so "00" and "007" fail, and the empty text fails too.
    for (const char* ok : {"0", "5", "123", "512"})
        EXPECT_TRUE(isCanonicalNumeral(ok)) << ok;
    for (const char* bad : {"", "007", " 5", "5 ", "+5", "-5", "300.0", "1e2", "00"})
        EXPECT_FALSE(isCanonicalNumeral(bad)) << bad;
}

TEST(StringHelpers, CountFromOne)
{
    // Positions count from 1. A start of 0 behaves like 1, a start past the end gives "", and an
    // omitted length runs to the end.
    EXPECT_EQ(mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(mid("abcdef", 5), "ef");
    EXPECT_EQ(mid("abc", 9, 2), "");
    EXPECT_EQ(mid("abc", 0, 2), "ab");
    EXPECT_EQ(left("abc", 5), "abc");
    EXPECT_EQ(right("abc", 2), "bc");
    // inStr gives a 1-based position, or 0 when there is no match. Starting the search at 3 skips
    // the match at 2 and finds the one at 7.
    EXPECT_EQ(inStr("a====b====", "===="), 2);
    EXPECT_EQ(inStr("a====b====", "====", 3), 7);
    EXPECT_EQ(inStr("abc", "x"), 0);
    // Empty fields between separators count, so "a,b,,c" has four fields, but the empty text has
    // none. nthField returns "" for an empty field and for an index past the last field.
    EXPECT_EQ(countFields("a,b,,c", ","), 4);
    EXPECT_EQ(countFields("", ","), 0);
    EXPECT_EQ(nthField("a,b,,c", ",", 2), "b");
    EXPECT_EQ(nthField("a,b,,c", ",", 3), "");
    EXPECT_EQ(nthField("a,b,,c", ",", 4), "c");
    EXPECT_EQ(nthField("a,b", ",", 9), "");
}

} // namespace
} // namespace vantrel
