// The frequency methods run one at a time over label texts set by the test.
#include "support/freq_fixture.h"
#include "support/variant_table.h"

#include <gtest/gtest.h>

#include <string>
#include <ostream>

namespace vantrel {
namespace {

using testing_freq::MethodFixture;

// ---- Downmix ------------------------------------------------------------------

struct DownmixCase {
    // One downmix row: the variant, the side, the N text put on both tabs, the expected downmix
    // text for both tabs, the comparison step caption, the divider caption and the two step flags.
    const char* variant;
    bool tx;
    const char* n;
    const char* downmix;
    const char* comparison;
    const char* divider;
    bool fiveKHz;
    bool twoPointFiveKHz;
};

// Cases print as variant, side and N, so a failing row can be found in the table.
void PrintTo(const DownmixCase& c, std::ostream* os) { *os << c.variant << (c.tx ? " TX" : " RX") << ", N \"" << c.n << "\""; }

class Downmix : public MethodFixture, public ::testing::WithParamInterface<DownmixCase> {};

TEST_P(Downmix, StepFromVariant)
{
    const auto& c = GetParam();
    // The variant is chosen first, so the method reads the step rule of this chip.
    variant(c.variant);
    transmit(c.tx);
    w.StaticText56().setText(c.n);
    w.StaticText85().setText(c.n);
    w.GenerateDownmixFreq();
    EXPECT_EQ(w.StaticText63().text(), c.downmix);
    EXPECT_EQ(w.StaticText86().text(), c.downmix);
    EXPECT_EQ(w.StaticText118().text(), c.comparison);
    EXPECT_EQ(w.StaticText119().text(), c.comparison);
    EXPECT_EQ(w.StaticText5().text(), c.divider);
    EXPECT_EQ(w.FiveKHz, c.fiveKHz);
    EXPECT_EQ(w.TwoPointFiveKHz, c.twoPointFiveKHz);
    // The downmix readout must show for every chosen variant and hide only for the prompt.
    EXPECT_EQ(w.StaticText63().visible(), std::string(c.variant) != "Choose a PLL type...");
}

// Downmix = N × step: 3345 × 5 kHz = 16.725 MHz, 79 × 10 kHz = 0.79, 5393 × 2.5 kHz = 13.4825, and
// "150.9" cuts to 150 and gives 1.5. One chip's step follows the side: LC7132 uses 2.5 kHz on TX
// and 5 kHz on RX.
INSTANTIATE_TEST_SUITE_P(
    Table, Downmix,
    ::testing::Values(DownmixCase{"Choose a PLL type...", true, "", "0", "10KHz", "(Divide by 1024)", false, false},
                      DownmixCase{"LC7130", true, "3345", "16.725", "5KHz", "(Divide by 2048)", true, false},
                      // A floating-point division, not a whole-number one.
                      DownmixCase{"MB8719 (Pin10 high)", true, "79", "0.79", "10KHz", "(Divide by 1024)", false, false},
                      DownmixCase{"LC7132", true, "5393", "13.4825", "2.5KHz", "(Divide by 4096)", false, true},
                      DownmixCase{"LC7132", false, "3254", "16.27", "5KHz", "(Divide by 2048)", true, false},
                      DownmixCase{"LC7136/LC7137", true, "2760", "13.80063", "5.0002265KHz", "(Divide by 2048)", false,
                                  false},
                      DownmixCase{"TC9119", false, "3381", "16.90577", "5.0002265KHz", "(Divide by 2048)", false, false},
                      DownmixCase{"uPD2816 (SSB)", true, "273", "1.365", "5KHz", "(Divide by 2048)", true, false},
                      DownmixCase{"PLL02A (SSB)", true, "255", "2.55", "10KHz", "(Divide by 1024)", false, false},
                      // A non-numeric carrier counts as 0; a fraction is cut toward zero.
                      DownmixCase{"SM5104", true, "abc", "0", "10KHz", "(Divide by 1024)", false, false},
                      DownmixCase{"SM5104", true, "150.9", "1.5", "10KHz", "(Divide by 1024)", false, false}));

// Each tab reads its own N label: 3433 × 5 kHz = 17.165 on the second tab.
TEST_F(MethodFixture, DownmixSecondTabFollowsItsOwnCopyOfN)
{
    variant("LC7130");
    w.StaticText56().setText("3345");
    w.StaticText85().setText("3433");
    w.GenerateDownmixFreq();
    EXPECT_EQ(w.StaticText63().text(), "16.725");
    EXPECT_EQ(w.StaticText86().text(), "17.165");
}

// The flags must be reset at the start of a run; otherwise an SM5104 run after LC7132 would keep
// TwoPointFiveKHz set.
TEST_F(MethodFixture, DownmixClearsTheStepMarksOfAnEarlierRun)
{
    variant("LC7132");
    transmit(true);
    w.StaticText56().setText("5393");
    w.GenerateDownmixFreq();
    ASSERT_TRUE(w.TwoPointFiveKHz);
    variant("SM5104");
    w.GenerateDownmixFreq();
    EXPECT_FALSE(w.TwoPointFiveKHz);
    EXPECT_FALSE(w.FiveKHz);
}

// First the prompt hides the readout. Then an unknown variant makes it visible again and clears
// FiveKHz, but keeps the seeded texts in StaticText63 and StaticText5.
TEST_F(MethodFixture, DownmixOfAnUnknownVariantWritesNothing)
{
    variant("Choose a PLL type...");
    w.GenerateDownmixFreq();
    ASSERT_FALSE(w.StaticText63().visible());
    w.FiveKHz = true;
    w.StaticText63().setText("keep");
    w.StaticText5().setText("keep5");
    variant("No such chip");
    w.StaticText56().setText("100");
    w.GenerateDownmixFreq();
    EXPECT_EQ(w.StaticText63().text(), "keep");
    EXPECT_EQ(w.StaticText5().text(), "keep5");
    EXPECT_TRUE(w.StaticText63().visible());
    EXPECT_FALSE(w.FiveKHz);
}

// Each carrier must still give some text. For "1e999" the expected text is the 64-bit signed
// maximum, 9223372036854775807, times 0.01, with seven significant digits kept: 92233720000000000.
TEST_F(MethodFixture, DownmixOfAHugeOrNonFiniteCarrierSaturates)
{
    variant("SM5104");
    for (const char* n : {"1e999", "-1e999", "9e30"}) {
        w.StaticText56().setText(n);
        w.StaticText85().setText(n);
        w.GenerateDownmixFreq();
        EXPECT_FALSE(w.StaticText63().text().empty()) << n;
    }
    w.StaticText56().setText("1e999");
    w.GenerateDownmixFreq();
    EXPECT_EQ(w.StaticText63().text(), "92233720000000000");
}

// ---- VCO and VCO mixer -----------------------------------------------------------

struct VcoCase {
    // One VCO row: the variant, the downmix and offset texts fed in, the expected VCO and mixer
    // texts, and whether the mixer captions and the offset controls end up enabled.
    const char* variant;
    const char* downmix;
    const char* offset;
    const char* vco;
    const char* mixer;
    bool mixerCaptionEnabled;
    bool offsetControlsEnabled;
};

void PrintTo(const VcoCase& c, std::ostream* os) { *os << c.variant << ", D " << c.downmix << ", O " << c.offset; }

class Vco : public MethodFixture, public ::testing::WithParamInterface<VcoCase> {};

TEST_P(Vco, RuleOfVariant)
{
    const auto& c = GetParam();
    variant(c.variant);
    w.StaticText63().setText(c.downmix);
    w.StaticText61().setText(c.offset);
    // With "stale" in the mixer label, a rule without a mixer must be seen to clear it to "".
    w.StaticText69().setText("stale");
    w.GenerateVCOFrequency();
    EXPECT_EQ(w.StaticText62().text(), c.vco);
    EXPECT_TRUE(w.StaticText62().visible());
    EXPECT_EQ(w.StaticText69().text(), c.mixer);
    EXPECT_EQ(w.StaticText67().enabled(), c.mixerCaptionEnabled);
    EXPECT_EQ(w.StaticText68().enabled(), c.mixerCaptionEnabled);
    EXPECT_EQ(w.StaticText8().enabled(), c.offsetControlsEnabled);
    EXPECT_EQ(w.StaticText3().enabled(), c.offsetControlsEnabled);
    EXPECT_EQ(w.CheckBox1().enabled(), c.offsetControlsEnabled);
    // "Other..." is not ticked: the popup is usable, the field is not.
    EXPECT_TRUE(w.PopupMenu2().enabled());
    EXPECT_FALSE(w.EditField2().enabled());
    EXPECT_FALSE(w.PushButton3().enabled());
}

// Worked rows: Cobra 29LTD gives 1.365 + 15.360 = 16.725, and MB8719 gives 0.79 + 33.975 = 34.765.
// PLL02A (SSB) gives 20.105 − 2.55 = 17.555 with mixer 17.555 + 20.105 = 37.66. The whole 20.480 −
// 3.48 = 17 forms "17000", which the fix-up turns into "17.000". An offset of 5 forms "5000",
// which the fix-up turns into "50.00".
INSTANTIATE_TEST_SUITE_P(
    Table, Vco,
    ::testing::Values(VcoCase{"Cobra 25LTD", "16.725", "0", "16.72500", "", true, false},
                      VcoCase{"Cobra 29LTD", "1.365", "15.360", "16.72500", "", false, true},
                      VcoCase{"MB8719 (Pin10 high)", "0.79", "33.975", "34.76500", "", false, true},
                      VcoCase{"PLL02A (SSB)", "2.55", "20.105", "17.55500", "37.66000", true, true},
                      VcoCase{"PLL02A (AM) 2 Crystal", "3.3", "20.480", "17.18000", "37.66000", true, true},
                      // A whole O - D: the mixer adds the offset to the fixed-up 17.000.
                      VcoCase{"PLL02A (AM) 2 Crystal", "3.48", "20.480", "17.000", "37.48000", true, true},
                      VcoCase{"uPD2816 (SSB)", "1.365", "20.9335", "37.65850", "", true, true},
                      VcoCase{"TC9119", "17.36079", "0", "17.36079", "", true, false},
                      // A typed offset that gives a one-digit whole VCO keeps the odd "50.00".
                      VcoCase{"Cobra 29LTD", "0", "5", "50.00", "", false, true},
                      // A typed offset that reads as an infinite number.
                      VcoCase{"Cobra 29LTD", "1.365", "1e999", "INF000", "", false, true}));

// A first run under PLL02A (SSB) fills the readouts, so the second run, under the prompt, can be
// seen to hide the VCO text without changing it while it clears the mixer text.
TEST_F(MethodFixture, VcoOfNoVariantHidesTheReadoutAndEnablesTheOffsetControls)
{
    variant("PLL02A (SSB)");
    w.StaticText63().setText("2.55");
    w.StaticText61().setText("20.105");
    w.GenerateVCOFrequency();
    ASSERT_EQ(w.StaticText69().text(), "37.66000");
    variant("Choose a PLL type...");
    w.GenerateVCOFrequency();
    EXPECT_FALSE(w.StaticText62().visible());
    EXPECT_EQ(w.StaticText62().text(), "17.55500"); // hidden, not rewritten
    EXPECT_EQ(w.StaticText69().text(), "");
    EXPECT_TRUE(w.StaticText67().enabled());
    EXPECT_TRUE(w.StaticText8().enabled());
    EXPECT_TRUE(w.CheckBox1().enabled());
}

// Under the prompt the decimal-point fix-up still runs on the label's existing text, and "27"
// becomes "27.".
TEST_F(MethodFixture, VcoFixesUpALabelItDidNotWrite)
{
    variant("Choose a PLL type...");
    w.StaticText62().setText("27");
    w.GenerateVCOFrequency();
    EXPECT_EQ(w.StaticText62().text(), "27.");
}

// An unknown variant writes neither readout but still enables the offset controls.
TEST_F(MethodFixture, VcoOfAnUnknownVariantWritesNoReadout)
{
    variant("No such chip");
    w.StaticText62().setText("12.34500");
    w.StaticText69().setText("45.67800");
    w.GenerateVCOFrequency();
    EXPECT_EQ(w.StaticText62().text(), "12.34500");
    EXPECT_EQ(w.StaticText69().text(), "45.67800");
    EXPECT_TRUE(w.StaticText8().enabled());
    EXPECT_TRUE(w.CheckBox1().enabled());
}

// With "Other..." ticked and LC7130, whose offset rule disables the offset controls, the checkbox
// keeps its tick. The field and button stay enabled and the popup stays disabled.
TEST_F(MethodFixture, VcoPairsTheOffsetFieldWithOtherEvenForRuleD)
{
    w.CheckBox1().setValue(true);
    variant("LC7130");
    w.GenerateVCOFrequency();
    EXPECT_FALSE(w.StaticText8().enabled());
    EXPECT_FALSE(w.CheckBox1().enabled());
    EXPECT_TRUE(w.CheckBox1().value());
    EXPECT_FALSE(w.PopupMenu2().enabled());
    EXPECT_TRUE(w.EditField2().enabled());
    EXPECT_TRUE(w.PushButton3().enabled());
}

// ---- First receive IF -------------------------------------------------------------

struct RxIFCase {
    // The variant, the I.F. oscillator text fed in, and the receive IF text expected on both
    // sides.
    const char* variant;
    const char* ifOsc;
    const char* rxIF;
};

void PrintTo(const RxIFCase& c, std::ostream* os) { *os << c.variant << ", I.F. oscillator \"" << c.ifOsc << "\""; }

class FirstRxIF : public MethodFixture, public ::testing::WithParamInterface<RxIFCase> {};

TEST_P(FirstRxIF, LiteralOrCopyOfTheIFOscillator)
{
    const auto& c = GetParam();
    variant(c.variant);
    w.StaticText60().setText(c.ifOsc);
    // Both sides expect the same text, so the side never changes this result. Reseeding "136"
    // shows whether the label was written on each pass.
    for (bool tx : {true, false}) {
        transmit(tx);
        w.StaticText136().setText("136");
        w.Generate1stRXIF();
        EXPECT_EQ(w.StaticText136().text(), c.rxIF) << (tx ? "TX" : "RX");
    }
}

// Every variant, the prompt and a text that is no row.
const RxIFCase kRxIFs[] = {
    {"Choose a PLL type...", "", ""},
    {"Cobra 29LTD", "10.240", "10.695"},
    {"LC7120 (V2)", "10.240", "9.785"},
    {"LC7136/LC7137", "10.240464", "10.69548"},
    {"TC9119", "10.240464", "10.69548"},
    // The SSB chip keeps the copy, unlike its AM sibling.
    {"LC7131 (SSB)", "10.695", "10.695"},
    {"LC7131 (AM)", "10.240", "10.695"},
    {"MB8719 (Pin10 high)", "7.800", "7.800"},
    {"TC9106", "10.6975", "10.695"},
    {"uPD2824", "9.785", "9.785"},
    {"No such chip", "11.275", "11.275"},
    // The remaining variants: the pair variants' literals and
    // the others' copy of an I.F. oscillator they do not preset.
    {"Cobra 25LTD", "10.6975", "10.695"},
    {"LC7120 (V1)", "10.6975", "10.695"},
    {"LC7130", "10.6975", "10.695"},
    {"LC7132", "10.6975", "10.695"},
    {"LC7135", "10.6975", "10.695"},
    {"uPD2814", "10.6975", "10.695"},
    {"uPD2816 (AM)", "10.6975", "10.695"},
    {"MB8719 (Pin10 low)", "10.6975", "10.6975"},
    {"MC145106 (V1)", "10.6975", "10.6975"},
    {"MC145106 (V2)", "10.6975", "10.6975"},
    {"PLL02A (SSB)", "10.6975", "10.6975"},
    {"PLL02A (AM) 3 Crystal", "10.6975", "10.6975"},
    {"PLL02A (AM) 2 Crystal", "10.6975", "10.6975"},
    {"SM5104", "10.6975", "10.6975"},
    {"uPD858 (SSB)", "10.6975", "10.6975"},
    {"uPD858 (AM) 3 Crystal", "10.6975", "10.6975"},
    {"uPD858 (AM) 2 Crystal", "10.6975", "10.6975"},
    {"uPD861 (Binary) 3 Crystal V1", "10.6975", "10.6975"},
    {"uPD861 (Binary) 3 Crystal V2", "10.6975", "10.6975"},
    {"uPD861 (Binary) 3 Crystal V3", "10.6975", "10.6975"},
    {"uPD861 (BCD/ROM) 2 Crystal", "10.6975", "10.6975"},
    {"uPD2816 (SSB)", "10.6975", "10.6975"},
};

INSTANTIATE_TEST_SUITE_P(Table, FirstRxIF, ::testing::ValuesIn(kRxIFs));

// Checks that the table has one row for each variant. The last argument names the row that is not
// a variant.
TEST(FirstRxIFTable, EveryVariantHasItsRow)
{
    testing::expectOneRowPerVariant(kRxIFs, [](const RxIFCase& c) { return c.variant; }, "the first receive IF table",
                                    {"No such chip"});
}

// ---- Channel frequency calculator ----------------------------------------------------

struct CalcCase {
    // Inputs the rule must not read are "99". If the wrong input were read, the result would not
    // match the expected channel.
    const char* variant;
    bool tx;
    const char* vco;
    const char* mixer;
    const char* ifOsc;
    const char* rxIF;
    const char* channel;
};

void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.variant << (c.tx ? " TX" : " RX") << ", V \"" << c.vco << "\", M \"" << c.mixer << "\", I \"" << c.ifOsc << "\", R \"" << c.rxIF << "\""; }

class Calculator : public MethodFixture, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(Calculator, RuleOfVariantAndSide)
{
    const auto& c = GetParam();
    variant(c.variant);
    transmit(c.tx);
    w.StaticText62().setText(c.vco);
    w.StaticText69().setText(c.mixer);
    w.StaticText60().setText(c.ifOsc);
    w.StaticText136().setText(c.rxIF);
    w.CalculateChannelFreqFromSim();
    EXPECT_EQ(w.StaticText65().text(), c.channel);
}

// Worked rows: 16.725 + 10.240 = 26.965 (TX), and 16.27 + 10.695 = 26.965 (RX). The doubler gives
// 13.4825 × 2 = 26.965. TC9119 gives 17.36079 + 10.240464 = 27.601254, cut to 27.60125.
// Subtracting rows give 34.765 − 7.800 and 38.24 − 11.275, both 26.965. The prompt forms "0000",
// which the fix-up turns into "00.00".
INSTANTIATE_TEST_SUITE_P(
    Table, Calculator,
    ::testing::Values(
        CalcCase{"Cobra 25LTD", true, "16.72500", "", "10.240", "99", "26.96500"},
        CalcCase{"Cobra 25LTD", false, "16.27000", "", "99", "10.695", "26.96500"},
        // Doubler: the I.F. oscillator is not read.
        CalcCase{"LC7132", true, "13.48250", "", "99", "99", "26.96500"},
        CalcCase{"LC7136/LC7137", true, "13.80063", "", "99", "99", "27.60126"},
        CalcCase{"TC9119", true, "17.36079", "", "10.240464", "99", "27.60125"},
        CalcCase{"TC9119", false, "16.90577", "", "99", "10.69548", "27.60125"},
        CalcCase{"MB8719 (Pin10 high)", true, "34.76500", "", "7.800", "99", "26.96500"},
        CalcCase{"MB8719 (Pin10 high)", false, "34.76500", "", "7.800", "99", "26.96500"},
        CalcCase{"SM5104", true, "38.24000", "", "11.275", "99", "26.96500"},
        // Mixer rows read the mixer, not the VCO.
        CalcCase{"PLL02A (SSB)", true, "99", "37.67000", "10.695", "99", "26.97500"},
        CalcCase{"PLL02A (AM) 2 Crystal", false, "99", "37.66000", "10.695", "99", "26.96500"},
        // Rows with the default rule in both columns ignore the side and the receive IF.
        CalcCase{"LC7131 (SSB)", false, "16.27000", "", "10.695", "99", "26.96500"},
        CalcCase{"uPD2824", false, "16.27000", "", "10.695", "99", "26.96500"},
        CalcCase{"No such chip", true, "16.27000", "", "10.695", "99", "26.96500"},
        CalcCase{"Choose a PLL type...", true, "", "", "", "", "00.00"},
        // A whole two-digit result gets its point back.
        CalcCase{"SM5104", true, "37.00000", "", "10.000", "99", "27.000"}));

// ---- Oscillator presets ------------------------------------------------------------------

struct PresetCase {
    // The I.F. oscillator text and popup row a variant presets, the offset text and row, and the
    // reference text it leaves.
    const char* variant;
    const char* ifOsc;
    int ifRow;
    const char* offset;
    int offsetRow;
    const char* reference;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.variant; }

// Every variant's presets, in popup order.
const PresetCase kPresets[] = {
    {"Cobra 25LTD", "10.240", 3, "0", 0, "10.240"},
    {"Cobra 29LTD", "10.240", 3, "15.360", 14, "10.240"},
    {"LC7120 (V1)", "10.240", 3, "15.360", 14, "10.240"},
    {"LC7120 (V2)", "10.240", 3, "15.360", 14, "10.240"},
    {"LC7130", "10.240", 3, "0", 0, "10.240"},
    {"LC7131 (AM)", "10.240", 3, "0", 0, "10.240"},
    {"LC7131 (SSB)", "10.695", 7, "0", 0, "10.240"},
    {"LC7132", "10.240", 3, "0", 0, "10.240"},
    {"LC7135", "10.240", 3, "0", 0, "10.240"},
    {"LC7136/LC7137", "10.240464", 4, "0", 0, "10.240464"},
    {"MB8719 (Pin10 high)", "7.800", 1, "33.975", 25, "10.240"},
    {"MB8719 (Pin10 low)", "7.800", 1, "33.335", 23, "10.240"},
    {"MC145106 (V1)", "10.695", 7, "15.000", 13, "10.240"},
    {"MC145106 (V2)", "10.695", 7, "14.550", 11, "10.240"},
    {"PLL02A (SSB)", "10.695", 7, "20.105", 19, "10.240"},
    {"PLL02A (AM) 3 Crystal", "10.695", 7, "35.420", 27, "10.240"},
    {"PLL02A (AM) 2 Crystal", "10.695", 7, "20.480", 21, "10.240"},
    {"SM5104", "11.275", 9, "36.960", 30, "10.240"},
    {"TC9106", "10.240", 3, "0", 0, "10.240"},
    {"TC9119", "10.240464", 4, "0", 0, "10.240464"},
    {"uPD858 (SSB)", "7.800", 1, "33.855", 24, "10.240"},
    {"uPD858 (AM) 3 Crystal", "10.695", 7, "36.570", 29, "10.240"},
    {"uPD858 (AM) 2 Crystal", "9.785", 2, "15.360", 14, "10.240"},
    {"uPD861 (Binary) 3 Crystal V1", "9.785", 2, "34.790", 26, "10.240"},
    {"uPD861 (Binary) 3 Crystal V2", "10.695", 7, "35.740", 28, "10.240"},
    {"uPD861 (Binary) 3 Crystal V3", "9.785", 2, "16.270", 17, "10.240"},
    {"uPD861 (BCD/ROM) 2 Crystal", "10.695", 7, "15.360", 14, "10.240"},
    {"uPD2814", "10.240", 3, "15.360", 14, "10.240"},
    {"uPD2816 (AM)", "10.240", 3, "15.360", 14, "10.240"},
    {"uPD2816 (SSB)", "10.6935", 6, "20.9335", 22, "10.240"},
    {"uPD2824", "10.695", 7, "15.360", 14, "10.240"},
};

// The popup change handlers are bound here, so selecting a preset row writes its text into the
// readout label, as it does when the variant changes.
class Presets : public MethodFixture, public ::testing::WithParamInterface<PresetCase> {
protected:
    void SetUp() override
    {
        MethodFixture::SetUp();
        // The oscillator popups keep their own handlers, as on a variant change.
        w.PopupMenu2().bind(Event::Change, [this] { w.PopupMenu2_Change(); });
        w.PopupMenu3().bind(Event::Change, [this] { w.PopupMenu3_Change(); });
    }
};

TEST_P(Presets, ReadoutsRowsAndReference)
{
    const auto& c = GetParam();
    // The row counts are checked before the rows are indexed below, so a short design fails with a
    // message instead of reading past the end.
    ASSERT_GT(w.PopupMenu3().rowCount(), c.ifRow) << "I.F. oscillator rows missing from the design";
    ASSERT_GT(w.PopupMenu2().rowCount(), c.offsetRow) << "offset oscillator rows missing from the design";
    // Every preset text is the text of the row it selects.
    EXPECT_EQ(w.PopupMenu3().rows()[static_cast<std::size_t>(c.ifRow)], c.ifOsc);
    // An offset preset of "0" selects row 0, which must hold the blank text, not "0".
    if (std::string(c.offset) != "0")
        EXPECT_EQ(w.PopupMenu2().rows()[static_cast<std::size_t>(c.offsetRow)], c.offset);
    else
        EXPECT_EQ(w.PopupMenu2().rows()[0], "");

    variant(c.variant);
    w.GenerateFrequenciesForSimulator();
    EXPECT_EQ(w.StaticText60().text(), c.ifOsc);
    EXPECT_EQ(w.PopupMenu3().selectedRow(), c.ifRow);
    EXPECT_EQ(w.StaticText61().text(), c.offset); // a fresh window's popup already shows the blank row
    EXPECT_EQ(w.PopupMenu2().selectedRow(), c.offsetRow);
    EXPECT_EQ(w.StaticText83().text(), c.reference);
    EXPECT_TRUE(w.PushButton5().enabled());
    EXPECT_TRUE(w.PopupMenu8().enabled());
}

// caseName turns each variant name into a name gtest accepts, since names like "LC7136/LC7137"
// contain spaces and symbols.
INSTANTIATE_TEST_SUITE_P(AllVariants, Presets, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return testing::caseName(info.param.variant); });

