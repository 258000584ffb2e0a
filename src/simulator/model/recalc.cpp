#include "simulator/CBPLLDataWin.h"

#include "platform/text.h"
#include "simulator/control_rows.h"
#include "simulator/model/slider_range.h"
#include "simulator/model/variants.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

// Central recalculation, slider range (its rules in slider_range.h), block
// diagram and code list.

namespace vantrel {

namespace {

// The working text of one of the two positions of a code column that may
// hold a pin fixed in hardware ("'0'", "'1'").
void takeBit(const std::string& text, std::string& working)
{
    // assign(1, c) rather than = "0": GCC 12 at -O3 warns falsely
    // (-Wrestrict) about assigning a string literal here.
    if (text == "'0'" || text == "0")
        working.assign(1, '0');
    if (text == "'1'" || text == "1")
        working.assign(1, '1');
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
        StaticText56().setText(integerToText(Slider1().value()));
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
        controlrows::setTexts(*this, controlrows::kPinStates, "");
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
    if (binaryView || bcdView) {
        const slider::ViewWeights& row = slider::viewWeights(binaryView);
        StaticText104().setText(std::string(row.caption));
        for (std::size_t i = 0; i < row.weights.size(); ++i)
            get<Label>(controlrows::kDiagramBitValues[controlrows::kFirstModeWeight + i])
                .setText(std::string(row.weights[i]));
    }

    if (!v)
        return;
    // Only a variant with a receive range of its own reads the side.
    const bool transmit = !v->rxSlider || RadioButton5().value();
    if (const auto r = slider::variantRange(*v, transmit)) {
        // Minimum first, whatever the previous range: it may lie above the
        // old maximum for a moment.
        Slider1().setMinimum(r->minimum);
        Slider1().setMaximum(r->maximum);
        if (r->step == 2)
            Slider1().setLineStep(2);
        StaticText115().setText(integerToText(r->minimum));
        StaticText120().setText(integerToText(r->maximum));
        return;
    }

    Slider1().setMinimum(slider::kViewMinimum);
    StaticText115().setText(integerToText(slider::kViewMinimum));
    // Neither view selected: the maximum stays where it was.
    const bool binaryNow = RadioButton1().value();
    if (binaryNow || RadioButton2().value()) {
        const int maximum = slider::viewMaximum(binaryNow);
        Slider1().setMaximum(maximum);
        StaticText120().setText(integerToText(maximum));
    }
}

void CBPLLDataWin::ChangeGraphicalLayoutTextForLockloop()
{
    const auto& states = controlrows::kPinStates;
    for (std::size_t i = 0; i < states.size(); ++i)
        get<Label>(controlrows::kDiagramStates[i]).setText(get<Label>(states[i]).text());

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
    controlrows::setVisible(*this, controlrows::kDiagramBoxes, true);
    Placard10().setVisible(false);
    StaticText121().setVisible(true);
    StaticText122().setVisible(true);
    StaticText123().setVisible(true);
    StaticText124().setVisible(true);
    StaticText88().setText("TX Mixer");
    controlrows::setVisible(*this, controlrows::kDiagramLines, true);
    GroupBox16().setVisible(true);

    if (!v)
        return;
    const unsigned layout = v->diagram;
    if (layout & variants::NoVariant)
        controlrows::setVisible(*this, controlrows::kVariantCircuit, false);
    if (layout & variants::NoOffset)
        controlrows::setVisible(*this, controlrows::kOffsetPath, false);
    if (layout & variants::Doubler) {
        controlrows::setVisible(*this, controlrows::kTxIFPath, false);
        StaticText88().setText("TX Doubler");
    }
    if (layout & variants::SingleIF) {
        controlrows::setVisible(*this, controlrows::kSecondConversion, false);
        Placard10().setVisible(true);
    }
    if (layout & variants::BothIF)
        Placard10().setVisible(true);
    if (layout & variants::NoStraightIF)
        controlrows::setVisible(*this, controlrows::kStraightIFPath, false);
}

void CBPLLDataWin::HideOrShowforLockloopCalcs()
{
    for (const auto& b : controlrows::kBoxLabels) {
        const bool visible = get<Control>(b.box).visible();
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
    const auto romPins = controlrows::labels(*this, controlrows::kRomPins);
    const auto pins = controlrows::labels(*this, controlrows::kPinStates);
    const Label& romCode = StaticText80();
    const Label& carrier = StaticText56();

    // The columns on which a chip may fix a pin: a row whose label holds
    // neither digit keeps the digit of an earlier row.
    constexpr std::size_t fixed = controlrows::kFirstFixedPin;
    std::array<std::string, 2> fixedBits;
    for (int pass = 1; pass <= 40; ++pass) {
        list.addRow(std::string());
        const std::int64_t channel = truncToInt64(textToNumber(channels.text()));
        auto setCell = [&list](int column, std::string text) {
            list.setCell(list.rowCount() - 1, column, std::move(text));
        };
        std::string code;
        if (isBCDROM140 || isLEDrom140) {
            setCell(0, integerToText(channel));
            setCell(1, integerToText(truncToInt64(textToNumber(romCode.text()))));
            for (const Label* pin : romPins)
                code += pin->text();
        } else {
            const std::int64_t n = truncToInt64(textToNumber(carrier.text()));
            takeBit(pins[fixed]->text(), fixedBits[0]);
            takeBit(pins[fixed + 1]->text(), fixedBits[1]);
            setCell(0, integerToText(channel));
            setCell(1, integerToText(n));
            for (std::size_t i = 0; i < pins.size(); ++i)
                code += i == fixed || i == fixed + 1 ? fixedBits[i - fixed] : pins[i]->text();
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
