#include "simulator/CBPLLDataWin.h"

#include "simulator/control_rows.h"
#include "simulator/model/ncode_support.h"

// BCD pin states: the N read-out's code on the ten pin-state labels, units
// digit on columns 0 to 3, tens on 4 to 7, hundreds on 8 and 9.

namespace vantrel {

using controlrows::kPinStates;

void CBPLLDataWin::buildBCDNcodeListpt1()
{
    const std::string s = StaticText56().text();
    if (s.empty()) {
        // No code: blank the row as the binary builder does; an empty read-out
        // is no fault of the user's and gets no out-of-range message.
        controlrows::setTexts(*this, kPinStates, "");
    } else if (const int code = ncode::canonicalCode(s, 3); code >= 0 && code <= 200) {
        ncode::writeBits(*this, kPinStates, ncode::bcdPins(code));
    } else {
        buildBCDNcodeListpt2();
    }
}

void CBPLLDataWin::buildBCDNcodeListpt2()
{
    const std::string s = StaticText56().text();
    if (const int code = ncode::canonicalCode(s, 3); code >= 201 && code <= 399) {
        ncode::writeBits(*this, kPinStates, ncode::bcdPins(code));
        return;
    }
    messages().show("BCD code out of range, unable to display states");
}

} // namespace vantrel