TEST(PresetsTable, EveryVariantHasItsPresets)
{
    testing::expectOneRowPerVariant(kPresets, [](const PresetCase& c) { return c.variant; }, "the presets table");
}

// All seven readouts are seeded and the controls enabled, so the prompt can be seen to clear and
// disable all of them and to reset the reference to 10.240.
TEST_F(MethodFixture, PresetsOfNoVariantEmptyTheReadoutsAndDisable)
{
    for (auto* label : {&w.StaticText56(), &w.StaticText59(), &w.StaticText60(), &w.StaticText61(), &w.StaticText62(),
                        &w.StaticText63(), &w.StaticText65()})
        label->setText("x");
    w.PushButton5().setEnabled(true);
    w.PopupMenu8().setEnabled(true);
    w.StaticText83().setText("10.240464");
    variant("Choose a PLL type...");
    w.GenerateFrequenciesForSimulator();
    for (auto* label : {&w.StaticText56(), &w.StaticText59(), &w.StaticText60(), &w.StaticText61(), &w.StaticText62(),
                        &w.StaticText63(), &w.StaticText65()})
        EXPECT_EQ(label->text(), "") << label->name();
    EXPECT_FALSE(w.PushButton5().enabled());
    EXPECT_FALSE(w.PopupMenu8().enabled());
    EXPECT_EQ(w.StaticText83().text(), "10.240");
}

