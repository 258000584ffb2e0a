/*
 * Holds the note text of every chip row in the PLL database popup and writes the chosen row's note
 * into the notes label. Header and remark texts are shared constants, each chip group lists its
 * members once, and several note rows point to the same group. noteTable pairs each popup text
 * with an optional group and its remarks, render joins them into one carriage-return text,
 * chipNote finds a row by its exact text, and DisplayNotes puts the result into StaticText2.
 */
#include "tools/database_notes.h"

#include "tools/PLLdataBaseWin.h"

#include <vector>

namespace vantrel {

namespace {

// render uses both kBreak[0] repeated and kBreak whole; the two agree only while it is a single
// character.
constexpr std::string_view kBreak = "\r";

// ---- Group headers ---------------------------------------------------------
constexpr std::string_view IdenticalGroupHeader = "This PLL is a member of this group, they are all identicle:";
// The two headers differ only in "almost"; every row that points to a group shows that group's
// header.
constexpr std::string_view AlmostIdenticalGroupHeader =
    "This PLL is a member of this group, they are almost identicle:";

// ---- Remarks ---------------------------------------------------------------
constexpr std::string_view RomTypeRemark = "This PLL is a BCD/ROM type, which cannot be easily expanded.";
constexpr std::string_view FccRomRemark = "This PLL has the FCC band stored in ROM, for US/european use.";
constexpr std::string_view UkRomRemark = "This PLL has the UK27/81 band stored in ROM, for UK use.";
constexpr std::string_view First22RomRemark =
    "This PLL only has the first 22 channels stored in ROM, for european use.";
constexpr std::string_view CommonAnodeRemark =
    "This BCD input comes from the LED display, and is based upon the Common Anode type.";
constexpr std::string_view InvertedBcdRemark =
    "The 25LTD BCD inputs are inverted when compared with the TC9106, this is due to a different (Common Cathode) "
    "LED display type.";
constexpr std::string_view SelectableNcodesRemark =
    "This PLL has selectable internal N codes, they are based on the I.F. selection.";
constexpr std::string_view Pin10HighRemark = "This PLL has pin 10 disabled, it is always high.";
constexpr std::string_view Pin10ReportsRemark =
    "Apparently this PLL has pin 10 disabled, or it does not have an internal pull up resistor, and requires "
    "external control, although there have been reports of some people being able to control pin 10, with some "
    "reports of instabilty once a certain frequency range is reached, try it and see, if it works please let me "
    "know !";
constexpr std::string_view BinaryOrRomRemark =
    "This PLL is quite unique, it allows either Binary or BCD/ROM operation.";

// ---- Chip groups -------------------------------------------------------------
struct ChipGroup {
    // Every string_view here refers to a string literal or one of the constants above, all of
    // static storage, so no group outlives its text.
    std::string_view header;
    std::vector<std::string_view> members;
};

// The members are the texts shown, not popup rows: "uPD2814" and "uPD2816"
// keep their small u here.
const ChipGroup Cobra29LTDGroup{IdenticalGroupHeader, {"Cobra 29LTD", "HD42853", "KM5624", "uPD2814", "uPD2816"}};
const ChipGroup LC7130Group{AlmostIdenticalGroupHeader, {"LC7130", "LC7131", "LC7135", "LC7136", "LC7137"}};
// Remarks belong to rows, not groups: MB8734 and RCI8719 share this group yet carry different pin
// 10 remarks, and MB8719 has none.
const ChipGroup MB8719Group{AlmostIdenticalGroupHeader, {"MB8719", "MB8734", "RCI8719"}};
const ChipGroup MB8733Group{IdenticalGroupHeader, {"MB8733", "SM5126A", "TC9109P"}};
const ChipGroup MC145104Group{IdenticalGroupHeader, {"MC145104", "MM55104", "MN6040A", "SM5104"}};
const ChipGroup MC145106Group{IdenticalGroupHeader, {"MC145106", "MM55106", "MM55116", "MM55126", "RCI145106"}};
const ChipGroup MC145107Group{IdenticalGroupHeader, {"MC145107", "MM55107", "SM5107"}};
const ChipGroup MC145109Group{IdenticalGroupHeader, {"MC145109", "MN6040", "PLL02A", "SM5109", "TC9100P"}};
// A row may point to a group that does not list it: Cobra 25LTD shows this group, whose members
// are SM5126B, TC9106 and TC9119 only.
const ChipGroup SM5126BGroup{AlmostIdenticalGroupHeader, {"SM5126B", "TC9106", "TC9119"}};

// One row of the note table: the popup text, its group (if any) and its
// remarks in order.
struct NoteRow {
    // Compared with the popup text exactly and case-sensitively, so "UPD2814" matches while
    // "uPD2814" would not.
    std::string_view row;
    // Null means no group section. With no remarks either, the note is empty, as for the prompt
    // row and PLL01A, and DisplayNotes then clears the label.
    const ChipGroup* group;
    std::vector<std::string_view> remarks;
};

// Built on the first call; the rows hold the groups' addresses, which stay valid for the whole
// run.
const std::vector<NoteRow>& noteTable()
{
    // The 43 rows follow popup order, but lookup is by text, so the order matters only in that the
    // first equal row wins.
    static const std::vector<NoteRow> table{
        {"Choose a PLL type...", nullptr, {}},
        {"Cobra 25LTD", &SM5126BGroup, {FccRomRemark, InvertedBcdRemark, RomTypeRemark}},
        {"Cobra 29LTD", &Cobra29LTDGroup, {RomTypeRemark}},
        {"HD42853", &Cobra29LTDGroup, {RomTypeRemark}},
        {"KM5624", &Cobra29LTDGroup, {RomTypeRemark}},
        {"LC7120", nullptr, {RomTypeRemark, SelectableNcodesRemark}},
        {"LC7130", &LC7130Group, {FccRomRemark, RomTypeRemark}},
        {"LC7131", &LC7130Group, {FccRomRemark, RomTypeRemark}},
        {"LC7135", &LC7130Group, {First22RomRemark, RomTypeRemark}},
        {"LC7136", &LC7130Group, {UkRomRemark, RomTypeRemark}},
        {"LC7137", &LC7130Group, {UkRomRemark, RomTypeRemark}},
        {"MB8719", &MB8719Group, {}},
        {"MB8733", &MB8733Group, {}},
        {"MB8734", &MB8719Group, {Pin10HighRemark}},
        {"MC145104", &MC145104Group, {}},
        {"MC145106", &MC145106Group, {}},
        {"MC145107", &MC145107Group, {}},
        {"MC145109", &MC145109Group, {}},
        {"MM55104", &MC145104Group, {}},
        {"MM55106", &MC145106Group, {}},
        {"MM55107", &MC145107Group, {}},
        {"MM55116", &MC145106Group, {}},
        {"MM55126", &MC145106Group, {}},
        {"MN6040", &MC145109Group, {}},
        {"MN6040A", &MC145104Group, {}},
        {"PLL01A", nullptr, {}},
        {"PLL02A", &MC145109Group, {}},
        {"RCI8719", &MB8719Group, {Pin10ReportsRemark}},
        {"RCI145106", &MC145106Group, {}},
        {"SM5104", &MC145104Group, {}},
        {"SM5107", &MC145107Group, {}},
        {"SM5109", &MC145109Group, {}},
        {"SM5126A", &MB8733Group, {RomTypeRemark}},
        {"SM5126B", &SM5126BGroup, {CommonAnodeRemark, RomTypeRemark}},
        {"TC9100P", &MC145109Group, {}},
        {"TC9106", &SM5126BGroup, {CommonAnodeRemark, FccRomRemark, RomTypeRemark}},
        {"TC9109P", &MB8733Group, {RomTypeRemark}},
        {"TC9119", &SM5126BGroup, {CommonAnodeRemark, UkRomRemark, RomTypeRemark}},
        {"UPD2814", &Cobra29LTDGroup, {RomTypeRemark}},
        {"UPD2816", &Cobra29LTDGroup, {RomTypeRemark}},
        {"uPD2824", nullptr, {RomTypeRemark}},
        {"uPD858", nullptr, {}},
        {"uPD861", nullptr, {BinaryOrRomRemark}},
    };
    return table;
}

// Sections are joined by three line breaks (two empty lines); a group is its
// header, one empty line, then one member per line.
std::string render(const NoteRow& row)
{
    // Worked example for "Cobra 29LTD": the identical header, two breaks, the five members joined
    // by single breaks, then three breaks and the ROM remark.
    std::string note;
    auto section = [&note](std::string_view text) {
        // Breaks go only between sections, so a note never starts with breaks, and a row without a
        // group starts with its first remark.
        if (!note.empty())
            note.append(3, kBreak[0]);
        note.append(text);
    };
    if (row.group) {
        std::string group(row.group->header);
        // Two breaks after the header leave exactly one empty line before the members.
        group.append(2, kBreak[0]);
        // The flag puts a break between members only, leaving none after the last.
        bool first = true;
        for (auto member : row.group->members) {
            if (!first)
                group.append(kBreak);
            group.append(member);
            first = false;
        }
        // The group section is added before any remark, so it always comes first.
        section(group);
    }
    for (auto remark : row.remarks)
        section(remark);
    return note;
}

} // namespace

// A linear scan over the table, returning the first row whose text equals rowText.
std::optional<std::string> chipNote(std::string_view rowText)
{
    for (const auto& row : noteTable())
        if (row.row == rowText)
            return render(row);
    // Only an unmatched text gives no value; a matched row with nothing to show still gives an
    // empty string.
    return std::nullopt;
}

// Reads the popup's current text on each call, so the note shown always follows the selected row.
void PLLdataBaseWin::DisplayNotes()
{
    const std::string chip = PopupMenu1().text();
    // A text that is no popup row leaves the notes as they were.
    if (auto note = chipNote(chip))
        StaticText2().setText(*note);
}

} // namespace vantrel
