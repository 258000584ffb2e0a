#include "simulator/CBPLLDataWin.h"

#include "simulator/model/ncode_support.h"
#include "simulator/model/variants.h"

// PLL type profiles: range text, coding mode and flags, pin numbers.

namespace vantrel {

using ncode::label;
using variants::Coding;

void CBPLLDataWin::displayPLLcodeRange()
{
    // A text of no row leaves the range as it was.
    if (const auto* p = variants::find(PopupMenu1().text()))
        StaticText2().setText(std::string(p->rangeText));
}

namespace {

struct ModeTexts {
    const char* heading;
    const char* caption;
    const char* group;
    std::array<const char*, 6> upperWeights; // StaticText46 to StaticText51
};

constexpr ModeTexts kBinaryTexts{"Binary Code", "Binary Value:", "Binary PLL Code:",
                                 {"16", "32", "64", "128", "256", "512"}};
constexpr ModeTexts kBcdTexts{"BCD Code", "BCD Value:", "BCD PLL Code:", {"10", "20", "40", "80", "100", "200"}};
constexpr ModeTexts kNoModeTexts{"Binary / BCD Code", "Binary / BCD Value:", "Binary / BCD PLL Code:",
                                 {"16", "32", "64", "128", "256", "512"}};

// Bit values of the first tab and the block diagram's pin rows.
constexpr int kFirstBitValue = 42;
constexpr int kLastBitValue = 51;
constexpr int kFirstDiagramLabel = 93;
constexpr int kLastDiagramLabel = 114;

} // namespace

void CBPLLDataWin::changetoBCDorBinary()
{
    const std::string variant = PopupMenu1().text();

    Binary = false;
    BCD = false;
    OutOfRange = false;
    InternalPLLcode = false;
    for (int n = kFirstBitValue; n <= kLastBitValue; ++n)
        label(*this, n).setEnabled(true);
    ncode::setVisibleRange(*this, kFirstDiagramLabel, kLastDiagramLabel, true);

    if (const auto* p = variants::find(variant); p && p->coding != Coding::None) {
        Binary = p->coding == Coding::Binary;
        BCD = p->coding == Coding::BCD;
        OutOfRange = p->outOfRange;
        InternalPLLcode = p->internalCode;
        for (int n = kFirstBitValue + p->bits; n <= kLastBitValue; ++n)
            label(*this, n).setEnabled(false);
    }

    const ModeTexts& texts = Binary ? kBinaryTexts : BCD ? kBcdTexts : kNoModeTexts;
    ListBox1().setHeading(2, texts.heading);
    StaticText41().setText(texts.caption);
    GroupBox2().setCaption(texts.group);
    for (std::size_t i = 0; i < texts.upperWeights.size(); ++i)
        label(*this, 46 + static_cast<int>(i)).setText(texts.upperWeights[i]);
    if (!Binary && !BCD) {
        for (int n = kFirstBitValue; n <= kLastBitValue; ++n)
            label(*this, n).setEnabled(false);
    }

    if (InternalPLLcode)
        ncode::setVisibleRange(*this, kFirstDiagramLabel, kLastDiagramLabel, false);
}

void CBPLLDataWin::changePLLpinout()
{
    const auto* p = variants::find(PopupMenu1().text());
    if (!p)
        return;
    // Columns from the bit of weight 1; those beyond the variant's bits are
    // emptied so no pin of an earlier variant stays.
    for (int k = 0; k < 10; ++k) {
        std::string text;
        if (k < p->bits) {
            if (p->pins.topBitFromInverter && k == p->bits - 1)
                text = "*";
            else
                text = ncode::decimalText(p->pins.first + p->pins.step * k);
        }
        label(*this, 18 + k).setText(std::move(text));
    }
}

} // namespace vantrel
