#include "simulator/CBPLLDataWin.h"

#include "platform/text.h"
#include "simulator/model/variants.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

// Central recalculation, slider range, block diagram and code list.

namespace vantrel {

namespace {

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
    const auto* v = variants::find(PopupMenu1().text());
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

    if (!v)
        return;
    if (v->txSlider) {
        variants::SliderRange r = *v->txSlider;
        if (v->rxSlider && !RadioButton5().value())
            r = *v->rxSlider;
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
    const auto* v = variants::find(PopupMenu1().text());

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

    if (!v)
        return;
    const unsigned layout = v->diagram;
    if (layout & variants::NoVariant)
        setVisible(*this, kNoVariantHidden, false);
    if (layout & variants::NoOffset)
        setVisible(*this, kNoOffsetHidden, false);
    if (layout & variants::Doubler) {
        setVisible(*this, kDoublerHidden, false);
        StaticText88().setText("TX Doubler");
    }
    if (layout & variants::SingleIF) {
        setVisible(*this, kSingleIFHidden, false);
        Placard10().setVisible(true);
    }
    if (layout & variants::BothIF)
        Placard10().setVisible(true);
    if (layout & variants::NoStraightIF)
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
    if (PopupMenu1().text() == variants::kPrompt)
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
