// The frequency rules as plain values, without a window: each row is worked
// out by hand from the rule it names.
#include "simulator/model/frequency_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace vantrel {
namespace {

using freq::CountStep;
using variants::Step;

// ---- The step on each side and what the block diagram says of it ------------

struct StepCase {
    Step step;
    bool transmit;
    CountStep counted;
    const char* comparison;
    const char* divider;
};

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

} // namespace
} // namespace vantrel
