#include "tools/CBChannelFreqWin.h"

#include "platform/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

namespace {

// A band plan: the display text of channels 1 to 40, in MHz, as the
// frequency label shows it. Nothing is computed at run time.
using Plan = std::array<std::string_view, 40>;

// The FCC plan: 10 kHz raster with the five gaps after channels 3, 7, 11, 15
// and 19, and channel 23 above 24 and 25.
constexpr Plan kFCC = {
    "26.965", "26.975", "26.985", "27.005", "27.015", "27.025", "27.035", "27.055",
    "27.065", "27.075", "27.085", "27.105", "27.115", "27.125", "27.135", "27.155",
    "27.165", "27.175", "27.185", "27.205", "27.215", "27.225", "27.255", "27.235",
    "27.245", "27.265", "27.275", "27.285", "27.295", "27.305", "27.315", "27.325",
    "27.335", "27.345", "27.355", "27.365", "27.375", "27.385", "27.395", "27.405",
};

// The FCC plan 635 kHz down, trailing zeros kept.
constexpr Plan kNewZealand = {
    "26.330", "26.340", "26.350", "26.370", "26.380", "26.390", "26.400", "26.420",
    "26.430", "26.440", "26.450", "26.470", "26.480", "26.490", "26.500", "26.520",
    "26.530", "26.540", "26.550", "26.570", "26.580", "26.590", "26.620", "26.600",
    "26.610", "26.630", "26.640", "26.650", "26.660", "26.670", "26.680", "26.690",
    "26.700", "26.710", "26.720", "26.730", "26.740", "26.750", "26.760", "26.770",
};

// No gaps, no reordering: 27.60125 MHz upward in 10 kHz steps.
constexpr Plan kUK2781 = {
    "27.60125", "27.61125", "27.62125", "27.63125", "27.64125", "27.65125", "27.66125", "27.67125",
    "27.68125", "27.69125", "27.70125", "27.71125", "27.72125", "27.73125", "27.74125", "27.75125",
    "27.76125", "27.77125", "27.78125", "27.79125", "27.80125", "27.81125", "27.82125", "27.83125",
    "27.84125", "27.85125", "27.86125", "27.87125", "27.88125", "27.89125", "27.90125", "27.91125",
    "27.92125", "27.93125", "27.94125", "27.95125", "27.96125", "27.97125", "27.98125", "27.99125",
};

// The FCC plan moved by whole 450 kHz blocks: -900, -450, +450, +900 kHz.
constexpr Plan kLowLow = {
    "26.065", "26.075", "26.085", "26.105", "26.115", "26.125", "26.135", "26.155",
    "26.165", "26.175", "26.185", "26.205", "26.215", "26.225", "26.235", "26.255",
    "26.265", "26.275", "26.285", "26.305", "26.315", "26.325", "26.355", "26.335",
    "26.345", "26.365", "26.375", "26.385", "26.395", "26.405", "26.415", "26.425",
    "26.435", "26.445", "26.455", "26.465", "26.475", "26.485", "26.495", "26.505",
};

constexpr Plan kLow = {
    "26.515", "26.525", "26.535", "26.555", "26.565", "26.575", "26.585", "26.605",
    "26.615", "26.625", "26.635", "26.655", "26.665", "26.675", "26.685", "26.705",
    "26.715", "26.725", "26.735", "26.755", "26.765", "26.775", "26.805", "26.785",
    "26.795", "26.815", "26.825", "26.835", "26.845", "26.855", "26.865", "26.875",
    "26.885", "26.895", "26.905", "26.915", "26.925", "26.935", "26.945", "26.955",
};

constexpr Plan kHigh = {
    "27.415", "27.425", "27.435", "27.455", "27.465", "27.475", "27.485", "27.505",
    "27.515", "27.525", "27.535", "27.555", "27.565", "27.575", "27.585", "27.605",
    "27.615", "27.625", "27.635", "27.655", "27.665", "27.675", "27.705", "27.685",
    "27.695", "27.715", "27.725", "27.735", "27.745", "27.755", "27.765", "27.775",
    "27.785", "27.795", "27.805", "27.815", "27.825", "27.835", "27.845", "27.855",
};

constexpr Plan kHighHigh = {
    "27.865", "27.875", "27.885", "27.905", "27.915", "27.925", "27.935", "27.955",
    "27.965", "27.975", "27.985", "28.005", "28.015", "28.025", "28.035", "28.055",
    "28.065", "28.075", "28.085", "28.105", "28.115", "28.125", "28.155", "28.135",
    "28.145", "28.165", "28.175", "28.185", "28.195", "28.205", "28.215", "28.225",
    "28.235", "28.245", "28.255", "28.265", "28.275", "28.285", "28.295", "28.305",
};

// The form every band-plan method shares: the channel is the popup's text read
// as a number and truncated toward zero; outside 1 to 40 the label keeps its
// text.
void showEntry(const CBChannelFreqWin& win, const Plan& plan)
{
    const std::int64_t channel = truncToInt64(textToNumber(win.PopupMenu1().text()));
    if (channel < 1 || channel > static_cast<std::int64_t>(plan.size()))
        return;
    win.StaticText55().setText(std::string(plan[static_cast<std::size_t>(channel - 1)]));
}

} // namespace

void CBChannelFreqWin::GenerateChannelFreq()
{
    // Seven independent tests, top to bottom: with several buttons on, the
    // last one's plan is what the label ends with.
    if (RadioButton1().value())
        NZ();
    if (RadioButton2().value())
        UK();
    if (RadioButton3().value())
        LowLow();
    if (RadioButton4().value())
        Low();
    if (RadioButton5().value())
        FCC();
    if (RadioButton6().value())
        High();
    if (RadioButton7().value())
        HighHigh();
}

void CBChannelFreqWin::NZ() { showEntry(*this, kNewZealand); }
void CBChannelFreqWin::FCC() { showEntry(*this, kFCC); }
void CBChannelFreqWin::LowLow() { showEntry(*this, kLowLow); }
void CBChannelFreqWin::Low() { showEntry(*this, kLow); }
void CBChannelFreqWin::High() { showEntry(*this, kHigh); }
void CBChannelFreqWin::HighHigh() { showEntry(*this, kHighHigh); }
void CBChannelFreqWin::UK() { showEntry(*this, kUK2781); }

} // namespace vantrel
