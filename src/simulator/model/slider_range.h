#pragma once
// The "N" slider's range and the second tab's bit-value row that goes with
// it, as plain functions of the variant, the side and the view. The window's
// SetNcodeSliderRange reads the buttons, calls these and sets the controls.
#include "simulator/model/variants.h"

#include <array>
#include <optional>
#include <string_view>

namespace vantrel::slider {

// A variant's own range on the given side: its receive range on receive
// where it has one, its transmit range otherwise; none where the view's
// codes decide.
std::optional<variants::SliderRange> variantRange(const variants::Variant& v, bool transmit);

// Without a range of its own the slider runs from 0 to the highest code the
// view shows: nine binary bits or three BCD digits up to 399.
inline constexpr int kViewMinimum = 0;
int viewMaximum(bool binaryView);

// The second tab's bit-value caption and its weights from column 4 on; the
// first four columns read 1, 2, 4, 8 in both views.
struct ViewWeights {
    std::string_view caption;
    std::array<std::string_view, 6> weights;
};
const ViewWeights& viewWeights(bool binaryView);

} // namespace vantrel::slider
