#include "simulator/CBPLLDataWin.h"

#include "platform/text.h"
#include "simulator/control_rows.h"
#include "simulator/model/ncode_support.h"

#include <array>
#include <span>

// ROM input codes: for chips that hold the channel table in an internal ROM,
// the code on the ROM inputs P0..P9 replaces the pin-state row; the code in
// decimal goes between the brackets.

namespace vantrel {

namespace {

using controlrows::kRomPins;

// Swaps the pin-state row for the first `shownPins` ROM pins, the bracketed
// code, its brackets and the note on them. The other ROM pins keep their
// visibility.
void showRomRow(CBPLLDataWin& win, std::size_t shownPins)
{
    controlrows::setVisible(win, controlrows::kPinStates, false);
    controlrows::setVisible(win, std::span(kRomPins).first(shownPins), true);
    win.StaticText80().setVisible(true);
    win.StaticText81().setVisible(true);
    win.StaticText12().setVisible(true);
}

// The channel number in BCD on all ten pins, then the code in brackets.
void writeBcdRom(CBPLLDataWin& win, int code)
{
    ncode::writeBits(win, kRomPins, ncode::bcdPins(code));
    win.StaticText80().setText(integerToText(code));
}

// LED display lines of the channel's two digits: the units digit's lit
// segments in bits 0..4, the tens digit's in bits 5..7 (dark below 10).
constexpr std::array<unsigned, 10> kUnitsDigitCode = {27, 0, 30, 22, 5, 23, 29, 2, 31, 7};
constexpr std::array<unsigned, 5> kTensDigitCode = {0, 1, 2, 3, 5};

unsigned ledCode(int channel)
{
    const auto c = static_cast<std::size_t>(channel);
    return kUnitsDigitCode[c % 10] + 32 * kTensDigitCode[c / 10];
}

// The eight display lines on P0..P7; the ROM has no P8 or P9 inputs.
void writeLedRom(CBPLLDataWin& win, unsigned value)
{
    ncode::writeBits(win, std::span(kRomPins).first(8), value);
    controlrows::setTexts(win, std::span(kRomPins).subspan(8), "0");
    win.StaticText80().setText(integerToText(value));
}

constexpr const char* kLedGuard = "isLEDrom140 is not true! The 'ConvertNcodetoLEDROM140' Function should not have "
                                  "been called, OR 'isLEDrom140' has not been set";

void convertLed(CBPLLDataWin& win, bool commonAnode)
{
    win.channelno = ncode::channelFromPopup(win);
    if (!win.isLEDrom140) {
        win.messages().show(kLedGuard);
        return;
    }
    showRomRow(win, 8);
    if (win.channelno < 1 || win.channelno > 40)
        return;
    const unsigned lit = ledCode(static_cast<int>(win.channelno));
    // A common-anode display pulls a lit segment's line low.
    writeLedRom(win, commonAnode ? 255u - lit : lit);
}

} // namespace

void CBPLLDataWin::ConvertNcodetoBCDROM140()
{
    channelno = ncode::channelFromPopup(*this);
    if (!isBCDROM140) {
        messages().show("isBCDrom140 is not true! The 'ConvertNcodetoBCDROM140' Function should not have been called, "
                        "OR 'isBCDrom140' has not been set");
        return;
    }
    // Six ROM inputs are shown; channel 40 carries its tens bit on the
    // hidden P6, which the code list still reads.
    showRomRow(*this, 6);
    if (channelno >= 1 && channelno <= 40)
        writeBcdRom(*this, static_cast<int>(channelno));
}

void CBPLLDataWin::ConvertNcodetoBCDROM039()
{
    channelno = ncode::channelFromPopup(*this);
    if (!isBCDrom039) {
        messages().show("isBCDrom039 is not true! The 'ConvertNcodetoBCDROM039' Function should not have been called, "
                        "OR 'isBCDrom039' has not been set");
        return;
    }
    showRomRow(*this, 6);
    if (channelno >= 1 && channelno <= 40)
        writeBcdRom(*this, static_cast<int>(channelno) - 1);
}

void CBPLLDataWin::ConvertNcodetoLEDrom140() { convertLed(*this, true); }

void CBPLLDataWin::ConvertNcodetoLEDrom140Inverted() { convertLed(*this, false); }

} // namespace vantrel
