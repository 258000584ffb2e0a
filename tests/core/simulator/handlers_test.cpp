// The fourteen handlers and the runs they nest, driven through the form
// model's setters the way a user's clicks arrive.
#include "support/freq_fixture.h"

#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

namespace vantrel {
namespace {

using testing_freq::UserFixture;

// Reads a label's numeric text as a whole number, so a readout such as "3276" can be compared with
// the slider's int. Empty or non-numeric text gives 0.
std::int64_t whole(const Label& l) { return truncToInt64(textToNumber(l.text())); }

// ---- Nested runs ---------------------------------------------------------------

TEST_F(UserFixture, VariantChangeOnTheSecondTabPutsNOnTheLowEndOfTheRange)
{
    // Working on the second tab first, the variant change puts N at the transmit low end, 3345, on
    // the slider and on both the StaticText56 and StaticText85 readouts.
    pickTab(1);
    pickVariant("Cobra 25LTD");
    EXPECT_EQ(w.Slider1().value(), 3345);
    EXPECT_EQ(w.StaticText56().text(), "3345");
    EXPECT_EQ(w.StaticText85().text(), "3345");
    // RX: the low end of the receive range.
    w.RadioButton6().setValue(true);
    // Both the slider's minimum and its value move, so the slider sits exactly on the new lower
    // bound, 3254.
    EXPECT_EQ(w.Slider1().minimum(), 3254);
    EXPECT_EQ(w.Slider1().value(), 3254);
    EXPECT_EQ(w.StaticText56().text(), "3254");
    // Back to TX: the low end of the transmit range.
    w.RadioButton5().setValue(true);
    EXPECT_EQ(w.Slider1().value(), 3345);
    EXPECT_EQ(w.StaticText56().text(), "3345");
}

TEST_F(UserFixture, VariantChangeOnTheFirstTabLeavesTheSliderOnN)
{
    pickVariant("Cobra 29LTD");
    pickChannel(40);
    pickVariant("LC7120 (V2)");
    // The recalculation moved the slider to the channel's N; the return to 0
    // that follows ran the recalculation again, which moved it back.
    EXPECT_EQ(w.StaticText56().text(), "361");
    EXPECT_EQ(w.Slider1().value(), 361);
    // For the same channel 40, switching to receive recalculates N as 452 and moves the slider
    // with it, while StaticText65 keeps the channel's 27.40500.
    w.RadioButton6().setValue(true);
    EXPECT_EQ(w.StaticText56().text(), "452");
    EXPECT_EQ(w.Slider1().value(), 452);
    EXPECT_EQ(w.StaticText65().text(), "27.40500");
}

TEST_F(UserFixture, RecalculationSelectsTheVariantsViewButton)
{
    pickVariant("uPD858 (AM) 2 Crystal");
    // A BCD variant selects RadioButton2 and disables RadioButton1, so the user cannot switch the
    // view away. The tenth state label, StaticText103, is shown.
    EXPECT_TRUE(w.RadioButton2().value());
    EXPECT_FALSE(w.RadioButton1().value());
    EXPECT_FALSE(w.RadioButton1().enabled());
    EXPECT_TRUE(w.RadioButton2().enabled());
    EXPECT_TRUE(w.StaticText103().visible());

    // An internal-code chip leaves the tenth state as its profile hid it.
    pickVariant("LC7130");
    EXPECT_TRUE(w.RadioButton2().value());
    EXPECT_FALSE(w.StaticText103().visible());

    pickVariant("SM5104");
    // A binary variant is the mirror case: RadioButton1 is selected and RadioButton2 is disabled.
    // The tenth state stays hidden.
    EXPECT_TRUE(w.RadioButton1().value());
    EXPECT_FALSE(w.RadioButton2().value());
    EXPECT_FALSE(w.RadioButton2().enabled());
    EXPECT_FALSE(w.StaticText103().visible());

    // With no variant the buttons are the user's: both enabled, view kept.
    pickVariant("Choose a PLL type...");
    EXPECT_TRUE(w.RadioButton1().enabled());
    EXPECT_TRUE(w.RadioButton2().enabled());
    // The selection left behind by SM5104 stays in place. Only the enabled states change.
    EXPECT_TRUE(w.RadioButton1().value());
    // With both buttons enabled, the user's pick takes effect: RadioButton1 is cleared and
    // StaticText104 is relabelled for BCD.
    w.RadioButton2().setValue(true);
    EXPECT_FALSE(w.RadioButton1().value());
    EXPECT_EQ(w.StaticText104().text(), "BCD Value:");
}

TEST_F(UserFixture, VariantWithoutAPairSelectsTransmitAgain)
{
    pickVariant("Cobra 25LTD");
    pickChannel(10);
    w.RadioButton6().setValue(true);
    // Confirms that receive really took effect (3276 is channel 10's receive N) before the switch.
    // Without it, the checks below could pass without testing anything.
    ASSERT_EQ(w.StaticText56().text(), "3276");
    pickVariant("SM5104");
    EXPECT_TRUE(w.RadioButton5().value());
    EXPECT_FALSE(w.RadioButton6().value());
    // SM5104 has no transmit/receive pair, so both side buttons end disabled, with transmit
    // selected.
    EXPECT_FALSE(w.RadioButton5().enabled());
    EXPECT_FALSE(w.RadioButton6().enabled());
    // After the recalculation, the slider and the N readout agree.
    EXPECT_EQ(w.Slider1().value(), whole(w.StaticText56()));
    EXPECT_EQ(w.StaticText65().text(), "27.07500");
}

TEST_F(UserFixture, PresetsRunTheOscillatorPopupsHandlers)
{
    // A fresh window's offset popup is already on its blank row: "0" stays.
    pickVariant("LC7130");
    EXPECT_EQ(w.StaticText61().text(), "0");
    pickVariant("Cobra 29LTD");
    // Cobra 29LTD's preset fills the offset readout StaticText61 with 15.360, and StaticText62 is
    // recomputed from it as 16.72500.
    EXPECT_EQ(w.StaticText61().text(), "15.360");
    EXPECT_EQ(w.StaticText62().text(), "16.72500");
    // The popup moves back to its blank row, whose text replaces "0".
    pickVariant("LC7130");
    EXPECT_EQ(w.StaticText61().text(), "");
    EXPECT_EQ(w.StaticText123().text(), "");
    // LC7130's preset sets the IF crystal readout StaticText60 and its popup PopupMenu3 to the
    // same 10.240.
    EXPECT_EQ(w.StaticText60().text(), "10.240");
    EXPECT_EQ(w.PopupMenu3().text(), "10.240");
}

TEST_F(UserFixture, CodeListBuildLeavesTheFirstTabOnChannelOne)
{
    pickVariant("Cobra 29LTD");
    pickChannel(17);
    pickTab(2);
    ASSERT_EQ(w.ListBox1().rowCount(), 40);
    // Building the list resets PopupMenu8 to its first row, so the first tab no longer shows
    // channel 17. It shows channel 1's N of 273, StaticText59 "111" and 26.96500.
    EXPECT_EQ(w.PopupMenu8().selectedRow(), 0);
    EXPECT_EQ(w.StaticText56().text(), "273");
    EXPECT_EQ(w.StaticText59().text(), "111");
    EXPECT_EQ(w.StaticText65().text(), "26.96500");
}

// ---- Tabs and the code list ----------------------------------------------------

TEST_F(UserFixture, ThirdTabBuildsAnEmptyListOnlyOnce)
{
    pickVariant("uPD858 (SSB)");
    EXPECT_EQ(w.ListBox1().rowCount(), 0);
    pickTab(2);
    ASSERT_EQ(w.ListBox1().rowCount(), 40);
    // Marking a cell shows whether a later visit rebuilt the list: a rebuild would overwrite the
    // mark.
    w.ListBox1().setCell(0, 1, "marked");
    pickTab(0);
    pickTab(2);
    EXPECT_EQ(w.ListBox1().cell(0, 1), "marked"); // not rebuilt

    // A list of 4 rows is rebuilt, one of 5 is not.
    for (int rows : {4, 5}) {
        w.ListBox1().removeAllRows();
        for (int i = 0; i < rows; ++i)
            w.ListBox1().addRow("x");
        pickTab(0);
        pickTab(2);
        // Of the counts shown here, lists of 0 and 4 rows are rebuilt, while lists of 5 and 40
        // rows are kept as they are.
        EXPECT_EQ(w.ListBox1().rowCount(), rows == 4 ? 40 : 5) << rows;
    }
}

TEST_F(UserFixture, ThirdTabRunsNoRecalculation)
{
    pickVariant("SM5104");
    pickTab(1);
    w.Slider1().setValue(200);
    w.ListBox1().addRow("a");
    for (int i = 0; i < 4; ++i)
        w.ListBox1().addRow("b"); // five rows: the third tab builds nothing
    // A marker text that a recalculation would overwrite. It must survive the tab change, and the
    // N readout must keep the slider's 200.
    w.StaticText65().setText("untouched");
    pickTab(2);
    EXPECT_EQ(w.StaticText65().text(), "untouched");
    EXPECT_EQ(w.StaticText56().text(), "200");
}

TEST_F(UserFixture, VariantChangeOnTheThirdTabRefillsTheList)
{
    pickVariant("SM5104");
    pickTab(2);
    ASSERT_EQ(w.ListBox1().rowCount(), 40);
    pickVariant("LC7130");
    ASSERT_EQ(w.ListBox1().rowCount(), 40);
    // LC7130's code list has decimal "1" for channel 1, unlike SM5104's, so this cell shows the
    // rows were refilled for the new variant.
    EXPECT_EQ(w.ListBox1().cell(0, 1), "1");
    // On another tab the list is emptied and stays empty.
    pickTab(0);
    pickVariant("SM5104");
    EXPECT_EQ(w.ListBox1().rowCount(), 0);
}

TEST_F(UserFixture, NoVariantLeavesTheListEmptyOnEveryShowing)
{
    pickTab(2);
    EXPECT_EQ(w.ListBox1().rowCount(), 0);
    // Even with no rows, PopupMenu8 is reset to its first row.
    EXPECT_EQ(w.PopupMenu8().selectedRow(), 0);
    pickTab(0);
    pickTab(2);
    // An empty list is normally rebuilt on each visit, but with no variant the rebuild adds no
    // rows.
    EXPECT_EQ(w.ListBox1().rowCount(), 0);
}

TEST_F(UserFixture, SideChangeLeavesAFilledListAlone)
{
    pickVariant("Cobra 29LTD");
    pickTab(2);
    // The full row contents from before the side change. The list must come back identical, not
    // rebuilt for receive.
    const auto before = w.ListBox1().rows();
    w.RadioButton6().setValue(true);
    EXPECT_EQ(w.ListBox1().rows(), before);
    // The recalculation on the third tab keeps the channel's N; the slider
    // only takes its low end afterwards.
    EXPECT_EQ(w.StaticText56().text(), "182");
}

// One checked row: a 1-based channel, the expected text of column 1 (decimal) and of column 2
// (code).
struct CodeRow {
    int channel;
    const char* decimal;
    const char* code;
};

// A variant and a sample of its rows. Channels not listed are checked only for their number in
// column 0.
struct CodeListCase {
    const char* variant;
    std::vector<CodeRow> rows;
};

void PrintTo(const CodeListCase& c, std::ostream* os) { *os << c.variant; }

class CodeList : public UserFixture, public ::testing::WithParamInterface<CodeListCase> {};

TEST_P(CodeList, RowsOfTheVariant)
{
    const auto& c = GetParam();
    // Channel 12 is picked before the third tab is opened. The PopupMenu8 check at the end then
    // shows that building the list reset the channel to the first row.
    pickVariant(c.variant);
    pickChannel(12);
    pickTab(2);
    const auto& list = w.ListBox1();
    ASSERT_EQ(list.rowCount(), 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(list.cell(i, 0), std::to_string(i + 1));
    for (const auto& r : c.rows) {
        EXPECT_EQ(list.cell(r.channel - 1, 1), r.decimal) << "channel " << r.channel;
        EXPECT_EQ(list.cell(r.channel - 1, 2), r.code) << "channel " << r.channel;
    }
    EXPECT_EQ(w.PopupMenu8().selectedRow(), 0);
    // Building the list must not raise any message for any of these variants.
    EXPECT_TRUE(messages.shown.empty());
}

// Each code is ten characters with the lowest bit first. MB8719's 79 = 64+8+4+2+1 reads 1111001
// followed by three zeros. For uPD858, 91 is units 1 (1000), tens 9 (1001) and hundreds 0 (00),
// which makes 1000100100. TC9106's 68 = 64+4 reads 00100010 followed by 00.
INSTANTIATE_TEST_SUITE_P(
    Codings, CodeList,
    ::testing::Values(
        // Binary, with the fixed pin '1' of weight 64 and three hidden bits.
        CodeListCase{"MB8719 (Pin10 high)", {{1, "79", "1111001000"}, {40, "123", "1101111000"}}},
        CodeListCase{"MB8719 (Pin10 low)", {{1, "143", "1111000100"}}},
        // BCD: units first, then tens, then hundreds.
        CodeListCase{"uPD858 (SSB)", {{1, "91", "1000100100"}}},
        // BCD ROM: the bracketed code, the tens bit of 40 in the hidden P6.
        CodeListCase{"LC7130", {{1, "1", "1000000000"}, {10, "10", "0000100000"}, {40, "40", "0000001000"}}},
        CodeListCase{"uPD2824", {{1, "1", "1000000000"}}},
        // LED display ROM, both forms.
        CodeListCase{"TC9106", {{1, "255", "1111111100"}, {40, "68", "0010001000"}}},
        CodeListCase{"Cobra 25LTD", {{1, "0", "0000000000"}, {40, "187", "1101110100"}}}));

TEST_F(UserFixture, CodeListOfARomVariantIsTheSameOnBothSides)
{
    pickVariant("LC7130");
    pickTab(2);
    const auto tx = w.ListBox1().rows();
    pickTab(0);
    w.RadioButton6().setValue(true);
    // Picking another variant and then LC7130 again, away from the third tab, empties the list.
    // The next visit therefore builds it again, this time on the receive side.
    pickVariant("LC7131 (AM)");
    pickVariant("LC7130");
    // Confirms that receive is still selected; otherwise the comparison would only repeat the
    // transmit case.
    ASSERT_FALSE(w.RadioButton5().value());
    pickTab(2);
    EXPECT_EQ(w.ListBox1().rows(), tx);
}

// ---- Oscillator controls, "Calculate" ----------------------------------------------

TEST_F(UserFixture, OtherTicksAndTheArrowCopiesTheTypedText)
{
    pickVariant("Cobra 29LTD");
    // The focus count is taken after the preset, so only the requests caused by the tick are
    // counted.
    const int focus = w.EditField2().focusRequests();
    w.CheckBox1().setValue(true);
    EXPECT_FALSE(w.PopupMenu2().enabled());
    EXPECT_TRUE(w.EditField2().enabled());
    EXPECT_TRUE(w.PushButton3().enabled());
    // Ticking requests focus for the edit field exactly once.
    EXPECT_EQ(w.EditField2().focusRequests(), focus + 1);
    EXPECT_EQ(w.StaticText61().text(), "15.360");

    w.EditField2().setText("15.36");
    w.PushButton3().push();
    EXPECT_EQ(w.StaticText61().text(), "15.36");
    // StaticText62 is recomputed from the copied text. 15.36 gives the same 16.72500 as the preset
    // 15.360, while the empty text below leaves 1.365000.
    EXPECT_EQ(w.StaticText62().text(), "16.72500");
    // An empty typed text is copied too.
    w.EditField2().setText("");
    w.PushButton3().push();
    EXPECT_EQ(w.StaticText61().text(), "");
    EXPECT_EQ(w.StaticText62().text(), "1.365000");

    // Unticking leaves the typed value in place until the popup moves.
    w.EditField2().setText("14.5");
    w.PushButton3().push();
    w.CheckBox1().setValue(false);
    EXPECT_TRUE(w.PopupMenu2().enabled());
    EXPECT_FALSE(w.EditField2().enabled());
    EXPECT_EQ(w.StaticText61().text(), "14.5");
    // Unticking does not request focus again.
    EXPECT_EQ(w.EditField2().focusRequests(), focus + 1);
}

TEST_F(UserFixture, TypedNonFiniteOffsetIsShownNotCast)
{
    pickVariant("Cobra 29LTD");
    w.CheckBox1().setValue(true);
    // textToNumber reads each of these as an infinity. StaticText61 must still show the text
    // exactly as typed.
    for (const char* typed : {"1e999", "-1e999", "9e9999"}) {
        w.EditField2().setText(typed);
        w.PushButton3().push();
        EXPECT_EQ(w.StaticText61().text(), typed);
        w.PushButton5().push();
        // Calculate, then leaving the tab and coming back, runs the handlers that use the typed
        // value again. The only requirement is that StaticText62 is not blank.
        pickTab(1);
        pickTab(0);
        EXPECT_FALSE(w.StaticText62().text().empty()) << typed;
    }
    // A typed "5" over a zero downmix keeps its odd "50.00".
    w.EditField2().setText("5");
    w.PushButton3().push();
    w.StaticText63().setText("0");
    w.PushButton3().push();
    EXPECT_EQ(w.StaticText62().text(), "50.00");
}

TEST_F(UserFixture, WhileOtherIsTickedAVariantChangeWritesTheTypedText)
{
    pickVariant("Cobra 29LTD");
    w.CheckBox1().setValue(true);
    w.EditField2().setText("20.000");
    pickVariant("MB8719 (Pin10 high)");
    // The typed text goes to StaticText61, while PopupMenu2 still moves to the new variant's
    // preset, 33.975.
    EXPECT_EQ(w.StaticText61().text(), "20.000");
    EXPECT_EQ(w.PopupMenu2().text(), "33.975");
}

TEST_F(UserFixture, IFCrystalChangesOnlyTheIFReadoutUntilRecalculated)
{
    pickVariant("MB8719 (Pin10 high)");
    const std::string vco = w.StaticText62().text();
    const std::string channel = w.StaticText65().text();
    w.PopupMenu3().setSelectedRow(2); // 9.785
    EXPECT_EQ(w.StaticText60().text(), "9.785");
    // Changing the crystal updates only the IF readout: the VCO text, the channel text and
    // StaticText136 keep their old values.
    EXPECT_EQ(w.StaticText62().text(), vco);
    EXPECT_EQ(w.StaticText65().text(), channel);
    EXPECT_EQ(w.StaticText136().text(), "7.800");
    w.PushButton5().push();
    // Calculate uses the new IF, and StaticText129 takes over the channel text shown before.
    EXPECT_EQ(w.StaticText65().text(), "24.98000");
    EXPECT_EQ(w.StaticText129().text(), channel);
    pickTab(1);
    // Only on entering the second tab are StaticText136 and StaticText132 updated to the new IF.
    EXPECT_EQ(w.StaticText136().text(), "9.785");
    EXPECT_EQ(w.StaticText132().text(), "9.785");
}

TEST_F(UserFixture, LeftArrowOfTheIFOscillatorStaysDisabled)
{
    pickVariant("SM5104");
    EXPECT_FALSE(w.PushButton2().enabled());
    w.StaticText60().setText("typed");
    // Pushing the disabled arrow anyway must leave the text in StaticText60 as it is.
    w.PushButton2().push();
    EXPECT_EQ(w.StaticText60().text(), "typed");
}

TEST_F(UserFixture, CalculateChangesOnlyTheResult)
{
    pickVariant("SM5104");
    w.StaticText62().setText("37.00000");
    w.StaticText60().setText("10.000");
    const std::string n = w.StaticText56().text();
    w.PushButton5().push();
    // The result is taken from the two readouts as they stand: 37.00000 minus 10.000 gives 27.000.
    // Neither input and no other readout changes.
    EXPECT_EQ(w.StaticText65().text(), "27.000");
    EXPECT_EQ(w.StaticText62().text(), "37.00000");
    EXPECT_EQ(w.StaticText56().text(), n);
}

// ---- Channel changes and the second tab --------------------------------------------

TEST_F(UserFixture, ChannelChangeUpdatesOnlyTheFirstTab)
{
    pickVariant("SM5104");
    ASSERT_EQ(w.StaticText85().text(), "128");
    const int slider = w.Slider1().value();
    pickChannel(40);
    EXPECT_EQ(w.StaticText56().text(), "172");
    // StaticText85 and StaticText86, the second tab's readouts, keep 128 and 1.28, while the first
    // tab's StaticText63 follows the new N of 172 as 1.72.
    EXPECT_EQ(w.StaticText85().text(), "128");
    EXPECT_EQ(w.StaticText86().text(), "1.28");
    EXPECT_EQ(w.StaticText63().text(), "1.72");
    EXPECT_EQ(w.StaticText65().text(), "27.40500");
    // StaticText129 keeps the channel shown before the change.
    EXPECT_EQ(w.StaticText129().text(), "26.96500");
    EXPECT_EQ(w.Slider1().value(), slider);
    // The second tab takes N from the slider, not from the new channel.
    pickTab(1);
    EXPECT_EQ(w.StaticText56().text(), std::to_string(slider));
    EXPECT_EQ(w.PopupMenu8().text(), "40");
}

TEST_F(UserFixture, SliderMoveOnTheSecondTab)
{
    pickVariant("PLL02A (SSB)");
    pickTab(1);
    w.Slider1().setValue(300);
    EXPECT_EQ(w.StaticText56().text(), "300");
    // StaticText59 shows N in upper-case hex: 300 is 0x12C. StaticText86 reads 300 / 100 as "3".
    EXPECT_EQ(w.StaticText59().text(), "12C");
    EXPECT_EQ(w.StaticText85().text(), "300");
    EXPECT_EQ(w.StaticText86().text(), "3");
    EXPECT_EQ(w.StaticText62().text(), "17.10500");
    EXPECT_EQ(w.StaticText121().text(), "37.21000");
    EXPECT_EQ(w.StaticText129().text(), "26.51500");
    EXPECT_EQ(w.StaticText94().text(), "0");
    EXPECT_EQ(w.StaticText96().text(), "1");
    EXPECT_EQ(w.PopupMenu8().text(), "1");
    // The slider clamps to the default binary range.
    w.Slider1().setValue(5000);
    // 5000 is beyond the slider's maximum, so the value clamps to 511, the top of the nine-bit
    // binary range.
    EXPECT_EQ(w.StaticText56().text(), "511");
}

TEST_F(UserFixture, ViewButtonsActOnlyWithoutAVariant)
{
    pickTab(1);
    w.Slider1().setValue(399);
    ASSERT_EQ(w.StaticText56().text(), "399");
    w.RadioButton2().setValue(true); // BCD: range 0..399
    EXPECT_EQ(w.Slider1().maximum(), 399);
    // In BCD, 399 is units 9 (1001), tens 9 (1001) and hundreds 3 (11). Lowest bit first that is
    // 1001100111, so the first state label and the tenth both read 1.
    EXPECT_EQ(w.StaticText103().text(), "1");
    EXPECT_EQ(w.StaticText94().text(), "1");
    w.RadioButton1().setValue(true); // Binary again: the slider is not reset
    EXPECT_EQ(w.Slider1().value(), 399);
    // In binary, 399 = 256+128+15, which reads 111100011 lowest bit first. So the first label and
    // the ninth, StaticText102, read 1.
    EXPECT_EQ(w.StaticText94().text(), "1");
    EXPECT_EQ(w.StaticText102().text(), "1");
}

TEST_F(UserFixture, ReceiveIFOfTheNewVariantOnAVariantChange)
{
    pickVariant("LC7120 (V1)");
    w.RadioButton6().setValue(true);
    pickVariant("LC7120 (V2)");
    // Changing variant while on receive shows the new variant's receive IF, 9.785, and leaves both
    // channel readouts on 26.96500.
    EXPECT_EQ(w.StaticText136().text(), "9.785");
    EXPECT_EQ(w.StaticText65().text(), "26.96500");
    EXPECT_EQ(w.StaticText129().text(), "26.96500");
}

// ---- No variant, after each kind of variant ------------------------------------------

class BackToNoVariant : public UserFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(BackToNoVariant, EmptyReadoutsAndNoMessage)
{
    pickVariant(GetParam());
    // Picking channel 23 first means the readouts hold a channel's values at the moment the
    // variant is cleared.
    pickChannel(23);
    pickVariant("Choose a PLL type...");
    EXPECT_EQ(w.StaticText56().text(), "");
    EXPECT_EQ(w.StaticText59().text(), "0");
    EXPECT_EQ(w.StaticText60().text(), "");
    EXPECT_EQ(w.StaticText61().text(), "");
    EXPECT_FALSE(w.StaticText62().visible());
    EXPECT_EQ(w.StaticText62().text(), "");
    EXPECT_EQ(w.StaticText69().text(), "");
    EXPECT_FALSE(w.StaticText63().visible());
    EXPECT_EQ(w.StaticText65().text(), "00.00");
    EXPECT_EQ(w.StaticText136().text(), "");
    EXPECT_EQ(w.StaticText126().text(), "()");
    EXPECT_EQ(w.StaticText2().text(), "");
    EXPECT_FALSE(w.PopupMenu8().enabled());
    EXPECT_FALSE(w.PushButton5().enabled());
    EXPECT_EQ(w.StaticText83().text(), "10.240");
    EXPECT_EQ(w.Slider1().value(), 0);
    for (auto* l : {&w.StaticText29(), &w.StaticText33(), &w.StaticText38()})
        EXPECT_EQ(l->text(), "") << l->name();
    EXPECT_FALSE(w.Placard3().visible());
    EXPECT_FALSE(w.GroupBox16().visible());
    // gtest evaluates the streamed front() only when the check fails. The vector is then
    // non-empty, so front() never reads an empty vector.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

INSTANTIATE_TEST_SUITE_P(EachKind, BackToNoVariant,
                         ::testing::Values("SM5104", "MB8719 (Pin10 low)", "uPD858 (SSB)", "LC7130", "LC7131 (SSB)",
                                           "Cobra 25LTD", "TC9119", "PLL02A (SSB)", "uPD2824", "LC7132"));

// ---- The SSB chip whose state row shows although no builder runs ------------------------

TEST_F(UserFixture, LC7131SSBShowsEmptyStatesNotThePreviousVariants)
{
    pickVariant("SM5104");
    pickTab(1);
    pickTab(0);
    // Confirms that SM5104 filled the state row, so the blanking below is a real change and not
    // the initial state.
    ASSERT_EQ(w.StaticText94().text(), "0");
    pickVariant("LC7131 (SSB)");
    for (auto* l : {&w.StaticText94(), &w.StaticText95(), &w.StaticText96(), &w.StaticText97(), &w.StaticText98(),
                    &w.StaticText99(), &w.StaticText100(), &w.StaticText101(), &w.StaticText102(), &w.StaticText103()})
        EXPECT_EQ(l->text(), "") << l->name();
    // The row and its tenth label stay visible even though every state text is empty.
    EXPECT_TRUE(w.StaticText93().visible());
    EXPECT_TRUE(w.StaticText103().visible());
    // On the first tab the ROM pin row stands in for the pin-state row.
    EXPECT_FALSE(w.StaticText29().visible());
    EXPECT_TRUE(w.StaticText70().visible());
    EXPECT_EQ(w.StaticText65().text(), "26.96500");
}

} // namespace
} // namespace vantrel
