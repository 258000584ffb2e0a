// The VCO rule and the channel rule of every variant, each checked over
// operands chosen so that every rule gives a different text. Variants whose
// offset oscillator is "0" give the same VCO under D and D + O, so only the
// greyed-out controls tell those two rules apart.
#include "support/freq_fixture.h"
#include "support/variant_table.h"

#include <gtest/gtest.h>

#include <string>
#include <ostream>

namespace vantrel {
namespace {

using testing_freq::MethodFixture;

// VCO rules: 'D' the downmix, 'A' downmix plus offset, 'S' offset minus
// downmix (with a mixer value), 'X' downmix plus offset plus 15.36.
// Channel rules: 'I' V + I (the default), 'R' V + R, '2' V x 2.0, 'V' V - I,
// 'M' M - I.
struct VariantRules {
    const char* variant;
    char vco;
    char tx;
    char rx;
};

void PrintTo(const VariantRules& c, std::ostream* os) { *os << c.variant << ": VCO " << c.vco << ", TX " << c.tx << ", RX " << c.rx; }

const VariantRules kRules[] = {
    {"Cobra 25LTD", 'D', 'I', 'R'},
    {"Cobra 29LTD", 'A', 'I', 'R'},
    {"LC7120 (V1)", 'A', 'I', 'R'},
    {"LC7120 (V2)", 'A', 'I', 'R'},
    {"LC7130", 'D', 'I', 'R'},
    {"LC7131 (AM)", 'D', 'I', 'R'},
    {"LC7131 (SSB)", 'D', 'I', 'I'},
    {"LC7132", 'D', '2', 'R'},
    {"LC7135", 'D', 'I', 'R'},
    {"LC7136/LC7137", 'D', '2', 'R'},
    {"MB8719 (Pin10 high)", 'A', 'V', 'V'},
    {"MB8719 (Pin10 low)", 'A', 'V', 'V'},
    {"MC145106 (V1)", 'A', 'I', 'I'},
    {"MC145106 (V2)", 'A', 'I', 'I'},
    {"PLL02A (SSB)", 'S', 'M', 'M'},
    {"PLL02A (AM) 3 Crystal", 'A', 'V', 'V'},
    {"PLL02A (AM) 2 Crystal", 'S', 'M', 'M'},
    {"SM5104", 'A', 'V', 'V'},
    {"TC9106", 'D', 'I', 'R'},
    {"TC9119", 'D', 'I', 'R'},
    {"uPD858 (SSB)", 'A', 'V', 'V'},
    {"uPD858 (AM) 3 Crystal", 'A', 'V', 'V'},
    {"uPD858 (AM) 2 Crystal", 'A', 'I', 'I'},
    {"uPD861 (Binary) 3 Crystal V1", 'A', 'V', 'V'},
    {"uPD861 (Binary) 3 Crystal V2", 'A', 'V', 'V'},
    {"uPD861 (Binary) 3 Crystal V3", 'A', 'I', 'I'},
    {"uPD861 (BCD/ROM) 2 Crystal", 'A', 'I', 'I'},
    {"uPD2814", 'A', 'I', 'R'},
    {"uPD2816 (AM)", 'A', 'I', 'R'},
    {"uPD2816 (SSB)", 'X', 'V', 'V'},
    {"uPD2824", 'A', 'I', 'I'},
};

class RulesOfEveryVariant : public MethodFixture, public ::testing::WithParamInterface<VariantRules> {};

TEST_P(RulesOfEveryVariant, VcoRuleAndItsControls)
{
    const auto& c = GetParam();
    variant(c.variant);
    w.StaticText63().setText("2.5");
    w.StaticText61().setText("20");
    w.StaticText69().setText("stale");
    w.GenerateVCOFrequency();

    // D 2.5, D + O 22.5, O - D 17.5 with the mixer 37.5, D + (O + 15.36) 37.86.
    const char* vco = c.vco == 'D' ? "2.5000" : c.vco == 'A' ? "22.5000" : c.vco == 'S' ? "17.5000" : "37.86000";
    EXPECT_EQ(w.StaticText62().text(), vco);
    EXPECT_EQ(w.StaticText69().text(), c.vco == 'S' ? "37.5000" : "");
    // The mixer caption and unit grey out only where the VCO is D + O; the
    // offset caption, unit and "Other..." only where it is the downmix alone.
    EXPECT_EQ(w.StaticText67().enabled(), c.vco != 'A');
    EXPECT_EQ(w.StaticText68().enabled(), c.vco != 'A');
    EXPECT_EQ(w.StaticText8().enabled(), c.vco != 'D');
    EXPECT_EQ(w.StaticText3().enabled(), c.vco != 'D');
    EXPECT_EQ(w.CheckBox1().enabled(), c.vco != 'D');
}

TEST_P(RulesOfEveryVariant, ChannelRuleOnEachSide)
{
    const auto& c = GetParam();
    variant(c.variant);
    for (bool tx : {true, false}) {
        transmit(tx);
        w.StaticText62().setText("20.00000"); // V
        w.StaticText69().setText("40.00000"); // M
        w.StaticText60().setText("5.000");    // I
        w.StaticText136().setText("7.000");   // R
        w.CalculateChannelFreqFromSim();
        const char rule = tx ? c.tx : c.rx;
        const char* expected = rule == 'I' ? "25.000" : rule == 'R' ? "27.000" : rule == '2' ? "40.000"
                             : rule == 'V' ? "15.000" : "35.000";
        EXPECT_EQ(w.StaticText65().text(), expected) << (tx ? "Normal / TX" : "RX");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RulesOfEveryVariant, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return testing::caseName(info.param.variant); });

TEST(VariantRulesTable, EveryVariantHasItsRules)
{
    testing::expectOneRowPerVariant(kRules, [](const VariantRules& c) { return c.variant; }, "the rules table");
}

} // namespace
} // namespace vantrel
