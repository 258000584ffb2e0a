#pragma once
// The frequency rules of the simulator as plain functions of values. The
// window's frequency methods read their operands from the labels, call these
// and write the results back; everything here can be worked out by hand.
#include "simulator/model/variants.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::freq {

// ---- Downmix -------------------------------------------------------------------

// The frequency that one "N" count stands for, once the side is known.
enum class CountStep { TenKHz, FiveKHz, TwoPointFiveKHz, UKBand };

// The variant's step on the given side; only the step that is 2.5 kHz on
// transmit and 5 kHz on receive depends on the side.
CountStep countStep(variants::Step step, bool transmit);

// What the block diagram says of a step: the comparison frequency at both
// inputs of the phase detector, and the reference divider's ratio.
struct StepTexts {
    std::string_view comparison;
    std::string_view divider;
};
StepTexts stepTexts(CountStep step);

// The downmix in MHz: `count` counts of the step.
double downmixMHz(std::int64_t count, CountStep step);

// ---- VCO and VCO mixer -----------------------------------------------------------

// What a VCO rule writes into the VCO and VCO-mixer read-outs: eight-character
// MHz texts before their decimal-point fix-up, the mixer's empty but for
// O - D. A rule without a VCO writes nothing.
struct VcoTexts {
    std::string vco;
    std::string mixer;
};
std::optional<VcoTexts> vcoTexts(variants::VcoRule rule, double downmix, double offset);

// The VCO-mixer caption and unit are greyed out under D + O alone; D and
// D + (O + 15.36) leave them enabled, though they show no mixer value.
inline bool greysMixerCaption(variants::VcoRule rule) { return rule == variants::VcoRule::DplusO; }

// A VCO that is the downmix alone uses no offset oscillator.
inline bool usesOffset(variants::VcoRule rule) { return rule != variants::VcoRule::D; }

// ---- Channel frequency ------------------------------------------------------------

// The read-outs a channel rule takes its operands from.
enum class Readout { Vco, VcoMixer, IfOsc, FirstRxIF };

// The operands of a rule in the order it reads them; V x 2.0 has no right
// operand.
struct ChannelOperands {
    Readout left;
    std::optional<Readout> right;
};
ChannelOperands channelOperands(variants::ChanRule rule);

// The channel frequency in MHz from the rule's operands; `right` is ignored
// where the rule has none.
double channelMHz(variants::ChanRule rule, double left, double right);

} // namespace vantrel::freq
