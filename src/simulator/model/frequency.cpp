#include "simulator/CBPLLDataWin.h"

#include "platform/text.h"
#include "simulator/model/freq_text.h"
#include "simulator/model/frequency_rules.h"
#include "simulator/model/variants.h"

#include <cstdint>
#include <string_view>

// Frequency calculation: oscillator presets, downmix, VCO and VCO mixer,
// first receive IF and the channel frequency calculator. Every value travels
// as a label text, so each method reads its inputs back from the labels; the
// rules that turn them into results are the plain functions of
// frequency_rules.h.

namespace vantrel {

namespace {

using variants::ChanRule;
using variants::Step;
using variants::VcoRule;

double labelNumber(const Label& label) { return textToNumber(label.text()); }

// The whole part of a label's number, cut toward zero; a text that reads as
// a non-finite or huge number saturates rather than overflowing.
std::int64_t labelWhole(const Label& label) { return truncToInt64(labelNumber(label)); }

void fixupLabel(Label& label) { label.setText(decimalPointFixup(label.text())); }

// The read-out that holds each operand of the channel rules.
const Label& operandLabel(const CBPLLDataWin& w, freq::Readout readout)
{
    switch (readout) {
    case freq::Readout::Vco:
        return w.StaticText62();
    case freq::Readout::VcoMixer:
        return w.StaticText69();
    case freq::Readout::IfOsc:
        return w.StaticText60();
    case freq::Readout::FirstRxIF:
        return w.StaticText136();
    }
    return w.StaticText62();
}

} // namespace

void CBPLLDataWin::GenerateDownmixFreq()
{
    const auto* v = variants::find(PopupMenu1().text());
    StaticText63().setVisible(true);
    FiveKHz = false;
    TwoPointFiveKHz = false;
    if (!v)
        return;
    if (variants::isPrompt(*v))
        StaticText63().setVisible(false);

    // Only a step that changes with the side reads it.
    const bool transmit = v->step != Step::TwoPointFiveKHzOnTx || RadioButton5().value();
    const freq::CountStep step = freq::countStep(v->step, transmit);
    FiveKHz = step == freq::CountStep::FiveKHz;
    TwoPointFiveKHz = step == freq::CountStep::TwoPointFiveKHz;

    const freq::StepTexts texts = freq::stepTexts(step);
    StaticText63().setText(numberToText(freq::downmixMHz(labelWhole(StaticText56()), step)));
    StaticText118().setText(std::string(texts.comparison));
    StaticText119().setText(std::string(texts.comparison));
    StaticText5().setText(std::string(texts.divider));
    StaticText86().setText(numberToText(freq::downmixMHz(labelWhole(StaticText85()), step)));
}

void CBPLLDataWin::GenerateVCOFrequency()
{
    const auto* v = variants::find(PopupMenu1().text());
    StaticText62().setVisible(true);
    StaticText67().setEnabled(true);
    StaticText68().setEnabled(true);

    const VcoRule rule = v ? v->vco : VcoRule::NoVco;
    if (v && variants::isPrompt(*v)) {
        StaticText62().setVisible(false);
        StaticText69().setText("");
    } else if (v) {
        const double d = labelNumber(StaticText63());
        const double o = labelNumber(StaticText61());
        if (const auto texts = freq::vcoTexts(rule, d, o)) {
            StaticText62().setText(texts->vco);
            StaticText69().setText(texts->mixer);
            if (freq::greysMixerCaption(rule)) {
                StaticText67().setEnabled(false);
                StaticText68().setEnabled(false);
            }
        }
    }

    // Offset controls: without an offset oscillator in the rule its caption,
    // unit and "Other..." are greyed out.
    const bool usesOffset = freq::usesOffset(rule);
    StaticText8().setEnabled(usesOffset);
    StaticText3().setEnabled(usesOffset);
    enableOffsetEntry();
    CheckBox1().setEnabled(usesOffset);

    fixupLabel(StaticText62());
    fixupLabel(StaticText69());
}

void CBPLLDataWin::GenerateFrequenciesForSimulator()
{
    const auto* v = variants::find(PopupMenu1().text());
    PushButton5().setEnabled(true);
    PopupMenu8().setEnabled(true);
    StaticText83().setText("10.240");
    if (!v)
        return;
    if (variants::isPrompt(*v)) {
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
    StaticText60().setText(std::string(v->ifOsc.text));
    PopupMenu3().setSelectedRow(v->ifOsc.popupRow);
    if (!v->reference.empty())
        StaticText83().setText(std::string(v->reference));
    StaticText61().setText(std::string(v->offset.text));
    PopupMenu2().setSelectedRow(v->offset.popupRow);
}

void CBPLLDataWin::Generate1stRXIF()
{
    const auto* v = variants::find(PopupMenu1().text());
    StaticText136().setText(StaticText60().text());
    if (v && !v->rxIF.empty())
        StaticText136().setText(std::string(v->rxIF));
}

void CBPLLDataWin::CalculateChannelFreqFromSim()
{
    const auto* v = variants::find(PopupMenu1().text());
    // V + I is also the rule of a text that equals no row.
    ChanRule rule = ChanRule::VplusI;
    if (v) {
        // Only a variant whose two sides differ reads the side.
        const bool transmit = v->txRule == v->rxRule || RadioButton5().value();
        rule = transmit ? v->txRule : v->rxRule;
    }

    const freq::ChannelOperands operands = freq::channelOperands(rule);
    const double left = labelNumber(operandLabel(*this, operands.left));
    const double right = operands.right ? labelNumber(operandLabel(*this, *operands.right)) : 0;
    StaticText65().setText(eightCharMHzText(freq::channelMHz(rule, left, right)));
    fixupLabel(StaticText65());
}

} // namespace vantrel
