#include "simulator/model/frequency_rules.h"

#include "platform/text.h"
#include "simulator/model/freq_text.h"

#include <utility>

namespace vantrel::freq {

namespace {

// The UK-band step as the radios' designers wrote it, not 10.240464 / 2048.
constexpr double kUKStepMHz = 0.0050002265;

} // namespace

CountStep countStep(variants::Step step, bool transmit)
{
    switch (step) {
    case variants::Step::TenKHz:
        return CountStep::TenKHz;
    case variants::Step::FiveKHz:
        return CountStep::FiveKHz;
    case variants::Step::TwoPointFiveKHzOnTx:
        return transmit ? CountStep::TwoPointFiveKHz : CountStep::FiveKHz;
    case variants::Step::UKBand:
        return CountStep::UKBand;
    }
    return CountStep::TenKHz;
}

StepTexts stepTexts(CountStep step)
{
    // Each comparison frequency is the reference (10.240 MHz, 10.240464 MHz
    // on the UK band) over the divider's ratio.
    switch (step) {
    case CountStep::TenKHz:
        return {"10KHz", "(Divide by 1024)"};
    case CountStep::FiveKHz:
        return {"5KHz", "(Divide by 2048)"};
    case CountStep::TwoPointFiveKHz:
        return {"2.5KHz", "(Divide by 4096)"};
    case CountStep::UKBand:
        return {"5.0002265KHz", "(Divide by 2048)"};
    }
    return {};
}

double downmixMHz(std::int64_t count, CountStep step)
{
    // Divisions of the whole number in floating point, so 79 counts of
    // 10 kHz give 0.79 MHz.
    const auto n = static_cast<double>(count);
    switch (step) {
    case CountStep::TenKHz:
        return n / 100;
    case CountStep::FiveKHz:
        return n / 200;
    case CountStep::TwoPointFiveKHz:
        return n / 400;
    case CountStep::UKBand:
        return kUKStepMHz * n;
    }
    return 0;
}

std::optional<VcoTexts> vcoTexts(variants::VcoRule rule, double downmix, double offset)
{
    const double d = downmix;
    const double o = offset;
    switch (rule) {
    case variants::VcoRule::NoVco:
        return std::nullopt;
    case variants::VcoRule::D:
        return VcoTexts{eightCharMHzText(d), ""};
    case variants::VcoRule::DplusO:
        return VcoTexts{eightCharMHzText(d + o), ""};
    case variants::VcoRule::OminusD: {
        std::string vco = eightCharMHzText(o - d);
        // The mixer adds the offset to the VCO as the read-out will show it,
        // after the fix-up: a whole 17 reads as 17.000, not 17000.
        const double shown = textToNumber(decimalPointFixup(vco));
        return VcoTexts{std::move(vco), eightCharMHzText(shown + o)};
    }
    case variants::VcoRule::DplusOplus1536:
        // 15.36 joins the offset first, then the downmix is added.
        return VcoTexts{eightCharMHzText(d + (o + 15.36)), ""};
    }
    return std::nullopt;
}

ChannelOperands channelOperands(variants::ChanRule rule)
{
    switch (rule) {
    case variants::ChanRule::VplusI:
    case variants::ChanRule::VminusI:
        return {Readout::Vco, Readout::IfOsc};
    case variants::ChanRule::VplusR:
        return {Readout::Vco, Readout::FirstRxIF};
    case variants::ChanRule::Vtimes2:
        return {Readout::Vco, std::nullopt};
    case variants::ChanRule::MminusI:
        return {Readout::VcoMixer, Readout::IfOsc};
    }
    return {Readout::Vco, Readout::IfOsc};
}

double channelMHz(variants::ChanRule rule, double left, double right)
{
    switch (rule) {
    case variants::ChanRule::VplusI:
    case variants::ChanRule::VplusR:
        return left + right;
    case variants::ChanRule::Vtimes2:
        return left * 2.0;
    case variants::ChanRule::VminusI:
    case variants::ChanRule::MminusI:
        return left - right;
    }
    return left + right;
}

} // namespace vantrel::freq
