#include "simulator/CBPLLDataWin.h"

#include "simulator/model/ncode_support.h"
#include "simulator/model/variants.h"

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

    // Pins that the chip fixes in hardware, whatever the code.
    if (const auto* v = variants::find(PopupMenu1().text())) {
        for (std::size_t k = 0; k < v->fixedPins.size(); ++k)
            if (!v->fixedPins[k].empty())
                ncode::label(*this, 35 + static_cast<int>(k)).setText(std::string(v->fixedPins[k]));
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
