#pragma once
// The PLL variants of the simulator window: one row per row of the variant
// popup, in popup order, holding every fixed fact that a variant pick uses,
// from the range text and the programming pins through the channel-to-N
// tables, the oscillator presets and frequency rules to the slider range and
// the block diagram. The popup's rows are the table's names.
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace vantrel {
class CBPLLDataWin;
}

namespace vantrel::variants {

// ---- Programming pins and N selection ---------------------------------------

enum class Coding { None, Binary, BCD };

// How a chip with an internal ROM takes the channel: the ROM input row that
// replaces the pin-state row.
enum class RomConversion { NoRom, BcdRom140, LedRom140, LedRom140Inverted };

// A channel-to-N table, one of the window's methods. The window is only
// declared here, so what reads a variant's facts needs none of the window.
using ChannelTable = void (CBPLLDataWin::*)();

// The pin-number row: a run from `first` moving by `step` per column, bit of
// weight 1 first. On the one chip whose top bit has no pin of its own (an
// inverter inside drives it) that column shows "*".
struct PinNumbers {
    int first = 0;
    int step = 0;
    bool topBitFromInverter = false;
};

// ---- Frequencies ---------------------------------------------------------------

// The frequency of one "N" count, which is also the comparison frequency at
// both inputs of the phase detector.
enum class Step {
    TenKHz,
    FiveKHz,
    TwoPointFiveKHzOnTx, // 2.5 kHz on "Normal / TX", 5 kHz on "RX"
    UKBand,              // 5.0002265 kHz
};

// The VCO read-out from the downmix D and the offset oscillator O.
enum class VcoRule {
    NoVco,
    D,              // no offset oscillator
    DplusO,
    OminusD,        // with a VCO mixer read-out of (O - D) + O
    DplusOplus1536, // D + (O + 15.36)
};

// The channel frequency calculator's rule, from the VCO V, the VCO mixer M,
// the I.F. oscillator I and the first receive IF R.
enum class ChanRule { VplusI, VplusR, Vtimes2, VminusI, MminusI };

// An oscillator preset: the read-out's text and the crystal popup's row that
// holds it (row 0 is the blank row).
struct Preset {
    std::string_view text;
    int popupRow = 0;
};

// ---- Second tab ----------------------------------------------------------------

// A range of the "N" slider; a step of 2 moves it by two codes at a time.
struct SliderRange {
    int minimum = 0;
    int maximum = 0;
    int step = 1;
};

// What the block diagram drops from its full drawing.
enum Diagram : unsigned {
    FullDiagram = 0,
    NoVariant = 1u << 0,    // only the fixed blocks and the lines between them
    NoOffset = 1u << 1,     // no offset oscillator box
    Doubler = 1u << 2,      // "TX Doubler": the I.F. oscillator feeds no transmit mixer
    SingleIF = 1u << 3,     // lower "I.F. Out" box in place of the 2nd mixer chain
    BothIF = 1u << 4,       // lower "I.F. Out" box beside the 2nd mixer chain
    NoStraightIF = 1u << 5, // no path to the lower "I.F. Out" box
};

// ---- One variant -----------------------------------------------------------------

struct Variant {
    std::string_view name;           // the popup row's text
    std::string_view rangeText = {}; // the "N" code range text

    // Programming pins.
    Coding coding = Coding::None; // the Binary or BCD view, captions and pin-state builder
    int bits = 0;                 // programming bits: bit values enabled, pin numbers and states shown
    bool outOfRange = false;      // "N" beyond the pin-state builders: the recalculation builds no states
    bool internalCode = false;    // "N" formed inside the chip: the second tab's pin rows are hidden
    PinNumbers pins = {};
    // Pin states the chip fixes in hardware, on columns 6 and 7 from the
    // left, written over the code and marked bold and italic.
    std::array<std::string_view, 2> fixedPins = {};

    // Channel to "N".
    ChannelTable txTable = nullptr; // the "Normal / TX" table, or the only one
    ChannelTable rxTable = nullptr; // the "RX" table; nullptr: no transmit/receive pair
    RomConversion rom = RomConversion::NoRom;
    // The note under the pin table: a ROM variant's always, a pin variant's
    // only with fixed pins.
    std::string_view note = {};

    // Frequencies.
    Step step = Step::TenKHz;
    VcoRule vco = VcoRule::NoVco;
    Preset ifOsc = {};                  // I.F. oscillator
    Preset offset = {};                 // offset oscillator; "0" for none
    std::string_view reference = {};    // reference frequency; empty keeps "10.240"
    std::string_view rxIF = {};         // fixed first receive IF; empty: the I.F. oscillator's text
    ChanRule txRule = ChanRule::VplusI; // the calculator's rule on "Normal / TX"
    ChanRule rxRule = ChanRule::VplusI; // and on "RX"

    // The "N" slider's range on each side: a variant whose "N" comes from a
    // channel table mostly spans that table, one programmed through pins the
    // codes its bits can express. Without a range of its own the slider spans
    // the view's codes (0-511 Binary, 0-399 BCD); without a receive range it
    // keeps the transmit one.
    std::optional<SliderRange> txSlider = {};
    std::optional<SliderRange> rxSlider = {};

    unsigned diagram = FullDiagram; // Diagram flags
};

// Row 0, the prompt: no variant chosen.
inline constexpr std::string_view kPrompt = "Choose a PLL type...";

// Every row, in popup order, the prompt first.
std::span<const Variant> all();

// The variant whose name equals `text` exactly, or nullptr.
const Variant* find(std::string_view text);

inline bool isPrompt(const Variant& v) { return v.name == kPrompt; }

// The variant popup's design text: the names joined by carriage returns.
std::string_view popupRows();

} // namespace vantrel::variants
