/*
 * Tests the number converter window: pushing Convert reads the field of whichever radio button is
 * on and writes the other two fields as decimal, hexadecimal and binary text. Negative values
 * appear as 64-bit two's complement, and values outside that range saturate. A table of
 * ConversionCase rows drives one parameterised test, and each row's typed() picks the column the
 * user entered, which must come back unchanged. Further tests check the new window's state and
 * size, the layout and creation order of its controls, the enabling and focusing each selection
 * causes, the order in which destinations are written, and that two windows share no state.
 */
#include "tools/NcodeConverterWin.h"
#include "designed_control.h"
#include "support/form_printers.h"
#include "tools/converter_codec.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// Indexed through index(NcodeSource). The tests rely on Decimal, Hexadecimal and Binary casting to
// 0, 1 and 2, so that they line up with RadioButton1..3 and EditField1..3.
const char* const kSourceButton[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
const char* const kSourceField[] = {"EditField1", "EditField2", "EditField3"};

int index(NcodeSource s) { return static_cast<int>(s); }

// The three texts after one conversion; the source's own column is what the
// user typed, and must come back unchanged.
struct ConversionCase {
    const char* name;
    NcodeSource source;
    std::string decimal;
    std::string hex;
    std::string binary;

    // Picks the column that belongs to the source; for a Hexadecimal case this is hex. The test
    // types this text into the source field before Convert and expects the same text there
    // afterwards.
    const std::string& typed() const
    {
        return source == NcodeSource::Decimal ? decimal : source == NcodeSource::Hexadecimal ? hex : binary;
    }
};

// Lets googletest show a failing case by its name instead of dumping its fields.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

// ones(4) is "1111". It spells the long binary forms of negatives, for example ones(61) + "011"
// for -5: 61 ones, then 011.
std::string ones(int n) { return std::string(static_cast<std::size_t>(n), '1'); }

// The int64 limits in each base. The hexadecimal and binary forms of the minimum are the sign bit
// alone, a 1 followed by 63 zeros, and the binary maximum is 63 ones with no leading zero.
const std::string kMaxDec = "9223372036854775807";
const std::string kMinDec = "-9223372036854775808";
const std::string kMaxHex = "7FFFFFFFFFFFFFFF";
const std::string kMinHex = "8000000000000000";
const std::string kMaxBin = ones(63);
const std::string kMinBin = "1" + std::string(63, '0');

// Each row is one Convert: the source column is the input and the other two columns are the
// expected output. For Dec91, 91 = 5*16 + 11 gives "5B", and 64+16+8+2+1 gives "1011011". For
// DecNegativeFraction, -7.9 drops to -7, which as 64 bits is 2^64 - 7, so "FFFFFFFFFFFFFFF9". For
// DecSpaceInside, only the leading 9 is read, giving "1001".
const ConversionCase kConversions[] = {
    // Worked examples.
    {"Dec91", NcodeSource::Decimal, "91", "5B", "1011011"},
    {"Hex5B", NcodeSource::Hexadecimal, "91", "5B", "1011011"},
    {"Bin1011011", NcodeSource::Binary, "91", "5B", "1011011"},
    {"DecZero", NcodeSource::Decimal, "0", "0", "0"},
    {"Dec1023", NcodeSource::Decimal, "1023", "3FF", "1111111111"},
    {"Dec1024", NcodeSource::Decimal, "1024", "400", "10000000000"},
    {"Dec99999", NcodeSource::Decimal, "99999", "1869F", "11000011010011111"},
    {"HexFFFFFF", NcodeSource::Hexadecimal, "16777215", "FFFFFF", ones(24)},
    {"BinLeadingZerosKept", NcodeSource::Binary, "91", "5B", "0001011011"},
    // Fractions are dropped toward zero, once.
    {"DecFractionDown", NcodeSource::Decimal, "7.9", "7", "111"},
    {"DecNegativeFraction", NcodeSource::Decimal, "-7.9", "FFFFFFFFFFFFFFF9", ones(61) + "001"},
    // Empty sources read as 0, prefix or not.
    {"DecEmpty", NcodeSource::Decimal, "", "0", "0"},
    {"HexEmpty", NcodeSource::Hexadecimal, "0", "", "0"},
    {"BinEmpty", NcodeSource::Binary, "0", "0", ""},
    // Nonsense: the leading number of the text, or 0 when there is none.
    {"DecLetters", NcodeSource::Decimal, "abc", "0", "0"},
    {"DecTrailingJunk", NcodeSource::Decimal, "91abc", "5B", "1011011"},
    {"DecLeadingBlanks", NcodeSource::Decimal, "  91", "5B", "1011011"},
    {"DecSpaceInside", NcodeSource::Decimal, "9 1", "9", "1001"},
    {"HexNoDigits", NcodeSource::Hexadecimal, "0", "XYZ", "0"},
    {"HexStopsAtNonDigit", NcodeSource::Hexadecimal, "5", "5G", "101"},
    {"HexLowerCase", NcodeSource::Hexadecimal, "91", "5b", "1011011"},
    {"HexUserTypedPrefix", NcodeSource::Hexadecimal, "0", "&H10", "0"},
    {"HexSign", NcodeSource::Hexadecimal, "0", "-1", "0"},
    {"BinNotBinary", NcodeSource::Binary, "0", "0", "2"},
    {"BinStopsAtNonDigit", NcodeSource::Binary, "2", "2", "102"},
    // Largest values: beyond the 64-bit range the integer saturates.
    {"DecInfinite", NcodeSource::Decimal, "9E999", kMaxHex, kMaxBin},
    {"DecTenToThe19", NcodeSource::Decimal, "1E19", kMaxHex, kMaxBin},
    {"DecMinusTenToThe19", NcodeSource::Decimal, "-1E19", kMinHex, kMinBin},
    {"DecMinusInfinite", NcodeSource::Decimal, "-9E99", kMinHex, kMinBin},
    {"HexLargestPositive", NcodeSource::Hexadecimal, kMaxDec, kMaxHex, kMaxBin},
    {"HexSignBitOnly", NcodeSource::Hexadecimal, kMinDec, kMinHex, kMinBin},
    {"BinSignBitOnly", NcodeSource::Binary, kMinDec, kMinHex, kMinBin},
    // Negative values as 64-bit two's complement, both ways.
    {"DecMinusOne", NcodeSource::Decimal, "-1", "FFFFFFFFFFFFFFFF", ones(64)},
    {"HexAllOnes", NcodeSource::Hexadecimal, "-1", "FFFFFFFFFFFFFFFF", ones(64)},
    {"HexMinusFive", NcodeSource::Hexadecimal, "-5", "FFFFFFFFFFFFFFFB", ones(61) + "011"},
    {"BinMinusFive", NcodeSource::Binary, "-5", "FFFFFFFFFFFFFFFB", ones(61) + "011"},
    {"DecMinus91", NcodeSource::Decimal, "-91", "FFFFFFFFFFFFFFA5", ones(57) + "0100101"},
};

// Each row of kConversions runs as its own instance of the test below.
class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// The source is selected first. Then all three fields get "junk", so any destination the converter
// leaves unwritten fails its comparison. Finally the typed text replaces the junk in the source
// field alone.
TEST_P(ConversionTest, ConvertWritesTheOtherTwoFieldsAndKeepsTheSource)
{
    const auto& c = GetParam();
    NcodeConverterWin w;
    w.get<RadioButton>(kSourceButton[index(c.source)]).setValue(true);
    // Leftovers in the destinations must be replaced, never kept.
    for (const char* field : kSourceField)
        w.get<TextField>(field).setText("junk");
    w.get<TextField>(kSourceField[index(c.source)]).setText(c.typed());

    w.PushButton1().push();

    // The source field is compared too, so a converter that rewrites the source in a different
    // form fails here.
    EXPECT_EQ(w.EditField1().text(), c.decimal);
    EXPECT_EQ(w.EditField2().text(), c.hex);
    EXPECT_EQ(w.EditField3().text(), c.binary);
}

// The name generator uses the row's name, so each name must be unique and a valid test name;
// failures then read as .../Dec91 and so on.
INSTANTIATE_TEST_SUITE_P(Texts, ConversionTest, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

// Decimal 1024 becomes eleven binary digits, one more than EditField3's design limit of 10.
// Hexadecimal FFFFFF becomes eight decimal digits, more than EditField1's limit of 5. Both results
// must appear whole, so the limit does not cut converted text.
TEST(NcodeConverter, ResultsLongerThanTheTypingLimitAreShownWhole)
{
    NcodeConverterWin w;
    w.EditField1().setText("1024");
    w.PushButton1().push();
    EXPECT_GT(static_cast<std::int64_t>(w.EditField3().text().size()),
              w.EditField3().design().integer("MaximumCharactersAllowed"));
    EXPECT_EQ(w.EditField3().text(), "10000000000");

    // The same window is reused; turning RadioButton2 on makes the hexadecimal field the one that
    // is read.
    w.RadioButton2().setValue(true);
    w.EditField2().setText("FFFFFF");
    w.PushButton1().push();
    EXPECT_EQ(w.EditField1().text(), "16777215");
    EXPECT_GT(static_cast<std::int64_t>(w.EditField1().text().size()),
              w.EditField1().design().integer("MaximumCharactersAllowed"));
}

// Records the name of each text field the observer reports during Convert. From Decimal, for
// example, the binary field must be written before the hexadecimal one.
TEST(NcodeConverter, WriteOrderOfTheDestinations)
{
    struct Case {
        NcodeSource source;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {NcodeSource::Decimal, {"EditField3", "EditField2"}},
        {NcodeSource::Hexadecimal, {"EditField1", "EditField3"}},
        {NcodeSource::Binary, {"EditField1", "EditField2"}},
    };
    for (const auto& c : cases) {
        NcodeConverterWin w;
        w.get<RadioButton>(kSourceButton[index(c.source)]).setValue(true);
        // The text is typed before the observer is installed, so this write is not recorded.
        w.get<TextField>(kSourceField[index(c.source)]).setText("1");
        std::vector<std::string> written;
        // Only reports about text fields are kept, and a null control is skipped, so notices about
        // buttons do not enter the recorded order.
        w.setObserver([&](Control* ctl, What, int, int) {
            if (ctl && ctl->kind() == Kind::TextField)
                written.push_back(ctl->name());
        });
        w.PushButton1().push();
        EXPECT_EQ(written, c.written) << "source " << index(c.source);
    }
}

// A fresh window has the quoted 18-character title and a fixed 450 by 220 size that setSize can
// neither grow nor shrink. Decimal is selected and only its field is enabled, all fields are
// empty, and Convert is the default button.
TEST(NcodeConverter, NewWindow)
{
    NcodeConverterWin w;
    EXPECT_EQ(w.title(), "\"N\" Code Converter");
    EXPECT_EQ(w.title().size(), 18u);
    EXPECT_TRUE(w.visible());
    w.setSize(600, 400);
    EXPECT_EQ(w.width(), 450);
    EXPECT_EQ(w.height(), 220);
    w.setSize(100, 100);
    EXPECT_EQ(w.width(), 450);
    EXPECT_EQ(w.height(), 220);

    EXPECT_TRUE(w.RadioButton1().value());
    EXPECT_FALSE(w.RadioButton2().value());
    EXPECT_FALSE(w.RadioButton3().value());
    EXPECT_TRUE(w.EditField1().enabled());
    EXPECT_FALSE(w.EditField2().enabled());
    EXPECT_FALSE(w.EditField3().enabled());
    for (const char* field : kSourceField) {
        EXPECT_EQ(w.get<TextField>(field).text(), "") << field;
        // Building set no focus: no handler ran.
        EXPECT_EQ(w.get<TextField>(field).focusRequests(), 0) << field;
    }
    EXPECT_TRUE(w.PushButton1().enabled());
    EXPECT_TRUE(w.PushButton1().design().boolean("Default")) << "Return presses Convert";
    EXPECT_EQ(w.EditField1().design().integer("MaximumCharactersAllowed"), 5);
    EXPECT_EQ(w.EditField2().design().integer("MaximumCharactersAllowed"), 6);
    EXPECT_EQ(w.EditField3().design().integer("MaximumCharactersAllowed"), 10);
    // The note's 129 characters begin with "Note:" and a lone carriage return, matching the
    // caption given in the design table further down.
    EXPECT_EQ(w.StaticText54().text().size(), 129u);
    EXPECT_EQ(w.StaticText54().text().substr(0, 6), "Note:\r");
}

// One accessor per line of the include file. The X-macro turns each VANTREL_CONTROL(kind, name)
// into the name as a string, its Kind, and a lambda that calls the window's accessor of that name,
// so the table keeps the include file's order.
const tools_testing::Accessor<NcodeConverterWin> kAccessors[] = {
#define VANTREL_CONTROL(K, N) {#N, Kind::K, [](const NcodeConverterWin& w) -> Control& { return w.N(); }},
#include "tools/NcodeConverterWin_controls.inc"
#undef VANTREL_CONTROL
};

// The accessor table, in include-file order, is handed to the helper, and the test name requires
// that order to be the window's creation order.
TEST(NcodeConverter, ControlsInCreationOrderWithTheirKinds)
{
    NcodeConverterWin w;
    tools_testing::expectAccessorsInCreationOrder<NcodeConverterWin>(w, kAccessors);
    // The three source buttons form one group.
    for (const char* button : kSourceButton)
        EXPECT_EQ(w.get<RadioButton>(button).parentName(), "GroupBox1");
}

using tools_testing::DesignedControl;

// Each row gives a name, a parent, a rectangle, a caption and a tab index. Tab indexes count
// within their parent, so the children of GroupBox1 start again at 0. EditField1 sits directly in
// the window, while EditField2 and EditField3 sit in the group.
TEST(NcodeConverter, EveryControlHasItsDesignedPlaceTextAndTabOrder)
{
    // The captions keep the window's own spelling ("Hexidecimal", "arranges").
    const DesignedControl rows[] = {
        {"EditField1", "", {112, 35, 90, 20}, "", 0},
        {"StaticText14", "", {18, 35, 84, 20}, "Decimal:", 1},
        {"StaticText52", "", {18, 65, 84, 20}, "Hexidecimal:", 2},
        {"StaticText53", "", {18, 95, 84, 20}, "Binary:", 3},
        {"StaticText54", "", {10, 162, 430, 54},
         "Note:\rThe codes are arranges with the Most Significant Bit (MSB) is on the left and the Least "
         "Significant Bit (LSB) on the right.",
         4},
        {"PushButton1", "", {330, 135, 100, 21}, "Convert", 5},
        {"GroupBox1", "", {10, 19, 430, 109}, "", 6},
        {"RadioButton1", "GroupBox1", {219, 35, 195, 20}, "Convert From Decimal", 0},
        {"RadioButton2", "GroupBox1", {219, 65, 195, 20}, "Convert From Hexidecimal", 1},
        {"RadioButton3", "GroupBox1", {219, 95, 195, 20}, "Convert From Binary", 2},
        {"EditField2", "GroupBox1", {112, 63, 90, 20}, "", 3},
        {"EditField3", "GroupBox1", {112, 95, 90, 20}, "", 4},
    };
    NcodeConverterWin w;
    tools_testing::expectDesigned(w, rows);
    // The three row captions stand right-aligned against their fields.
    for (const char* caption : {"StaticText14", "StaticText52", "StaticText53"})
        EXPECT_EQ(w.get<Label>(caption).design().integer("TextAlignment"), 3) << caption;
    EXPECT_TRUE(w.StaticText54().design().boolean("Multiline"));
    EXPECT_EQ(w.StaticText54().design().number("FontSize"), 10.0);
}

// All three fields are filled first. The picks, starting from the initial Decimal, run
// 0→1→2→0→2→1→0→0: every change between two sources plus one repeat. After each pick only that
// button is on, only its field is enabled, and no text changes.
TEST(NcodeConverter, SourceSelectionEnablesAndFocusesOnlyItsFieldAndKeepsTexts)
{
    NcodeConverterWin w;
    const char* texts[] = {"91", "5B", "1011011"};
    for (int i = 0; i < 3; ++i)
        w.get<TextField>(kSourceField[i]).setText(texts[i]);

    // From every state to every state, including back to the one selected.
    const int order[] = {1, 2, 0, 2, 1, 0, 0};
    for (int pick : order) {
        w.get<RadioButton>(kSourceButton[pick]).setValue(true);
        for (int i = 0; i < 3; ++i) {
            const auto& f = w.get<TextField>(kSourceField[i]);
            EXPECT_EQ(w.get<RadioButton>(kSourceButton[i]).value(), i == pick);
            EXPECT_EQ(f.enabled(), i == pick) << kSourceField[i] << " after picking " << pick;
            EXPECT_EQ(f.text(), texts[i]);
        }
    }
}

// A fresh window for each pick keeps focus counts from adding up across picks. Each pick must ask
// for focus exactly once, for its own field only.
TEST(NcodeConverter, EachSourceHandlerFocusesItsOwnField)
{
    for (int pick = 0; pick < 3; ++pick) {
        NcodeConverterWin w;
        if (pick == 0)
            w.RadioButton1_Action(); // already selected: the handler as a repeated click would run it
        else
            w.get<RadioButton>(kSourceButton[pick]).setValue(true);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w.get<TextField>(kSourceField[i]).focusRequests(), i == pick ? 1 : 0);
            EXPECT_EQ(w.get<TextField>(kSourceField[i]).enabled(), i == pick);
        }
    }
}

