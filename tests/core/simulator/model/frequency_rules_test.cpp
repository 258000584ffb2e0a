// The frequency rules as plain values, without a window: each row is worked
// out by hand from the rule it names.
#include "simulator/model/frequency_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include "support/model_printers.h"
#include <ostream>

namespace vantrel {
namespace {

using freq::CountStep;
using variants::Step;
using variants::ChanRule;
using variants::VcoRule;
using Readout = freq::Readout;

// ---- The step on each side and what the block diagram says of it ------------

struct StepCase {
    Step step;
    bool transmit;
    CountStep counted;
    const char* comparison;
    const char* divider;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.step) << (c.transmit ? " TX" : " RX"); }

class StepOnASide : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepOnASide, CountedStepAndItsDiagramTexts)
{
    const auto& c = GetParam();
    const CountStep counted = freq::countStep(c.step, c.transmit);
    EXPECT_EQ(counted, c.counted);
    const freq::StepTexts texts = freq::stepTexts(counted);
    EXPECT_EQ(texts.comparison, c.comparison);
    EXPECT_EQ(texts.divider, c.divider);
}

// 10.240 MHz / 1024 = 10 kHz, / 2048 = 5 kHz, / 4096 = 2.5 kHz; the UK
// band's 10.240464 MHz / 2048 = 5.0002265625 kHz, cut after the seventh
// decimal.
INSTANTIATE_TEST_SUITE_P(
    Table, StepOnASide,
    ::testing::Values(StepCase{Step::TenKHz, true, CountStep::TenKHz, "10KHz", "(Divide by 1024)"},
                      StepCase{Step::TenKHz, false, CountStep::TenKHz, "10KHz", "(Divide by 1024)"},
                      StepCase{Step::FiveKHz, true, CountStep::FiveKHz, "5KHz", "(Divide by 2048)"},
                      StepCase{Step::FiveKHz, false, CountStep::FiveKHz, "5KHz", "(Divide by 2048)"},
                      // The one step that changes with the side: 2.5 kHz on transmit, 5 kHz on receive.
                      StepCase{Step::TwoPointFiveKHzOnTx, true, CountStep::TwoPointFiveKHz, "2.5KHz",
                               "(Divide by 4096)"},
                      StepCase{Step::TwoPointFiveKHzOnTx, false, CountStep::FiveKHz, "5KHz", "(Divide by 2048)"},
                      StepCase{Step::UKBand, true, CountStep::UKBand, "5.0002265KHz", "(Divide by 2048)"},
                      StepCase{Step::UKBand, false, CountStep::UKBand, "5.0002265KHz", "(Divide by 2048)"}));

// ---- Downmix ---------------------------------------------------------------------

struct DownmixCase {
    std::int64_t count;
    CountStep step;
    double mhz;
};

void PrintTo(const DownmixCase& c, std::ostream* os) { *os << c.count << " x " << ::testing::PrintToString(c.step); }

class DownmixOfACount : public ::testing::TestWithParam<DownmixCase> {};

TEST_P(DownmixOfACount, CountsTimesTheStep)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(freq::downmixMHz(c.count, c.step), c.mhz);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DownmixOfACount,
    ::testing::Values(
        // Channel 1 of a variant of each step.
        DownmixCase{79, CountStep::TenKHz, 0.79}, DownmixCase{255, CountStep::TenKHz, 2.55},
        DownmixCase{3345, CountStep::FiveKHz, 16.725}, DownmixCase{273, CountStep::FiveKHz, 1.365},
        DownmixCase{3254, CountStep::FiveKHz, 16.27}, DownmixCase{5393, CountStep::TwoPointFiveKHz, 13.4825},
        // The UK band's step is 0.0050002265 MHz as written, not 0.0050002265625.
        DownmixCase{2760, CountStep::UKBand, 13.80062514}, DownmixCase{3381, CountStep::UKBand, 16.9057657965},
        // No code, a negative count and the largest count a read-out can give.
        DownmixCase{0, CountStep::TenKHz, 0}, DownmixCase{0, CountStep::UKBand, 0},
        DownmixCase{-100, CountStep::TwoPointFiveKHz, -0.25},
        DownmixCase{std::numeric_limits<std::int64_t>::max(), CountStep::TenKHz, 92233720368547758.07}));

// ---- VCO and VCO mixer -----------------------------------------------------------

struct VcoCase {
    VcoRule rule;
    double downmix;
    double offset;
    const char* vco;   // before the decimal-point fix-up
    const char* mixer; // likewise; empty for every rule but O - D
    bool greysMixerCaption;
    bool usesOffset;
};

void PrintTo(const VcoCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.rule) << ", D " << c.downmix << ", O " << c.offset; }

class VcoOfARule : public ::testing::TestWithParam<VcoCase> {};

