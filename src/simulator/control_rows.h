#pragma once
// The simulator window's controls that the logic walks in rows or sets:
// the columns of the programming-pin table, the second tab's copy of it, and
// the block diagram's boxes, labels and lines. Each is spelled out here once,
// so a search for a control's name finds the row that the code walks; the
// names are checked against the window's controls, kind included, when this
// header compiles.
#include "form/form.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrel::controlrows {

using Names = std::span<const std::string_view>;
using Row = std::array<std::string_view, 10>;

// ---- First tab: the programming-pin table, bit of weight 1 first -------------

// Chip pin of each programming bit: written by changePLLpinout at each
// variant change.
inline constexpr Row kPinNumbers{
    "StaticText18", "StaticText19", "StaticText20", "StaticText21", "StaticText22",
    "StaticText23", "StaticText24", "StaticText25", "StaticText26", "StaticText27",
};

// State "0" or "1" of each pin for the channel's "N": written by the
// pin-state builders (buildBinaryNcodeListpt1/2, buildBCDNcodeListpt1/2),
// blanked by Ncodeselect and LockloopCalcs when there is no code, hidden by
// Ncodeselect beyond the variant's bits and by the ROM conversions; read by
// BuildPLLNcodeList and copied by ChangeGraphicalLayoutTextForLockloop.
inline constexpr Row kPinStates{
    "StaticText29", "StaticText30", "StaticText31", "StaticText32", "StaticText33",
    "StaticText34", "StaticText35", "StaticText36", "StaticText37", "StaticText38",
};

// The two columns, 6 and 7, on which a chip may fix a pin in hardware ("'0'",
// "'1'", bold and italic).
inline constexpr std::size_t kFirstFixedPin = 6;
inline constexpr std::array<std::string_view, 2> kFixedPinStates{kPinStates[kFirstFixedPin],
                                                                 kPinStates[kFirstFixedPin + 1]};

// Bit weight of each column: "1" to "8", then "16" to "512" (Binary) or "10"
// to "200" (BCD); written and enabled for the variant's bits by
// changetoBCDorBinary.
inline constexpr Row kBitValues{
    "StaticText42", "StaticText43", "StaticText44", "StaticText45", "StaticText46",
    "StaticText47", "StaticText48", "StaticText49", "StaticText50", "StaticText51",
};
inline constexpr std::size_t kFirstModeWeight = 4; // the weights that Binary and BCD write differently

// ROM inputs P0 to P9 of a chip with an internal ROM: written and shown in
// place of the pin states by the ROM conversions (ConvertNcodetoBCDROM140
// and the others), hidden by Ncodeselect; BuildPLLNcodeList reads all ten.
inline constexpr Row kRomPins{
    "StaticText70", "StaticText71", "StaticText72", "StaticText73", "StaticText74",
    "StaticText75", "StaticText76", "StaticText77", "StaticText78", "StaticText79",
};

// ---- Second tab: the "N" code group -------------------------------------------

// Copy of the pin-state row, written by ChangeGraphicalLayoutTextForLockloop;
// shown or hidden with its caption by changetoBCDorBinary.
inline constexpr Row kDiagramStates{
    "StaticText94", "StaticText95", "StaticText96", "StaticText97", "StaticText98",
    "StaticText99", "StaticText100", "StaticText101", "StaticText102", "StaticText103",
};

// The tab's own bit-value row: shown or hidden with its caption by
// changetoBCDorBinary; SetNcodeSliderRange rewrites it from column 4 on by
// the view buttons.
inline constexpr Row kDiagramBitValues{
    "StaticText105", "StaticText106", "StaticText107", "StaticText108", "StaticText109",
    "StaticText110", "StaticText111", "StaticText112", "StaticText113", "StaticText114",
};

// ---- Second tab: the block diagram ----------------------------------------------

// The boxes that the diagram layout (ChangeGraphicalLayoutForPLLtype) shows
// first and then hides by variant.
inline constexpr std::array<std::string_view, 7> kDiagramBoxes{
    "Placard3", "Placard4", "Placard5", "Placard6", "Placard7", "Placard8", "Placard9",
};

// Every line of the diagram; no line bears the number 14, 21 or 33.
inline constexpr std::array<std::string_view, 32> kDiagramLines{
    "Line1",  "Line2",  "Line3",  "Line4",  "Line5",  "Line6",  "Line7",  "Line8",
    "Line9",  "Line10", "Line11", "Line12", "Line13", "Line15", "Line16", "Line17",
    "Line18", "Line19", "Line20", "Line22", "Line23", "Line24", "Line25", "Line26",
    "Line27", "Line28", "Line29", "Line30", "Line31", "Line32", "Line34", "Line35",
};

