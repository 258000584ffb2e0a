#include "simulator/CBPLLDataWin.h"

#include "simulator/model/ncode_support.h"

// BCD pin states: the N read-out's code on the ten pin-state labels, units
// digit on StaticText29..32, tens on StaticText33..36, hundreds on 37..38.

namespace vantrel {

namespace {

constexpr int kFirstPinState = 29;
constexpr int kLastPinState = 38;

} // namespace

void CBPLLDataWin::buildBCDNcodeListpt1()
{
    const std::string s = StaticText56().text();
    if (s.empty()) {
        // No code: blank the row as the binary builder does; an empty read-out
        // is no fault of the user's and gets no out-of-range message.
        for (int n = kFirstPinState; n <= kLastPinState; ++n)
            ncode::label(*this, n).setText("");
    } else if (const int code = ncode::canonicalCode(s, 3); code >= 0 && code <= 200) {
        ncode::writeBits(*this, kFirstPinState, 10, ncode::bcdPins(code));
    } else {
        buildBCDNcodeListpt2();
    }
}

void CBPLLDataWin::buildBCDNcodeListpt2()
{
    const std::string s = StaticText56().text();
    if (const int code = ncode::canonicalCode(s, 3); code >= 201 && code <= 399) {
        ncode::writeBits(*this, kFirstPinState, 10, ncode::bcdPins(code));
        return;
    }
    messages().show("BCD code out of range, unable to display states");
}

} // namespace vantrel
