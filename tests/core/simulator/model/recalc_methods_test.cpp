// Slider range, block diagram values and block diagram layout, each run on
// its own over controls set by the test.
#include "support/freq_fixture.h"
#include "support/variant_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>
#include <ostream>

namespace vantrel {
namespace {

using testing_freq::MethodFixture;

// ---- Slider range ---------------------------------------------------------------

struct RangeCase {
    // One side of one variant with the slider range and line step that SetNcodeSliderRange should
    // set for it.
    const char* variant;
    bool tx;
    int minimum;
    int maximum;
    int lineStep;
};

// Prints the variant and side, since each variant has two rows.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.variant << (c.tx ? " TX" : " RX"); }

class SliderRange : public MethodFixture, public ::testing::WithParamInterface<RangeCase> {};

// The end labels StaticText115 and StaticText120 must show the same numbers as the slider's
// minimum and maximum, as decimal text.
TEST_P(SliderRange, RangeStepAndEndLabels)
{
    const auto& c = GetParam();
    variant(c.variant);
    transmit(c.tx);
    w.SetNcodeSliderRange();
    EXPECT_EQ(w.Slider1().minimum(), c.minimum);
    EXPECT_EQ(w.Slider1().maximum(), c.maximum);
    EXPECT_EQ(w.Slider1().lineStep(), c.lineStep);
    EXPECT_EQ(w.StaticText115().text(), std::to_string(c.minimum));
    EXPECT_EQ(w.StaticText120().text(), std::to_string(c.maximum));
}

// Both sides of every variant; the default rows follow the "Binary" view that
// a new window shows.
INSTANTIATE_TEST_SUITE_P(
    AllVariants, SliderRange,
    ::testing::Values(
        RangeCase{"Choose a PLL type...", true, 0, 511, 1}, RangeCase{"Choose a PLL type...", false, 0, 511, 1},
        RangeCase{"Cobra 25LTD", true, 3345, 3433, 2}, RangeCase{"Cobra 25LTD", false, 3254, 3342, 2},
        RangeCase{"Cobra 29LTD", true, 273, 361, 2}, RangeCase{"Cobra 29LTD", false, 182, 270, 2},
        RangeCase{"LC7120 (V1)", true, 273, 361, 2}, RangeCase{"LC7120 (V1)", false, 182, 270, 2},
        RangeCase{"LC7120 (V2)", true, 273, 361, 2}, RangeCase{"LC7120 (V2)", false, 364, 452, 2},
        RangeCase{"LC7130", true, 3345, 3433, 2}, RangeCase{"LC7130", false, 3254, 3342, 2},
        RangeCase{"LC7131 (AM)", true, 3345, 3433, 2}, RangeCase{"LC7131 (AM)", false, 3254, 3342, 2},
        RangeCase{"LC7131 (SSB)", true, 3254, 3342, 2}, RangeCase{"LC7131 (SSB)", false, 3254, 3342, 2},
        RangeCase{"LC7132", true, 5393, 5481, 2}, RangeCase{"LC7132", false, 3254, 3342, 2},
        RangeCase{"LC7135", true, 3345, 3433, 2}, RangeCase{"LC7135", false, 3254, 3342, 2},
        RangeCase{"LC7136/LC7137", true, 2760, 2799, 1}, RangeCase{"LC7136/LC7137", false, 3381, 3459, 2},
        RangeCase{"MB8719 (Pin10 high)", true, 64, 127, 1}, RangeCase{"MB8719 (Pin10 high)", false, 64, 127, 1},
        RangeCase{"MB8719 (Pin10 low)", true, 128, 191, 1}, RangeCase{"MB8719 (Pin10 low)", false, 128, 191, 1},
        RangeCase{"MC145106 (V1)", true, 0, 511, 1}, RangeCase{"MC145106 (V2)", false, 0, 511, 1},
        RangeCase{"PLL02A (SSB)", true, 0, 511, 1}, RangeCase{"PLL02A (AM) 3 Crystal", false, 0, 511, 1},
        RangeCase{"PLL02A (AM) 2 Crystal", true, 0, 511, 1}, RangeCase{"SM5104", true, 0, 255, 1},
        RangeCase{"SM5104", false, 0, 255, 1}, RangeCase{"TC9106", true, 3345, 3433, 2},
        RangeCase{"TC9106", false, 3254, 3342, 2}, RangeCase{"TC9119", true, 3472, 3550, 2},
        RangeCase{"TC9119", false, 3381, 3459, 2}, RangeCase{"uPD858 (SSB)", true, 0, 511, 1},
        RangeCase{"uPD858 (AM) 3 Crystal", false, 0, 511, 1}, RangeCase{"uPD858 (AM) 2 Crystal", true, 0, 511, 1},
        RangeCase{"uPD861 (Binary) 3 Crystal V1", true, 0, 255, 1},
        RangeCase{"uPD861 (Binary) 3 Crystal V2", false, 0, 255, 1},
        RangeCase{"uPD861 (Binary) 3 Crystal V3", true, 0, 255, 1},
        RangeCase{"uPD861 (BCD/ROM) 2 Crystal", true, 91, 135, 1},
        RangeCase{"uPD861 (BCD/ROM) 2 Crystal", false, 91, 135, 1}, RangeCase{"uPD2814", true, 273, 361, 2},
        RangeCase{"uPD2814", false, 182, 270, 2}, RangeCase{"uPD2816 (AM)", true, 273, 361, 2},
        RangeCase{"uPD2816 (AM)", false, 182, 270, 2}, RangeCase{"uPD2816 (SSB)", true, 273, 361, 2},
        RangeCase{"uPD2816 (SSB)", false, 273, 361, 2}, RangeCase{"uPD2824", true, 91, 135, 1},
        RangeCase{"uPD2824", false, 91, 135, 1}));

// In the BCD view (RadioButton2) uPD858 (SSB) tops out at 399 instead of the Binary view's 511
// from the table above, and the top weight caption shows "200".
TEST_F(MethodFixture, SliderDefaultRangeFollowsTheView)
{
    variant("uPD858 (SSB)");
    w.RadioButton2().setValue(true);
    w.SetNcodeSliderRange();
    EXPECT_EQ(w.Slider1().maximum(), 399);
    EXPECT_EQ(w.StaticText120().text(), "399");
    EXPECT_EQ(w.StaticText104().text(), "BCD Value:");
    EXPECT_EQ(w.StaticText114().text(), "200");

    // Neither view selected: only the low end and its label change, and the
    // captions keep their texts.
    w.RadioButton2().setValue(false);
    // Confirms that clearing RadioButton2 left no view selected, which the checks below rely on.
    ASSERT_FALSE(w.RadioButton1().value());
    // The low end is set to 5 first so that a write back to 0 is visible.
    w.Slider1().setMinimum(5);
    w.StaticText115().setText("5");
    w.SetNcodeSliderRange();
    EXPECT_EQ(w.Slider1().minimum(), 0);
    EXPECT_EQ(w.StaticText115().text(), "0");
    EXPECT_EQ(w.Slider1().maximum(), 399);
    EXPECT_EQ(w.StaticText120().text(), "399");
    EXPECT_EQ(w.StaticText104().text(), "BCD Value:");
}

// StaticText104 holds the value caption and 109 to 114 the upper weights; the Binary view leaves
// the top weight 114 empty, where BCD shows 200.
TEST_F(MethodFixture, SliderCaptionsPerView)
{
    const std::vector<std::string> binary{"Binary Value:", "16", "32", "64", "128", "256", ""};
    const std::vector<std::string> bcd{"BCD Value:", "10", "20", "40", "80", "100", "200"};
    auto captions = [this] {
        return std::vector<std::string>{w.StaticText104().text(), w.StaticText109().text(), w.StaticText110().text(),
                                        w.StaticText111().text(), w.StaticText112().text(), w.StaticText113().text(),
                                        w.StaticText114().text()};
    };
    // The prompt is used so that the view buttons alone decide the captions.
    variant("Choose a PLL type...");
    w.RadioButton1().setValue(true);
    w.SetNcodeSliderRange();
    EXPECT_EQ(captions(), binary);
    w.RadioButton2().setValue(true);
    w.SetNcodeSliderRange();
    EXPECT_EQ(captions(), bcd);
    // The four shared weights are never written.
    for (auto* label : {&w.StaticText105(), &w.StaticText106(), &w.StaticText107(), &w.StaticText108()})
        label->setText("keep");
    w.SetNcodeSliderRange();
    EXPECT_EQ(w.StaticText105().text(), "keep");
    EXPECT_EQ(w.StaticText108().text(), "keep");
}

// Each new range lies wholly outside the old one, above it and then below it, so whatever order
// the method writes the two ends in, both must land exactly; the value ends on the nearest end,
// 3345 going up and 270 going down.
TEST_F(MethodFixture, SliderEndsOnExactlyTheNewRangeInBothDirections)
{
    variant("Cobra 25LTD");
    transmit(true);
    w.SetNcodeSliderRange(); // from 0..511 up past the old maximum
    EXPECT_EQ(w.Slider1().minimum(), 3345);
    EXPECT_EQ(w.Slider1().maximum(), 3433);
    EXPECT_EQ(w.Slider1().value(), 3345);
    variant("Cobra 29LTD");
    transmit(false);
    w.SetNcodeSliderRange(); // and back down below the old minimum
    EXPECT_EQ(w.Slider1().minimum(), 182);
    EXPECT_EQ(w.Slider1().maximum(), 270);
    EXPECT_EQ(w.Slider1().value(), 270);
}

// For a text that is no variant, the line step falls back to 1 while the range and end labels keep
// Cobra 25LTD's values; 3345 and 3433 are its transmit range from the table above.
TEST_F(MethodFixture, SliderOfAnUnknownVariantOnlyWritesStepAndCaptions)
{
    variant("Cobra 25LTD");
    w.SetNcodeSliderRange();
    ASSERT_EQ(w.Slider1().lineStep(), 2);
    variant("No such chip");
    w.SetNcodeSliderRange();
    EXPECT_EQ(w.Slider1().lineStep(), 1);
    EXPECT_EQ(w.Slider1().minimum(), 3345);
    EXPECT_EQ(w.StaticText120().text(), "3433");
}

// ---- Block diagram values -------------------------------------------------------

TEST_F(MethodFixture, DiagramValuesCopyTheReadouts)
{
    // The pin row 29 to 38 is copied into 94 to 103 exactly as it stands, quoted and empty texts
    // included, with no parsing.
    variant("MB8719 (Pin10 low)");
    const char* pins[] = {"1", "1", "1", "1", "0", "0", "'0'", "'1'", "0", ""};
    Label* row[] = {&w.StaticText29(), &w.StaticText30(), &w.StaticText31(), &w.StaticText32(), &w.StaticText33(),
                    &w.StaticText34(), &w.StaticText35(), &w.StaticText36(), &w.StaticText37(), &w.StaticText38()};
    Label* copy[] = {&w.StaticText94(), &w.StaticText95(), &w.StaticText96(), &w.StaticText97(), &w.StaticText98(),
                     &w.StaticText99(), &w.StaticText100(), &w.StaticText101(), &w.StaticText102(), &w.StaticText103()};
    for (int i = 0; i < 10; ++i)
        row[i]->setText(pins[i]);
    // StaticText62 is the VCO read-out and 69 the mixer; with 69 empty, 121 takes the VCO text.
    w.StaticText62().setText("34.11500");
    w.StaticText69().setText("");
    w.StaticText61().setText("33.335");
    // The receive value from 60 goes to 132 and 136 unchanged and to 126 in brackets.
    w.StaticText60().setText("7.800");
    w.StaticText65().setText("26.31500");
    w.ChangeGraphicalLayoutTextForLockloop();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(copy[i]->text(), pins[i]) << i;
    EXPECT_EQ(w.StaticText121().text(), "34.11500");
    EXPECT_EQ(w.StaticText123().text(), "33.335");
    EXPECT_EQ(w.StaticText132().text(), "7.800");
    EXPECT_EQ(w.StaticText136().text(), "7.800");
    EXPECT_EQ(w.StaticText126().text(), "(7.800)");
    EXPECT_EQ(w.StaticText129().text(), "26.31500");
}

// A non-empty mixer text takes precedence over the VCO text for 121.
TEST_F(MethodFixture, DiagramShowsTheMixerWhenThereIsOne)
{
    variant("PLL02A (SSB)");
    w.StaticText62().setText("17.55500");
    w.StaticText69().setText("37.66000");
    w.ChangeGraphicalLayoutTextForLockloop();
    EXPECT_EQ(w.StaticText121().text(), "37.66000");

    // For TC9119 the bracketed value in 126 differs from 60's text, so 126 is not always a plain
    // copy.
    variant("TC9119");
    w.StaticText60().setText("10.240464");
    w.ChangeGraphicalLayoutTextForLockloop();
    EXPECT_EQ(w.StaticText126().text(), "(10.69548)");

    // With 60 empty the brackets are still written, giving "()".
    variant("Choose a PLL type...");
    w.StaticText60().setText("");
    w.ChangeGraphicalLayoutTextForLockloop();
    EXPECT_EQ(w.StaticText126().text(), "()");
}

// ---- Block diagram layout -------------------------------------------------------

const std::vector<std::string>& switchable()
{
    // Every diagram control whose visibility changes with the variant; built once on first call
    // and shared by all layout rows.
    static const std::vector<std::string> names{
        "Placard3",      "Placard4",      "Placard5",      "Placard6",      "Placard7", "Placard8", "Placard9",
        "Placard10",     "GroupBox16",    "StaticText121", "StaticText122", "StaticText123", "StaticText124",
        "Line1",  "Line2",  "Line3",  "Line4",  "Line5",  "Line6",  "Line7",  "Line8",  "Line9",  "Line10", "Line11",
        "Line12", "Line13", "Line15", "Line16", "Line17", "Line18", "Line19", "Line20", "Line22", "Line23", "Line24",
        "Line25", "Line26", "Line27", "Line28", "Line29", "Line30", "Line31", "Line32", "Line34", "Line35"};
    return names;
}

// A variant's expected layout: the controls of switchable() that it hides, and the StaticText88
// caption over the transmit block.
struct LayoutCase {
    const char* variant;
    std::set<std::string> hidden; // everything else of switchable() shows
    const char* txCaption;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.variant; }

class DiagramLayout : public MethodFixture, public ::testing::WithParamInterface<LayoutCase> {};

// HideOrShowforLockloopCalcs runs after the layout so that the value labels checked below have
// been matched to their boxes.
TEST_P(DiagramLayout, BoxesLinesAndCaption)
{
    const auto& c = GetParam();
    // The offset box's value and unit follow the box (label-visibility step).
    // Start from another variant's layout: nothing of it may stay behind.
    variant("Choose a PLL type...");
    w.ChangeGraphicalLayoutForPLLtype();
    variant("LC7131 (SSB)");
    w.ChangeGraphicalLayoutForPLLtype();
    variant(c.variant);
    w.ChangeGraphicalLayoutForPLLtype();
    w.HideOrShowforLockloopCalcs();
    // Looks each control up by name; a control is expected visible exactly when the row does not
    // list it as hidden.
    for (const auto& name : switchable())
        EXPECT_EQ(w.get<Control>(name).visible(), c.hidden.count(name) == 0) << name;
    EXPECT_EQ(w.StaticText88().text(), c.txCaption);
    // Labels follow their boxes.
    EXPECT_EQ(w.StaticText89().visible(), w.Placard4().visible());
    EXPECT_EQ(w.StaticText124().visible(), w.Placard4().visible());
    EXPECT_EQ(w.StaticText131().visible(), w.Placard7().visible());
    EXPECT_EQ(w.StaticText135().visible(), w.Placard9().visible());
    EXPECT_EQ(w.StaticText140().visible(), w.Placard9().visible());
    EXPECT_EQ(w.StaticText126().visible(), w.Placard10().visible());
    EXPECT_EQ(w.StaticText137().visible(), w.GroupBox16().visible());
    EXPECT_EQ(w.StaticText88().visible(), w.Placard3().visible());
    // Fixed blocks never change.
    EXPECT_TRUE(w.Placard1().visible());
    EXPECT_TRUE(w.Placard2().visible());
}

// Every variant, the prompt and a text that is no row.
const LayoutCase kLayouts[] = {
    LayoutCase{"Choose a PLL type...",
               {"Placard3", "Placard4", "Placard5", "Placard6", "Placard7", "Placard8", "Placard9", "Placard10",
                "GroupBox16", "StaticText121", "StaticText122", "StaticText123", "StaticText124", "Line3", "Line4",
                "Line10", "Line11", "Line12", "Line13", "Line15", "Line16", "Line17", "Line18", "Line19", "Line20",
                "Line34", "Line35"},
               "TX Mixer"},
    // No offset oscillator.
    LayoutCase{"Cobra 25LTD", {"Placard4", "StaticText123", "StaticText124", "Line4", "Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"Cobra 29LTD", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    // No offset oscillator and a single receive I.F.
    LayoutCase{"LC7131 (SSB)", {"Placard4", "StaticText123", "StaticText124", "Placard8", "Placard9", "Line4", "Line15", "Line17", "Line35"},
               "TX Mixer"},
    // Transmit doubler.
    LayoutCase{"LC7132",
               {"Placard4", "StaticText123", "StaticText124", "Placard7", "Line4", "Line13", "Placard10", "Line18", "Line19", "Line20"},
               "TX Doubler"},
    LayoutCase{"LC7136/LC7137",
               {"Placard4", "StaticText123", "StaticText124", "Placard7", "Line4", "Line13", "Placard10", "Line18", "Line19", "Line20"},
               "TX Doubler"},
    // Both receive I.F. outputs.
    LayoutCase{"MB8719 (Pin10 high)", {}, "TX Mixer"}, LayoutCase{"MC145106 (V2)", {}, "TX Mixer"},
    // Single receive I.F. with an offset oscillator.
    LayoutCase{"uPD858 (SSB)", {"Placard8", "Placard9", "Line15", "Line17", "Line35"}, "TX Mixer"},
    LayoutCase{"uPD2824", {"Placard8", "Placard9", "Line15", "Line17", "Line35"}, "TX Mixer"},
    LayoutCase{"TC9119", {"Placard4", "StaticText123", "StaticText124", "Line4", "Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"uPD861 (BCD/ROM) 2 Crystal", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    // The remaining variants, so that every row of the popup has its layout checked.
    LayoutCase{"LC7120 (V1)", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"LC7120 (V2)", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"LC7130", {"Placard4", "StaticText123", "StaticText124", "Line4", "Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"LC7131 (AM)", {"Placard4", "StaticText123", "StaticText124", "Line4", "Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"LC7135", {"Placard4", "StaticText123", "StaticText124", "Line4", "Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"MB8719 (Pin10 low)", {}, "TX Mixer"}, LayoutCase{"MC145106 (V1)", {}, "TX Mixer"},
    LayoutCase{"PLL02A (SSB)", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"PLL02A (AM) 3 Crystal", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"PLL02A (AM) 2 Crystal", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"SM5104", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"TC9106", {"Placard4", "StaticText123", "StaticText124", "Line4", "Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"uPD858 (AM) 3 Crystal", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"uPD858 (AM) 2 Crystal", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"uPD861 (Binary) 3 Crystal V1", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"uPD861 (Binary) 3 Crystal V2", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"uPD861 (Binary) 3 Crystal V3", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"uPD2814", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"uPD2816 (AM)", {"Placard10", "Line18", "Line19", "Line20"}, "TX Mixer"},
    LayoutCase{"uPD2816 (SSB)", {"Placard8", "Placard9", "Line15", "Line17", "Line35"}, "TX Mixer"},
    // A text that is no variant leaves the defaults.
    LayoutCase{"No such chip", {"Placard10"}, "TX Mixer"},
};

// No name generator is given, so instances are numbered and the variant is shown through PrintTo.
INSTANTIATE_TEST_SUITE_P(Patterns, DiagramLayout, ::testing::ValuesIn(kLayouts));

TEST(DiagramLayoutTable, EveryVariantHasItsLayout)
{
    // "No such chip" is passed as the one row allowed that is no popup variant.
    testing::expectOneRowPerVariant(kLayouts, [](const LayoutCase& c) { return c.variant; }, "the layout table",
                                    {"No such chip"});
}

// LC7132 hides Placard7 and Line13 and captions the block "TX Doubler"; LC7135 must restore both
// and the "TX Mixer" caption while keeping Placard4 and Line4 hidden, as both variants lack them.
TEST_F(MethodFixture, DiagramLayoutTransitions)
{
    variant("LC7132");
    w.ChangeGraphicalLayoutForPLLtype();
    variant("LC7135");
    w.ChangeGraphicalLayoutForPLLtype();
    EXPECT_EQ(w.StaticText88().text(), "TX Mixer");
    EXPECT_TRUE(w.Placard7().visible());
    EXPECT_TRUE(w.Line13().visible());
    EXPECT_FALSE(w.Placard4().visible());
    EXPECT_FALSE(w.Line4().visible());

    variant("LC7131 (SSB)");
    w.ChangeGraphicalLayoutForPLLtype();
    variant("LC7131 (AM)");
    w.ChangeGraphicalLayoutForPLLtype();
    // Each pointer is cast to Control* so the braced list has a single element type across the
    // different control classes.
    for (auto* c : {static_cast<Control*>(&w.Placard8()), static_cast<Control*>(&w.Placard9()),
                    static_cast<Control*>(&w.Line15()), static_cast<Control*>(&w.Line17()),
                    static_cast<Control*>(&w.Line35())})
        EXPECT_TRUE(c->visible()) << c->name();
    for (auto* c : {static_cast<Control*>(&w.Placard10()), static_cast<Control*>(&w.Line18()),
                    static_cast<Control*>(&w.Line19()), static_cast<Control*>(&w.Line20())})
        EXPECT_FALSE(c->visible()) << c->name();
}

} // namespace
} // namespace vantrel

namespace vantrel {
namespace {

using testing_freq::MethodFixture;

// ---- Central recalculation, run once with no nested handler -----------------------

TEST_F(MethodFixture, RecalculationRefreshesTheReceiveIFBeforeTheCalculator)
{
    // changetoBCDorBinary and GenerateFrequenciesForSimulator set up the variant's flags and
    // frequencies before LockloopCalcs runs.
    variant("LC7120 (V2)");
    w.changetoBCDorBinary();
    w.GenerateFrequenciesForSimulator();
    transmit(false);
    // A stale receive I.F. in 136 would give a wrong channel; 26.96500 in 65 and 129 shows the
    // value was refreshed to 9.785 before the channel was computed.
    w.StaticText136().setText("10.695"); // left by the previous variant
    w.LockloopCalcs();
    EXPECT_EQ(w.StaticText136().text(), "9.785");
    EXPECT_EQ(w.StaticText65().text(), "26.96500");
    EXPECT_EQ(w.StaticText129().text(), "26.96500");
}

// The selected tab decides the source of N: the popup's channel on the first and third tabs, the
// slider on the second.
TEST_F(MethodFixture, RecalculationOnEachTab)
{
    variant("SM5104");
    w.changetoBCDorBinary();
    w.GenerateFrequenciesForSimulator();
    w.PopupMenu8().setSelectedRow(9); // handler unbound: only the row moves

    // First tab: "N" moves the slider.
    w.LockloopCalcs();
    // The popup's row gives N = 139, which the slider and StaticText85 follow.
    EXPECT_EQ(w.StaticText56().text(), "139");
    EXPECT_EQ(w.Slider1().value(), 139);
    EXPECT_EQ(w.StaticText85().text(), "139");

    // Second tab: the slider gives "N".
    w.TabPanel1().setSelectedTab(1);
    w.Slider1().setValue(200);
    w.LockloopCalcs();
    // N comes from the slider; StaticText59 shows it in hexadecimal, 200 being C8.
    EXPECT_EQ(w.StaticText56().text(), "200");
    EXPECT_EQ(w.StaticText59().text(), "C8");
    EXPECT_EQ(w.StaticText85().text(), "200");

    // Third tab: the channel's "N", the slider left where it was.
    w.TabPanel1().setSelectedTab(2);
    // N returns to the channel's 139 while the slider keeps the 200 set on the second tab.
    w.LockloopCalcs();
    EXPECT_EQ(w.StaticText56().text(), "139");
    EXPECT_EQ(w.Slider1().value(), 200);
}

// LC7130 is both out of range and internal, so LockloopCalcs must leave the tenth state label 103
// hidden, leave the BCD view selected and show no message.
TEST_F(MethodFixture, RecalculationKeepsTheTenthStateOfAnInternalCodeHidden)
{
    variant("LC7130");
    w.changetoBCDorBinary();
    w.GenerateFrequenciesForSimulator();
    ASSERT_TRUE(w.OutOfRange);
    ASSERT_TRUE(w.InternalPLLcode);
    w.StaticText103().setVisible(false);
    w.StaticText29().setText("kept");
    w.LockloopCalcs();
    EXPECT_FALSE(w.StaticText103().visible());
    EXPECT_TRUE(w.RadioButton2().value());
    EXPECT_EQ(w.StaticText94().text(), "kept"); // no builder ran; hidden row copied as it stands
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace vantrel
