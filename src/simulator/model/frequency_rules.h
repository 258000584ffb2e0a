#pragma once
// The frequency rules of the simulator as plain functions of values. The
// window's frequency methods read their operands from the labels, call these
// and write the results back; everything here can be worked out by hand.
#include "simulator/model/variants.h"

#include <cstdint>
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

} // namespace vantrel::freq
