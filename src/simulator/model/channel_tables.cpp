#include "simulator/CBPLLDataWin.h"

#include "platform/text.h"
#include "simulator/model/ncode_support.h"

// Channel-to-N tables. Every table follows one rule: the N of channel c is
// the N of channel 1 plus a signed step for each slot that c lies above
// channel 1. The name of each table gives its N at channels 1 and 40.

namespace vantrel {

namespace {

enum class Slots { Channel, Plain };

// Reads the channel, keeps it in `channelno` and writes the channel's N into
// the N read-out; any value outside 1..40 leaves the read-out as it was.
void writeChannelN(CBPLLDataWin& win, int nAtChannel1, int perSlot, Slots slots)
{
    win.channelno = ncode::channelFromPopup(win);
    if (win.channelno < 1 || win.channelno > 40)
        return;
    const int channel = static_cast<int>(win.channelno);
    const int slot = slots == Slots::Channel ? ncode::channelSlot(channel) : ncode::plainSlot(channel);
    win.StaticText56().setText(integerToText(nAtChannel1 + perSlot * slot));
}

} // namespace

void CBPLLDataWin::N79to123inBinary()
{
    writeChannelN(*this, 79, 1, Slots::Channel);
    buildBinaryNcodeListpt1();
}

void CBPLLDataWin::N91to135inBinary()
{
    writeChannelN(*this, 91, 1, Slots::Channel);
    buildBinaryNcodeListpt1();
}

void CBPLLDataWin::N127to171inBinary()
{
    writeChannelN(*this, 127, 1, Slots::Channel);
    buildBinaryNcodeListpt1();
}

void CBPLLDataWin::N128to172inBinary()
{
    writeChannelN(*this, 128, 1, Slots::Channel);
    buildBinaryNcodeListpt1();
}

void CBPLLDataWin::N143to187inBinary()
{
    writeChannelN(*this, 143, 1, Slots::Channel);
    buildBinaryNcodeListpt1();
}

void CBPLLDataWin::N172to216inBinary()
{
    writeChannelN(*this, 172, 1, Slots::Channel);
    buildBinaryNcodeListpt1();
}

void CBPLLDataWin::N192to236inBinary()
{
    writeChannelN(*this, 192, 1, Slots::Channel);
    buildBinaryNcodeListpt1();
}

void CBPLLDataWin::N196to240inBinary()
{
    writeChannelN(*this, 196, 1, Slots::Channel);
    buildBinaryNcodeListpt1();
}

void CBPLLDataWin::N224to268inBinary()
{
    writeChannelN(*this, 224, 1, Slots::Channel);
    buildBinaryNcodeListpt1();
}

void CBPLLDataWin::N255to211inBinary()
{
    writeChannelN(*this, 255, -1, Slots::Channel);
    buildBinaryNcodeListpt1();
}

void CBPLLDataWin::N330to286inBinary()
{
    writeChannelN(*this, 330, -1, Slots::Channel);
    buildBinaryNcodeListpt1();
}

void CBPLLDataWin::N91to135inBCD()
{
    writeChannelN(*this, 91, 1, Slots::Channel);
    buildBCDNcodeListpt1();
}

void CBPLLDataWin::N109to153inBCD()
{
    writeChannelN(*this, 109, 1, Slots::Channel);
    buildBCDNcodeListpt1();
}

void CBPLLDataWin::N182to226inBCD()
{
    writeChannelN(*this, 182, 1, Slots::Channel);
    buildBCDNcodeListpt1();
}

// The inside-PLL tables serve chips that form N from an internal ROM: the
// ROM conversion that follows shows the pins, so no pin-state builder runs.
void CBPLLDataWin::N182to270insidePLL() { writeChannelN(*this, 182, 2, Slots::Channel); }
void CBPLLDataWin::N273to361insidePLL() { writeChannelN(*this, 273, 2, Slots::Channel); }
void CBPLLDataWin::N364to452insidePLL() { writeChannelN(*this, 364, 2, Slots::Channel); }
void CBPLLDataWin::N2760to2799insidePLL() { writeChannelN(*this, 2760, 1, Slots::Plain); }
void CBPLLDataWin::N3254to3342insidePLL() { writeChannelN(*this, 3254, 2, Slots::Channel); }
void CBPLLDataWin::N3345to3433insidePLL() { writeChannelN(*this, 3345, 2, Slots::Channel); }
void CBPLLDataWin::N3381to3459insidePLL() { writeChannelN(*this, 3381, 2, Slots::Plain); }
void CBPLLDataWin::N3472to3550insidePLL() { writeChannelN(*this, 3472, 2, Slots::Plain); }
void CBPLLDataWin::N5393to5481insidePLL() { writeChannelN(*this, 5393, 2, Slots::Channel); }

} // namespace vantrel
