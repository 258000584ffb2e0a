// The simulator window's "Print..." and "Save jpeg..." commands.
#include "app/menu_bar.h"
#include "simulator/CBPLLDataWin.h"
#include "simulator/menu_commands.h"
#include "support/fake_messages.h"
#include "support/fake_simulator_menu.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

class SimulatorCommands : public ::testing::Test {
protected:
    void SetUp() override { resetMenuBar(); }
    void TearDown() override { resetMenuBar(); }
    FakeMessages windowMessages;
    FakeSimulatorMenu fake;
};

TEST_F(SimulatorCommands, SaveAsksFirstThenTakesThePictureAndWritesTheExactName)
{
    CBPLLDataWin w(windowMessages);
    fake.dialog.answer = "/somewhere/Vantrel Jpeg";
    EXPECT_FALSE(_FileSavejpeg_Action(w, fake.services));
    EXPECT_EQ(fake.dialog.asked, std::vector<std::string>{"Enter a filename|Vantrel Jpeg|Save your file"});
    ASSERT_EQ(fake.pictures.taken.size(), 1u);
    EXPECT_EQ(fake.writer.paths, std::vector<std::string>{"/somewhere/Vantrel Jpeg"});
    EXPECT_TRUE(fake.messages.shown.empty());
}

struct FailureCase {
    const char* what;
    bool cancel;
    bool pictureFails;
    bool writeFails;
    std::size_t pictures;
    std::size_t writes;
    std::vector<std::string> messages;
};

class SaveFailures : public SimulatorCommands, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailures, NeverLookLikeSuccess)
{
    const auto& c = GetParam();
    CBPLLDataWin w(windowMessages);
    if (!c.cancel)
        fake.dialog.answer = "/tmp/x";
    fake.pictures.fail = c.pictureFails;
    fake.writer.ok = !c.writeFails;
    EXPECT_FALSE(_FileSavejpeg_Action(w, fake.services));
    EXPECT_EQ(fake.pictures.taken.size(), c.pictures) << c.what;
    EXPECT_EQ(fake.writer.paths.size(), c.writes) << c.what;
    EXPECT_EQ(fake.messages.shown, c.messages) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailures,
    ::testing::Values(FailureCase{"cancelled", true, false, false, 0, 0, {}},
                      FailureCase{"no picture", false, true, false, 1, 0, {"The picture could not be saved."}},
                      FailureCase{"write fails", false, false, true, 1, 1, {"The picture could not be saved."}}));

TEST_F(SimulatorCommands, PrintCancelledTakesNoPicture)
{
    CBPLLDataWin w(windowMessages);
    fake.printer.accept = false;
    EXPECT_FALSE(_FilePrint_Action(w, fake.services));
    EXPECT_EQ(fake.printer.dialogs, 1);
    EXPECT_TRUE(fake.pictures.taken.empty());
    EXPECT_TRUE(fake.printer.printed.empty());
}

TEST_F(SimulatorCommands, PrintDrawsTheWindowsPictureAtItsSize)
{
    CBPLLDataWin w(windowMessages);
    EXPECT_FALSE(_FilePrint_Action(w, fake.services));
    ASSERT_EQ(fake.printer.printed.size(), 1u);
    EXPECT_EQ(fake.printer.printed[0], (std::pair<int, int>{w.width(), w.height()}));
    EXPECT_TRUE(fake.messages.shown.empty());

    fake.printer.ok = false;
    _FilePrint_Action(w, fake.services);
    EXPECT_EQ(fake.messages.shown, std::vector<std::string>{"The picture could not be printed."});
}

TEST_F(SimulatorCommands, HandlersAreRegisteredPerWindowSaveFirst)
{
    CBPLLDataWin a(windowMessages), b(windowMessages);
    auto& bar = MenuBar1();
    AddMenuHandlers(a, bar, fake.services);
    AddMenuHandlers(b, bar, fake.services);
    EXPECT_TRUE(bar.hasWindowHandler(&a, "FileSavejpeg"));
    EXPECT_TRUE(bar.hasWindowHandler(&a, "FilePrint"));
    bar.dispatch("FilePrint", &b);
    bar.dispatch("FilePrint", &a);
    ASSERT_EQ(fake.pictures.taken.size(), 2u);
    EXPECT_EQ(fake.pictures.taken[0], &b);
    EXPECT_EQ(fake.pictures.taken[1], &a);
}

TEST_F(SimulatorCommands, EveryMenuItemIsReachableFromTheWindow)
{
    CBPLLDataWin w(windowMessages, &MenuBar1());
    const char* names[] = {
        "UntitledMenu10", "HelpMenu", "UntitledMenu11", "UntitledMenu12", "HelpOnlineHelp", "Web", "UntitledMenu13",
        "UntitledSeparator", "WebDonate5", "UntitledMenu0", "WebTheVorlexonYouTube", "WebTheVorlexWebsite",
        "WebTunerhaus", "UntitledMenu14", "TunerhausTunerhausForum", "UntitledMenu1",
        "TunerhausBrowseAlignmentsSection", "TunerhausBrowseModificationsSection",
        "TunerhausBrowseComponentDatabase", "WebGotoTheTunerhauswebsite", "UntitledMenu2", "WebAutoUpdateCheck",
        "CheckforUpdate", "WindowsMenu", "UntitledMenu15", "WindowsNCodeConverter", "UntitledMenu3",
        "WindowsChannelFrequencies", "WindowsPLLdataBase", "UntitledMenu4", "WindowsCBPLLData", "EditMenu",
        "UntitledMenu16", "EditSelectAll", "UntitledMenu5", "EditPaste", "EditCopy", "EditCut", "UntitledMenu6",
        "EditUndo", "FileMenu", "UntitledMenu17", "FileQuit", "UntitledMenu7", "FilePrint", "FileSavejpeg", "File",
        "UntitledMenu8", "AppleAbout", "UntitledMenu9"};
    ASSERT_EQ(std::size(names), 50u);
    for (const char* n : names) {
        auto* item = menuItemOf(w, n);
        ASSERT_NE(item, nullptr) << n;
        const std::string name = n;
        const auto expected = name == "FileQuit"                                    ? MenuItemKind::Quit
                              : name == "AppleAbout" || name == "UntitledMenu11" ? MenuItemKind::ApplicationMenu
                                                                                   : MenuItemKind::Plain;
        EXPECT_EQ(item->kind, expected) << n;
    }
    EXPECT_FALSE(menuItemOf(w, "FileSavejpeg")->visible);
}

} // namespace
