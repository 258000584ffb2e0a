// The "N" slider's range and the second tab's bit-value row as plain values,
// without a window.
#include "simulator/model/slider_range.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>
#include <ostream>

namespace vantrel {
namespace {

using variants::SliderRange;

// ---- A variant's own range on each side -------------------------------------------

struct VariantRangeCase {
    const char* variant;
    bool transmit;
    std::optional<SliderRange> range; // none: the view's codes decide
};

void PrintTo(const VariantRangeCase& c, std::ostream* os) { *os << c.variant << (c.transmit ? " TX" : " RX"); }

class SliderRangeOfAVariant : public ::testing::TestWithParam<VariantRangeCase> {};

TEST_P(SliderRangeOfAVariant, OnItsSide)
{
    const auto& c = GetParam();
    const variants::Variant* v = variants::find(c.variant);
    ASSERT_NE(v, nullptr) << c.variant;
    const auto range = slider::variantRange(*v, c.transmit);
    ASSERT_EQ(range.has_value(), c.range.has_value());
    if (range) {
        EXPECT_EQ(range->minimum, c.range->minimum);
        EXPECT_EQ(range->maximum, c.range->maximum);
        EXPECT_EQ(range->step, c.range->step);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SliderRangeOfAVariant,
    ::testing::Values(
        // A transmit/receive pair spans the channel table of each side.
        VariantRangeCase{"Cobra 25LTD", true, SliderRange{3345, 3433, 2}},
        VariantRangeCase{"Cobra 25LTD", false, SliderRange{3254, 3342, 2}},
        // The receive codes above the transmit ones.
        VariantRangeCase{"LC7120 (V2)", true, SliderRange{273, 361, 2}},
        VariantRangeCase{"LC7120 (V2)", false, SliderRange{364, 452, 2}},
        // The UK band transmits in steps of one code and receives in steps of two.
        VariantRangeCase{"LC7136/LC7137", true, SliderRange{2760, 2799, 1}},
        VariantRangeCase{"LC7136/LC7137", false, SliderRange{3381, 3459, 2}},
        // One range only: receive keeps the transmit one.
        VariantRangeCase{"LC7131 (SSB)", false, SliderRange{3254, 3342, 2}},
        VariantRangeCase{"uPD2824", false, SliderRange{91, 135, 1}},
        // Programmed through pins: every code the bits can express, not the channel table's span.
        VariantRangeCase{"SM5104", true, SliderRange{0, 255, 1}},
        VariantRangeCase{"MB8719 (Pin10 high)", false, SliderRange{64, 127, 1}},
        VariantRangeCase{"MB8719 (Pin10 low)", true, SliderRange{128, 191, 1}},
        // No range of their own: the prompt and the nine- and ten-bit pin variants.
        VariantRangeCase{"Choose a PLL type...", true, std::nullopt},
        VariantRangeCase{"MC145106 (V1)", false, std::nullopt}, VariantRangeCase{"PLL02A (SSB)", true, std::nullopt},
        VariantRangeCase{"uPD858 (SSB)", false, std::nullopt}));

// ---- The view's range and bit-value row ----------------------------------------------

struct ViewCase {
    bool binaryView;
    int maximum;
    std::string_view caption;
    std::array<std::string_view, 6> weights;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << (c.binaryView ? "Binary view" : "BCD view"); }

class SliderRangeOfAView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(SliderRangeOfAView, MaximumAndBitValues)
{
    const auto& c = GetParam();
    EXPECT_EQ(slider::kViewMinimum, 0);
    EXPECT_EQ(slider::viewMaximum(c.binaryView), c.maximum);
    const slider::ViewWeights& row = slider::viewWeights(c.binaryView);
    EXPECT_EQ(row.caption, c.caption);
    EXPECT_EQ(row.weights, c.weights);
}

// Binary: nine bits, 1 + 2 + ... + 256 = 511, so no tenth weight. BCD:
// units, tens and two bits of hundreds, 9 + 90 + 300 = 399.
INSTANTIATE_TEST_SUITE_P(
    Table, SliderRangeOfAView,
    ::testing::Values(ViewCase{true, 511, "Binary Value:", {"16", "32", "64", "128", "256", ""}},
                      ViewCase{false, 399, "BCD Value:", {"10", "20", "40", "80", "100", "200"}}));

} // namespace
} // namespace vantrel
