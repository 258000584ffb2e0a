// The 23 channel-to-N tables: the N of every channel, the follow-up builder,
// and what a channel outside 1 to 40 does.
#include "support/ncode_fixture.h"
#include <ostream>

namespace vantrel::testing_ncode {
namespace {

// The 10 kHz raster place of channels 1 to 40, with the five empty places and
// channel 23 above 24 and 25.
constexpr int kSlot[40] = {0,  1,  2,  4,  5,  6,  7,  9,  10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22, 24,
                           25, 26, 29, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44};

// What the follow-up builder must leave in label row 29 after a table runs: Nothing expects the
// row untouched, BinaryRow expects N's own bits, and BcdRow expects N's decimal digits packed four
// bits each.
enum FollowUp { Nothing, BinaryRow, BcdRow };

// One table's rule and its checks: N = n1 + perSlot × place, where the place is kSlot for the
// raster or channel − 1 when plainSlot is set; perSlot is −1 for the descending tables.
struct Table {
    const char* name;
    // Pointer to the member function under test; run() calls it on the fixture's window through
    // `.*`.
    void (CBPLLDataWin::*method)();
    int n1;
    int perSlot;
    bool plainSlot;
    FollowUp followUp;
    // at22 to at25 and at40 are typed by hand, so they check the kSlot formula instead of
    // repeating it.
    int at22, at23, at24, at25, at40; // literal N texts the rule must give
};

// gtest prints a case through this overload, so failures name the table instead of dumping the
// struct's bytes.
void PrintTo(const Table& c, std::ostream* os) { *os << c.name; }

// Worked rows: N255to211inBinary at channel 23 gives 255 − 29 = 226 (kSlot[22] is 29), and at
// channel 40 it gives 255 − 44 = 211. N3381to3459insidePLL uses plain places, so channel 23 gives
// 3381 + 2 × 22 = 3425.
const Table kTables[] = {
    {"N91to135inBCD", &CBPLLDataWin::N91to135inBCD, 91, 1, false, BcdRow, 117, 120, 118, 119, 135},
    {"N91to135inBinary", &CBPLLDataWin::N91to135inBinary, 91, 1, false, BinaryRow, 117, 120, 118, 119, 135},
    {"N79to123inBinary", &CBPLLDataWin::N79to123inBinary, 79, 1, false, BinaryRow, 105, 108, 106, 107, 123},
    {"N143to187inBinary", &CBPLLDataWin::N143to187inBinary, 143, 1, false, BinaryRow, 169, 172, 170, 171, 187},
    {"N127to171inBinary", &CBPLLDataWin::N127to171inBinary, 127, 1, false, BinaryRow, 153, 156, 154, 155, 171},
    {"N172to216inBinary", &CBPLLDataWin::N172to216inBinary, 172, 1, false, BinaryRow, 198, 201, 199, 200, 216},
    {"N255to211inBinary", &CBPLLDataWin::N255to211inBinary, 255, -1, false, BinaryRow, 229, 226, 228, 227, 211},
    {"N224to268inBinary", &CBPLLDataWin::N224to268inBinary, 224, 1, false, BinaryRow, 250, 253, 251, 252, 268},
    {"N330to286inBinary", &CBPLLDataWin::N330to286inBinary, 330, -1, false, BinaryRow, 304, 301, 303, 302, 286},
    {"N109to153inBCD", &CBPLLDataWin::N109to153inBCD, 109, 1, false, BcdRow, 135, 138, 136, 137, 153},
    {"N182to226inBCD", &CBPLLDataWin::N182to226inBCD, 182, 1, false, BcdRow, 208, 211, 209, 210, 226},
    {"N196to240inBinary", &CBPLLDataWin::N196to240inBinary, 196, 1, false, BinaryRow, 222, 225, 223, 224, 240},
    {"N192to236inBinary", &CBPLLDataWin::N192to236inBinary, 192, 1, false, BinaryRow, 218, 221, 219, 220, 236},
    {"N182to270insidePLL", &CBPLLDataWin::N182to270insidePLL, 182, 2, false, Nothing, 234, 240, 236, 238, 270},
    {"N273to361insidePLL", &CBPLLDataWin::N273to361insidePLL, 273, 2, false, Nothing, 325, 331, 327, 329, 361},
    {"N128to172inBinary", &CBPLLDataWin::N128to172inBinary, 128, 1, false, BinaryRow, 154, 157, 155, 156, 172},
    {"N3254to3342insidePLL", &CBPLLDataWin::N3254to3342insidePLL, 3254, 2, false, Nothing, 3306, 3312, 3308, 3310,
     3342},
    {"N3345to3433insidePLL", &CBPLLDataWin::N3345to3433insidePLL, 3345, 2, false, Nothing, 3397, 3403, 3399, 3401,
     3433},
    {"N5393to5481insidePLL", &CBPLLDataWin::N5393to5481insidePLL, 5393, 2, false, Nothing, 5445, 5451, 5447, 5449,
     5481},
    {"N364to452insidePLL", &CBPLLDataWin::N364to452insidePLL, 364, 2, false, Nothing, 416, 422, 418, 420, 452},
    {"N3381to3459insidePLL", &CBPLLDataWin::N3381to3459insidePLL, 3381, 2, true, Nothing, 3423, 3425, 3427, 3429,
     3459},
    {"N2760to2799insidePLL", &CBPLLDataWin::N2760to2799insidePLL, 2760, 1, true, Nothing, 2781, 2782, 2783, 2784,
     2799},
    {"N3472to3550insidePLL", &CBPLLDataWin::N3472to3550insidePLL, 3472, 2, true, Nothing, 3514, 3516, 3518, 3520,
     3550},
};

// The parameter selects one table, and `win` comes from the NcodeWindow fixture.
class ChannelTable : public NcodeWindow, public ::testing::WithParamInterface<Table> {
protected:
    void run() { (win.*GetParam().method)(); }
    // Channel numbers are 1 to 40 here; callers never pass a value outside that range into kSlot.
    int expected(int channel) const
    {
        const Table& t = GetParam();
        // Example: N91to135inBCD at channel 24 gives 91 + 1 × kSlot[23] = 91 + 27 = 118, which is
        // also its at24 literal.
        return t.n1 + t.perSlot * (t.plainSlot ? channel - 1 : kSlot[channel - 1]);
    }
};

// Each of the 40 channels must be stored in channelno and must show the formula's N as decimal
// text in StaticText56.
TEST_P(ChannelTable, EveryChannelFollowsTheRule)
{
    for (int c = 1; c <= 40; ++c) {
        selectChannel(c);
        run();
        EXPECT_EQ(win.channelno, c);
        EXPECT_EQ(win.StaticText56().text(), std::to_string(expected(c))) << "channel " << c;
    }
}

TEST_P(ChannelTable, LiteralEntriesAroundChannel23)
{
    const Table& t = GetParam();
    // Channel 1 is checked against n1 directly, because every place formula maps channel 1 to
    // place 0.
    const std::pair<int, int> cases[] = {{1, t.n1}, {22, t.at22}, {23, t.at23}, {24, t.at24}, {25, t.at25}, {40, t.at40}};
    for (auto [channel, n] : cases) {
        selectChannel(channel);
        run();
        EXPECT_EQ(win.StaticText56().text(), std::to_string(n)) << "channel " << channel;
    }
}

// Only channel 1 is tested, since the expected row depends only on n1 and the follow-up kind.
TEST_P(ChannelTable, FollowUpBuilderShowsTheNewCode)
{
    // Channel 1's N in binary or BCD weighting, or the row left alone.
    setTexts(29, kMarkerRow);
    selectChannel(1);
    run();
    const int n = GetParam().n1;
    switch (GetParam().followUp) {
    case Nothing:
        EXPECT_EQ(texts(29), kMarkerRow);
        break;
    case BinaryRow:
        EXPECT_EQ(texts(29), bitTexts(static_cast<unsigned>(n)));
        break;
    case BcdRow:
        // BCD packing of n1: 91 becomes 1 | 9<<4 = 0x91, and 109 becomes 9 | 0<<4 | 1<<8 = 0x109.
        EXPECT_EQ(texts(29), bitTexts(static_cast<unsigned>(n % 10 | (n / 10 % 10) << 4 | (n / 100) << 8)));
        break;
    }
    // A valid channel must not raise any message, whatever the follow-up kind.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_P(ChannelTable, ChannelOutsideOneToFortyKeepsTheCarrier)
{
    // Each pair is the typed text and the channelno it must leave. "41" is stored as it stands, ""
    // reads as 0, and "-0.5" cuts to 0.
    const std::pair<const char*, std::int64_t> cases[] = {{"0", 0}, {"41", 41}, {"", 0}, {"-3", -3}, {"-0.5", 0}};
    for (auto [text, value] : cases) {
        // These seeds show whether the table wrote anything when the channel was out of range.
        win.StaticText56().setText("previous");
        setTexts(29, kMarkerRow);
        selectChannelText(text);
        run();
        EXPECT_EQ(win.channelno, value) << '"' << text << '"';
        EXPECT_EQ(win.StaticText56().text(), "previous") << '"' << text << '"';
        // The tables without a follow-up must stay silent. The others run their builder on the
        // carrier "previous", leave row 29 alone and show exactly one message.
        if (GetParam().followUp == Nothing) {
            EXPECT_EQ(texts(29), kMarkerRow);
            EXPECT_TRUE(messages.shown.empty());
        } else {
            // The builder still runs on the unchanged carrier and reports it.
            EXPECT_EQ(texts(29), kMarkerRow);
            EXPECT_EQ(messages.shown.size(), 1u);
        }
        // The messages are cleared so that the next case's count starts from zero.
        messages.shown.clear();
    }
}

TEST_P(ChannelTable, FractionIsCutTowardZero)
{
    // "40.9" must cut to 40 and stay inside the range; rounding it would give 41, which the rule
    // does not cover.
    const std::pair<const char*, int> cases[] = {{"40.9", 40}, {"12.9", 12}, {"1.5", 1}};
    for (auto [text, channel] : cases) {
        selectChannelText(text);
        run();
        EXPECT_EQ(win.channelno, channel);
        EXPECT_EQ(win.StaticText56().text(), std::to_string(expected(channel))) << text;
    }
}

// The name generator uses each table's name, which contains only letters and digits, so gtest
// accepts it as a test name.
INSTANTIATE_TEST_SUITE_P(All, ChannelTable, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

using ChannelTables = NcodeWindow;

// Channel 8 is place kSlot[7] = 9, so N = 91 + 9 = 100. In BCD that is only the hundreds digit,
// 0x100, a single set bit.
TEST_F(ChannelTables, SameChannelTwiceWritesTheSameText)
{
    selectChannel(8);
    win.N91to135inBCD();
    const auto first = texts(29);
    EXPECT_EQ(win.StaticText56().text(), "100");
    win.N91to135inBCD();
    EXPECT_EQ(win.StaticText56().text(), "100");
    EXPECT_EQ(texts(29), first);
    EXPECT_EQ(first, row("0000000010"));
}

// Labels 29 to 38 alternate in visibility and the radio button's value is recorded first, so any
// change a table makes to them shows up. Three kinds of table are run: descending binary, BCD and
// inside-PLL.
TEST_F(ChannelTables, TablesNeverTouchVisibilityOrChoice)
{
    for (int n = 29; n <= 38; ++n)
        label(n).setVisible(n % 2 == 0);
    const bool tx = win.RadioButton5().value();
    selectChannel(23);
    win.N255to211inBinary();
    win.N182to226inBCD();
    win.N5393to5481insidePLL();
    for (int n = 29; n <= 38; ++n)
        EXPECT_EQ(label(n).visible(), n % 2 == 0);
    EXPECT_EQ(win.RadioButton5().value(), tx);
    EXPECT_FALSE(win.isBCDROM140 || win.isLEDrom140 || win.TRshift);
}

} // namespace
} // namespace vantrel::testing_ncode
