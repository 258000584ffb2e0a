// The update window: its design, its resizing, filling it from a list, the
// version popup and "Download".
#include "support/fake_browser.h"
#include "support/fake_messages.h"
#include "support/form_printers.h"
#include "update/UpDateWin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <ostream>

namespace vantrel {
namespace {

using testing::FakeBrowser;
using testing::FakeMessages;

class UpDateWinTest : public ::testing::Test {
protected:
    // Wraps the parsed list in a shared pointer, the form the window's updata member holds; each
    // test assigns it and then calls displaydata to fill the popup.
    std::shared_ptr<UpdateInfoClass> list(std::string text)
    {
        return std::make_shared<UpdateInfoClass>(parseUpdateList(text));
    }

    // The fakes only record: browser.opened collects each address opened and messages.shown each
    // message text, so tests read what Download did from them.
    FakeBrowser browser;
    FakeMessages messages;
    // Declared after browser and messages, so both are built before win is constructed from them.
    UpDateWin win{browser, messages};
};

// One expected control: its name, kind, parent name ("" when it sits directly on the window) and
// design rectangle as left, top, width, height.
struct ControlFact {
    const char* name;
    Kind kind;
    const char* parent;
    Rect rect;
};

TEST_F(UpDateWinTest, EightControlsInCreationOrder)
{
    // Listed in creation order, the order controls() returns them in; the loop compares index by
    // index, so a control added anywhere shifts every later row.
    const std::vector<ControlFact> facts{
        {"GroupBox1", Kind::GroupBox, "", {9, 7, 432, 343}},
        {"StaticText4", Kind::Label, "GroupBox1", {20, 80, 204, 20}},
        {"StaticText3", Kind::Label, "GroupBox1", {230, 80, 73, 20}},
        {"GroupBox2", Kind::GroupBox, "GroupBox1", {20, 159, 410, 171}},
        {"PopupMenu1", Kind::PopupMenu, "GroupBox1", {20, 117, 150, 22}},
        {"PushButton1", Kind::PushButton, "GroupBox1", {198, 114, 100, 22}},
        {"StaticText1", Kind::Label, "GroupBox1", {20, 30, 413, 52}},
        {"StaticText2", Kind::Label, "", {25, 186, 400, 125}},
    };
    // Asserted first so the indexed loop below never reads past the end of controls().
    ASSERT_EQ(win.controls().size(), facts.size());
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const auto& c = *win.controls()[i];
        SCOPED_TRACE(facts[i].name);
        EXPECT_EQ(c.name(), facts[i].name);
        EXPECT_EQ(c.kind(), facts[i].kind);
        EXPECT_EQ(c.parentName(), facts[i].parent);
        EXPECT_EQ(c.designRect(), facts[i].rect);
        EXPECT_TRUE(c.enabled());
        EXPECT_TRUE(c.visible());
        // Every control is enabled, visible and transparent in the design, so one loop checks all
        // three for each.
        EXPECT_TRUE(c.design().boolean("Transparent"));
    }
}

TEST_F(UpDateWinTest, DesignState)
{
    EXPECT_EQ(win.title(), "Check for Update");
    // Construction alone shows the window; no separate show call is needed.
    EXPECT_TRUE(win.visible()) << "constructing the window shows it";
    EXPECT_EQ(win.width(), 450);
    EXPECT_EQ(win.height(), 360);
    EXPECT_EQ(win.GroupBox1().caption(), "Versions Available for Download");
    EXPECT_EQ(win.GroupBox2().caption(), "Information about the version selected:");
    EXPECT_EQ(win.StaticText4().text(), "You are currently using version:");
    EXPECT_EQ(win.StaticText4().design().integer("TextAlignment"), 3);
    EXPECT_EQ(win.StaticText3().text(), "No Version !");
    EXPECT_EQ(win.PopupMenu1().rows(), std::vector<std::string>{"Select one...."});
    EXPECT_EQ(win.PopupMenu1().selectedRow(), 0);
    EXPECT_EQ(win.PushButton1().caption(), "Download");
    EXPECT_TRUE(win.PushButton1().design().boolean("Default"));
    EXPECT_FALSE(win.PushButton1().design().boolean("Cancel"));
    EXPECT_EQ(win.StaticText1().text(), "Select a version to download from the pull down menu and then click the "
                                        "\"Download\" button, your browser will open and download it.");
    EXPECT_TRUE(win.StaticText1().design().boolean("Multiline"));
    EXPECT_TRUE(win.StaticText2().design().boolean("Multiline"));
    EXPECT_EQ(win.StaticText2().text(), "");
    EXPECT_EQ(win.PopupMenu1().design().text("FontName"), "New York");
    EXPECT_EQ(win.PushButton1().design().text("FontName"), "New York");
    // Before any list there is no download address and no parsed list;
    // ChangeWithoutAListDoesNothing and DownloadBeforeAnyListOpensNothing depend on this starting
    // state.
    EXPECT_TRUE(win.CurentHttp.empty());
    EXPECT_FALSE(win.updata);
}

TEST_F(UpDateWinTest, OnlyThePopupAndTheButtonHaveHandlers)
{
    for (const auto& c : win.controls()) {
        SCOPED_TRACE(c->name());
        // Exactly one control handles Change and exactly one handles Action, so a handler added to
        // any other control fails here.
        EXPECT_EQ(c->hasHandler(Event::Change), c->name() == "PopupMenu1");
        EXPECT_EQ(c->hasHandler(Event::Action), c->name() == "PushButton1");
    }
}

TEST_F(UpDateWinTest, OpenEventShowsTheProgramVersion)
{
    // Asserted before the call so an unset open handler fails the test instead of being called.
    ASSERT_TRUE(win.onOpen);
    win.onOpen();
    EXPECT_EQ(win.StaticText3().text(), "1.3.3");
}

// The window size to request and where the four stretching controls must land; the other four keep
// their design rectangles at every size.
struct SizeCase {
    int width, height;
    Rect group1, group2, description, instructions;
};

// Names each case in test output by its size, for example "350x350".
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class UpDateWinSizeTest : public UpDateWinTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(UpDateWinSizeTest, AnchoredControlsFollowTheWindow)
{
    const auto& c = GetParam();
    // Design size is 450x360; at 350x350 GroupBox1 {9, 7, 432, 343} keeps its left and top and
    // loses 100 in width and 10 in height, giving {9, 7, 332, 333}.
    win.setSize(c.width, c.height);
    EXPECT_EQ(win.placedRect(win.GroupBox1()), c.group1);
    EXPECT_EQ(win.placedRect(win.GroupBox2()), c.group2);
    EXPECT_EQ(win.placedRect(win.StaticText2()), c.description);
    EXPECT_EQ(win.placedRect(win.StaticText1()), c.instructions);
    // These four keep their design rectangles whatever the window size.
    EXPECT_EQ(win.placedRect(win.StaticText4()), (Rect{20, 80, 204, 20}));
    EXPECT_EQ(win.placedRect(win.StaticText3()), (Rect{230, 80, 73, 20}));
    EXPECT_EQ(win.placedRect(win.PopupMenu1()), (Rect{20, 117, 150, 22}));
    EXPECT_EQ(win.placedRect(win.PushButton1()), (Rect{198, 114, 100, 22}));
}

// The third case asks for 200x2000: the width stops at 350 and the height at 1000, so GroupBox1 is
// 332 wide as at 350 and 983 high as at 1000.
INSTANTIATE_TEST_SUITE_P(
    Sizes, UpDateWinSizeTest,
    ::testing::Values(SizeCase{350, 350, {9, 7, 332, 333}, {20, 159, 310, 161}, {25, 186, 300, 115}, {20, 30, 313, 52}},
                      SizeCase{1000, 1000, {9, 7, 982, 983}, {20, 159, 960, 811}, {25, 186, 950, 765}, {20, 30, 963, 52}},
                      // Beyond the limits the window stops at them.
                      SizeCase{200, 2000, {9, 7, 332, 983}, {20, 159, 310, 811}, {25, 186, 300, 765}, {20, 30, 313, 52}}));

// Three entries, each a title, a download address and description lines, all ended by carriage
// returns; a "----" line separates entries, and the first description holds a line feed.
const char* const kThree = "1.4.0 New\rhttp://h.example/140\rFirst line\rsecond line\r\nthird\r----\r"
                           "1.3.3\rhttp://h.example/133\rCurrent\r----\r"
                           "1.2.0\rhttp://h.example/120\rOld\rline\r";

TEST_F(UpDateWinTest, DisplaydataListsEveryEntryAndShowsTheFirst)
{
    int changes = 0;
    // Counts Change events and then runs the window's own handler, so the fill's effects still
    // happen.
    win.PopupMenu1().bind(Event::Change, [&] {
        ++changes;
        win.PopupMenu1_Change();
    });
    win.updata = list(kThree);
    // Fills the popup with one row per entry title, selects row 0, and the resulting Change sets
    // CurentHttp and StaticText2.
    win.displaydata();
    EXPECT_EQ(win.PopupMenu1().rows(), (std::vector<std::string>{"1.4.0 New", "1.3.3", "1.2.0"}));
    EXPECT_EQ(win.PopupMenu1().selectedRow(), 0);
    EXPECT_EQ(win.CurentHttp, "http://h.example/140");
    // Carriage returns become blanks; the line feed stays.
    EXPECT_EQ(win.StaticText2().text(), "First line second line \nthird ");
    // Updateinfo is indexed here from 1: row 0's description is at [1] and row 2's at [3]; only
    // the shown row 0 entry has been converted.
    EXPECT_EQ(win.updata->Updateinfo[1], "First line second line \nthird ");
    EXPECT_EQ(win.updata->Updateinfo[3], "Old\rline\r") << "other descriptions keep their lines";
    EXPECT_EQ(changes, 1) << "selecting row 0 raised the change handler once";
}

TEST_F(UpDateWinTest, SelectingARowShowsItsEntryAndRowZeroStaysJoined)
{
    win.updata = list(kThree);
    win.displaydata();
    // setSelectedRow raises Change through the handler the window installed itself, so no bind is
    // needed in this test.
    win.PopupMenu1().setSelectedRow(2);
    EXPECT_EQ(win.CurentHttp, "http://h.example/120");
    EXPECT_EQ(win.StaticText2().text(), "Old\rline\r");
    // Row 0 still reads joined because its converted text stayed in Updateinfo[1].
    win.PopupMenu1().setSelectedRow(0);
    EXPECT_EQ(win.CurentHttp, "http://h.example/140");
    EXPECT_EQ(win.StaticText2().text(), "First line second line \nthird ");
}

TEST_F(UpDateWinTest, RefillReplacesTheRowsAndTheDesignRowNeverReturns)
{
    win.updata = list(kThree);
    win.displaydata();
    win.PopupMenu1().setSelectedRow(1);
    // A one-entry list: "Big\r" becomes "Big " once its carriage return turns into a blank.
    win.updata = list("2.0.0\rhttp://h.example/200\rBig\r");
    win.displaydata();
    EXPECT_EQ(win.PopupMenu1().rows(), std::vector<std::string>{"2.0.0"});
    // The refill resets the selection to row 0 even though row 1 was chosen before it.
    EXPECT_EQ(win.PopupMenu1().selectedRow(), 0);
    EXPECT_EQ(win.CurentHttp, "http://h.example/200");
    EXPECT_EQ(win.StaticText2().text(), "Big ");
}

TEST_F(UpDateWinTest, ListWithoutEntriesLeavesAddressAndDescription)
{
    win.updata = list(kThree);
    win.displaydata();
    // An empty list parses to no entries, so no row is selected and no Change runs.
    win.updata = list("");
    win.displaydata();
    EXPECT_EQ(win.PopupMenu1().rowCount(), 0);
    EXPECT_EQ(win.PopupMenu1().selectedRow(), -1);
    // With no Change, the address and text of the previous list stay as they were.
    EXPECT_EQ(win.CurentHttp, "http://h.example/140");
    EXPECT_EQ(win.StaticText2().text(), "First line second line \nthird ");
}

TEST_F(UpDateWinTest, ChangeWithoutAListDoesNothing)
{
    // With updata still null, both calls return without touching the popup or the description.
    win.PopupMenu1_Change();
    win.displaydata();
    EXPECT_EQ(win.StaticText2().text(), "");
    EXPECT_EQ(win.PopupMenu1().rows(), std::vector<std::string>{"Select one...."});
}

struct DownloadCase {
    const char* address;
    bool opens;
};

// Prints the address quoted, so the empty-address case has a readable name.
void PrintTo(const DownloadCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.address)); }

