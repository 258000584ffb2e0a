/*
 * Picks a variant's slider range for the chosen side, and gives the fixed maximum and weight
 * captions of the binary and BCD views.
 */
#include "simulator/model/slider_range.h"

namespace vantrel::slider {

std::optional<variants::SliderRange> variantRange(const variants::Variant& v, bool transmit)
{
    if (!v.txSlider)
        return std::nullopt;
    // A variant without a receive range uses its transmit range on both sides.
    if (!transmit && v.rxSlider)
        return v.rxSlider;
    return v.txSlider;
}

int viewMaximum(bool binaryView) { return binaryView ? 511 : 399; }

const ViewWeights& viewWeights(bool binaryView)
{
    // The binary row stops at 256, the top bit of the view's 511.
    static constexpr ViewWeights kBinary{"Binary Value:", {"16", "32", "64", "128", "256", ""}};
    static constexpr ViewWeights kBcd{"BCD Value:", {"10", "20", "40", "80", "100", "200"}};
    return binaryView ? kBinary : kBcd;
}

} // namespace vantrel::slider