// An unknown variant sets no oscillator text. It only resets the reference and enables
// PushButton5.
TEST_F(MethodFixture, PresetsOfAnUnknownVariantOnlyEnableAndResetTheReference)
{
    w.StaticText60().setText("keep");
    w.StaticText83().setText("10.240464");
    variant("No such chip");
    w.GenerateFrequenciesForSimulator();
    EXPECT_EQ(w.StaticText60().text(), "keep");
    EXPECT_EQ(w.StaticText83().text(), "10.240");
    EXPECT_TRUE(w.PushButton5().enabled());
}

TEST_F(Presets, OffsetReadoutWhenThePopupMovesBackToItsBlankRow)
{
    ASSERT_GT(w.PopupMenu2().rowCount(), 14);
    // Cobra 29LTD is used first so that the popup sits on row 14; the later move to LC7130's row 0
    // then counts as a change.
    variant("Cobra 29LTD");
    w.GenerateFrequenciesForSimulator();
    ASSERT_EQ(w.StaticText61().text(), "15.360");
    // The popup moves to its blank row, so its handler writes the blank text
    // over the "0" preset.
    variant("LC7130");
    w.GenerateFrequenciesForSimulator();
    EXPECT_EQ(w.StaticText61().text(), "");
    EXPECT_EQ(w.PopupMenu2().selectedRow(), 0);

    // With "Other..." ticked a moving popup writes the typed text instead.
    w.CheckBox1().setValue(true);
    w.EditField2().setText("11.11");
    variant("Cobra 29LTD");
    w.GenerateFrequenciesForSimulator();
    EXPECT_EQ(w.StaticText61().text(), "11.11");
    EXPECT_EQ(w.PopupMenu2().selectedRow(), 14);
    EXPECT_EQ(w.EditField2().text(), "11.11");
    EXPECT_TRUE(w.CheckBox1().value());
}

// A variant that presets 10.240464 must not leave it behind: the next variant with the plain rule
// puts back 10.240.
TEST_F(Presets, ReferenceReturnsAfterAUKVariant)
{
    ASSERT_GT(w.PopupMenu3().rowCount(), 4);
    variant("TC9119");
    w.GenerateFrequenciesForSimulator();
    EXPECT_EQ(w.StaticText83().text(), "10.240464");
    variant("TC9106");
    w.GenerateFrequenciesForSimulator();
    EXPECT_EQ(w.StaticText83().text(), "10.240");
}

} // namespace
} // namespace vantrel
