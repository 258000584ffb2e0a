// Length-prefixed fields, base-256 numbers, bit texts and Boolean characters.
#include "app/BinaryMod.h"
#include "support/prefs_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <ostream>

using namespace vantrel;
using vantrel::testing::bytes;
using namespace std::string_literals;

namespace {

// Largest int64_t. The readers below are expected to return it for any text naming a larger
// number, and the field reader is given it as an index far past any record.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// ---- Numbers and their texts ------------------------------------------------------

struct NumberCase {
    // The number to encode. A negative is expected to encode to empty text in both forms.
    std::int64_t value;
    // Expected bit text: whole groups of eight '0'/'1' characters, most significant first, as many
    // groups as the value needs.
    std::string bits;  // DecimalToBinary
    // Expected base-256 text: one character per byte, most significant first, with zero still
    // taking one character.
    std::string ascii; // DecimalToAscii
};

// Names each generated case by its value, since most expected texts are unprintable.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.value; }

class NumberTexts : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTexts, ConvertBothWays)
{
    const auto& c = GetParam();
    EXPECT_EQ(BinaryMod::DecimalToBinary(c.value), c.bits);
    EXPECT_EQ(BinaryMod::DecimalToAscii(c.value), c.ascii);
    // Only non-negative values round-trip, because a negative encodes to empty text and empty text
    // reads back as 0.
    if (c.value >= 0) {
        EXPECT_EQ(BinaryMod::BinaryToDecimal(c.bits), c.value);
        EXPECT_EQ(BinaryMod::AsciiToDecimal(c.ascii), c.value);
    }
}

// Cases sit on byte boundaries: 255 still fits one byte, 256 needs two ({1, 0}) and 65536 needs
// three. kMax takes eight with a leading 0 bit, being 2^63 - 1.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTexts,
    ::testing::Values(NumberCase{0, "00000000", bytes({0})}, NumberCase{5, "00000101", bytes({5})},
                      NumberCase{255, "11111111", bytes({255})},
                      NumberCase{256, "0000000100000000", bytes({1, 0})},
                      NumberCase{65535, "1111111111111111", bytes({255, 255})},
                      NumberCase{65536, "000000010000000000000000", bytes({1, 0, 0})},
                      NumberCase{16777215, std::string(24, '1'), bytes({255, 255, 255})},
                      NumberCase{kMax, "0" + std::string(63, '1'), bytes({127, 255, 255, 255, 255, 255, 255, 255})},
                      NumberCase{-1, "", ""}, NumberCase{-5, "", ""}));

struct DecodeCase {
    std::string text;
    std::int64_t value;
};

// Texts longer than 40 characters print as their length, so the 100000-character case does not
// flood the failure output.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << (c.text.size() > 40 ? std::to_string(c.text.size()) + " bytes" : ::testing::PrintToString(c.text)) << " -> " << c.value; }

class BitTextsRead : public ::testing::TestWithParam<DecodeCase> {};
// Any character other than '0' counts as a 1, so "1x1" and "1 1" both read as 4 + 2 + 1 = 7.
TEST_P(BitTextsRead, AnythingButZeroIsASetBit)
{
    EXPECT_EQ(BinaryMod::BinaryToDecimal(GetParam().text), GetParam().value);
}
// Leading zeros never overflow: 200 zeros then a 1 reads as 1, while 200 ones saturate at kMax.
INSTANTIATE_TEST_SUITE_P(Texts, BitTextsRead,
                         ::testing::Values(DecodeCase{"", 0}, DecodeCase{"101", 5}, DecodeCase{"1x1", 7},
                                           DecodeCase{"1 1", 7}, DecodeCase{"00000001", 1},
                                           // a set bit at weight 2^63 cannot be held: the largest value
                                           DecodeCase{"1" + std::string(63, '0'), kMax},
                                           DecodeCase{std::string(200, '1'), kMax},
                                           DecodeCase{std::string(200, '0') + "1", 1}));

