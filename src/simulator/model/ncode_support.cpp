/*
 * Turns channel and code values into pin-state label texts: channels map to raster slots through a
 * fixed table, and code texts are checked before being read as integers.
 */
#include "simulator/model/ncode_support.h"

#include "platform/text.h"

#include <array>

namespace vantrel::ncode {

namespace {

// Indexed by channel minus one, so channel 23 maps to slot 29 while channels 24 and 25 take 27 and
// 28.
constexpr std::array<int, 40> kChannelSlots = {
    0,  1,  2,  4,  5,  6,  7,  9,  10, 11, // channels 1 to 10
    12, 14, 15, 16, 17, 19, 20, 21, 22, 24, // channels 11 to 20
    25, 26, 29, 27, 28, 30, 31, 32, 33, 34, // channels 21 to 30
    35, 36, 37, 38, 39, 40, 41, 42, 43, 44, // channels 31 to 40
};

} // namespace

void writeBits(const CBPLLDataWin& win, std::span<const std::string_view> row, unsigned bits)
{
    for (std::size_t k = 0; k < row.size(); ++k)
        win.get<Label>(row[k]).setText((bits >> k) & 1u ? "1" : "0");
}

std::int64_t channelFromPopup(const CBPLLDataWin& win)
{
    return truncToInt64(textToNumber(win.PopupMenu8().text()));
}

int channelSlot(int channel) { return kChannelSlots[static_cast<std::size_t>(channel - 1)]; }

int canonicalCode(std::string_view text, std::size_t maxDigits)
{
    if (text.size() > maxDigits || !isCanonicalNumeral(text))
        return -1;
    return static_cast<int>(truncToInt64(textToNumber(text)));
}

unsigned bcdPins(int code)
{
    const auto c = static_cast<unsigned>(code);
    // Each decimal digit fills one hex digit, so code 237 gives 0x237.
    return (c % 10) | ((c / 10 % 10) << 4) | ((c / 100 % 10) << 8);
}

} // namespace vantrel::ncode
