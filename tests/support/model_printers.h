#pragma once
// Printers for the simulator model's enums, so that a table-driven case that
// holds one prints it by name ("UKBand"), not as a number; googletest finds
// each PrintTo beside its type.
#include "simulator/model/frequency_rules.h"
#include "simulator/model/variants.h"

#include <ostream>

namespace vantrel::variants {

inline void PrintTo(Step s, std::ostream* os)
{
    switch (s) {
    case Step::TenKHz: *os << "TenKHz"; return;
    case Step::FiveKHz: *os << "FiveKHz"; return;
    case Step::TwoPointFiveKHzOnTx: *os << "TwoPointFiveKHzOnTx"; return;
    case Step::UKBand: *os << "UKBand"; return;
    }
    *os << "Step " << static_cast<int>(s);
}

inline void PrintTo(VcoRule r, std::ostream* os)
{
    switch (r) {
    case VcoRule::NoVco: *os << "NoVco"; return;
    case VcoRule::D: *os << "D"; return;
    case VcoRule::DplusO: *os << "D+O"; return;
    case VcoRule::OminusD: *os << "O-D"; return;
    case VcoRule::DplusOplus1536: *os << "D+(O+15.36)"; return;
    }
    *os << "VcoRule " << static_cast<int>(r);
}

inline void PrintTo(ChanRule r, std::ostream* os)
{
    switch (r) {
    case ChanRule::VplusI: *os << "V+I"; return;
    case ChanRule::VplusR: *os << "V+R"; return;
    case ChanRule::Vtimes2: *os << "Vx2"; return;
    case ChanRule::VminusI: *os << "V-I"; return;
    case ChanRule::MminusI: *os << "M-I"; return;
    }
    *os << "ChanRule " << static_cast<int>(r);
}

} // namespace vantrel::variants

namespace vantrel::freq {

inline void PrintTo(CountStep s, std::ostream* os)
{
    switch (s) {
    case CountStep::TenKHz: *os << "TenKHz"; return;
    case CountStep::FiveKHz: *os << "FiveKHz"; return;
    case CountStep::TwoPointFiveKHz: *os << "TwoPointFiveKHz"; return;
    case CountStep::UKBand: *os << "UKBand"; return;
    }
    *os << "CountStep " << static_cast<int>(s);
}

inline void PrintTo(Readout r, std::ostream* os)
{
    switch (r) {
    case Readout::Vco: *os << "Vco"; return;
    case Readout::VcoMixer: *os << "VcoMixer"; return;
    case Readout::IfOsc: *os << "IfOsc"; return;
    case Readout::FirstRxIF: *os << "FirstRxIF"; return;
    }
    *os << "Readout " << static_cast<int>(r);
}

} // namespace vantrel::freq
