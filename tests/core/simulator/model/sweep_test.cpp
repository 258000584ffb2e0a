// Every variant, every channel, both sides, driven through the real handlers
// as a user's clicks arrive: the calculated channel frequency must be the
// channel's frequency of the standard 40-channel table.
#include "support/freq_fixture.h"

#include "platform/text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

namespace vantrel {
namespace {

using testing_freq::hasTxRxPair;
using testing_freq::UserFixture;
using testing_freq::variantRows;

// The standard CB channel table, channel 1 first; channel 23 lies above 24 and 25.
const char* const kStandardChannels[40] = {
    "26.96500", "26.97500", "26.98500", "27.00500", "27.01500", "27.02500", "27.03500", "27.05500",
    "27.06500", "27.07500", "27.08500", "27.10500", "27.11500", "27.12500", "27.13500", "27.15500",
    "27.16500", "27.17500", "27.18500", "27.20500", "27.21500", "27.22500", "27.25500", "27.23500",
    "27.24500", "27.26500", "27.27500", "27.28500", "27.29500", "27.30500", "27.31500", "27.32500",
    "27.33500", "27.34500", "27.35500", "27.36500", "27.37500", "27.38500", "27.39500", "27.40500"};

// The UK band: 27.60125 MHz upward on a plain 10 kHz raster.
double ukChannelMHz(int channel) { return 27.60125 + 0.01 * (channel - 1); }

bool isUKBand(const std::string& variant) { return variant == "LC7136/LC7137" || variant == "TC9119"; }

struct Side {
    std::string variant;
    bool tx;
};

std::vector<Side> allSides()
{
    std::vector<Side> sides;
    for (std::size_t i = 1; i < variantRows().size(); ++i) {
        std::string v(variantRows()[i]);
        sides.push_back({v, true});
        if (hasTxRxPair(v))
            sides.push_back({v, false});
    }
    return sides;
}

class Sweep : public UserFixture, public ::testing::WithParamInterface<Side> {};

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

INSTANTIATE_TEST_SUITE_P(AllVariants, Sweep, ::testing::ValuesIn(allSides()),
                         [](const ::testing::TestParamInfo<Side>& info) {
                             std::string name;
                             for (char c : info.param.variant)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name + (info.param.tx ? "_TX" : "_RX");
                         });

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
