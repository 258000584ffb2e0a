#pragma once
// The rows of the variant popup, in popup order, and the look-up from a
// variant text to its row. The frequency calculation, the recalculation, the
// slider range and the block diagram all key their fixed tables by this row.
#include <array>
#include <string_view>

namespace vantrel::simvariant {

inline constexpr int kRowCount = 32;

// Row 0 is the prompt row; rows 1 to 31 are the PLL variants.
inline constexpr std::array<std::string_view, kRowCount> kRowTexts{
    "Choose a PLL type...",
    "Cobra 25LTD",
    "Cobra 29LTD",
    "LC7120 (V1)",
    "LC7120 (V2)",
    "LC7130",
    "LC7131 (AM)",
    "LC7131 (SSB)",
    "LC7132",
    "LC7135",
    "LC7136/LC7137",
    "MB8719 (Pin10 high)",
    "MB8719 (Pin10 low)",
    "MC145106 (V1)",
    "MC145106 (V2)",
    "PLL02A (SSB)",
    "PLL02A (AM) 3 Crystal",
    "PLL02A (AM) 2 Crystal",
    "SM5104",
    "TC9106",
    "TC9119",
    "uPD858 (SSB)",
    "uPD858 (AM) 3 Crystal",
    "uPD858 (AM) 2 Crystal",
    "uPD861 (Binary) 3 Crystal V1",
    "uPD861 (Binary) 3 Crystal V2",
    "uPD861 (Binary) 3 Crystal V3",
    "uPD861 (BCD/ROM) 2 Crystal",
    "uPD2814",
    "uPD2816 (AM)",
    "uPD2816 (SSB)",
    "uPD2824",
};

// The row whose text equals `text` exactly; -1 when no row does.
constexpr int rowOf(std::string_view text)
{
    for (int i = 0; i < kRowCount; ++i)
        if (kRowTexts[static_cast<std::size_t>(i)] == text)
            return i;
    return -1;
}

} // namespace vantrel::simvariant
