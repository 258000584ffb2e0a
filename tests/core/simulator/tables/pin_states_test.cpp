// The binary and BCD pin-state builders: codes on the ten pin-state labels,
// the range of each half, the out-of-range messages and the MB8719 marks.
#include "support/ncode_fixture.h"
#include <ostream>

namespace vantrel::testing_ncode {
namespace {

// The shown message is compared with these texts exactly, so each must match what its builders
// report character for character, spacing included.
constexpr const char* kBinaryOutOfRange = "Binary code out of range,  unable to display states";
constexpr const char* kBcdOutOfRange = "BCD code out of range, unable to display states";

// One table row: the code typed into StaticText56 and the expected texts of the ten pin-state
// labels StaticText29 to StaticText38, one character per label, lowest binary weight first. For
// example, code 5 gives "1010000000", so StaticText29 and StaticText31 read 1.
struct Shown {
    const char* code;
    const char* states; // StaticText29 first
};

// Names the four window methods that run() dispatches to: the entry builder and the second-half
// builder, for binary and for BCD codes.
enum class Builder { BinaryEntry, BinarySecondHalf, BcdEntry, BcdSecondHalf };

struct BuilderCase {
    Builder builder;
    Shown shown;
};

// Used for printed parameters and test names; the empty string after the switch only serves values
// outside the four enumerators.
std::string builderName(Builder b)
{
    switch (b) {
    case Builder::BinaryEntry: return "BinaryEntry";
    case Builder::BinarySecondHalf: return "BinarySecondHalf";
    case Builder::BcdEntry: return "BcdEntry";
    case Builder::BcdSecondHalf: return "BcdSecondHalf";
    }
    return {};
}

// Lets GoogleTest print a failing case as its builder and code instead of raw bytes.
void PrintTo(const BuilderCase& c, std::ostream* os) { *os << builderName(c.builder) << ", code " << c.shown.code; }

class PinStates : public NcodeWindow {
protected:
    // Each case calls one build method on the fixture's window, which takes its code from the text
    // StaticText56 holds at the time of the call.
    void run(Builder b)
    {
        switch (b) {
        case Builder::BinaryEntry: win.buildBinaryNcodeListpt1(); break;
        case Builder::BinarySecondHalf: win.buildBinaryNcodeListpt2(); break;
        case Builder::BcdEntry: win.buildBCDNcodeListpt1(); break;
        case Builder::BcdSecondHalf: win.buildBCDNcodeListpt2(); break;
        }
    }
    // Both binary builders share one message and both BCD builders the other.
    static const char* outOfRangeText(Builder b)
    {
        return b == Builder::BinaryEntry || b == Builder::BinarySecondHalf ? kBinaryOutOfRange : kBcdOutOfRange;
    }
};

// ---- Codes each builder shows ------------------------------------------------

class CodeShown : public PinStates, public ::testing::WithParamInterface<BuilderCase> {};

// Labels 33 to 38 are hidden first. The builders must still write every label and must not change
// any label's visibility. The marker row prefilled on all ten shows any label left unwritten.
TEST_P(CodeShown, WritesAllTenLabels)
{
    const auto& [builder, shown] = GetParam();
    for (int n = 29; n <= 38; ++n)
        label(n).setVisible(n < 33); // hidden labels are written all the same
    setTexts(29, kMarkerRow);
    win.StaticText56().setText(shown.code);
    run(builder);
    EXPECT_EQ(texts(29), row(shown.states));
    EXPECT_TRUE(messages.shown.empty());
    for (int n = 29; n <= 38; ++n)
        EXPECT_EQ(label(n).visible(), n < 33);
}

// Binary entry covers 0 to 512 and its second half only 257 to 512. BCD entry covers 0 to 399 and
// its second half 201 to 399. Upper-range codes run through both builders of their kind, so each
// pair must agree. BCD fills four bits of units, four of tens and two of hundreds: 135 gives 1010,
// 1100 and 10, that is "1010110010".
std::vector<BuilderCase> shownCases()
{
    std::vector<BuilderCase> out;
    // Binary trace: 100 is 64 + 32 + 4, so bits 2, 5 and 6 are set, giving "0010011000"; 512 sets
    // only the tenth label.
    const Shown binaryLow[] = {{"0", "0000000000"},   {"1", "1000000000"},   {"5", "1010000000"},
                               {"100", "0010011000"}, {"127", "1111111000"}, {"128", "0000000100"},
                               {"255", "1111111100"}, {"256", "0000000010"}};
    const Shown binaryHigh[] = {{"257", "1000000010"}, {"300", "0011010010"}, {"511", "1111111110"},
                                {"512", "0000000001"}};
    const Shown bcdLow[] = {{"0", "0000000000"},   {"9", "1001000000"},   {"10", "0000100000"},
                            {"45", "1010001000"},  {"91", "1000100100"},  {"99", "1001100100"},
                            {"100", "0000000010"}, {"109", "1001000010"}, {"135", "1010110010"},
                            {"155", "1010101010"}, {"182", "0100000110"}, {"199", "1001100110"},
                            {"200", "0000000001"}};
    const Shown bcdHigh[] = {{"201", "1000000001"}, {"226", "0110010001"}, {"250", "0000101001"},
                             {"300", "0000000011"}, {"399", "1001100111"}};
    for (const auto& s : binaryLow)
        out.push_back({Builder::BinaryEntry, s});
    for (const auto& s : binaryHigh) {
        out.push_back({Builder::BinaryEntry, s});
        out.push_back({Builder::BinarySecondHalf, s});
    }
    for (const auto& s : bcdLow)
        out.push_back({Builder::BcdEntry, s});
    for (const auto& s : bcdHigh) {
        out.push_back({Builder::BcdEntry, s});
        out.push_back({Builder::BcdSecondHalf, s});
    }
    return out;
}

// Names join builder and code, such as BinaryEntry_300. These codes are all digits, and a code
// shared by two builders still differs by its builder prefix.
INSTANTIATE_TEST_SUITE_P(Table, CodeShown, ::testing::ValuesIn(shownCases()), [](const auto& info) {
    return builderName(info.param.builder) + "_" + info.param.shown.code;
});

// ---- Texts each builder reports, leaving the row as it was --------------------

struct RejectCase {
    Builder builder;
    const char* code;
};

void PrintTo(const RejectCase& c, std::ostream* os) { *os << builderName(c.builder) << ", code " << c.code; }

class CodeRejected : public PinStates, public ::testing::WithParamInterface<RejectCase> {};

// A rejected code must leave every label with its marker text and show exactly one message.
TEST_P(CodeRejected, ShowsTheMessageOnceAndKeepsTheRow)
{
    setTexts(29, kMarkerRow);
    win.StaticText56().setText(GetParam().code);
    run(GetParam().builder);
    EXPECT_EQ(texts(29), kMarkerRow);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], outOfRangeText(GetParam().builder));
}