class DownloadTest : public UpDateWinTest, public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(DownloadTest, OpensWebAddressesExactlyAndRefusesTheRest)
{
    // A one-entry list whose address is the case's; "d" is its description.
    win.updata = list(std::string("1.4.0\r") + GetParam().address + "\rd\r");
    win.displaydata();
    // push runs the Action handler, which either opens CurentHttp exactly or shows the refusal
    // message, never both.
    win.PushButton1().push();
    if (GetParam().opens) {
        EXPECT_EQ(browser.opened, std::vector<std::string>{GetParam().address});
        EXPECT_TRUE(messages.shown.empty());
    } else {
        EXPECT_TRUE(browser.opened.empty());
        EXPECT_EQ(messages.shown, std::vector<std::string>{"This download address is not a web address (http or https) and was not opened."});
    }
    EXPECT_TRUE(win.visible()) << "the window stays open";
    EXPECT_EQ(win.PopupMenu1().rows(), std::vector<std::string>{"1.4.0"});
}

// Scheme case is ignored, so HTTPS opens; empty addresses, other schemes and an http address with
// an empty host are refused.
INSTANTIATE_TEST_SUITE_P(Addresses, DownloadTest,
                         ::testing::Values(DownloadCase{"http://h.example/Vantrel%20140.dmg?x=1", true},
                                           DownloadCase{"HTTPS://h.example/v", true}, DownloadCase{"", false},
                                           DownloadCase{"file:///etc/passwd", false},
                                           DownloadCase{"javascript:alert(1)", false},
                                           DownloadCase{"smb://h.example/share", false},
                                           DownloadCase{"http:///nohost", false}));

TEST_F(UpDateWinTest, DownloadBeforeAnyListOpensNothing)
{
    // CurentHttp is still empty here, so Download refuses it and shows one message.
    win.PushButton1().push();
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_EQ(messages.shown.size(), 1u);
}

} // namespace
} // namespace vantrel
