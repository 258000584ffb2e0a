// Every variant, every channel, both sides, driven through the real handlers
// as a user's clicks arrive: the calculated channel frequency must be the
// channel's frequency of the standard 40-channel table.
#include "support/freq_fixture.h"
#include "support/variant_table.h"

#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vantrel {
namespace {

using testing::everyVariantSide;
using testing::VariantSide;
using testing_freq::UserFixture;

// The standard CB channel table, channel 1 first; channel 23 lies above 24 and 25.
const char* const kStandardChannels[40] = {
    "26.96500", "26.97500", "26.98500", "27.00500", "27.01500", "27.02500", "27.03500", "27.05500",
    "27.06500", "27.07500", "27.08500", "27.10500", "27.11500", "27.12500", "27.13500", "27.15500",
    "27.16500", "27.17500", "27.18500", "27.20500", "27.21500", "27.22500", "27.25500", "27.23500",
    "27.24500", "27.26500", "27.27500", "27.28500", "27.29500", "27.30500", "27.31500", "27.32500",
    "27.33500", "27.34500", "27.35500", "27.36500", "27.37500", "27.38500", "27.39500", "27.40500"};

// The UK band: 27.60125 MHz upward on a plain 10 kHz raster.
double ukChannelMHz(int channel) { return 27.60125 + 0.01 * (channel - 1); }

bool isUKBand(const std::string& variant)
{
    const auto* v = variants::find(variant);
    return v && v->step == variants::Step::UKBand;
}

bool hasTxRxPair(const std::string& variant)
{
    const auto* v = variants::find(variant);
    return v && testing::hasTxRxPair(*v);
}

class Sweep : public UserFixture, public ::testing::WithParamInterface<VariantSide> {};

TEST_P(Sweep, EveryChannelOnTheStandardTable)
{
    const auto& side = GetParam();
    pickVariant(side.variant);
    if (!side.tx) {
        ASSERT_TRUE(w.RadioButton6().enabled()) << "a pair variant lets the user choose RX";
        w.RadioButton6().setValue(true);
    } else {
        EXPECT_TRUE(w.RadioButton5().value());
        EXPECT_EQ(w.RadioButton6().enabled(), hasTxRxPair(side.variant));
    }
    for (int channel = 1; channel <= 40; ++channel) {
        pickChannel(channel);
        ASSERT_EQ(w.PopupMenu8().text(), std::to_string(channel));
        const std::string shown = w.StaticText65().text();
        if (isUKBand(side.variant)) {
            // The UK step is 10.000453 kHz, so the channels drift upward by
            // under half a hertz each; channel 40 stays within 20 Hz.
            const double mhz = textToNumber(shown);
            EXPECT_NEAR(mhz, ukChannelMHz(channel), 0.00002) << "channel " << channel << ": " << shown;
            EXPECT_EQ(shown.size(), 8u) << shown;
        } else {
            EXPECT_EQ(shown, kStandardChannels[channel - 1]) << "channel " << channel;
        }
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_P(Sweep, RecalculationAgreesWithTheChannelRoad)
{
    // The central recalculation (tab change) reaches the same channel
    // frequency as the channel popup, and copies it into the diagram.
    const auto& side = GetParam();
    pickVariant(side.variant);
    if (!side.tx)
        w.RadioButton6().setValue(true);
    for (int channel : {1, 19, 23, 40}) {
        pickChannel(channel);
        const std::string byChannel = w.StaticText65().text();
        pickTab(1);
        pickTab(0);
        EXPECT_EQ(w.StaticText65().text(), byChannel) << "channel " << channel;
        EXPECT_EQ(w.StaticText129().text(), byChannel) << "channel " << channel;
        EXPECT_EQ(w.StaticText85().text(), w.StaticText56().text());
        EXPECT_EQ(w.Slider1().value(), truncToInt64(textToNumber(w.StaticText56().text())));
    }
}

TEST_P(Sweep, ComparisonFrequencyIsTheReferenceOverTheDivider)
{
    // The block diagram's reference box, divided by the ratio its reference
    // divider shows, gives the comparison frequency shown at both inputs of
    // the phase detector; that text may stop at the seventh decimal of kHz.
    const auto& side = GetParam();
    pickVariant(side.variant);
    if (!side.tx)
        w.RadioButton6().setValue(true);
    pickChannel(19);
    pickTab(1);
    const std::string reference = w.StaticText83().text();
    const std::string divider = w.StaticText5().text();
    const std::string comparison = w.StaticText118().text();
    EXPECT_EQ(w.StaticText119().text(), comparison);

    const std::string dividerPrefix = "(Divide by ";
    ASSERT_EQ(divider.rfind(dividerPrefix, 0), 0u) << divider;
    ASSERT_EQ(divider.back(), ')') << divider;
    const double ratio = textToNumber(divider.substr(dividerPrefix.size()));
    ASSERT_GT(ratio, 0) << divider;
    ASSERT_GE(comparison.size(), 4u) << comparison;
    ASSERT_EQ(comparison.substr(comparison.size() - 3), "KHz") << comparison;
    const double comparisonKHz = textToNumber(comparison.substr(0, comparison.size() - 3));

    const double quotientKHz = textToNumber(reference) * 1000 / ratio;
    EXPECT_GE(quotientKHz - comparisonKHz, -1e-9)
        << reference << " MHz " << divider << " is " << quotientKHz << " kHz, the diagram shows " << comparison;
    EXPECT_LT(quotientKHz - comparisonKHz, 1e-7)
        << reference << " MHz " << divider << " is " << quotientKHz << " kHz, the diagram shows " << comparison;
}

INSTANTIATE_TEST_SUITE_P(AllVariants, Sweep, ::testing::ValuesIn(everyVariantSide()),
                         [](const auto& info) { return testing::caseName(info.param); });

TEST_F(UserFixture, UKBandChannelFortyWithinTwentyHertz)
{
    for (const char* v : {"LC7136/LC7137", "TC9119"}) {
        for (bool tx : {true, false}) {
            pickVariant(v);
            if (tx)
                w.RadioButton5().setValue(true);
            else
                w.RadioButton6().setValue(true);
            pickChannel(40);
            EXPECT_NEAR(textToNumber(w.StaticText65().text()), 27.99125, 0.00002) << v << (tx ? " TX" : " RX");
        }
    }
}

} // namespace
} // namespace vantrel
