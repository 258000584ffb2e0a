#include "simulator/CBPLLDataWin.h"

#include "platform/text.h"
#include "simulator/control_rows.h"
#include "simulator/model/variants.h"

#include <array>
#include <span>

// PLL type profiles: range text, coding mode and flags, pin numbers.

namespace vantrel {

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
    std::array<const char*, 6> modeWeights; // the bit values from column 4 on
};

constexpr ModeTexts kBinaryTexts{"Binary Code", "Binary Value:", "Binary PLL Code:",
                                 {"16", "32", "64", "128", "256", "512"}};
constexpr ModeTexts kBcdTexts{"BCD Code", "BCD Value:", "BCD PLL Code:", {"10", "20", "40", "80", "100", "200"}};
constexpr ModeTexts kNoModeTexts{"Binary / BCD Code", "Binary / BCD Value:", "Binary / BCD PLL Code:",
                                 {"16", "32", "64", "128", "256", "512"}};

// The second tab's state and bit-value rows with their captions.
void setDiagramPinRowsVisible(const CBPLLDataWin& w, bool visible)
{
    w.StaticText93().setVisible(visible);
    controlrows::setVisible(w, controlrows::kDiagramStates, visible);
    w.StaticText104().setVisible(visible);
    controlrows::setVisible(w, controlrows::kDiagramBitValues, visible);
}

} // namespace

void CBPLLDataWin::changetoBCDorBinary()
{
    using controlrows::kBitValues;
    const std::string variant = PopupMenu1().text();

    Binary = false;
    BCD = false;
    OutOfRange = false;
    InternalPLLcode = false;
    controlrows::setEnabled(*this, kBitValues, true);
    setDiagramPinRowsVisible(*this, true);

    if (const auto* p = variants::find(variant); p && p->coding != Coding::None) {
        Binary = p->coding == Coding::Binary;
        BCD = p->coding == Coding::BCD;
        OutOfRange = p->outOfRange;
        InternalPLLcode = p->internalCode;
        controlrows::setEnabled(*this, std::span(kBitValues).subspan(static_cast<std::size_t>(p->bits)), false);
    }

    const ModeTexts& texts = Binary ? kBinaryTexts : BCD ? kBcdTexts : kNoModeTexts;
    ListBox1().setHeading(2, texts.heading);
    StaticText41().setText(texts.caption);
    GroupBox2().setCaption(texts.group);
    for (std::size_t i = 0; i < texts.modeWeights.size(); ++i)
        get<Label>(kBitValues[controlrows::kFirstModeWeight + i]).setText(texts.modeWeights[i]);
    if (!Binary && !BCD)
        controlrows::setEnabled(*this, kBitValues, false);

    if (InternalPLLcode)
        setDiagramPinRowsVisible(*this, false);
}

void CBPLLDataWin::changePLLpinout()
{
    const auto* p = variants::find(PopupMenu1().text());
    if (!p)
        return;
    // Columns from the bit of weight 1; those beyond the variant's bits are
    // emptied so no pin of an earlier variant stays.
    for (int k = 0; k < static_cast<int>(controlrows::kPinNumbers.size()); ++k) {
        std::string text;
        if (k < p->bits) {
            if (p->pins.topBitFromInverter && k == p->bits - 1)
                text = "*";
            else
                text = integerToText(p->pins.first + p->pins.step * k);
        }
        get<Label>(controlrows::kPinNumbers[static_cast<std::size_t>(k)]).setText(std::move(text));
    }
}

} // namespace vantrel
