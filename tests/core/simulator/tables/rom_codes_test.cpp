// ROM input codes: the BCD-addressed ROM and the LED-display ROM in its
// common-anode and common-cathode forms, with their guards and row swap.
#include "support/ncode_fixture.h"
#include <ostream>

namespace vantrel::testing_ncode {
namespace {

// Each guard text must equal the single message a conversion shows when its own flag is false.
constexpr const char* kBcd140Guard = "isBCDrom140 is not true! The 'ConvertNcodetoBCDROM140' Function should not have "
                                     "been called, OR 'isBCDrom140' has not been set";
constexpr const char* kBcd039Guard = "isBCDrom039 is not true! The 'ConvertNcodetoBCDROM039' Function should not have "
                                     "been called, OR 'isBCDrom039' has not been set";
constexpr const char* kLedGuard = "isLEDrom140 is not true! The 'ConvertNcodetoLEDROM140' Function should not have "
                                  "been called, OR 'isLEDrom140' has not been set";

// Labels 70 to 79 are the ROM input pins P0 to P9, and StaticText80 holds the decimal code.
// StaticText81 and StaticText12 appear with the ROM pins, and labels 29 to 38 are the pin-state
// row that the ROM pins replace.
class RomWindow : public NcodeWindow {
protected:
    // As the N selection leaves it: pin-state row shown, ROM row hidden, and
    // texts from an earlier run on every ROM pin.
    void prepare()
    {
        for (int n = 29; n <= 38; ++n)
            label(n).setVisible(true);
        for (int n = 70; n <= 79; ++n)
            label(n).setVisible(false);
        for (int n : {80, 81, 12})
            label(n).setVisible(false);
        // The marker texts and "old" reveal any pin or code that a conversion leaves unwritten.
        setTexts(70, kMarkerRow);
        win.StaticText80().setText("old");
    }
    // Checks the swap: pin-state row hidden, the first shownPins ROM pins visible and the rest
    // hidden, and labels 80, 81 and 12 visible. For the BCD ROM the upper pins pass only because
    // prepare hid them, since that conversion leaves their visibility as found.
    void expectSwapped(int shownPins)
    {
        for (int n = 29; n <= 38; ++n)
            EXPECT_FALSE(label(n).visible()) << n;
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(label(70 + k).visible(), k < shownPins) << "P" << k;
        for (int n : {80, 81, 12})
            EXPECT_TRUE(label(n).visible()) << n;
    }
    // Checks the exact state prepare leaves, for cases where a conversion must change nothing on
    // screen.
    void expectUntouched()
    {
        for (int n = 29; n <= 38; ++n)
            EXPECT_TRUE(label(n).visible());
        for (int n = 70; n <= 79; ++n)
            EXPECT_FALSE(label(n).visible());
        for (int n : {80, 81, 12})
            EXPECT_FALSE(label(n).visible());
        EXPECT_EQ(texts(70), kMarkerRow);
        EXPECT_EQ(win.StaticText80().text(), "old");
    }
};

// ---- BCD ROM ------------------------------------------------------------------

struct BcdRomCase {
    // pins gives P0 to P9, one character each, and code is the expected text of StaticText80.
    int channel;
    const char* pins; // P0 first
    const char* code;
};

void PrintTo(const BcdRomCase& c, std::ostream* os) { *os << "channel " << c.channel; }

class BcdRom140 : public RomWindow, public ::testing::WithParamInterface<BcdRomCase> {};

TEST_P(BcdRom140, ChannelNumberInBcdOnTheRomRow)
{
    prepare();
    selectChannel(GetParam().channel);
    win.isBCDROM140 = true;
    win.ConvertNcodetoBCDROM140();
    // channelno must hold the selected channel once the conversion has run.
    EXPECT_EQ(win.channelno, GetParam().channel);
    EXPECT_EQ(texts(70), row(GetParam().pins));
    EXPECT_EQ(win.StaticText80().text(), GetParam().code);
    // Six ROM inputs show; channel 40's tens bit sits on the hidden P6.
    expectSwapped(6);
    EXPECT_TRUE(messages.shown.empty());
}

// Units go to P0 to P3 and tens to P4 to P7, lowest bit first. Channel 22 gives 0100 and 0100,
// that is "0100010000", and StaticText80 reads 22 again.
INSTANTIATE_TEST_SUITE_P(Table, BcdRom140,
                         ::testing::Values(BcdRomCase{1, "1000000000", "1"}, BcdRomCase{9, "1001000000", "9"},
                                           BcdRomCase{10, "0000100000", "10"}, BcdRomCase{19, "1001100000", "19"},
                                           BcdRomCase{20, "0000010000", "20"}, BcdRomCase{22, "0100010000", "22"},
                                           BcdRomCase{24, "0010010000", "24"}, BcdRomCase{30, "0000110000", "30"},
                                           BcdRomCase{39, "1001110000", "39"}, BcdRomCase{40, "0000001000", "40"}));

class BcdRom039 : public RomWindow, public ::testing::WithParamInterface<BcdRomCase> {};

// This ROM encodes one less than the channel: channel 1 gives all zeros with code 0, and channel
// 40 encodes 39 as "1001110000".
TEST_P(BcdRom039, ChannelMinusOneInBcd)
{
    prepare();
    selectChannel(GetParam().channel);
    win.isBCDrom039 = true;
    win.ConvertNcodetoBCDROM039();
    EXPECT_EQ(texts(70), row(GetParam().pins));
    EXPECT_EQ(win.StaticText80().text(), GetParam().code);
    expectSwapped(6);
}

INSTANTIATE_TEST_SUITE_P(Table, BcdRom039,
                         ::testing::Values(BcdRomCase{1, "0000000000", "0"}, BcdRomCase{11, "0000100000", "10"},
                                           BcdRomCase{23, "0100010000", "22"}, BcdRomCase{40, "1001110000", "39"}));

// Pins beyond the six shown keep their earlier visibility. P7, set visible, stays visible, and P6
// stays hidden even though channel 40 writes a 1 on it.
TEST_F(RomWindow, BcdRomLeavesTheHiddenPinsVisibilityAsFound)
{
    prepare();
    label(77).setVisible(true);
    selectChannel(40);
    win.isBCDROM140 = true;
    win.ConvertNcodetoBCDROM140();
    EXPECT_TRUE(label(77).visible());
    EXPECT_FALSE(label(76).visible());
}

// ---- LED-display ROM ----------------------------------------------------------

// The common-cathode code of channels 1 to 40.
constexpr unsigned kLedCode[40] = {0,  30,  22,  5,   23,  29,  2,  31,  7,   59, 32,  62,  54, 37,
                                   55, 61,  34,  63,  39,  91,  64, 94,  86,  69, 87,  93,  66, 95,
                                   71, 123, 96,  126, 118, 101, 119, 125, 98,  127, 103, 187};

// The parameter is the channel, 1 to 40, and the table is indexed with channel - 1.
class LedRom : public RomWindow, public ::testing::WithParamInterface<int> {};

// Common anode is the eight-bit complement of the table. Channel 2 holds 30, so the pins carry 255
// - 30 = 225, and P8 and P9 read 0, as the literal table shows for 255 ("1111111100").
TEST_P(LedRom, CommonAnodeInvertsTheLitSegments)
{
    const int channel = GetParam();
    const unsigned value = 255 - kLedCode[channel - 1];
    prepare();
    selectChannel(channel);
    win.isLEDrom140 = true;
    // The method without Inverted gives the common-anode form; the Inverted one gives the table
    // value itself.
    win.ConvertNcodetoLEDrom140();
    EXPECT_EQ(texts(70), bitTexts(value));
    EXPECT_EQ(win.StaticText80().text(), std::to_string(value));
    // The LED ROM reveals eight ROM pins, against six for the BCD ROM.
    expectSwapped(8);
}

TEST_P(LedRom, CommonCathodeShowsTheLitSegments)
{
    const int channel = GetParam();
    const unsigned value = kLedCode[channel - 1];
    prepare();
    selectChannel(channel);
    win.isLEDrom140 = true;
    win.ConvertNcodetoLEDrom140Inverted();
    EXPECT_EQ(texts(70), bitTexts(value));
    EXPECT_EQ(win.StaticText80().text(), std::to_string(value));
    expectSwapped(8);
}

// The upper bound of Range is excluded, so channels 1 to 40 all run.
INSTANTIATE_TEST_SUITE_P(EveryChannel, LedRom, ::testing::Range(1, 41));

struct LedCase {
    int channel;
    const char* anodePins;
    const char* anodeCode;
    const char* cathodePins;
    const char* cathodeCode;
};

void PrintTo(const LedCase& c, std::ostream* os) { *os << "channel " << c.channel; }

// No prepare here: both forms run back to back on one window, and the second must overwrite every
// pin and the code.
class LedRomLiteral : public RomWindow, public ::testing::WithParamInterface<LedCase> {};

TEST_P(LedRomLiteral, BothForms)
{
    const LedCase& c = GetParam();
    selectChannel(c.channel);
    win.isLEDrom140 = true;
    win.ConvertNcodetoLEDrom140();
    EXPECT_EQ(texts(70), row(c.anodePins));
    EXPECT_EQ(win.StaticText80().text(), c.anodeCode);
    // The other form afterwards leaves its own pins and code.
    win.ConvertNcodetoLEDrom140Inverted();
    EXPECT_EQ(texts(70), row(c.cathodePins));
    EXPECT_EQ(win.StaticText80().text(), c.cathodeCode);
}

// Channel 40 traced: 187 is 128 + 32 + 16 + 8 + 2 + 1, which sets bits 0, 1, 3, 4, 5 and 7 and
// gives "1101110100". Its complement 68 is 64 + 4, which sets bits 2 and 6 and gives "0010001000".
INSTANTIATE_TEST_SUITE_P(Table, LedRomLiteral,
                         ::testing::Values(LedCase{1, "1111111100", "255", "0000000000", "0"},
                                           LedCase{2, "1000011100", "225", "0111100000", "30"},
                                           LedCase{5, "0001011100", "232", "1110100000", "23"},
                                           LedCase{10, "0010001100", "196", "1101110000", "59"},
                                           LedCase{20, "0010010100", "164", "1101101000", "91"},
                                           LedCase{38, "0000000100", "128", "1111111000", "127"},
                                           LedCase{40, "0010001000", "68", "1101110100", "187"}));

// ---- Guards and channels outside 1 to 40 --------------------------------------

struct Conversion {
    // Describes one conversion for the guard tests: its method, the member flag it checks, the
    // guard text it shows and how many ROM pins it reveals.
    const char* name;
    void (CBPLLDataWin::*method)();
    bool CBPLLDataWin::*flag;
    const char* guard;
    int shownPins;
};

void PrintTo(const Conversion& c, std::ostream* os) { *os << c.name; }

// Both LED forms check isLEDrom140 and share its guard, while each BCD ROM checks its own flag.
const Conversion kConversions[] = {
    {"BCDROM140", &CBPLLDataWin::ConvertNcodetoBCDROM140, &CBPLLDataWin::isBCDROM140, kBcd140Guard, 6},
    {"BCDROM039", &CBPLLDataWin::ConvertNcodetoBCDROM039, &CBPLLDataWin::isBCDrom039, kBcd039Guard, 6},
    {"LEDrom140", &CBPLLDataWin::ConvertNcodetoLEDrom140, &CBPLLDataWin::isLEDrom140, kLedGuard, 8},
    {"LEDrom140Inverted", &CBPLLDataWin::ConvertNcodetoLEDrom140Inverted, &CBPLLDataWin::isLEDrom140, kLedGuard,
     8},
};

class RomGuard : public RomWindow, public ::testing::WithParamInterface<Conversion> {};

TEST_P(RomGuard, WithoutItsFlagShowsTheGuardAndOnlyStoresTheChannel)
{
    prepare();
    // The other ROM flags do not stand in for this one.
    win.isBCDROM140 = win.isBCDrom039 = win.isLEDrom140 = true;
    // Clearing one flag through the member pointer leaves the other two set.
    win.*GetParam().flag = false;
    selectChannel(12);
    (win.*GetParam().method)();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], GetParam().guard);
    // The channel is stored even though nothing on screen changes.
    EXPECT_EQ(win.channelno, 12);
    expectUntouched();
}

