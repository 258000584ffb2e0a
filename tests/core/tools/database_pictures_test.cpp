/*
 * Checks which pin-layout drawing the window's canvas shows for each chip row. kChipFiles lists by
 * hand the file for every chip row, in popup order. chipRow turns a chip into its popup row, and
 * the parameterised tests select it, alone or after the prompt row. The remaining tests check the
 * file list and its accessors, what the prompt and non-chip texts do to the canvas, and that a
 * selection updates the canvas before the notes.
 */
#include "tools/PLLdataBaseWin.h"
#include "support/popup_rows.h"
#include "tools/database_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>
#include <ostream>

namespace vantrel {
namespace {

struct ChipFile {
    const char* chip;
    const char* file;
};

void PrintTo(const ChipFile& c, std::ostream* os) { *os << c.chip << " -> " << c.file; }

// Every chip row with the drawing of its pin layout, written out by hand.
const ChipFile kChipFiles[] = {
    {"Cobra 25LTD", "TC9106-9119pinout.gif"}, {"Cobra 29LTD", "uPD2814pinout.gif"},
    {"HD42853", "uPD2814pinout.gif"},         {"KM5624", "uPD2814pinout.gif"},
    {"LC7120", "LC7120pinout.gif"},           {"LC7130", "LC7130pinout.gif"},
    {"LC7131", "LC7131-35-36-37pinout.gif"},  {"LC7135", "LC7131-35-36-37pinout.gif"},
    {"LC7136", "LC7131-35-36-37pinout.gif"},  {"LC7137", "LC7131-35-36-37pinout.gif"},
    {"MB8719", "MB8719pinout.gif"},           {"MB8733", "TC9109Ppinout.gif"},
    {"MB8734", "MB8719pinout.gif"},           {"MC145104", "SM5104pinout.gif"},
    {"MC145106", "MC145106Ppinout.gif"},      {"MC145107", "SM5107pinout.gif"},
    {"MC145109", "PLL02Apinout.gif"},         {"MM55104", "SM5104pinout.gif"},
    {"MM55106", "MC145106Ppinout.gif"},       {"MM55107", "SM5107pinout.gif"},
    {"MM55116", "MC145106Ppinout.gif"},       {"MM55126", "MC145106Ppinout.gif"},
    {"MN6040", "PLL02Apinout.gif"},           {"MN6040A", "SM5104pinout.gif"},
    {"PLL01A", "PLL01Apinout.gif"},           {"PLL02A", "PLL02Apinout.gif"},
    {"RCI8719", "MB8719pinout.gif"},          {"RCI145106", "MC145106Ppinout.gif"},
    {"SM5104", "SM5104pinout.gif"},           {"SM5107", "SM5107pinout.gif"},
    {"SM5109", "PLL02Apinout.gif"},           {"SM5126A", "TC9109Ppinout.gif"},
    {"SM5126B", "TC9106-9119pinout.gif"},     {"TC9100P", "PLL02Apinout.gif"},
    {"TC9106", "TC9106-9119pinout.gif"},      {"TC9109P", "TC9109Ppinout.gif"},
    {"TC9119", "TC9106-9119pinout.gif"},      {"UPD2814", "uPD2814pinout.gif"},
    {"UPD2816", "uPD2814pinout.gif"},         {"uPD2824", "uPD2824pinout.gif"},
    {"uPD858", "uPD858pinout.gif"},           {"uPD861", "uPD861pinout.gif"},
};

// The popup row of a chip; a chip the popup lacks fails the test.
int chipRow(const PLLdataBaseWin& win, std::string_view chip)
{
    // Falling back to row 0 selects the prompt, so a missing chip is reported once and the test
    // continues instead of selecting an invalid row.
    const int row = testing::rowOf(win.PopupMenu1(), chip);
    if (row < 0) {
        ADD_FAILURE() << "no popup row " << chip;
        return 0;
    }
    return row;
}

class ChipPicture : public ::testing::TestWithParam<ChipFile> {};

TEST_P(ChipPicture, ChoosingTheChipShowsItsDrawing)
{
    PLLdataBaseWin win;
    win.PopupMenu1().setSelectedRow(chipRow(win, GetParam().chip));
    EXPECT_TRUE(win.Canvas1().visible());
    EXPECT_EQ(win.Canvas1().backdrop(), GetParam().file);
}

TEST_P(ChipPicture, AfterThePromptTheCanvasShowsAgain)
{
    PLLdataBaseWin win;
    // A drawing is shown first, so hiding by the prompt is seen against a set backdrop before the
    // chip under test is chosen.
    win.PopupMenu1().setSelectedRow(chipRow(win, "uPD858"));
    win.PopupMenu1().setSelectedRow(0);
    EXPECT_FALSE(win.Canvas1().visible());
    win.PopupMenu1().setSelectedRow(chipRow(win, GetParam().chip));
    EXPECT_TRUE(win.Canvas1().visible());
    EXPECT_EQ(win.Canvas1().backdrop(), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(EveryChip, ChipPicture, ::testing::ValuesIn(kChipFiles));

TEST(PinoutPictures, TheTableCoversEveryChipRowOnce)
{
    PLLdataBaseWin win;
    const auto& rows = win.PopupMenu1().rows();
    // One more popup row than table entries: row 0 is the prompt, which has no drawing.
    ASSERT_EQ(rows.size(), std::size(kChipFiles) + 1);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], kChipFiles[i - 1].chip);
}

TEST(PinoutPictures, FifteenFilesEachWithItsAccessor)
{
    const std::vector<std::string> expected{
        "LC7130pinout.gif",      "LC7120pinout.gif",  "LC7131-35-36-37pinout.gif", "MB8719pinout.gif",
        "MC145106Ppinout.gif",   "PLL01Apinout.gif",  "PLL02Apinout.gif",          "SM5104pinout.gif",
        "SM5107pinout.gif",      "TC9106-9119pinout.gif", "TC9109Ppinout.gif",     "uPD858pinout.gif",
        "uPD861pinout.gif",      "uPD2814pinout.gif", "uPD2824pinout.gif"};
    // The comparison also checks the order pinoutPictureFiles returns, with LC7130 before LC7120.
    EXPECT_EQ(pinoutPictureFiles(), expected);
    // The hyphens stay in the file names although the accessors lack them.
    EXPECT_EQ(LC7131353637pinout(), "LC7131-35-36-37pinout.gif");
    EXPECT_EQ(TC91069119pinout(), "TC9106-9119pinout.gif");
    // Every drawing is used by some chip, and the chips use no other file.
    std::set<std::string> used;
    for (const auto& cf : kChipFiles)
        used.insert(cf.file);
    // Set equality shows that each of the listed files is used by at least one chip and that no
    // chip names any other file.
    EXPECT_EQ(used, std::set<std::string>(expected.begin(), expected.end()));
    for (const auto& f : expected)
        EXPECT_TRUE(isPinoutPicture(f)) << f;
    EXPECT_FALSE(isPinoutPicture("quillmarshbackground.jpg"));
    // The lower-case copy is rejected, so the file name check is case sensitive.
    EXPECT_FALSE(isPinoutPicture("lc7130pinout.gif"));
}

TEST(PinoutPictures, ThePromptHidesTheCanvasAndKeepsTheOldBackdrop)
{
    PLLdataBaseWin win;
    win.PopupMenu1().setSelectedRow(chipRow(win, "LC7130"));
    win.PopupMenu1().setSelectedRow(0);
    EXPECT_FALSE(win.Canvas1().visible());
    // Row 0 only hides the canvas; the LC7130 drawing stays as its backdrop.
    EXPECT_EQ(win.Canvas1().backdrop(), "LC7130pinout.gif");
}

TEST(PinoutPictures, ATextOutsideTheRowsLeavesTheCanvasShowingItsBackdrop)
{
    PLLdataBaseWin win;
    win.PopupMenu1().setSelectedRow(chipRow(win, "MB8719"));
    win.PopupMenu1().setSelectedRow(0);
    ASSERT_FALSE(win.Canvas1().visible());
    // The popup never yields such a text; add one to reach that branch.
    win.PopupMenu1().addRow("not a chip");
    win.PopupMenu1().setSelectedRow(win.PopupMenu1().rowCount() - 1);
    // A text that is neither the prompt nor a chip makes the canvas visible again but sets no new
    // drawing.
    EXPECT_TRUE(win.Canvas1().visible());
    EXPECT_EQ(win.Canvas1().backdrop(), "MB8719pinout.gif");
}

TEST(PinoutPictures, ThePictureIsShownBeforeTheNotesAreWritten)
{
    PLLdataBaseWin win;
    std::vector<std::string> order;
    win.setObserver([&order](Control* c, What, int, int) {
        // Events with no control are skipped, so only control names are recorded in the order they
        // changed.
        if (c)
            order.push_back(c->name());
    });
    win.PopupMenu1().setSelectedRow(chipRow(win, "MB8734"));
    const std::vector<std::string> expected{"PopupMenu1", "Canvas1", "StaticText2"};
    // One selection changes the popup, then the canvas, then the notes label, and no other
    // control.
    EXPECT_EQ(order, expected);
}

TEST(PinoutPictures, SelectingRunsNothingButPictureAndNotes)
{
    PLLdataBaseWin win;
    win.PopupMenu1().setSelectedRow(chipRow(win, "TC9119"));
    // Selecting leaves the width narrow and the triangle untouched.
    EXPECT_EQ(win.width(), 362);
    EXPECT_TRUE(win.DisclosureTriangle1().value());
    // Notes are written even while the panel is out of view.
    EXPECT_FALSE(win.StaticText2().text().empty());
}

} // namespace
} // namespace vantrel