TEST_P(VcoOfARule, ReadOutsAndControls)
{
    const auto& c = GetParam();
    const auto texts = freq::vcoTexts(c.rule, c.downmix, c.offset);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->vco, c.vco);
    EXPECT_EQ(texts->mixer, c.mixer);
    EXPECT_EQ(freq::greysMixerCaption(c.rule), c.greysMixerCaption);
    EXPECT_EQ(freq::usesOffset(c.rule), c.usesOffset);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VcoOfARule,
    ::testing::Values(
        // D: the downmix alone, whatever the offset.
        VcoCase{VcoRule::D, 16.725, 0, "16.72500", "", false, false},
        VcoCase{VcoRule::D, 16.725, 33.975, "16.72500", "", false, false},
        // D + O: 1.365 + 15.36 lies just below 16.725 and still shows as it.
        VcoCase{VcoRule::DplusO, 1.365, 15.36, "16.72500", "", true, true},
        VcoCase{VcoRule::DplusO, 0.79, 33.975, "34.76500", "", true, true},
        VcoCase{VcoRule::DplusO, 0, 0, "0000", "", true, true},
        // O - D with the mixer V + O: 20.105 - 2.55 = 17.555, + 20.105 = 37.66.
        VcoCase{VcoRule::OminusD, 2.55, 20.105, "17.55500", "37.66000", false, true},
        VcoCase{VcoRule::OminusD, 3.3, 20.48, "17.18000", "37.66000", false, true},
        // A whole VCO of 17 shows as 17.000, so the mixer is 17 + 20, not 17000 + 20.
        VcoCase{VcoRule::OminusD, 3, 20, "17000", "37000", false, true},
        // D + (O + 15.36): 1.365 + (20.9335 + 15.36) = 37.6585.
        VcoCase{VcoRule::DplusOplus1536, 1.365, 20.9335, "37.65850", "", false, true}));

TEST(VcoWithoutARule, WritesNothingAndLeavesTheOffsetInUse)
{
    EXPECT_FALSE(freq::vcoTexts(VcoRule::NoVco, 16.725, 15.36).has_value());
    EXPECT_FALSE(freq::greysMixerCaption(VcoRule::NoVco));
    EXPECT_TRUE(freq::usesOffset(VcoRule::NoVco));
}

// ---- Channel frequency ------------------------------------------------------------

struct OperandsCase {
    ChanRule rule;
    Readout left;
    std::optional<Readout> right;
};

void PrintTo(const OperandsCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.rule); }

class OperandsOfAChannelRule : public ::testing::TestWithParam<OperandsCase> {};

TEST_P(OperandsOfAChannelRule, InTheOrderRead)
{
    const auto& c = GetParam();
    const freq::ChannelOperands operands = freq::channelOperands(c.rule);
    EXPECT_EQ(operands.left, c.left);
    EXPECT_EQ(operands.right, c.right);
}

INSTANTIATE_TEST_SUITE_P(Table, OperandsOfAChannelRule,
                         ::testing::Values(OperandsCase{ChanRule::VplusI, Readout::Vco, Readout::IfOsc},
                                           OperandsCase{ChanRule::VplusR, Readout::Vco, Readout::FirstRxIF},
                                           OperandsCase{ChanRule::Vtimes2, Readout::Vco, std::nullopt},
                                           OperandsCase{ChanRule::VminusI, Readout::Vco, Readout::IfOsc},
                                           OperandsCase{ChanRule::MminusI, Readout::VcoMixer, Readout::IfOsc}));

struct ChannelCase {
    ChanRule rule;
    double left;
    double right;
    double channel;
};

void PrintTo(const ChannelCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.rule) << " over " << c.left << " and " << c.right; }

class ChannelOfARule : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelOfARule, CombinesTheOperands)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(freq::channelMHz(c.rule, c.left, c.right), c.channel);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChannelOfARule,
    ::testing::Values(
        // Channel 1, 26.965 MHz, by each rule.
        ChannelCase{ChanRule::VplusI, 16.725, 10.24, 26.965}, ChannelCase{ChanRule::VplusR, 16.27, 10.695, 26.965},
        ChannelCase{ChanRule::VminusI, 34.765, 7.8, 26.965}, ChannelCase{ChanRule::VminusI, 38.24, 11.275, 26.965},
        // The mixer less the I.F.: 37.66 - 10.695 lies just below 26.965.
        ChannelCase{ChanRule::MminusI, 37.66, 10.695, 26.965}, ChannelCase{ChanRule::MminusI, 37.67, 10.695, 26.975},
        // The doubler ignores a second operand.
        ChannelCase{ChanRule::Vtimes2, 13.4825, 0, 26.965}, ChannelCase{ChanRule::Vtimes2, 13.4825, 99, 26.965},
        // UK band, channel 1 at 27.60125 MHz on both sides.
        ChannelCase{ChanRule::Vtimes2, 13.800625, 0, 27.60125},
        ChannelCase{ChanRule::VplusI, 17.36079, 10.240464, 27.601254},
        ChannelCase{ChanRule::VplusR, 16.90577, 10.69548, 27.60125},
        // Empty read-outs count as 0; a whole result stays whole.
        ChannelCase{ChanRule::VplusI, 0, 0, 0}, ChannelCase{ChanRule::VminusI, 37, 10, 27}));

} // namespace
} // namespace vantrel
