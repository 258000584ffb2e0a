// Variant profiles: the range text, the coding mode and flags with the
// bit-value row, and the programming pin numbers of every popup row.
#include "support/ncode_fixture.h"
#include "support/variant_table.h"

#include <sstream>
#include <ostream>

namespace vantrel::testing_ncode {
namespace {

// The coding a row is expected to leave set: NoMode is the prompt row's, which sets neither the
// Binary nor the BCD flag and takes the "Binary / BCD" captions.
enum Mode { NoMode, Bin, Bcd };

// One row of the variant popup with everything the three profile methods should write for it; bits
// counts both the enabled bit-value labels from 42 upward and the non-empty pin texts.
struct Profile {
    const char* variant;
    const char* range;
    Mode mode;
    int bits;
    bool outOfRange;
    bool internal;
    const char* pins; // pin texts of the filled columns, blank-separated
};

// Names a failing instance by its popup text alone, since the other fields are long and add
// nothing to find the row.
void PrintTo(const Profile& c, std::ostream* os) { *os << c.variant; }

// Every row of the variant popup, in popup order.
const Profile kProfiles[] = {
    {"Choose a PLL type...", "", NoMode, 0, false, false, ""},
    {"Cobra 25LTD", "3254-3342(RX), 3345-3433(TX), (physical from LED)", Bin, 8, true, true,
     "10 11 12 13 14 15 16 17"},
    {"Cobra 29LTD", "182-270(RX), 273-361(TX), (physical BCD 1-40)", Bcd, 6, false, true, "1 2 3 4 5 6"},
    {"LC7120 (V1)", "182-270(RX), 273-361(TX), (physical BCD 1-40)", Bcd, 6, false, true, "1 2 3 4 5 6"},
    {"LC7120 (V2)", "364-452(RX), 273-361(TX), (physical BCD 1-40)", Bcd, 6, true, true, "1 2 3 4 5 6"},
    {"LC7130", "3254-3342(RX), 3345-3433(TX), (physical BCD 1-40)", Bcd, 6, true, true, "1 2 3 4 5 6"},
    {"LC7131 (AM)", "3254-3342(RX), 3345-3433(TX), (physical BCD 1-40)", Bcd, 6, true, true, "1 2 3 4 5 6"},
    {"LC7131 (SSB)", "3254-3342, (physical BCD 1-40)", Bcd, 6, true, false, "1 2 3 4 5 6"},
    {"LC7132", "3254-3342(RX), 5393-5481(TX), (physical BCD 1-40)", Bcd, 8, true, true, "1 2 3 4 5 6 7 8"},
    {"LC7135", "3254-3308(RX), 3345-3399(TX), (physical BCD 1-40)", Bcd, 6, true, true, "1 2 3 4 5 6"},
    {"LC7136/LC7137", "3381-3459(RX), 2760-2799(TX), (physical BCD 1-40)", Bcd, 6, true, true, "1 2 3 4 5 6"},
    {"MB8719 (Pin10 high)", "79-123", Bin, 7, false, false, "16 15 14 13 12 11 10"},
    {"MB8719 (Pin10 low)", "143-187 (physical 15-59)", Bin, 8, false, false, "16 15 14 13 12 11 10 *"},
    {"MC145106 (V1)", "127-171", Bin, 9, false, false, "17 16 15 14 13 12 11 10 9"},
    {"MC145106 (V2)", "172-216", Bin, 9, false, false, "17 16 15 14 13 12 11 10 9"},
    {"PLL02A (SSB)", "255-211", Bin, 9, false, false, "15 14 13 12 11 10 9 8 7"},
    {"PLL02A (AM) 3 Crystal", "224-253 (23CH) / 268  (40CH)", Bin, 9, false, false, "15 14 13 12 11 10 9 8 7"},
    {"PLL02A (AM) 2 Crystal", "330-286", Bin, 9, false, false, "15 14 13 12 11 10 9 8 7"},
    {"SM5104", "128-172", Bin, 8, false, false, "15 14 13 12 11 10 9 8"},
    {"TC9106", "3254-3342(RX), 3345-3433(TX), (physical from LED)", Bin, 8, true, true, "10 11 12 13 14 15 16 17"},
    {"TC9119", "3381-3459(RX), 3472-3550(TX), (physical from LED)", Bin, 8, true, true, "10 11 12 13 14 15 16 17"},
    {"uPD858 (SSB)", "91-135", Bcd, 10, false, false, "13 14 15 16 17 18 19 20 21 22"},
    {"uPD858 (AM) 3 Crystal", "109-153", Bcd, 10, false, false, "13 14 15 16 17 18 19 20 21 22"},
    {"uPD858 (AM) 2 Crystal", "182-226", Bcd, 10, false, false, "13 14 15 16 17 18 19 20 21 22"},
    {"uPD861 (Binary) 3 Crystal V1", "196-240", Bin, 8, false, false, "1 2 3 4 5 6 7 8"},
    {"uPD861 (Binary) 3 Crystal V2", "192-236", Bin, 8, false, false, "1 2 3 4 5 6 7 8"},
    {"uPD861 (Binary) 3 Crystal V3", "91-135", Bin, 8, false, false, "1 2 3 4 5 6 7 8"},
    {"uPD861 (BCD/ROM) 2 Crystal", "91-135 (physical BCD 1-40)", Bcd, 6, false, true, "1 2 3 4 5 6"},
    {"uPD2814", "182-270(RX), 273-361(TX), (physical BCD 1-40)", Bcd, 6, false, true, "1 2 3 4 5 6"},
    {"uPD2816 (AM)", "182-270(RX), 273-361(TX), (physical BCD 1-40)", Bcd, 6, false, true, "1 2 3 4 5 6"},
    {"uPD2816 (SSB)", "273-361, (physical BCD 1-40)", Bcd, 6, false, true, "1 2 3 4 5 6"},
    {"uPD2824", "91-135 (physical BCD 1-40)", Bcd, 6, false, true, "1 2 3 4 5 6"},
};

// Splits the blank-separated pin list and pads it with empty strings to ten entries, one per pin
// label, so "1 2 3 4 5 6" gives six numbers then four empty texts; a list of more than ten would
// be cut to ten.
std::vector<std::string> pinTexts(const char* pins)
{
    std::vector<std::string> out;
    std::istringstream in(pins);
    for (std::string p; in >> p;)
        out.push_back(p);
    out.resize(10);
    return out;
}

// Adds dirty() to the window fixture so each parameterised test starts from state that no variant
// leaves.
class VariantProfile : public NcodeWindow, public ::testing::WithParamInterface<Profile> {
protected:
    // Leaves traces of another variant so that every write shows.
    void dirty()
    {
        // Every field is set to a value some row must overwrite: the flags all true, half the
        // bit-value labels enabled and half the diagram rows shown, so an untouched label fails
        // whichever value its row expects.
        win.StaticText2().setText("stale");
        setTexts(18, kMarkerRow);
        win.Binary = win.BCD = win.OutOfRange = win.InternalPLLcode = true;
        for (int n = 42; n <= 51; ++n)
            label(n).setEnabled(n % 2 == 0);
        for (int n = 93; n <= 114; ++n)
            label(n).setVisible(n % 2 == 0);
    }
};

// The range text is checked after dirtying, so "stale" must be replaced even for the prompt row,
// whose range is empty.
TEST_P(VariantProfile, RangeText)
{
    dirty();
    selectVariant(GetParam().variant);
    win.displayPLLcodeRange();
    EXPECT_EQ(win.StaticText2().text(), GetParam().range);
    // Again for the same row: the same text.
    win.displayPLLcodeRange();
    EXPECT_EQ(win.StaticText2().text(), GetParam().range);
}

// changetoBCDorBinary alone must set the four flags, the enabled bit-value labels, the upper
// weights, three captions and the diagram rows; a field it skipped would keep dirty()'s value.
TEST_P(VariantProfile, CodingModeFlagsAndBitValues)
{
    const Profile& p = GetParam();
    dirty();
    selectVariant(p.variant);
    win.changetoBCDorBinary();

    EXPECT_EQ(win.Binary, p.mode == Bin);
    EXPECT_EQ(win.BCD, p.mode == Bcd);
    EXPECT_EQ(win.OutOfRange, p.outOfRange);
    EXPECT_EQ(win.InternalPLLcode, p.internal);
    // Labels 42 to 51 are the ten bit values; the first bits of them are enabled, so MC145106 (V1)
    // with 9 bits leaves only 51 disabled.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(label(42 + k).enabled(), k < p.bits) << "bit value " << k;

    // The prompt and every Binary row expect the binary weights; only BCD rows take the
    // tens-and-hundreds series.
    const std::vector<std::string> upper =
        p.mode == Bcd ? std::vector<std::string>{"10", "20", "40", "80", "100", "200"}
                      : std::vector<std::string>{"16", "32", "64", "128", "256", "512"};
    EXPECT_EQ(texts(46, 6), upper);
    // The four lowest weights are the same in both codings and never written.
    EXPECT_EQ(texts(42, 4), (std::vector<std::string>{"1", "2", "4", "8"}));

    const char* word = p.mode == Bin ? "Binary" : p.mode == Bcd ? "BCD" : "Binary / BCD";
    EXPECT_EQ(win.StaticText41().text(), std::string(word) + " Value:");
    EXPECT_EQ(win.GroupBox2().caption(), std::string(word) + " PLL Code:");
    // Guards the headings()[2] read below so that a list box with fewer columns fails here instead
    // of indexing past the end.
    ASSERT_GE(win.ListBox1().columnCount(), 3);
    EXPECT_EQ(win.ListBox1().headings()[2], std::string(word) + " Code");

    // The block diagram's state and bit-value rows show for chips whose pins
    // take N itself.
    for (int n = 93; n <= 114; ++n)
        EXPECT_EQ(label(n).visible(), !p.internal) << "StaticText" << n;
}

// changePLLpinout must fill exactly the row's pins and empty the rest of the ten, which dirty()
// filled with markers.
TEST_P(VariantProfile, PinNumbers)
{
    const Profile& p = GetParam();
    dirty();
    selectVariant(p.variant);
    win.changePLLpinout();
    EXPECT_EQ(texts(18), pinTexts(p.pins));
    // As many pins as programming bits.
    int filled = 0;
    for (const auto& t : texts(18))
        filled += !t.empty();
    EXPECT_EQ(filled, p.bits);
}

// caseName turns each variant's popup text into the instance name, so results are reported per
// chip.
INSTANTIATE_TEST_SUITE_P(EveryPopupRow, VariantProfile, ::testing::ValuesIn(kProfiles),
                         [](const auto& info) { return testing::caseName(info.param.variant); });

// Keeps kProfiles in step with the variant list, so a chip added to the popup without a profile
// row fails here.
TEST(ProfilesTable, EveryVariantHasItsProfile)
{
    testing::expectOneRowPerVariant(kProfiles, [](const Profile& c) { return c.variant; }, "the profiles table");
}

using ProfileSteps = NcodeWindow;

// "LC7130 " with a trailing blank matches no row; the range text and pins both keep LC7130's
// values instead of being cleared.
TEST_F(ProfileSteps, TextOfNoRowChangesNeitherRangeNorPins)
{
    selectVariant("LC7130");
    win.displayPLLcodeRange();
    win.changePLLpinout();
    selectVariant("LC7130 ");
    win.displayPLLcodeRange();
    win.changePLLpinout();
    EXPECT_EQ(win.StaticText2().text(), "3254-3342(RX), 3345-3433(TX), (physical BCD 1-40)");
    EXPECT_EQ(texts(18), pinTexts("1 2 3 4 5 6"));
}

// Unlike the range and pins, the coding step does not keep the earlier variant: "lc7132" matches
// no row because of its case, and the window ends as for the prompt, with every flag false, no bit
// value enabled and every diagram row shown.
TEST_F(ProfileSteps, TextOfNoRowIsCodedAsThePrompt)
{
    selectVariant("LC7132");
    win.changetoBCDorBinary();
    selectVariant("lc7132");
    win.changetoBCDorBinary();
    EXPECT_FALSE(win.Binary || win.BCD || win.OutOfRange || win.InternalPLLcode);
    for (int n = 42; n <= 51; ++n)
        EXPECT_FALSE(label(n).enabled());
    for (int n = 93; n <= 114; ++n)
        EXPECT_TRUE(label(n).visible());
    EXPECT_EQ(win.StaticText41().text(), "Binary / BCD Value:");
    EXPECT_EQ(win.GroupBox2().caption(), "Binary / BCD PLL Code:");
}

// LC7130 sets BCD, OutOfRange and InternalPLLcode and hides the diagram rows; the binary, 9-bit
// MC145106 (V1) must clear all three flags, rewrite the upper weights and show the rows again.
TEST_F(ProfileSteps, NoFlagOrTextOfAnEarlierVariantRemains)
{
    selectVariant("LC7130");
    win.changetoBCDorBinary();
    selectVariant("MC145106 (V1)");
    win.changetoBCDorBinary();
    EXPECT_TRUE(win.Binary);
    EXPECT_FALSE(win.BCD || win.OutOfRange || win.InternalPLLcode);
    EXPECT_EQ(texts(46, 6), (std::vector<std::string>{"16", "32", "64", "128", "256", "512"}));
    for (int n = 42; n <= 51; ++n)
        EXPECT_EQ(label(n).enabled(), n != 51);
    for (int n = 93; n <= 114; ++n)
        EXPECT_TRUE(label(n).visible());
}

// Each pair goes from more pins to fewer, 10 to 6 and 8 to 7, so the surplus labels must be
// emptied; the prompt, having no pins, must empty all ten.
TEST_F(ProfileSteps, PinsOfAWiderVariantAreEmptiedByANarrowerOne)
{
    selectVariant("uPD858 (SSB)");
    win.changePLLpinout();
    selectVariant("LC7130");
    win.changePLLpinout();
    EXPECT_EQ(texts(18), pinTexts("1 2 3 4 5 6"));

    selectVariant("MB8719 (Pin10 low)");
    win.changePLLpinout();
    selectVariant("MB8719 (Pin10 high)");
    win.changePLLpinout();
    EXPECT_EQ(texts(18), pinTexts("16 15 14 13 12 11 10"));

    selectVariant("Choose a PLL type...");
    win.changePLLpinout();
    EXPECT_EQ(texts(18), kBlankRow);
}

} // namespace
} // namespace vantrel::testing_ncode
