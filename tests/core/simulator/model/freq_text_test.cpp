#include "simulator/model/freq_text.h"

#include "platform/text.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace vantrel {
namespace {

struct MHzCase {
    double value;
    const char* formed; // eight-character text
    const char* fixed;  // after the decimal-point fix-up
};

void PrintTo(const MHzCase& c, std::ostream* os) { *os << c.value << " MHz"; }

class EightCharMHz : public ::testing::TestWithParam<MHzCase> {};

TEST_P(EightCharMHz, FormsAndFixesUp)
{
    const auto& c = GetParam();
    const std::string formed = eightCharMHzText(c.value);
    EXPECT_EQ(formed, c.formed);
    EXPECT_EQ(decimalPointFixup(formed), c.fixed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EightCharMHz,
    ::testing::Values(MHzCase{16.725, "16.72500", "16.72500"}, MHzCase{26.965, "26.96500", "26.96500"},
                      MHzCase{37.6585, "37.65850", "37.65850"},
                      // One decimal: seven characters, left alone by the fix-up.
                      MHzCase{16.7, "16.7000", "16.7000"},
                      // Whole values of one or two digits get the point after two characters.
                      MHzCase{27, "27000", "27.000"}, MHzCase{0, "0000", "00.00"}, MHzCase{5, "5000", "50.00"},
                      MHzCase{-5, "-5000", "-5.000"},
                      // Three digits or more: six characters, no point.
                      MHzCase{152, "152000", "152000"},
                      // Cut, never rounded: 7 significant digits first, then the cut.
                      MHzCase{17.360786408, "17.36079", "17.36079"}, MHzCase{123.456789, "123.4568", "123.4568"},
                      // A sum just below its decimal value still prints as that value.
                      MHzCase{37.66 - 10.695, "26.96500", "26.96500"}, MHzCase{1.365 + 15.36, "16.72500", "16.72500"},
                      // Values a typed offset can produce never abort the form.
                      MHzCase{std::numeric_limits<double>::infinity(), "INF000", "INF000"},
                      MHzCase{std::numeric_limits<double>::quiet_NaN(), "NaN000", "NaN000"}));

TEST(DecimalPointFixup, EmptyStaysEmptyAndLongTextsAreUntouched)
{
    EXPECT_EQ(decimalPointFixup(""), "");
    EXPECT_EQ(decimalPointFixup("1"), "1.");
    EXPECT_EQ(decimalPointFixup("12"), "12.");
    EXPECT_EQ(decimalPointFixup("27.000"), "27.000");
    EXPECT_EQ(decimalPointFixup("26.96500"), "26.96500");
}

TEST(DecimalPointFixup, ReadBackBeforeAndAfter)
{
    // The text is the only holder of the value: before the fix-up 27000 reads
    // as 27000, after it as 27.
    EXPECT_EQ(textToNumber(eightCharMHzText(27)), 27000);
    EXPECT_EQ(textToNumber(decimalPointFixup(eightCharMHzText(27))), 27);
}

} // namespace
} // namespace vantrel
