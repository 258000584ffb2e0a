#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantrel {
namespace {

struct NumberText {
    double value;
    const char* text;
};

class NumberToText : public ::testing::TestWithParam<NumberText> {};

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

struct TextNumber {
    const char* text;
    double value;
};

class TextToNumber : public ::testing::TestWithParam<TextNumber> {};

TEST_P(TextToNumber, LeadingNumberOfTheText)
{
    double got = textToNumber(GetParam().text);
    double want = GetParam().value;
    if (std::isinf(want))
        EXPECT_EQ(got, want);
    else
        EXPECT_DOUBLE_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(Table, TextToNumber,
                         ::testing::Values(TextNumber{"12abc", 12}, TextNumber{"", 0}, TextNumber{"-0.5", -0.5},
                                           TextNumber{"&HFF", 255}, TextNumber{"&hff", 255}, TextNumber{"&B101", 5},
                                           TextNumber{"&HFFFFFFFFFFFFFFFF", -1}, TextNumber{"&H", 0},
                                           TextNumber{"&Q12", 0}, TextNumber{"1e999", HUGE_VAL},
                                           TextNumber{"-1e999", -HUGE_VAL}, TextNumber{"1e-999", 0},
                                           TextNumber{"nan", 0}, TextNumber{"inf", 0}, TextNumber{"  42", 42},
                                           TextNumber{"+5", 5}, TextNumber{".5", 0.5}, TextNumber{"5.", 5},
                                           TextNumber{"1e", 1}, TextNumber{"1e+", 1}, TextNumber{"2E3x", 2000},
                                           TextNumber{"-", 0}, TextNumber{".", 0}, TextNumber{"10.695", 10.695},
                                           TextNumber{"1,5", 1}, TextNumber{"0x10", 0}));

TEST(TruncToInt64, SaturatesInsteadOfUndefinedBehaviour)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(truncToInt64(std::nan("")), 0);
    EXPECT_EQ(truncToInt64(HUGE_VAL), max);
    EXPECT_EQ(truncToInt64(-HUGE_VAL), min);
    EXPECT_EQ(truncToInt64(9.3e18), max);
    EXPECT_EQ(truncToInt64(-9.3e18), min);
    EXPECT_EQ(truncToInt64(-9223372036854775808.0), min);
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
    EXPECT_EQ(hexText(-1), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(binText(0), "0");
    EXPECT_EQ(binText(5), "101");
    EXPECT_EQ(binText(512), "1000000000");
    EXPECT_EQ(binText(std::numeric_limits<std::int64_t>::min()), "1" + std::string(63, '0'));
}

TEST(CanonicalNumeral, OnlyPlainDigitsWithoutLeadingZero)
{
    for (const char* ok : {"0", "5", "123", "512"})
        EXPECT_TRUE(isCanonicalNumeral(ok)) << ok;
    for (const char* bad : {"", "007", " 5", "5 ", "+5", "-5", "300.0", "1e2", "00"})
        EXPECT_FALSE(isCanonicalNumeral(bad)) << bad;
}

TEST(StringHelpers, CountFromOne)
{
    EXPECT_EQ(mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(mid("abcdef", 5), "ef");
    EXPECT_EQ(mid("abc", 9, 2), "");
    EXPECT_EQ(mid("abc", 0, 2), "ab");
    EXPECT_EQ(left("abc", 5), "abc");
    EXPECT_EQ(right("abc", 2), "bc");
    EXPECT_EQ(inStr("a====b====", "===="), 2);
    EXPECT_EQ(inStr("a====b====", "====", 3), 7);
    EXPECT_EQ(inStr("abc", "x"), 0);
    EXPECT_EQ(countFields("a,b,,c", ","), 4);
    EXPECT_EQ(countFields("", ","), 0);
    EXPECT_EQ(nthField("a,b,,c", ",", 2), "b");
    EXPECT_EQ(nthField("a,b,,c", ",", 3), "");
    EXPECT_EQ(nthField("a,b,,c", ",", 4), "c");
    EXPECT_EQ(nthField("a,b", ",", 9), "");
}

} // namespace
} // namespace vantrel
