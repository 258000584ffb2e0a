#pragma once
// The fixed profile of each row of the variant popup: what a variant change
// shows (range text, coding, flags, pin numbers) and what the N selection
// runs for it (channel-to-N tables, ROM conversion, hidden pins, note).
#include "simulator/CBPLLDataWin.h"

#include <array>
#include <string_view>

namespace vantrel::ncode {

enum class Coding { None, Binary, BCD };

enum class RomConversion { NoRom, BcdRom140, LedRom140, LedRom140Inverted };

using WindowStep = void (CBPLLDataWin::*)();

struct VariantProfile {
    std::string_view name;      // the popup row's text
    std::string_view rangeText; // the "N" code range text
    Coding coding;
    int bits; // programming bits: enabled bit values and filled pin numbers
    bool outOfRange;
    bool internalCode;
    // Pin numbers: a run from `firstPin` moving by `pinStep` per column; for
    // the one chip whose top bit has no pin of its own, that column shows "*".
    int firstPin;
    int pinStep;
    bool topBitFromInverter;
    WindowStep txTable; // the "Normal / TX" table, or the only one
    WindowStep rxTable; // nullptr for a variant without a pair
    RomConversion rom;
    int boldMarks; // how many of StaticText35, StaticText36 are marked
    std::string_view note;
};

inline constexpr int kVariantRows = 32;

const std::array<VariantProfile, kVariantRows>& variantProfiles();

// The profile whose name equals `text`, or nullptr.
const VariantProfile* findVariant(std::string_view text);

} // namespace vantrel::ncode
