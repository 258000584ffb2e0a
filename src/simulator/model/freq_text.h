#pragma once
// The eight-character MHz text in which the VCO, VCO-mixer and calculated
// channel frequencies are shown, and its decimal-point fix-up.
#include <string>
#include <string_view>

namespace vantrel {

// The default number text of `mhz` with "000" appended, cut (never rounded)
// to its first 8 characters.
std::string eightCharMHzText(double mhz);

// Puts a point after the second character of a text shorter than 6
// characters; the empty text stays empty, longer texts stay as they are.
std::string decimalPointFixup(std::string_view text);

} // namespace vantrel
