#include "simulator/CBPLLDataWin.h"

#include "simulator/model/ncode_support.h"

// Binary pin states: the N read-out's code on the ten pin-state labels,
// StaticText29 for weight 1 up to StaticText38 for weight 512.

namespace vantrel {

namespace {

constexpr int kFirstPinState = 29;
constexpr int kLastPinState = 38;

} // namespace

void CBPLLDataWin::buildBinaryNcodeListpt1()
{
    // Only the plain numeral of a code is a code: "007", " 5" or "5.0" are
    // handed on and reported there.
    const std::string s = StaticText56().text();
    if (s.empty()) {
        for (int n = kFirstPinState; n <= kLastPinState; ++n)
            ncode::label(*this, n).setText("");
    } else if (const int code = ncode::canonicalCode(s, 3); code >= 0 && code <= 256) {
        ncode::writeBits(*this, kFirstPinState, 10, static_cast<unsigned>(code));
    } else {
        buildBinaryNcodeListpt2();
    }

    // Pins that the two MB8719 variants fix in hardware, whatever the code.
    if (PopupMenu1().text() == "MB8719 (Pin10 high)")
        StaticText35().setText("'1'");
    if (PopupMenu1().text() == "MB8719 (Pin10 low)") {
        StaticText35().setText("'0'");
        StaticText36().setText("'1'");
    }
}

void CBPLLDataWin::buildBinaryNcodeListpt2()
{
    const std::string s = StaticText56().text();
    if (const int code = ncode::canonicalCode(s, 3); code >= 257 && code <= 512) {
        ncode::writeBits(*this, kFirstPinState, 10, static_cast<unsigned>(code));
        return;
    }
    messages().show("Binary code out of range,  unable to display states");
}

} // namespace vantrel
