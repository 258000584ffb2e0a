#include "simulator/CBPLLDataWin.h"

#include "platform/text.h"
#include "simulator/model/freq_text.h"
#include "simulator/model/freq_variants.h"

#include <array>
#include <cstdint>
#include <string_view>

// Frequency calculation: oscillator presets, downmix, VCO and VCO mixer,
// first receive IF and the channel frequency calculator. Every value travels
// as a label text, so each method reads its inputs back from the labels.

namespace vantrel {

namespace {

// The frequency of one "N" count, which is also the comparison frequency at
// both inputs of the phase detector.
enum class Step { TenKHz, FiveKHz, LC7132, UKBand };

enum class VcoRule { None, D, DplusO, OminusD, DplusOplus1536 };

// A cell of the calculator: Default is V + I, shared with the rows that have
// no rule of their own.
enum class ChanRule { Default, VplusR, Vtimes2, VminusI, MminusI };

struct VariantFrequencies {
    Step step;
    VcoRule vco;
    std::string_view ifOsc;   // I.F. oscillator preset, a row text of PopupMenu3
    int ifRow;
    std::string_view offset;  // offset oscillator preset; "0" for none
    int offsetRow;
    std::string_view reference; // reference frequency, empty: keeps "10.240"
    std::string_view rxIF;      // fixed first receive IF, empty: the I.F. oscillator's text
    ChanRule tx;
    ChanRule rx;
};

using S = Step;
using V = VcoRule;
using C = ChanRule;

// One line per row of the variant popup, in popup order.
constexpr std::array<VariantFrequencies, simvariant::kRowCount> kVariants{{
    {S::TenKHz, V::None, "", 0, "", 0, "", "", C::Default, C::Default},                                 // Choose a PLL type...
    {S::FiveKHz, V::D, "10.240", 3, "0", 0, "", "10.695", C::Default, C::VplusR},                       // Cobra 25LTD
    {S::FiveKHz, V::DplusO, "10.240", 3, "15.360", 14, "", "10.695", C::Default, C::VplusR},            // Cobra 29LTD
    {S::FiveKHz, V::DplusO, "10.240", 3, "15.360", 14, "", "10.695", C::Default, C::VplusR},            // LC7120 (V1)
    {S::FiveKHz, V::DplusO, "10.240", 3, "15.360", 14, "", "9.785", C::Default, C::VplusR},             // LC7120 (V2)
    {S::FiveKHz, V::D, "10.240", 3, "0", 0, "", "10.695", C::Default, C::VplusR},                       // LC7130
    {S::FiveKHz, V::D, "10.240", 3, "0", 0, "", "10.695", C::Default, C::VplusR},                       // LC7131 (AM)
    {S::FiveKHz, V::D, "10.695", 7, "0", 0, "", "", C::Default, C::Default},                            // LC7131 (SSB)
    {S::LC7132, V::D, "10.240", 3, "0", 0, "", "10.695", C::Vtimes2, C::VplusR},                        // LC7132
    {S::FiveKHz, V::D, "10.240", 3, "0", 0, "", "10.695", C::Default, C::VplusR},                       // LC7135
    {S::UKBand, V::D, "10.240464", 4, "0", 0, "10.240464", "10.69548", C::Vtimes2, C::VplusR},          // LC7136/LC7137
    {S::TenKHz, V::DplusO, "7.800", 1, "33.975", 25, "", "", C::VminusI, C::VminusI},                   // MB8719 (Pin10 high)
    {S::TenKHz, V::DplusO, "7.800", 1, "33.335", 23, "", "", C::VminusI, C::VminusI},                   // MB8719 (Pin10 low)
    {S::TenKHz, V::DplusO, "10.695", 7, "15.000", 13, "", "", C::Default, C::Default},                  // MC145106 (V1)
    {S::TenKHz, V::DplusO, "10.695", 7, "14.550", 11, "", "", C::Default, C::Default},                  // MC145106 (V2)
    {S::TenKHz, V::OminusD, "10.695", 7, "20.105", 19, "", "", C::MminusI, C::MminusI},                 // PLL02A (SSB)
    {S::TenKHz, V::DplusO, "10.695", 7, "35.420", 27, "", "", C::VminusI, C::VminusI},                  // PLL02A (AM) 3 Crystal
    {S::TenKHz, V::OminusD, "10.695", 7, "20.480", 21, "", "", C::MminusI, C::MminusI},                 // PLL02A (AM) 2 Crystal
    {S::TenKHz, V::DplusO, "11.275", 9, "36.960", 30, "", "", C::VminusI, C::VminusI},                  // SM5104
    {S::FiveKHz, V::D, "10.240", 3, "0", 0, "", "10.695", C::Default, C::VplusR},                       // TC9106
    {S::UKBand, V::D, "10.240464", 4, "0", 0, "10.240464", "10.69548", C::Default, C::VplusR},          // TC9119
    {S::TenKHz, V::DplusO, "7.800", 1, "33.855", 24, "", "", C::VminusI, C::VminusI},                   // uPD858 (SSB)
    {S::TenKHz, V::DplusO, "10.695", 7, "36.570", 29, "", "", C::VminusI, C::VminusI},                  // uPD858 (AM) 3 Crystal
    {S::TenKHz, V::DplusO, "9.785", 2, "15.360", 14, "", "", C::Default, C::Default},                   // uPD858 (AM) 2 Crystal
    {S::TenKHz, V::DplusO, "9.785", 2, "34.790", 26, "", "", C::VminusI, C::VminusI},                   // uPD861 (Binary) 3 Crystal V1
    {S::TenKHz, V::DplusO, "10.695", 7, "35.740", 28, "", "", C::VminusI, C::VminusI},                  // uPD861 (Binary) 3 Crystal V2
    {S::TenKHz, V::DplusO, "9.785", 2, "16.270", 17, "", "", C::Default, C::Default},                   // uPD861 (Binary) 3 Crystal V3
    {S::TenKHz, V::DplusO, "10.695", 7, "15.360", 14, "", "", C::Default, C::Default},                  // uPD861 (BCD/ROM) 2 Crystal
    {S::FiveKHz, V::DplusO, "10.240", 3, "15.360", 14, "", "10.695", C::Default, C::VplusR},            // uPD2814
    {S::FiveKHz, V::DplusO, "10.240", 3, "15.360", 14, "", "10.695", C::Default, C::VplusR},            // uPD2816 (AM)
    {S::FiveKHz, V::DplusOplus1536, "10.6935", 6, "20.9335", 22, "", "", C::VminusI, C::VminusI},       // uPD2816 (SSB)
    {S::TenKHz, V::DplusO, "10.695", 7, "15.360", 14, "", "", C::Default, C::Default},                  // uPD2824
}};

// The UK-band step as the radios' designers wrote it, not 10.240464 / 2048.
constexpr double kUKStepMHz = 0.0050002265;

double labelNumber(const Label& label) { return textToNumber(label.text()); }

// The whole part of a label's number, cut toward zero; a text that reads as
// a non-finite or huge number saturates rather than overflowing.
std::int64_t labelWhole(const Label& label) { return truncToInt64(labelNumber(label)); }

void fixupLabel(Label& label) { label.setText(decimalPointFixup(label.text())); }

} // namespace

void CBPLLDataWin::GenerateDownmixFreq()
{
    const int row = simvariant::rowOf(PopupMenu1().text());
    StaticText63().setVisible(true);
    FiveKHz = false;
    TwoPointFiveKHz = false;
    if (row < 0)
        return;

    bool tenKHz = false;
    bool ukBand = false;
    switch (kVariants[static_cast<std::size_t>(row)].step) {
    case Step::TenKHz:
        tenKHz = true;
        if (row == 0)
            StaticText63().setVisible(false);
        break;
    case Step::FiveKHz:
        FiveKHz = true;
        break;
    case Step::LC7132:
        if (RadioButton5().value())
            TwoPointFiveKHz = true;
        else
            FiveKHz = true;
        break;
    case Step::UKBand:
        ukBand = true;
        break;
    }

    // The steps are divisions of the whole number in floating point, so 79
    // counts of 10 kHz give 0.79 MHz.
    double divisor = 0;
    double factor = 0;
    std::string_view comparison;
    std::string_view divider;
    if (tenKHz) {
        divisor = 100;
        comparison = "10KHz";
        divider = "(Divide by 1024)";
    } else if (FiveKHz) {
        divisor = 200;
        comparison = "5KHz";
        divider = "(Divide by 2048)";
    } else if (TwoPointFiveKHz) {
        divisor = 400;
        comparison = "2.5KHz";
        divider = "(Divide by 4096)";
    } else if (ukBand) {
        factor = kUKStepMHz;
        comparison = "5.0002265KHz";
        divider = "(Divide by 2048)";
    }
    auto downmix = [&](std::int64_t count) {
        const auto n = static_cast<double>(count);
        return factor != 0 ? factor * n : n / divisor;
    };

    const std::int64_t n = labelWhole(StaticText56());
    StaticText63().setText(numberToText(downmix(n)));
    StaticText118().setText(std::string(comparison));
    StaticText119().setText(std::string(comparison));
    StaticText5().setText(std::string(divider));
    const std::int64_t k = labelWhole(StaticText85());
    StaticText86().setText(numberToText(downmix(k)));
}

void CBPLLDataWin::GenerateVCOFrequency()
{
    const int row = simvariant::rowOf(PopupMenu1().text());
    StaticText62().setVisible(true);
    StaticText67().setEnabled(true);
    StaticText68().setEnabled(true);

    const VcoRule rule = row < 0 ? VcoRule::None : kVariants[static_cast<std::size_t>(row)].vco;
    if (row == 0) {
        StaticText62().setVisible(false);
        StaticText69().setText("");
    } else if (row > 0) {
        const double d = labelNumber(StaticText63());
        const double o = labelNumber(StaticText61());
        switch (rule) {
        case VcoRule::None:
            break;
        case VcoRule::D:
            StaticText62().setText(eightCharMHzText(d));
            StaticText69().setText("");
            break;
        case VcoRule::DplusO:
            StaticText62().setText(eightCharMHzText(d + o));
            StaticText69().setText("");
            StaticText67().setEnabled(false);
            StaticText68().setEnabled(false);
            break;
        case VcoRule::OminusD: {
            const std::string vco = eightCharMHzText(o - d);
            StaticText62().setText(vco);
            // The mixer adds the offset to the VCO as the read-out will show
            // it, after the fix-up: a whole 17 reads as 17.000, not 17000.
            const double shown = textToNumber(decimalPointFixup(vco));
            StaticText69().setText(eightCharMHzText(shown + o));
            StaticText67().setEnabled(true);
            StaticText68().setEnabled(true);
            break;
        }
        case VcoRule::DplusOplus1536:
            StaticText62().setText(eightCharMHzText(d + (o + 15.36)));
            StaticText69().setText("");
            break;
        }
    }

    // Offset controls: a VCO that is the downmix alone uses no offset
    // oscillator, so its caption, unit and "Other..." are greyed out.
    const bool usesOffset = rule != VcoRule::D;
    StaticText8().setEnabled(usesOffset);
    StaticText3().setEnabled(usesOffset);
    if (CheckBox1().value()) {
        PopupMenu2().setEnabled(false);
        EditField2().setEnabled(true);
        PushButton3().setEnabled(true);
    } else {
        PopupMenu2().setEnabled(true);
        EditField2().setEnabled(false);
        PushButton3().setEnabled(false);
    }
    CheckBox1().setEnabled(usesOffset);

    fixupLabel(StaticText62());
    fixupLabel(StaticText69());
}

void CBPLLDataWin::GenerateFrequenciesForSimulator()
{
    const int row = simvariant::rowOf(PopupMenu1().text());
    PushButton5().setEnabled(true);
    PopupMenu8().setEnabled(true);
    StaticText83().setText("10.240");
    if (row < 0)
        return;
    if (row == 0) {
        StaticText56().setText("");
        StaticText59().setText("");
        StaticText60().setText("");
        StaticText61().setText("");
        StaticText62().setText("");
        StaticText63().setText("");
        StaticText65().setText("");
        PushButton5().setEnabled(false);
        PopupMenu8().setEnabled(false);
        return;
    }
    // Each read-out is written before its popup moves, so the popup's own
    // change handler, which runs nested, has the last word.
    const auto& v = kVariants[static_cast<std::size_t>(row)];
    StaticText60().setText(std::string(v.ifOsc));
    PopupMenu3().setSelectedRow(v.ifRow);
    if (!v.reference.empty())
        StaticText83().setText(std::string(v.reference));
    StaticText61().setText(std::string(v.offset));
    PopupMenu2().setSelectedRow(v.offsetRow);
}

void CBPLLDataWin::Generate1stRXIF()
{
    const int row = simvariant::rowOf(PopupMenu1().text());
    StaticText136().setText(StaticText60().text());
    if (row >= 0) {
        const auto rxIF = kVariants[static_cast<std::size_t>(row)].rxIF;
        if (!rxIF.empty())
            StaticText136().setText(std::string(rxIF));
    }
}

void CBPLLDataWin::CalculateChannelFreqFromSim()
{
    const int row = simvariant::rowOf(PopupMenu1().text());
    bool useDefault = false;
    // Row 0 has no comparison of its own and shares the default with any
    // text that equals no row.
    if (row <= 0) {
        useDefault = true;
    } else {
        const auto& v = kVariants[static_cast<std::size_t>(row)];
        ChanRule cell = v.tx;
        if (v.tx != v.rx)
            cell = RadioButton5().value() ? v.tx : v.rx;
        switch (cell) {
        case ChanRule::Default:
            useDefault = true;
            break;
        case ChanRule::VplusR: {
            const double vco = labelNumber(StaticText62());
            const double rxIF = labelNumber(StaticText136());
            StaticText65().setText(eightCharMHzText(vco + rxIF));
            break;
        }
        case ChanRule::Vtimes2:
            StaticText65().setText(eightCharMHzText(labelNumber(StaticText62()) * 2.0));
            break;
        case ChanRule::VminusI: {
            const double vco = labelNumber(StaticText62());
            const double ifOsc = labelNumber(StaticText60());
            StaticText65().setText(eightCharMHzText(vco - ifOsc));
            break;
        }
        case ChanRule::MminusI: {
            const double mixer = labelNumber(StaticText69());
            const double ifOsc = labelNumber(StaticText60());
            StaticText65().setText(eightCharMHzText(mixer - ifOsc));
            break;
        }
        }
    }
    if (useDefault) {
        const double vco = labelNumber(StaticText62());
        const double ifOsc = labelNumber(StaticText60());
        StaticText65().setText(eightCharMHzText(vco + ifOsc));
    }
    fixupLabel(StaticText65());
}

} // namespace vantrel