class Base256Read : public ::testing::TestWithParam<DecodeCase> {};
// Base 256, most significant first: {1, 0} is 1 * 256 + 0 = 256.
TEST_P(Base256Read, LeadingZerosAddNothingAndHugeValuesSaturate)
{
    EXPECT_EQ(BinaryMod::AsciiToDecimal(GetParam().text), GetParam().value);
}
// The eight-character text starting with 128 names 2^63, one past kMax, so it saturates. 100000
// zero characters before a 7 still read 7.
INSTANTIATE_TEST_SUITE_P(Texts, Base256Read,
                         ::testing::Values(DecodeCase{"", 0}, DecodeCase{bytes({0, 0, 5}), 5},
                                           DecodeCase{bytes({1, 0}), 256},
                                           DecodeCase{bytes({255, 255, 255}), 16777215},
                                           DecodeCase{std::string(100000, '\0') + bytes({7}), 7},
                                           DecodeCase{bytes({128, 0, 0, 0, 0, 0, 0, 0}), kMax},
                                           DecodeCase{std::string(40, '\xFF'), kMax}));

// Each group of eight bit characters becomes one character: "00000001" gives code 1 and "00000010"
// gives code 2.
TEST(BinaryToAscii, GroupsOfEight)
{
    EXPECT_EQ(BinaryMod::BinaryToAscii("0000000100000010"), bytes({1, 2}));
    EXPECT_EQ(BinaryMod::BinaryToAscii(""), "");
}

TEST(Base256, RoundTripsAcrossTheRange)
{
    // 2^56 - 1 is the largest seven-byte value and 2^56 the smallest eight-byte one, so both sides
    // of the last length step are checked.
    for (std::int64_t v : {std::int64_t{0}, std::int64_t{1}, std::int64_t{255}, std::int64_t{256},
                           std::int64_t{1} << 24, (std::int64_t{1} << 56) - 1, std::int64_t{1} << 56, kMax - 1, kMax})
        EXPECT_EQ(BinaryMod::AsciiToDecimal(BinaryMod::DecimalToAscii(v)), v) << v;
}

// ---- Fields ------------------------------------------------------------------------------

struct LengthCase {
    // Content length, and the three prefix characters expected for it.
    std::size_t length;
    std::string prefix;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << "length " << c.length; }

class FieldLengths : public ::testing::TestWithParam<LengthCase> {};

// A field is three big-endian length characters followed by the content, and reading field 1 of it
// gives the content back unchanged.
TEST_P(FieldLengths, PrefixIsThreeBigEndianCharactersAndTheFieldReadsBack)
{
    const std::string content(GetParam().length, 'q');
    const auto field = BinaryMod::MakeLenField(content);
    EXPECT_EQ(field.substr(0, 3), GetParam().prefix);
    EXPECT_EQ(field.size(), 3 + content.size());
    EXPECT_EQ(BinaryMod::nthLenField(field, 1), content);
}

// 300 = 1 * 256 + 44, so its prefix is {0, 1, 0x2C}. 16777215 = 2^24 - 1 is the largest length
// three characters can hold.
INSTANTIATE_TEST_SUITE_P(Lengths, FieldLengths,
                         ::testing::Values(LengthCase{0, bytes({0, 0, 0})}, LengthCase{1, bytes({0, 0, 1})},
                                           LengthCase{5, bytes({0, 0, 5})}, LengthCase{255, bytes({0, 0, 255})},
                                           LengthCase{256, bytes({0, 1, 0})}, LengthCase{300, bytes({0, 1, 0x2C})},
                                           LengthCase{65536, bytes({1, 0, 0})},
                                           LengthCase{16777215, bytes({255, 255, 255})}));

// "1.3.3" has five characters, so its prefix is {0, 0, 5}.
TEST(MakeLenField, VersionText) { EXPECT_EQ(BinaryMod::MakeLenField("1.3.3"), bytes({0, 0, 5}) + "1.3.3"); }

