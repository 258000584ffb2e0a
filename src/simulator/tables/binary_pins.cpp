#include "simulator/CBPLLDataWin.h"

#include "simulator/control_rows.h"
#include "simulator/model/ncode_support.h"
#include "simulator/model/variants.h"

// Binary pin states: the N read-out's code on the ten pin-state labels, from
// weight 1 up to weight 512.

namespace vantrel {

using controlrows::kPinStates;

void CBPLLDataWin::buildBinaryNcodeListpt1()
{
    // Only the plain numeral of a code is a code: "007", " 5" or "5.0" are
    // handed on and reported there.
    const std::string s = StaticText56().text();
    if (s.empty()) {
        controlrows::setTexts(*this, kPinStates, "");
    } else if (const int code = ncode::canonicalCode(s, 3); code >= 0 && code <= 256) {
        ncode::writeBits(*this, kPinStates, static_cast<unsigned>(code));
    } else {
        buildBinaryNcodeListpt2();
    }

    // Pins that the chip fixes in hardware, whatever the code.
    if (const auto* v = variants::find(PopupMenu1().text())) {
        for (std::size_t k = 0; k < v->fixedPins.size(); ++k)
            if (!v->fixedPins[k].empty())
                get<Label>(controlrows::kFixedPinStates[k]).setText(std::string(v->fixedPins[k]));
    }
}

void CBPLLDataWin::buildBinaryNcodeListpt2()
{
    const std::string s = StaticText56().text();
    if (const int code = ncode::canonicalCode(s, 3); code >= 257 && code <= 512) {
        ncode::writeBits(*this, kPinStates, static_cast<unsigned>(code));
        return;
    }
    messages().show("Binary code out of range,  unable to display states");
}

} // namespace vantrel