// After hexadecimal is selected, the decimal field gets the focus and the new text "7". Convert
// still reads "5B" and rewrites the decimal field back to "91", so focus and the last edit do not
// choose the source.
TEST(NcodeConverter, ConvertFollowsTheRadioButtonsAloneAndChangesNoState)
{
    NcodeConverterWin w;
    w.EditField1().setText("91");
    w.PushButton1().push();
    ASSERT_EQ(w.EditField2().text(), "5B");
    ASSERT_EQ(w.EditField3().text(), "1011011");

    w.RadioButton2().setValue(true);
    EXPECT_TRUE(w.EditField2().enabled());
    EXPECT_EQ(w.EditField2().text(), "5B");
    // The focus goes elsewhere and the decimal text is edited; still the
    // hexadecimal field is the source.
    w.EditField1().requestFocus();
    w.EditField1().setText("7");
    // Counted after the selection's own focus request, so the final check shows that Convert asks
    // for no focus.
    const int focusBefore = w.EditField2().focusRequests();
    w.PushButton1().push();
    EXPECT_EQ(w.EditField1().text(), "91");
    EXPECT_EQ(w.EditField3().text(), "1011011");
    EXPECT_EQ(w.EditField2().text(), "5B");
    EXPECT_FALSE(w.EditField1().enabled());
    EXPECT_TRUE(w.EditField2().enabled());
    EXPECT_FALSE(w.EditField3().enabled());
    EXPECT_EQ(w.EditField2().focusRequests(), focusBefore);
}