std::vector<RejectCase> rejectCases()
{
    std::vector<RejectCase> out;
    // Only the plain numeral is a code: no form that reads as a number in
    // range is accepted.
    const char* notNumerals[] = {"007", "00", " 5", "5 ", "+5", "-0", "-1", "7.0", "300.0", "0257", " 300",
                                 "300 ", "+300", "3e2", "&H12C", "abc", "1 0", "99999999999999999999"};
    // Each non-numeral goes to both entry builders. The twenty-digit text also exceeds any 64-bit
    // integer, yet it must be rejected like the others.
    for (const char* t : notNumerals) {
        out.push_back({Builder::BinaryEntry, t});
        out.push_back({Builder::BcdEntry, t});
    }
    // The smallest code past the range is 513 for binary and 400 for BCD.
    for (const char* t : {"513", "1000", "5481"})
        out.push_back({Builder::BinaryEntry, t});
    for (const char* t : {"400", "452", "3254"})
        out.push_back({Builder::BcdEntry, t});
    // Each second half keeps its own range, also for codes its entry shows.
    for (const char* t : {"", "0", "200", "256", "513"})
        out.push_back({Builder::BinarySecondHalf, t});
    // The trailing space in "201 " checks that the BCD second half applies the same numeral rule
    // as the entry builders.
    for (const char* t : {"", "0", "100", "200", "400", "201 "})
        out.push_back({Builder::BcdSecondHalf, t});
    return out;
}

// Every non-alphanumeric character becomes an underscore, which can make two codes alike: " 5" and
// "+5" both give _5. The case index is appended so names stay unique; an empty code leaves only
// the builder and the index.
INSTANTIATE_TEST_SUITE_P(Table, CodeRejected, ::testing::ValuesIn(rejectCases()), [](const auto& info) {
    std::string name = builderName(info.param.builder) + "_";
    for (char c : std::string(info.param.code))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + "_" + std::to_string(info.index);
});

