#pragma once
// Helpers shared by the channel-to-N tables, the pin-state builders and the
// ROM conversions of the simulator window.
#include "simulator/CBPLLDataWin.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace vantrel::ncode {

// Sets the texts of the labels of `row`, each "1" or "0" after bits 0, 1,
// ... of `bits`.
void writeBits(const CBPLLDataWin& win, std::span<const std::string_view> row, unsigned bits);

// The channel popup's text read as a number and truncated toward zero.
std::int64_t channelFromPopup(const CBPLLDataWin& win);

// Place of channel 1..40 on the 10 kHz raster counted from channel 1: five
// empty places after channels 3, 7, 11, 15 and 19, and channel 23 above 24
// and 25.
int channelSlot(int channel);

// The slot of the UK band, which has neither gaps nor reordering.
inline int plainSlot(int channel) { return channel - 1; }

// The code of a canonical decimal numeral of at most `maxDigits` digits, or
// -1 for any other text (empty, blanks, sign, leading zero, fraction ...).
int canonicalCode(std::string_view text, std::size_t maxDigits);

// BCD weighting of a code 0..399 over ten pins: units in bits 0..3, tens in
// bits 4..7, the two low bits of the hundreds in bits 8..9.
unsigned bcdPins(int code);

} // namespace vantrel::ncode