// Shown only while a variant is chosen: the radio's circuit around the fixed
// blocks (PLL chip, VCO, downmix, reference, "N").
inline constexpr std::array<std::string_view, 26> kVariantCircuit{
    "Placard3", "Placard4", "Placard5", "Placard6", "Placard7", "Placard8", "Placard9",
    "GroupBox16", "StaticText121", "StaticText122", "StaticText123", "StaticText124",
    "Line3", "Line4", "Line10", "Line11", "Line12", "Line13", "Line15", "Line16",
    "Line17", "Line18", "Line19", "Line20", "Line34", "Line35",
};
// The offset oscillator and its line to the VCO.
inline constexpr std::array<std::string_view, 2> kOffsetPath{"Placard4", "Line4"};
// The I.F. oscillator and its line to the transmit mixer.
inline constexpr std::array<std::string_view, 2> kTxIFPath{"Placard7", "Line13"};
// The 2nd receive mixer, its "I.F. Out" box and their lines.
inline constexpr std::array<std::string_view, 5> kSecondConversion{"Placard8", "Placard9", "Line15", "Line17",
                                                                   "Line35"};
// The path from the first receive IF to the lower "I.F. Out" box.
inline constexpr std::array<std::string_view, 3> kStraightIFPath{"Line18", "Line19", "Line20"};

// Each box and the labels drawn on it, which show exactly when it shows
// (HideOrShowforLockloopCalcs).
struct BoxLabels {
    std::string_view box;
    std::array<std::string_view, 3> labels; // empty names are unused
};

inline constexpr std::array<BoxLabels, 9> kBoxLabels{{
    {"Placard3", {"StaticText88", "", ""}},
    {"Placard4", {"StaticText89", "StaticText123", "StaticText124"}},
    {"Placard5", {"StaticText127", "", ""}},
    {"Placard6", {"StaticText128", "StaticText129", "StaticText130"}},
    {"Placard7", {"StaticText131", "StaticText132", "StaticText133"}},
    {"Placard8", {"StaticText134", "", ""}},
    {"Placard9", {"StaticText135", "StaticText140", ""}},
    {"Placard10", {"StaticText125", "StaticText126", ""}},
    {"GroupBox16", {"StaticText136", "StaticText137", ""}},
}};

// ---- Walking a row ------------------------------------------------------------------

inline void setVisible(const Form& form, Names names, bool visible)
{
    for (auto name : names)
        form.get<Control>(name).setVisible(visible);
}

inline void setEnabled(const Form& form, Names names, bool enabled)
{
    for (auto name : names)
        form.get<Control>(name).setEnabled(enabled);
}

// Every label of the row gets the same text.
inline void setTexts(const Form& form, Names names, std::string_view text)
{
    for (auto name : names)
        form.get<Label>(name).setText(std::string(text));
}

// The row's labels, looked up once for code that reads them many times.
template <std::size_t N>
std::array<Label*, N> labels(const Form& form, const std::array<std::string_view, N>& names)
{
    std::array<Label*, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = &form.get<Label>(names[i]);
    return out;
}

// ---- Every name above is a control of the window, of the expected kind ----------

namespace detail {

struct NamedControl {
    std::string_view name;
    Kind kind;
};

inline constexpr NamedControl kWindowControls[] = {
#define VANTREL_CONTROL(K, N) {#N, Kind::K},
#include "simulator/CBPLLDataWin_controls.inc"
#undef VANTREL_CONTROL
};

// True when every name is a control of the window, and of `kind` if given;
// empty names are unused places.
template <std::size_t N>
constexpr bool allControls(const std::array<std::string_view, N>& names, std::optional<Kind> kind = {})
{
    for (auto name : names) {
        bool found = name.empty();
        for (const auto& c : kWindowControls)
            found = found || (c.name == name && (!kind || c.kind == *kind));
        if (!found)
            return false;
    }
    return true;
}

constexpr bool boxLabelsAreControls()
{
    for (const auto& b : kBoxLabels)
        if (!allControls(std::array{b.box}) || !allControls(b.labels, Kind::Label))
            return false;
    return true;
}

} // namespace detail

static_assert(detail::allControls(kPinNumbers, Kind::Label) && detail::allControls(kPinStates, Kind::Label) &&
              detail::allControls(kBitValues, Kind::Label) && detail::allControls(kRomPins, Kind::Label) &&
              detail::allControls(kDiagramStates, Kind::Label) && detail::allControls(kDiagramBitValues, Kind::Label));
static_assert(detail::allControls(kDiagramBoxes, Kind::Rectangle) && detail::allControls(kDiagramLines, Kind::Line));
static_assert(detail::allControls(kVariantCircuit) && detail::allControls(kOffsetPath) &&
              detail::allControls(kTxIFPath) && detail::allControls(kSecondConversion) &&
              detail::allControls(kStraightIFPath, Kind::Line) && detail::boxLabelsAreControls());

} // namespace vantrel::controlrows
