// The simulator window's "Print..." and "Save jpeg..." commands.
#include "app/menu_bar.h"
#include "app/menu_table.h"
#include "simulator/CBPLLDataWin.h"
#include "simulator/menu_commands.h"
#include "support/fake_messages.h"
#include "support/fake_simulator_menu.h"
#include "support/form_printers.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// MenuBar1() returns one shared bar, so it is reset before and after each test to keep handlers
// from leaking between tests. The window's own messages go to windowMessages, and the commands'
// messages to fake.messages.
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
    // Saving asks for a name once with the dialog text shown below, takes one picture and writes
    // it to the exact path given, with nothing appended.
    EXPECT_FALSE(_FileSavejpeg_Action(w, fake.services));
    EXPECT_EQ(fake.dialog.asked, std::vector<std::string>{"Enter a filename|Vantrel Jpeg|Save your file"});
    ASSERT_EQ(fake.pictures.taken.size(), 1u);
    EXPECT_EQ(fake.writer.paths, std::vector<std::string>{"/somewhere/Vantrel Jpeg"});
    EXPECT_TRUE(fake.messages.shown.empty());
}

// What each failure sets up (cancel leaves the dialog without an answer) and how many pictures,
// writes and messages must follow.
struct FailureCase {
    const char* what;
    bool cancel;
    bool pictureFails;
    bool writeFails;
    std::size_t pictures;
    std::size_t writes;
    std::vector<std::string> messages;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class SaveFailures : public SimulatorCommands, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailures, NeverLookLikeSuccess)
{
    const auto& c = GetParam();
    CBPLLDataWin w(windowMessages);
    if (!c.cancel)
        fake.dialog.answer = "/tmp/x";
    fake.pictures.fail = c.pictureFails;
    fake.writer.ok = !c.writeFails;
    // The action returns false on every path. Cancelling takes no picture, a failed picture stops
    // before any write, and both failures show the same single message.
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
    // Exactly one print dialog is shown, and the refusal stops the command before any picture is
    // taken.
    EXPECT_EQ(fake.printer.dialogs, 1);
    EXPECT_TRUE(fake.pictures.taken.empty());
    EXPECT_TRUE(fake.printer.printed.empty());
}

TEST_F(SimulatorCommands, PrintDrawsTheWindowsPictureAtItsSize)
{
    CBPLLDataWin w(windowMessages);
    EXPECT_FALSE(_FilePrint_Action(w, fake.services));
    ASSERT_EQ(fake.printer.printed.size(), 1u);
    // The printer records the size it was asked to print at, which must equal the window's width
    // and height.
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
    // Dispatching to b first and then to a must take the pictures in that order. This shows each
    // dispatch reaches the handler registered for the window it names.
    bar.dispatch("FilePrint", &b);
    bar.dispatch("FilePrint", &a);
    ASSERT_EQ(fake.pictures.taken.size(), 2u);
    EXPECT_EQ(fake.pictures.taken[0], &b);
    EXPECT_EQ(fake.pictures.taken[1], &a);
}

TEST_F(SimulatorCommands, EveryMenuItemIsReachableFromTheWindow)
{
    // Every row of the menu table that places an item, found from the window
    // as the row describes it.
    CBPLLDataWin w(windowMessages, &MenuBar1());
    // Every row that names a menu must resolve to an item from the window, with the row's kind and
    // visibility.
    for (const auto& row : menuEntries()) {
        if (row.menu.empty())
            continue; // a name the application binds though no item carries it
        const std::string name(row.name);
        auto* item = menuItemOf(w, name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->kind, row.kind) << name;
        EXPECT_EQ(item->visible, row.visible) << name;
    }
}

} // namespace
