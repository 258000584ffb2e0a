#include "simulator/CBPLLDataWin.h"

#include "platform/text.h"
#include "simulator/control_rows.h"
#include "simulator/model/variants.h"

#include <span>

// Channel and N code selection.

namespace vantrel {

void CBPLLDataWin::Ncodeselect()
{
    using controlrows::kPinStates;
    using variants::RomConversion;

    isBCDROM140 = false;
    isLEDrom140 = false;
    isBCDrom039 = false;
    TRshift = false;
    const std::string variant = PopupMenu1().text();
    controlrows::setVisible(*this, kPinStates, true);
    for (auto name : controlrows::kFixedPinStates) {
        get<Label>(name).setItalic(false);
        get<Label>(name).setBold(false);
    }
    StaticText57().setVisible(false);
    controlrows::setVisible(*this, controlrows::kRomPins, false);
    StaticText80().setVisible(false);
    StaticText81().setVisible(false);
    StaticText12().setVisible(false);

    const auto* p = variants::find(variant);
    if (!p) {
        Ncodeselectpt2();
    } else if (!p->txTable) {
        // The prompt row: no code, an empty row.
        controlrows::setTexts(*this, kPinStates, "");
    } else if (p->rom == RomConversion::NoRom) {
        // Pins beyond the chip's programming bits are hidden.
        controlrows::setVisible(*this, std::span(kPinStates).subspan(static_cast<std::size_t>(p->bits)), false);
        // Pins the chip fixes are marked, and the note says why.
        bool anyFixed = false;
        for (std::size_t k = 0; k < p->fixedPins.size(); ++k) {
            if (p->fixedPins[k].empty())
                continue;
            Label& fixed = get<Label>(controlrows::kFixedPinStates[k]);
            fixed.setItalic(true);
            fixed.setBold(true);
            anyFixed = true;
        }
        if (anyFixed) {
            StaticText57().setVisible(true);
            StaticText57().setText(std::string(p->note));
        }
        (this->*p->txTable)();
    } else {
        StaticText57().setVisible(true);
        StaticText57().setText(std::string(p->note));
        if (p->rxTable) {
            TRshift = true;
            (this->*(RadioButton5().value() ? p->txTable : p->rxTable))();
        } else {
            (this->*p->txTable)();
        }
        // The conversion checks its flag, so the flag is set right before it.
        if (p->rom == RomConversion::BcdRom140) {
            isBCDROM140 = true;
            ConvertNcodetoBCDROM140();
        } else {
            isLEDrom140 = true;
            if (p->rom == RomConversion::LedRom140)
                ConvertNcodetoLEDrom140();
            else
                ConvertNcodetoLEDrom140Inverted();
        }
    }

    // The transmit/receive pair: usable only for a variant with both tables;
    // otherwise disabled with "Normal / TX" selected. The pair is disabled
    // before the value is set, so a recalculation that selecting "Normal / TX"
    // runs nested finds nothing more to do here.
    if (TRshift) {
        if (!RadioButton5().enabled()) {
            RadioButton5().setEnabled(true);
            RadioButton6().setEnabled(true);
            StaticText7().setEnabled(true);
        }
    } else if (RadioButton5().enabled()) {
        RadioButton5().setEnabled(false);
        RadioButton6().setEnabled(false);
        StaticText7().setEnabled(false);
        if (!RadioButton5().value())
            RadioButton5().setValue(true);
    }
}

void CBPLLDataWin::Ncodeselectpt2()
{
    // A variant text of no row: no table, no ROM code.
    isBCDrom039 = false;
}

void CBPLLDataWin::buildHEXNcodefromDec()
{
    StaticText59().setText(hexText(truncToInt64(textToNumber(StaticText56().text()))));
}

} // namespace vantrel