TEST(MakeLenField, ContentTheLengthCannotSayIsRefused)
{
    // Three characters cannot announce 2^24: a field written anyway would
    // read back as a different record.
    const std::string content(BinaryMod::kMaxFieldLength + 1, 'x');
    EXPECT_THROW(BinaryMod::MakeLenField(content), FieldTooLong);
}

struct NthCase {
    std::string record;
    std::int64_t n;
    std::string expected;
};

void PrintTo(const NthCase& c, std::ostream* os) { *os << "field " << c.n << " of " << ::testing::PrintToString(c.record); }

class NthField : public ::testing::TestWithParam<NthCase> {};
TEST_P(NthField, Reads)
{
    EXPECT_EQ(BinaryMod::nthLenField(GetParam().record, GetParam().n), GetParam().expected);
}

// Three fields in 12 characters: "ab", an empty field, then "c".
const std::string kAbEmptyC = bytes({0, 0, 2}) + "ab" + bytes({0, 0, 0}) + bytes({0, 0, 1}) + "c";

// Field numbers count from 1. Zero, negative, past-the-end and kMax indexes all read as empty, and
// a short last field gives the characters it holds.
INSTANTIATE_TEST_SUITE_P(
    Records, NthField,
    ::testing::Values(NthCase{kAbEmptyC, 1, "ab"}, NthCase{kAbEmptyC, 2, ""}, NthCase{kAbEmptyC, 3, "c"},
                      NthCase{kAbEmptyC, 0, ""}, NthCase{kAbEmptyC, -3, ""}, NthCase{kAbEmptyC, 4, ""},
                      NthCase{kAbEmptyC, kMax, ""}, NthCase{"", 1, ""},
                      // the last field announces 10 characters and holds 4
                      NthCase{bytes({0, 0, 10}) + "abcd", 1, "abcd"},
                      // one or two characters left over read as an empty field
                      NthCase{bytes({0, 0, 1}) + "a" + bytes({0}), 2, ""},
                      NthCase{bytes({0, 0, 1}) + "a" + bytes({0, 0}), 2, ""},
                      // a field announced beyond the record
                      NthCase{bytes({255, 255, 255}) + "x", 2, ""}));

// Checks each split field against nthLenField, and also the two numbers past the end of the split
// list, which must read as empty.
TEST(SplitLenFields, AgreesWithNthLenFieldOnEveryField)
{
    // Seven zero characters are two empty fields and one leftover character, while a single zero
    // character is leftover only.
    const std::string records[] = {kAbEmptyC, bytes({0, 0, 10}) + "abcd", bytes({0, 0, 1}) + "a" + bytes({0, 0}),
                                   bytes({0, 0, 0, 0, 0, 0, 0}), bytes({0})};
    for (const auto& r : records) {
        const auto fields = BinaryMod::splitLenFields(r);
        for (std::size_t i = 0; i < fields.size() + 2; ++i) {
            const std::string expected = BinaryMod::nthLenField(r, static_cast<std::int64_t>(i + 1));
            // Indexes past the split list stand for fields it does not hold, so they are expected
            // to read as empty.
            const std::string got = i < fields.size() ? std::string(fields[i]) : std::string();
            EXPECT_EQ(got, expected) << "field " << i + 1;
        }
    }
}

// ---- Boolean characters ---------------------------------------------------------------------

TEST(VorBotConversions, BooleanCharacters)
{
    // A Boolean is written as a single character of code 1 or 0.
    EXPECT_EQ(VorBotConversions::BoolToAscii(true), bytes({1}));
    EXPECT_EQ(VorBotConversions::BoolToAscii(false), bytes({0}));
    // Only a first character of code 0 reads false. Empty text, the digit '0' and code 2 all read
    // true, while {0, 1} reads false.
    struct {
        std::string text;
        bool value;
    } cases[] = {{bytes({1}), true}, {bytes({0}), false}, {"", true}, {"0", true}, {bytes({0, 1}), false},
                 {bytes({2}), true}};
    for (const auto& c : cases)
        EXPECT_EQ(VorBotConversions::AsciiToBool(c.text), c.value);
}

} // namespace
