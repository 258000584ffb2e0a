#include "simulator/CBPLLDataWin.h"

#include "platform/text.h"
#include "simulator/model/freq_variants.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

// Central recalculation, slider range, block diagram and code list.

namespace vantrel {

namespace {

// ---- Slider ranges ----------------------------------------------------------

struct Range {
    int minimum;
    int maximum;
    int step;
};

struct SliderRow {
    bool useDefault; // no range of its own: the default range of the view
    Range tx;
    Range rx;
};

constexpr SliderRow kDefaultRange{true, {}, {}};
constexpr SliderRow one(Range r) { return {false, r, r}; }
constexpr SliderRow two(Range tx, Range rx) { return {false, tx, rx}; }

// Variants whose "N" comes from a channel table span that table; variants
// programmed through pins span every code their bits can express.
constexpr std::array<SliderRow, simvariant::kRowCount> kSliderRanges{{
    kDefaultRange,                                  // Choose a PLL type...
    two({3345, 3433, 2}, {3254, 3342, 2}),          // Cobra 25LTD
    two({273, 361, 2}, {182, 270, 2}),              // Cobra 29LTD
    two({273, 361, 2}, {182, 270, 2}),              // LC7120 (V1)
    two({273, 361, 2}, {364, 452, 2}),              // LC7120 (V2)
    two({3345, 3433, 2}, {3254, 3342, 2}),          // LC7130
    two({3345, 3433, 2}, {3254, 3342, 2}),          // LC7131 (AM)
    one({3254, 3342, 2}),                           // LC7131 (SSB)
    two({5393, 5481, 2}, {3254, 3342, 2}),          // LC7132
    two({3345, 3433, 2}, {3254, 3342, 2}),          // LC7135
    two({2760, 2799, 1}, {3381, 3459, 2}),          // LC7136/LC7137
    one({64, 127, 1}),                              // MB8719 (Pin10 high)
    one({128, 191, 1}),                             // MB8719 (Pin10 low)
    kDefaultRange,                                  // MC145106 (V1)
    kDefaultRange,                                  // MC145106 (V2)
    kDefaultRange,                                  // PLL02A (SSB)
    kDefaultRange,                                  // PLL02A (AM) 3 Crystal
    kDefaultRange,                                  // PLL02A (AM) 2 Crystal
    one({0, 255, 1}),                               // SM5104
    two({3345, 3433, 2}, {3254, 3342, 2}),          // TC9106
    two({3472, 3550, 2}, {3381, 3459, 2}),          // TC9119
    kDefaultRange,                                  // uPD858 (SSB)
    kDefaultRange,                                  // uPD858 (AM) 3 Crystal
    kDefaultRange,                                  // uPD858 (AM) 2 Crystal
    one({0, 255, 1}),                               // uPD861 (Binary) 3 Crystal V1
    one({0, 255, 1}),                               // uPD861 (Binary) 3 Crystal V2
    one({0, 255, 1}),                               // uPD861 (Binary) 3 Crystal V3
    one({91, 135, 1}),                              // uPD861 (BCD/ROM) 2 Crystal
    two({273, 361, 2}, {182, 270, 2}),              // uPD2814
    two({273, 361, 2}, {182, 270, 2}),              // uPD2816 (AM)
    one({273, 361, 2}),                             // uPD2816 (SSB)
    one({91, 135, 1}),                              // uPD2824
}};

std::string decimal(std::int64_t value) { return integerToText(value); }

// ---- Block diagram layout ---------------------------------------------------

// The lines of the diagram; no line bears the number 14, 21 or 33.
constexpr std::array<std::string_view, 32> kLines{
    "Line1",  "Line2",  "Line3",  "Line4",  "Line5",  "Line6",  "Line7",  "Line8",
    "Line9",  "Line10", "Line11", "Line12", "Line13", "Line15", "Line16", "Line17",
    "Line18", "Line19", "Line20", "Line22", "Line23", "Line24", "Line25", "Line26",
    "Line27", "Line28", "Line29", "Line30", "Line31", "Line32", "Line34", "Line35",
};

// No variant: only the fixed blocks and the lines between them remain.
constexpr std::array<std::string_view, 26> kNoVariantHidden{
    "Placard3", "Placard4", "Placard5", "Placard6", "Placard7", "Placard8", "Placard9",
    "GroupBox16", "StaticText121", "StaticText122", "StaticText123", "StaticText124",
    "Line3", "Line4", "Line10", "Line11", "Line12", "Line13", "Line15", "Line16",
    "Line17", "Line18", "Line19", "Line20", "Line34", "Line35",
};
// No offset oscillator.
constexpr std::array<std::string_view, 2> kNoOffsetHidden{"Placard4", "Line4"};
// Transmit doubler: the I.F. oscillator feeds no transmit mixer.
constexpr std::array<std::string_view, 2> kDoublerHidden{"Placard7", "Line13"};
// Single receive I.F.: no 2nd receive mixer, the lower "I.F. Out" box instead.
constexpr std::array<std::string_view, 5> kSingleIFHidden{"Placard8", "Placard9", "Line15", "Line17", "Line35"};
// The path to the lower "I.F. Out" box, for radios without it.
constexpr std::array<std::string_view, 3> kStraightIFPath{"Line18", "Line19", "Line20"};

enum Layout : unsigned {
    NoVariant = 1u << 0,
    NoOffset = 1u << 1,
    Doubler = 1u << 2,
    SingleIF = 1u << 3,   // lower "I.F. Out" box in place of the 2nd mixer chain
    BothIF = 1u << 4,     // lower "I.F. Out" box beside the 2nd mixer chain
    NoStraightIF = 1u << 5,
};

constexpr std::array<unsigned, simvariant::kRowCount> kLayouts{
    NoVariant,                          // Choose a PLL type...
    NoOffset | NoStraightIF,            // Cobra 25LTD
    NoStraightIF,                       // Cobra 29LTD
    NoStraightIF,                       // LC7120 (V1)
    NoStraightIF,                       // LC7120 (V2)
    NoOffset | NoStraightIF,            // LC7130
    NoOffset | NoStraightIF,            // LC7131 (AM)
    NoOffset | SingleIF,                // LC7131 (SSB)
    NoOffset | Doubler | NoStraightIF,  // LC7132
    NoOffset | NoStraightIF,            // LC7135
    NoOffset | Doubler | NoStraightIF,  // LC7136/LC7137
    BothIF,                             // MB8719 (Pin10 high)
    BothIF,                             // MB8719 (Pin10 low)
    BothIF,                             // MC145106 (V1)
    BothIF,                             // MC145106 (V2)
    NoStraightIF,                       // PLL02A (SSB)
    NoStraightIF,                       // PLL02A (AM) 3 Crystal
    NoStraightIF,                       // PLL02A (AM) 2 Crystal
    NoStraightIF,                       // SM5104
    NoOffset | NoStraightIF,            // TC9106
    NoOffset | NoStraightIF,            // TC9119
    SingleIF,                           // uPD858 (SSB)
    NoStraightIF,                       // uPD858 (AM) 3 Crystal
    NoStraightIF,                       // uPD858 (AM) 2 Crystal
    NoStraightIF,                       // uPD861 (Binary) 3 Crystal V1
    NoStraightIF,                       // uPD861 (Binary) 3 Crystal V2
    NoStraightIF,                       // uPD861 (Binary) 3 Crystal V3
    NoStraightIF,                       // uPD861 (BCD/ROM) 2 Crystal
    NoStraightIF,                       // uPD2814
    NoStraightIF,                       // uPD2816 (AM)
    SingleIF,                           // uPD2816 (SSB)
    SingleIF,                           // uPD2824
};

// Each block and the labels drawn on it, which show exactly when it shows.
struct BlockLabels {
    std::string_view block;
    std::array<std::string_view, 3> labels; // empty names are unused
};

constexpr std::array<BlockLabels, 9> kBlockLabels{{
    {"Placard3", {"StaticText88", "", ""}},
    {"Placard4", {"StaticText89", "StaticText123", "StaticText124"}},
    {"Placard5", {"StaticText127", "", ""}},
    {"Placard6", {"StaticText128", "StaticText129", "StaticText130"}},
    {"Placard7", {"StaticText131", "StaticText132", "StaticText133"}},
    {"Placard8", {"StaticText134", "", ""}},
    {"Placard9", {"StaticText135", "StaticText140", ""}},
    {"Placard10", {"StaticText125", "StaticText126", ""}},
    {"GroupBox16", {"StaticText136", "StaticText137", ""}},
}};

template <std::size_t N>
void setVisible(const Form& form, const std::array<std::string_view, N>& names, bool visible)
{
    for (auto name : names)
        form.get<Control>(name).setVisible(visible);
}

// The working text of one of the two positions of a code column that may
// hold a pin fixed in hardware ("'0'", "'1'").
void takeBit(const std::string& text, std::string& working)
{
    if (text == "'0'" || text == "0")
        working = "0";
    if (text == "'1'" || text == "1")
        working = "1";
}

} // namespace

void CBPLLDataWin::LockloopCalcs()
{
    // View buttons from the variant's mode; a variant without one leaves the
    // choice to the user.
    if (!RadioButton1().enabled())
        RadioButton1().setEnabled(true);
    if (!RadioButton2().enabled())
        RadioButton2().setEnabled(true);
    if (Binary) {
        if (RadioButton2().enabled())
            RadioButton2().setEnabled(false);
        RadioButton1().setValue(true);
    } else if (BCD) {
        if (RadioButton1().enabled())
            RadioButton1().setEnabled(false);
        RadioButton2().setValue(true);
    }

    Ncodeselect();
    SetNcodeSliderRange();

    // The slider gives "N" on the second tab; "N" moves the slider on the
    // first; the third tab leaves both.
    switch (TabPanel1().selectedTab()) {
    case 1:
        StaticText56().setText(decimal(Slider1().value()));
        break;
    case 0: {
        const std::int64_t n = truncToInt64(textToNumber(StaticText56().text()));
        const auto clamped = std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        Slider1().setValue(static_cast<int>(clamped));
        break;
    }
    default:
        break;
    }

    buildHEXNcodefromDec();

    if (RadioButton1().value()) {
        if (!OutOfRange)
            buildBinaryNcodeListpt1();
        StaticText103().setVisible(false);
    } else if (RadioButton2().value()) {
        if (!OutOfRange)
            buildBCDNcodeListpt1();
        if (!InternalPLLcode)
            StaticText103().setVisible(true);
    }
    if (OutOfRange && !InternalPLLcode) {
        // No builder ran, yet the second tab shows its copy of the pin
        // states: without this it would show the previous variant's states
        // as this variant's own.
        for (auto* label : {&StaticText29(), &StaticText30(), &StaticText31(), &StaticText32(), &StaticText33(),
                            &StaticText34(), &StaticText35(), &StaticText36(), &StaticText37(), &StaticText38()})
            label->setText("");
    }

    StaticText85().setText(StaticText56().text());
    GenerateDownmixFreq();
    GenerateVCOFrequency();
    // The receive rule of the calculator reads the first receive IF, which
    // must already be the current variant's.
    Generate1stRXIF();
    CalculateChannelFreqFromSim();
    ChangeGraphicalLayoutTextForLockloop();
    ChangeGraphicalLayoutForPLLtype();
    HideOrShowforLockloopCalcs();
}

void CBPLLDataWin::SetNcodeSliderRange()
{
    const int row = simvariant::rowOf(PopupMenu1().text());
    Slider1().setLineStep(1);

    const bool binaryView = RadioButton1().value();
    const bool bcdView = !binaryView && RadioButton2().value();
    if (binaryView) {
        StaticText104().setText("Binary Value:");
        StaticText109().setText("16");
        StaticText110().setText("32");
        StaticText111().setText("64");
        StaticText112().setText("128");
        StaticText113().setText("256");
        StaticText114().setText("");
    } else if (bcdView) {
        StaticText104().setText("BCD Value:");
        StaticText109().setText("10");
        StaticText110().setText("20");
        StaticText111().setText("40");
        StaticText112().setText("80");
        StaticText113().setText("100");
        StaticText114().setText("200");
    }

    if (row < 0)
        return;
    const auto& entry = kSliderRanges[static_cast<std::size_t>(row)];
    if (!entry.useDefault) {
        Range r = entry.tx;
        if (entry.tx.minimum != entry.rx.minimum || entry.tx.maximum != entry.rx.maximum || entry.tx.step != entry.rx.step)
            r = RadioButton5().value() ? entry.tx : entry.rx;
        // Minimum first, whatever the previous range: it may lie above the
        // old maximum for a moment.
        Slider1().setMinimum(r.minimum);
        Slider1().setMaximum(r.maximum);
        if (r.step == 2)
            Slider1().setLineStep(2);
        StaticText115().setText(decimal(r.minimum));
        StaticText120().setText(decimal(r.maximum));
        return;
    }

    Slider1().setMinimum(0);
    StaticText115().setText("0");
    if (RadioButton1().value()) {
        Slider1().setMaximum(511);
        StaticText120().setText("511");
    } else if (RadioButton2().value()) {
        Slider1().setMaximum(399);
        StaticText120().setText("399");
    }
}

void CBPLLDataWin::ChangeGraphicalLayoutTextForLockloop()
{
    StaticText94().setText(StaticText29().text());
    StaticText95().setText(StaticText30().text());
    StaticText96().setText(StaticText31().text());
    StaticText97().setText(StaticText32().text());
    StaticText98().setText(StaticText33().text());
    StaticText99().setText(StaticText34().text());
    StaticText100().setText(StaticText35().text());
    StaticText101().setText(StaticText36().text());
    StaticText102().setText(StaticText37().text());
    StaticText103().setText(StaticText38().text());

    if (!StaticText69().text().empty())
        StaticText121().setText(StaticText69().text());
    else
        StaticText121().setText(StaticText62().text());
    StaticText123().setText(StaticText61().text());
    StaticText132().setText(StaticText60().text());
    Generate1stRXIF();
    StaticText126().setText("(" + StaticText136().text() + ")");
    StaticText129().setText(StaticText65().text());
}

void CBPLLDataWin::ChangeGraphicalLayoutForPLLtype()
{
    const int row = simvariant::rowOf(PopupMenu1().text());

    // Defaults cover every control any variant changes, so the layout is a
    // function of the variant alone.
    for (auto name : {"Placard3", "Placard4", "Placard5", "Placard6", "Placard7", "Placard8", "Placard9"})
        get<Control>(name).setVisible(true);
    Placard10().setVisible(false);
    StaticText121().setVisible(true);
    StaticText122().setVisible(true);
    StaticText123().setVisible(true);
    StaticText124().setVisible(true);
    StaticText88().setText("TX Mixer");
    setVisible(*this, kLines, true);
    GroupBox16().setVisible(true);

    if (row < 0)
        return;
    const unsigned layout = kLayouts[static_cast<std::size_t>(row)];
    if (layout & NoVariant)
        setVisible(*this, kNoVariantHidden, false);
    if (layout & NoOffset)
        setVisible(*this, kNoOffsetHidden, false);
    if (layout & Doubler) {
        setVisible(*this, kDoublerHidden, false);
        StaticText88().setText("TX Doubler");
    }
    if (layout & SingleIF) {
        setVisible(*this, kSingleIFHidden, false);
        Placard10().setVisible(true);
    }
    if (layout & BothIF)
        Placard10().setVisible(true);
    if (layout & NoStraightIF)
        setVisible(*this, kStraightIFPath, false);
}

void CBPLLDataWin::HideOrShowforLockloopCalcs()
{
    for (const auto& b : kBlockLabels) {
        const bool visible = get<Control>(b.block).visible();
        for (auto label : b.labels)
            if (!label.empty())
                get<Control>(label).setVisible(visible);
    }
}

void CBPLLDataWin::BuildPLLNcodeList()
{
    ListBox& list = ListBox1();
    list.removeAllRows();
    PopupMenu& channels = PopupMenu8();
    if (PopupMenu1().text() == simvariant::kRowTexts[0])
        return;

    channels.setSelectedRow(0);
    Ncodeselect();

    // The labels each pass reads, looked up once for the 40 passes.
    const std::array<const Label*, 10> romPins{&StaticText70(), &StaticText71(), &StaticText72(), &StaticText73(),
                                               &StaticText74(), &StaticText75(), &StaticText76(), &StaticText77(),
                                               &StaticText78(), &StaticText79()};
    const std::array<const Label*, 10> pins{&StaticText29(), &StaticText30(), &StaticText31(), &StaticText32(),
                                            &StaticText33(), &StaticText34(), &StaticText35(), &StaticText36(),
                                            &StaticText37(), &StaticText38()};
    const Label& romCode = StaticText80();
    const Label& carrier = StaticText56();

    // The seventh and eighth positions may hold a pin the chip fixes; a row
    // whose label holds neither digit keeps the digit of an earlier row.
    std::string bit6;
    std::string bit7;
    for (int pass = 1; pass <= 40; ++pass) {
        list.addRow(std::string());
        const std::int64_t channel = truncToInt64(textToNumber(channels.text()));
        auto setCell = [&list](int column, std::string text) {
            list.setCell(list.rowCount() - 1, column, std::move(text));
        };
        std::string code;
        if (isBCDROM140 || isLEDrom140) {
            setCell(0, decimal(channel));
            setCell(1, decimal(truncToInt64(textToNumber(romCode.text()))));
            for (const Label* pin : romPins)
                code += pin->text();
        } else {
            const std::int64_t n = truncToInt64(textToNumber(carrier.text()));
            takeBit(pins[6]->text(), bit6);
            takeBit(pins[7]->text(), bit7);
            setCell(0, decimal(channel));
            setCell(1, decimal(n));
            for (std::size_t i = 0; i < pins.size(); ++i)
                code += i == 6 ? bit6 : i == 7 ? bit7 : pins[i]->text();
        }
        setCell(2, std::move(code));

        const int index = channels.selectedRow();
        if (index < channels.rowCount() - 1)
            channels.setSelectedRow(index + 1);
        Ncodeselect();
    }
    channels.setSelectedRow(0);
}

} // namespace vantrel
