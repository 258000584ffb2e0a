/*
 * Checks the notes label of the PLL database window against notes rebuilt here from the same
 * sentences and member lists. group() and sections() rebuild each expected note, and noteCases()
 * pairs every popup row with its sections and its count of carriage returns. The parameterised
 * tests select each row through the popup and compare StaticText2. The other tests call chipNote
 * directly, or add an odd popup row, to check lengths, member spelling, texts that are not rows,
 * and when the label is cleared.
 */
#include "tools/PLLdataBaseWin.h"
#include "tools/database_notes.h"
#include "support/case_names.h"
#include "support/popup_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <ostream>

namespace vantrel {
namespace {

// The notes break lines with a lone carriage return, never a line feed, which the row test checks
// with find('\n').
const std::string CR = "\r";
const std::string kIdentical = "This PLL is a member of this group, they are all identicle:";
const std::string kAlmost = "This PLL is a member of this group, they are almost identicle:";
const std::string kRomType = "This PLL is a BCD/ROM type, which cannot be easily expanded.";
const std::string kFccRom = "This PLL has the FCC band stored in ROM, for US/european use.";
const std::string kUkRom = "This PLL has the UK27/81 band stored in ROM, for UK use.";
const std::string kFirst22 = "This PLL only has the first 22 channels stored in ROM, for european use.";
const std::string kCommonAnode = "This BCD input comes from the LED display, and is based upon the Common Anode type.";
const std::string kInverted = "The 25LTD BCD inputs are inverted when compared with the TC9106, this is due to a "
                              "different (Common Cathode) LED display type.";
const std::string kSelectable = "This PLL has selectable internal N codes, they are based on the I.F. selection.";
const std::string kPin10High = "This PLL has pin 10 disabled, it is always high.";
const std::string kPin10Reports =
    "Apparently this PLL has pin 10 disabled, or it does not have an internal pull up resistor, and requires "
    "external control, although there have been reports of some people being able to control pin 10, with some "
    "reports of instabilty once a certain frequency range is reached, try it and see, if it works please let me "
    "know !";
const std::string kBinaryOrRom = "This PLL is quite unique, it allows either Binary or BCD/ROM operation.";

// Builds one member-group section: the header, two breaks, then the members one per line. A group
// of n members holds n + 1 carriage returns, so the five-member Cobra 29LTD group holds 6.
std::string group(const std::string& header, const std::vector<std::string>& members)
{
    std::string s = header + CR + CR;
    for (std::size_t i = 0; i < members.size(); ++i)
        s += (i ? CR : "") + members[i];
    return s;
}

const std::string kCobra29 = group(kIdentical, {"Cobra 29LTD", "HD42853", "KM5624", "uPD2814", "uPD2816"});
const std::string kLC7130 = group(kAlmost, {"LC7130", "LC7131", "LC7135", "LC7136", "LC7137"});
const std::string kMB8719 = group(kAlmost, {"MB8719", "MB8734", "RCI8719"});
const std::string kMB8733 = group(kIdentical, {"MB8733", "SM5126A", "TC9109P"});
const std::string kMC145104 = group(kIdentical, {"MC145104", "MM55104", "MN6040A", "SM5104"});
const std::string kMC145106 = group(kIdentical, {"MC145106", "MM55106", "MM55116", "MM55126", "RCI145106"});
const std::string kMC145107 = group(kIdentical, {"MC145107", "MM55107", "SM5107"});
const std::string kMC145109 = group(kIdentical, {"MC145109", "MN6040", "PLL02A", "SM5109", "TC9100P"});
const std::string kSM5126B = group(kAlmost, {"SM5126B", "TC9106", "TC9119"});

// Joins a chip's sections with three carriage returns between each pair and none at either end. No
// sections gives an empty note.
std::string sections(const std::vector<std::string>& parts)
{
    std::string s;
    for (std::size_t i = 0; i < parts.size(); ++i)
        s += (i ? CR + CR + CR : "") + parts[i];
    return s;
}

// One row of the table: the popup text, the sections its note is made of, and the carriage returns
// the note must hold in total.
struct NoteCase {
    const char* text;
    std::vector<std::string> sections;
    // Counted independently of sections() as a second check: the group's n + 1 plus 3 per later
    // section. Cobra 29LTD gives 6 + 3 = 9, and Cobra 25LTD gives 4 + 3 × 3 = 13.
    int breaks;
};

// Lets gtest print a failing parameter as its row text instead of as raw bytes.
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.text; }

// Rebuilt on each call. Rows with an empty section list expect an empty label, and one-section
// rows such as uPD2824 expect no break at all.
std::vector<NoteCase> noteCases()
{
    return {
        {"Choose a PLL type...", {}, 0},
        {"Cobra 25LTD", {kSM5126B, kFccRom, kInverted, kRomType}, 13},
        {"Cobra 29LTD", {kCobra29, kRomType}, 9},
        {"HD42853", {kCobra29, kRomType}, 9},
        {"KM5624", {kCobra29, kRomType}, 9},
        {"LC7120", {kRomType, kSelectable}, 3},
        {"LC7130", {kLC7130, kFccRom, kRomType}, 12},
        {"LC7131", {kLC7130, kFccRom, kRomType}, 12},
        {"LC7135", {kLC7130, kFirst22, kRomType}, 12},
        {"LC7136", {kLC7130, kUkRom, kRomType}, 12},
        {"LC7137", {kLC7130, kUkRom, kRomType}, 12},
        {"MB8719", {kMB8719}, 4},
        {"MB8733", {kMB8733}, 4},
        {"MB8734", {kMB8719, kPin10High}, 7},
        {"MC145104", {kMC145104}, 5},
        {"MC145106", {kMC145106}, 6},
        {"MC145107", {kMC145107}, 4},
        {"MC145109", {kMC145109}, 6},
        {"MM55104", {kMC145104}, 5},
        {"MM55106", {kMC145106}, 6},
        {"MM55107", {kMC145107}, 4},
        {"MM55116", {kMC145106}, 6},
        {"MM55126", {kMC145106}, 6},
        {"MN6040", {kMC145109}, 6},
        {"MN6040A", {kMC145104}, 5},
        {"PLL01A", {}, 0},
        {"PLL02A", {kMC145109}, 6},
        {"RCI8719", {kMB8719, kPin10Reports}, 7},
        {"RCI145106", {kMC145106}, 6},
        {"SM5104", {kMC145104}, 5},
        {"SM5107", {kMC145107}, 4},
        {"SM5109", {kMC145109}, 6},
        {"SM5126A", {kMB8733, kRomType}, 7},
        {"SM5126B", {kSM5126B, kCommonAnode, kRomType}, 10},
        {"TC9100P", {kMC145109}, 6},
        {"TC9106", {kSM5126B, kCommonAnode, kFccRom, kRomType}, 13},
        {"TC9109P", {kMB8733, kRomType}, 7},
        {"TC9119", {kSM5126B, kCommonAnode, kUkRom, kRomType}, 13},
        {"UPD2814", {kCobra29, kRomType}, 9},
        {"UPD2816", {kCobra29, kRomType}, 9},
        {"uPD2824", {kRomType}, 0},
        {"uPD858", {}, 0},
        {"uPD861", {kBinaryOrRom}, 0},
    };
}

class ChipNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(ChipNotes, ChoosingTheRowWritesItsNote)
{
    const auto& c = GetParam();
    PLLdataBaseWin win;
    const int row = testing::rowOf(win.PopupMenu1(), c.text);
    ASSERT_GE(row, 0) << "no popup row " << c.text;
    // Start from another chip so that a cleared label shows.
    const char* other = c.text == std::string("MB8734") ? "RCI8719" : "MB8734";
    win.PopupMenu1().setSelectedRow(testing::rowOf(win.PopupMenu1(), other));
    win.PopupMenu1().setSelectedRow(row);
    const std::string& note = win.StaticText2().text();
    EXPECT_EQ(note, sections(c.sections));
    // std::count returns a ptrdiff_t, which is compared with the int in the table.
    EXPECT_EQ(std::count(note.begin(), note.end(), '\r'), c.breaks);
    EXPECT_EQ(note.find('\n'), std::string::npos);
    if (!note.empty()) {
        EXPECT_NE(note.front(), '\r');
        EXPECT_NE(note.back(), '\r');
    }
}

// DisplayNotes must replace the label's text rather than add to it, so two extra calls leave the
// note unchanged.
TEST_P(ChipNotes, RunningTwiceGivesTheSameText)
{
    PLLdataBaseWin win;
    win.PopupMenu1().setSelectedRow(testing::rowOf(win.PopupMenu1(), GetParam().text));
    const std::string first = win.StaticText2().text();
    win.DisplayNotes();
    win.DisplayNotes();
    EXPECT_EQ(win.StaticText2().text(), first);
}

// The lambda names each instantiated test after its row text through caseName.
INSTANTIATE_TEST_SUITE_P(EveryRow, ChipNotes, ::testing::ValuesIn(noteCases()),
                         [](const auto& info) { return testing::caseName(info.param.text); });

// Sorting both lists makes the comparison ignore order. Any row left out, added or listed twice
// makes the vectors differ.
TEST(ChipNotesTable, EveryPopupRowHasItsNoteOnce)
{
    PLLdataBaseWin win;
    std::vector<std::string> popupRows = win.PopupMenu1().rows(), noted;
    for (const auto& c : noteCases())
        noted.emplace_back(c.text);
    std::sort(popupRows.begin(), popupRows.end());
    std::sort(noted.begin(), noted.end());
    EXPECT_EQ(noted, popupRows);
}

TEST(ChipNotesText, LengthsOfTheLongAndOddNotes)
{
    EXPECT_EQ(kPin10Reports.size(), 323u);
    struct Len {
        const char* row;
        std::size_t length;
    };
    // RCI8719 traced: its group is the 62-character header, 2 breaks and 21 characters of members
    // (85). Three breaks and the 323-character pin 10 text follow, giving 411.
    for (const auto& l : {Len{"Cobra 25LTD", 341}, Len{"LC7120", 142}, Len{"RCI8719", 411}}) {
        auto note = chipNote(l.row);
        ASSERT_TRUE(note) << l.row;
        EXPECT_EQ(note->size(), l.length) << l.row;
    }
    // RCI8719 holds the longest note of all.
    std::size_t longest = 0;
    // The result of chipNote is dereferenced unchecked, so every table row, empty-note rows
    // included, must get a value from it.
    for (const auto& c : noteCases())
        longest = std::max(longest, chipNote(c.text)->size());
    EXPECT_EQ(longest, 411u);
}

TEST(ChipNotesText, Cobra25LTDIsNotNamedInTheGroupItShows)
{
    auto note = chipNote("Cobra 25LTD");
    ASSERT_TRUE(note);
    // Cobra 25LTD shows the SM5126B group, whose members do not include Cobra 25LTD.
    EXPECT_EQ(note->find(CR + "Cobra 25LTD"), std::string::npos);
    // rfind(x, 0) only matches at position 0, so this is a prefix test: the note opens with the
    // almost-identical header.
    EXPECT_EQ(note->rfind(kAlmost, 0), 0u);
}

TEST(ChipNotesText, CapitalRowsShowSmallMembers)
{
    auto note = chipNote("UPD2814");
    ASSERT_TRUE(note);
    EXPECT_NE(note->find(CR + "uPD2814" + CR + "uPD2816"), std::string::npos);
    // The row is spelled with a capital U, but the members listed in its note use the small u.
    EXPECT_EQ(note->find("UPD28"), std::string::npos);
}

TEST(ChipNotesText, TextsOutsideTheRowsHaveNoNote)
{
    // Matching is exact and case sensitive. A missing ellipsis, a suffix, lower case, or the
    // small-u spelling of a capital-U row all give no note.
    for (const char* text : {"", "upd2814", "Choose a PLL type", "LC7120 (V1)", "uPD2814"})
        EXPECT_FALSE(chipNote(text)) << text;
}

TEST(ChipNotesText, ATextOutsideTheRowsKeepsTheLabel)
{
    PLLdataBaseWin win;
    win.PopupMenu1().setSelectedRow(testing::rowOf(win.PopupMenu1(), "MB8734"));
    const std::string before = win.StaticText2().text();
    ASSERT_FALSE(before.empty());
    // An empty row has no note, so the label must keep the MB8734 text instead of being cleared.
    win.PopupMenu1().addRow("");
    win.PopupMenu1().setSelectedRow(win.PopupMenu1().rowCount() - 1);
    EXPECT_EQ(win.StaticText2().text(), before);
}

TEST(ChipNotesText, EmptyNoteRowsClearTheLabel)
{
    PLLdataBaseWin win;
    for (const char* chip : {"Choose a PLL type...", "PLL01A", "uPD858"}) {
        // Cobra 25LTD is selected again on each pass, so the label is filled before every
        // empty-note row is checked.
        win.PopupMenu1().setSelectedRow(testing::rowOf(win.PopupMenu1(), "Cobra 25LTD"));
        ASSERT_FALSE(win.StaticText2().text().empty());
        win.PopupMenu1().setSelectedRow(testing::rowOf(win.PopupMenu1(), chip));
        EXPECT_EQ(win.StaticText2().text(), "") << chip;
    }
}

} // namespace
} // namespace vantrel