TEST_P(RomGuard, ChannelOutsideOneToFortySwapsRowsButWritesNothing)
{
    // 0 and 41 lie just outside 1 to 40, and an empty text and a negative one are outside too.
    // prepare runs on every pass, so each check starts from the same screen.
    for (const char* text : {"0", "41", "", "-2"}) {
        prepare();
        win.*GetParam().flag = true;
        selectChannelText(text);
        (win.*GetParam().method)();
        // The rows swap and the pins appear, but no pin text, code or message is written.
        expectSwapped(GetParam().shownPins);
        EXPECT_EQ(texts(70), kMarkerRow) << text;
        EXPECT_EQ(win.StaticText80().text(), "old");
    }
    EXPECT_TRUE(messages.shown.empty());
}

// 7.9 becomes channel 7 (truncation, not rounding), and a conversion still runs, since
// StaticText80 no longer reads "old".
TEST_P(RomGuard, FractionalChannelIsCutTowardZero)
{
    prepare();
    win.*GetParam().flag = true;
    selectChannelText("7.9");
    (win.*GetParam().method)();
    EXPECT_EQ(win.channelno, 7);
    EXPECT_NE(win.StaticText80().text(), "old");
}

// Each instance is named after its conversion, such as LEDrom140Inverted.
INSTANTIATE_TEST_SUITE_P(All, RomGuard, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantrel::testing_ncode