// With every radio button off, the two other fields keep their initial empty text.
TEST(NcodeConverter, ConvertWithNoSourceSelectedDoesNothing)
{
    NcodeConverterWin w;
    w.EditField1().setText("91");
    w.RadioButton1().setValue(false);
    w.PushButton1().push();
    EXPECT_EQ(w.EditField2().text(), "");
    EXPECT_EQ(w.EditField3().text(), "");
}

// Binary 101 converts to 5 in a, while b keeps its initial selection, enabling and empty fields.
TEST(NcodeConverter, TwoWindowsAreIndependent)
{
    NcodeConverterWin a;
    NcodeConverterWin b;
    a.RadioButton3().setValue(true);
    a.EditField3().setText("101");
    a.PushButton1().push();
    EXPECT_EQ(a.EditField1().text(), "5");
    EXPECT_TRUE(b.RadioButton1().value());
    EXPECT_TRUE(b.EditField1().enabled());
    EXPECT_FALSE(b.EditField3().enabled());
    for (const char* field : kSourceField)
        EXPECT_EQ(b.get<TextField>(field).text(), "");
}

// Gives the full signed decimal text, including INT64_MIN, whose magnitude has no positive int64
// counterpart.
TEST(NcodeCodec, DecimalTextKeepsEveryDigit)
{
    EXPECT_EQ(ncodeDecimalText(0), "0");
    EXPECT_EQ(ncodeDecimalText(16777215), "16777215");
    EXPECT_EQ(ncodeDecimalText(-91), "-91");
    EXPECT_EQ(ncodeDecimalText(INT64_MAX), kMaxDec);
    EXPECT_EQ(ncodeDecimalText(INT64_MIN), kMinDec);
}

} // namespace
} // namespace vantrel