// ---- The empty code -----------------------------------------------------------

TEST_F(PinStates, EmptyCodeBlanksTheRowWithoutAMessage)
{
    // Only the entry builders accept an empty code: they blank all ten labels instead of
    // reporting, while the second halves reject it as the rejection table shows.
    for (Builder b : {Builder::BinaryEntry, Builder::BcdEntry}) {
        setTexts(29, kMarkerRow);
        win.StaticText56().setText("");
        run(b);
        EXPECT_EQ(texts(29), kBlankRow) << builderName(b);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A message does not latch: two out-of-range runs report twice, and the next valid code fills the
// row with no further message. In BCD, 250 is units 0, tens 5 and hundreds 2, giving "0000" +
// "1010" + "01".
TEST_F(PinStates, CodeAfterAMessageIsShownAsUsual)
{
    win.StaticText56().setText("400");
    win.buildBCDNcodeListpt1();
    win.buildBCDNcodeListpt1();
    EXPECT_EQ(messages.shown.size(), 2u);
    win.StaticText56().setText("250");
    win.buildBCDNcodeListpt1();
    EXPECT_EQ(texts(29), row("0000101001"));
    EXPECT_EQ(messages.shown.size(), 2u);
}

// ---- The pins the two MB8719 variants fix -----------------------------------

struct MarkCase {
    // Expected states are whole label texts, so a fixed pin appears quoted, as in '1', in the
    // label it marks.
    const char* variant;
    const char* code;
    std::vector<std::string> states;
    bool message;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.variant << ", code " << c.code; }

class FixedPins : public PinStates, public ::testing::WithParamInterface<MarkCase> {};

// Only the binary entry builder is run; selectVariant picks the PLL type whose marks are expected.
TEST_P(FixedPins, QuotedStatesFollowEveryBranch)
{
    const MarkCase& c = GetParam();
    selectVariant(c.variant);
    setTexts(29, kMarkerRow);
    win.StaticText56().setText(c.code);
    win.buildBinaryNcodeListpt1();
    EXPECT_EQ(texts(29), c.states);
    EXPECT_EQ(messages.shown.size(), c.message ? 1u : 0u);
}

// For Pin10 high the seventh label (StaticText35) reads '1'; for Pin10 low it reads '0' and the
// eighth reads '1'. The marks replace the computed bit: code 5 would leave the seventh label 0,
// yet it shows '1'. With 600, which is out of range, the marker texts x0 to x9 stay and the marks
// are still written over them.
INSTANTIATE_TEST_SUITE_P(
    Table, FixedPins,
    ::testing::Values(
        MarkCase{"MB8719 (Pin10 high)", "100", {"0", "0", "1", "0", "0", "1", "'1'", "0", "0", "0"}, false},
        MarkCase{"MB8719 (Pin10 low)", "150", {"0", "1", "1", "0", "1", "0", "'0'", "'1'", "0", "0"}, false},
        MarkCase{"MB8719 (Pin10 high)", "", {"", "", "", "", "", "", "'1'", "", "", ""}, false},
        MarkCase{"MB8719 (Pin10 low)", "", {"", "", "", "", "", "", "'0'", "'1'", "", ""}, false},
        // The marks ignore the code.
        MarkCase{"MB8719 (Pin10 high)", "5", {"1", "0", "1", "0", "0", "0", "'1'", "0", "0", "0"}, false},
        // ... and follow the out-of-range message, on the row as it was.
        MarkCase{"MB8719 (Pin10 low)", "600", {"x0", "x1", "x2", "x3", "x4", "x5", "'0'", "'1'", "x8", "x9"}, true},
        MarkCase{"MB8719 (Pin10 high)", "300", {"0", "0", "1", "1", "0", "1", "'1'", "0", "1", "0"}, false},
        // Other variants and the prompt row get no marks.
        MarkCase{"SM5104", "100", {"0", "0", "1", "0", "0", "1", "1", "0", "0", "0"}, false},
        MarkCase{"Choose a PLL type...", "", {"", "", "", "", "", "", "", "", "", ""}, false}));

} // namespace
} // namespace vantrel::testing_ncode
