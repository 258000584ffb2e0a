// Start-up roads, shutdown and the application's menu commands, with fakes
// for time, browser, exit, windows, the update check and the preference file.
#include "app/App.h"
#include "app/BinaryMod.h"
#include "app/menu_table.h"
#include "core/app/fake_host.h"
#include "simulator/CBPLLDataWin.h"
#include "support/fake_app_services.h"
#include "support/fake_browser.h"
#include "support/fake_messages.h"
#include "support/fake_simulator_menu.h"
#include "support/fake_timers.h"
#include "support/memory_prefs_file.h"
#include "support/prefs_bytes.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The maker's home page: what the splash's and the About window's web-site lines open.
const std::string kHomePageAddress = "https://www.quillmarsh.example/";

// A bare form that has only a title and a 100 by 100 size, so tests can tell the tool windows
// apart by their titles.
struct Tool : Form {
    explicit Tool(const char* title) : Form(WindowDesign{.title = title, .width = 100, .height = 100}) {}
};

// Stands in for the tool-window factory: each make call records the title it was asked for and
// returns a Tool whose open handler increments openCount, so tests can check which windows were
// requested and how often they opened.
struct FakeTools : ToolWindowFactory {
    std::vector<std::string> made;
    std::unique_ptr<Form> makeChannelFrequencies() override { return make("CB Channel Frequencies"); }
    std::unique_ptr<Form> makeDatabase() override { return make("P.L.L. Database"); }
    std::unique_ptr<Form> makeConverter() override { return make("\"N\" Code Converter"); }
    std::unique_ptr<Form> make(const char* title)
    {
        made.push_back(title);
        auto f = std::make_unique<Tool>(title);
        // The handler captures the counter's address. The factory is a fixture member, and
        // TearDown destroys the App before the members, so the counter outlives every window that
        // could still open.
        int* opens = &openCount;
        f->onOpen = [opens] { ++*opens; };
        return f;
    }
    int openCount = 0;
};

// Holds every fake the App is built from. The menu bar reached through MenuBar1 is shared across
// tests, so it is reset both before and after each test.
class AppRoads : public ::testing::Test {
protected:
    void SetUp() override { resetMenuBar(); }
    void TearDown() override
    {
        // The App is destroyed before the bar is reset, the same order
        // DamagedOrForeignFileSkipsTermsAndUsesDefaults uses between its rounds.
        app.reset();
        resetMenuBar();
    }

    // Builds a fresh App over the fakes, then runs the default-view step and the open event in
    // that order. Each update socket the App asks for is a FakeUpdateCheck that adds one to
    // `checks` for every check it runs.
    void start()
    {
        app = std::make_unique<App>(AppServices{
            .messages = messages,
            .browser = browser,
            .exit = exit,
            .timers = timers,
            .windows = host,
            .prefs = prefs,
            .makeUpdateSocket = [this] { return std::make_unique<FakeUpdateCheck>(&checks); },
            .tools = &tools,
            .simulatorMenu = &simMenu.services,
        });
        app->_MakeDefaultView();
        app->Event_Open();
    }
    // This reads the automatic-check item's mark on the shared bar, and it requires that the item
    // exists there.
    bool checked() const { return MenuBar1().find("WebAutoUpdateCheck")->checked; }
    // Treats the App's first window as the default simulator. It gives nullptr when there is no
    // window or when the first one is not a CBPLLDataWin.
    CBPLLDataWin* simulator() const
    {
        return app->windows().empty() ? nullptr : dynamic_cast<CBPLLDataWin*>(app->windows().front().get());
    }

    FakeMessages messages;
    FakeBrowser browser;
    FakeExit exit;
    FakeTimers timers;
    FakeHost host;
    MemoryPrefsFile prefs;
    FakeTools tools;
    FakeSimulatorMenu simMenu;
    int checks = 0;
    std::unique_ptr<App> app;
};

// With no stored file the terms window comes first. Agreeing shows the splash, and its 3000 ms
// timer then shows the simulator and starts one check. Nothing is written until the close event
// that follows the quit command.
TEST_F(AppRoads, FirstRunTermsAgreeSplashSimulatorOneCheckAndTheFileAtQuit)
{
    start();
    ASSERT_NE(app->openTerms(), nullptr);
    EXPECT_EQ(app->openSplash(), nullptr);
    ASSERT_NE(simulator(), nullptr);
    EXPECT_FALSE(simulator()->visible()) << "the default simulator exists hidden from the start";
    EXPECT_NE(app->SocketUpdate, nullptr);

    app->openTerms()->PushButton1().push();
    EXPECT_TRUE(app->TermsAgreed);
    EXPECT_EQ(app->openTerms(), nullptr) << "Agree closes the terms window";
    ASSERT_NE(app->openSplash(), nullptr);
    EXPECT_FALSE(prefs.content) << "Agree writes nothing by itself";
    EXPECT_EQ(app->openSplash()->StaticText7().text(), "Loading...");
    EXPECT_EQ(app->openSplash()->StaticText6().text(), "1.3.3");

    // At 2999 ms the splash still stands and the simulator is still hidden; the last millisecond
    // runs the second stage.
    timers.advance(2999);
    EXPECT_NE(app->openSplash(), nullptr);
    EXPECT_FALSE(simulator()->visible());
    timers.advance(1);
    EXPECT_EQ(app->openSplash(), nullptr);
    EXPECT_EQ(host.repaintedText, "Loading Default Preferences...");
    EXPECT_TRUE(simulator()->visible());
    EXPECT_EQ(host.frontmost(), simulator());
    EXPECT_TRUE(checked());
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(prefs.content);

    // The quit command only records exit status 0; the preference file is written by Event_Close
    // afterwards.
    app->_FileQuit_Action();
    EXPECT_EQ(exit.statuses, std::vector<int>{0});
    app->Event_Close();
    ASSERT_TRUE(prefs.content);
    EXPECT_EQ(*prefs.content, defaultsFile(false));
}

// A stored record with the switch off skips the terms window, and no check starts once the splash
// ends.
TEST_F(AppRoads, StoredSwitchOffSkipsTermsAndCheck)
{
    prefs.content = defaultsFile(true);
    start();
    EXPECT_EQ(app->openTerms(), nullptr);
    ASSERT_NE(app->openSplash(), nullptr);
    timers.advance(3000);
    EXPECT_TRUE(app->DontAutoUpdate);
    EXPECT_FALSE(checked());
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(simulator()->visible());
}

TEST_F(AppRoads, DamagedOrForeignFileSkipsTermsAndUsesDefaults)
{
    // The three files are empty, nine bytes long and 500 repeated bytes. The explicit length 9
    // keeps the leading zero bytes, where the plain char pointer constructor would stop at the
    // first one.
    for (const std::string& content : {std::string(), std::string("\0\0\6VORLEZ", 9), std::string(500, '\xEE')}) {
        prefs.content = content;
        start();
        EXPECT_EQ(app->openTerms(), nullptr);
        timers.advance(3000);
        EXPECT_TRUE(app->TermsAgreed);
        EXPECT_FALSE(app->DontAutoUpdate);
        EXPECT_EQ(checks, 1);
        app->Event_Close();
        EXPECT_EQ(*prefs.content, defaultsFile(false)) << "quitting rewrites the file in full";
        // Each round tears down the way TearDown does, so the next round starts on a reset bar and
        // a zeroed counter.
        app.reset();
        resetMenuBar();
        checks = 0;
    }
}

// Disagreeing quits with status 0 and makes no record, so the close that follows writes nothing at
// all.
TEST_F(AppRoads, DisagreeQuitsWithZeroAndWritesNoFile)
{
    start();
    app->openTerms()->PushButton2().push();
    EXPECT_EQ(exit.statuses, std::vector<int>{0});
    app->Event_Close();
    EXPECT_FALSE(prefs.content);
    EXPECT_EQ(prefs.writes, 0);
}

TEST_F(AppRoads, QuitDuringTheSplashLeavesTheFileUnchanged)
{
    auto stored = defaultsFile(true);
    // Changing byte 12 makes the stored file differ from any rewrite made from the defaults.
    stored[12] = '9'; // another version in field 2: a rewrite would show
    prefs.content = stored;
    start();
    ASSERT_NE(app->openSplash(), nullptr);
    app->_FileQuit_Action();
    app->Event_Close();
    EXPECT_EQ(*prefs.content, stored);
    EXPECT_EQ(prefs.writes, 0);
}

// Agreeing alone leaves Defaultp null until the splash's second stage runs, so a close in between
// has no record to write.
TEST_F(AppRoads, QuitAfterAgreeBeforeTheSecondStageWritesNothing)
{
    start();
    app->openTerms()->PushButton1().push();
    ASSERT_TRUE(app->TermsAgreed);
    ASSERT_EQ(app->Defaultp, nullptr);
    app->Event_Close();
    EXPECT_EQ(prefs.writes, 0) << "no record yet: the next start asks for the terms again";
}

// Closing the terms window does not count as agreeing: no splash follows and the simulator stays
// hidden.
TEST_F(AppRoads, ClosingTheTermsWindowLeavesEverythingAsItWas)
{
    start();
    app->openTerms()->close();
    EXPECT_EQ(app->openTerms(), nullptr);
    EXPECT_EQ(app->openSplash(), nullptr);
    EXPECT_FALSE(app->TermsAgreed);
    EXPECT_FALSE(simulator()->visible());
    app->Event_Close();
    EXPECT_EQ(prefs.writes, 0);
}

// A press one second in runs the second stage early. Advancing a further 5000 ms leaves the count
// at one with no timer pending, which shows the splash's timer ended with its window.
TEST_F(AppRoads, PressOnTheSplashRunsTheSecondStageOnce)
{
    prefs.content = defaultsFile(false);
    start();
    timers.advance(1000);
    app->openSplash()->onMouseDown();
    EXPECT_EQ(app->openSplash(), nullptr);
    EXPECT_EQ(checks, 1);
    timers.advance(5000);
    EXPECT_EQ(checks, 1) << "the timer died with the window";
    EXPECT_TRUE(timers.pending.empty());
    EXPECT_EQ(app->windows().size(), 1u);
}

// The timer fires first and closes the splash; a press queued before that still arrives. Both
// triggers together must still start exactly one check.
TEST_F(AppRoads, ThePressAndTheTimerTogetherStillRunItOnce)
{
    prefs.content = defaultsFile(false);
    start();
    auto* splash = app->openSplash();
    splash->Timer1().fire();
    // A press that was already queued for the window arrives afterwards.
    splash->onMouseDown();
    EXPECT_EQ(checks, 1);
}

// Each press on the web-site line opens the home page and leaves the splash up; the check still
// waits for the 3000 ms timer.
TEST_F(AppRoads, WebSiteLineOpensTheHomePageAndKeepsWaiting)
{
    prefs.content = defaultsFile(false);
    start();
    app->openSplash()->StaticText3().press();
    app->openSplash()->StaticText3().press();
    EXPECT_EQ(browser.opened, (std::vector<std::string>{kHomePageAddress, kHomePageAddress}));
    ASSERT_NE(app->openSplash(), nullptr);
    EXPECT_EQ(checks, 0);
    timers.advance(3000);
    EXPECT_EQ(app->openSplash(), nullptr);
}

// ---- The automatic-check toggle ---------------------------------------------------------

TEST_F(AppRoads, ToggleFlipsMarkAndSwitchAndWritesAtOnce)
{
    prefs.content = defaultsFile(false);
    start();
    timers.advance(3000);
    ASSERT_TRUE(checked());
    // Each toggle flips the mark and the switch and saves the whole file at once, so the stored
    // bytes equal defaultsFile of the new switch.
    app->menuCommand("WebAutoUpdateCheck");
    EXPECT_FALSE(checked());
    EXPECT_TRUE(app->DontAutoUpdate);
    EXPECT_TRUE(app->Defaultp->noautoupdate);
    EXPECT_EQ(*prefs.content, defaultsFile(true));
    app->menuCommand("WebAutoUpdateCheck");
    EXPECT_TRUE(checked());
    EXPECT_FALSE(app->DontAutoUpdate);
    EXPECT_EQ(*prefs.content, defaultsFile(false));
    EXPECT_EQ(checks, 1) << "the toggle starts no check";
}

TEST_F(AppRoads, ToggleBeforeTheRecordExistsWritesNothingAndTheStoredChoiceWins)
{
    prefs.content = defaultsFile(true);
    start();
    // Before the second stage there is no record, so this toggle writes nothing. The stored off
    // switch, loaded afterwards, is what the run ends up using.
    app->menuCommand("WebAutoUpdateCheck");
    EXPECT_EQ(prefs.writes, 0);
    EXPECT_EQ(*prefs.content, defaultsFile(true));
    timers.advance(3000);
    EXPECT_TRUE(app->DontAutoUpdate);
    EXPECT_FALSE(checked());
    EXPECT_EQ(checks, 0);
}

// A stored file that exists but could not be read: its content is unknown,
// so the defaults this run uses must not replace it.
struct UnreadCase {
    const char* name;
    std::string file;
    bool readFails;
};

// gtest finds this overload by argument-dependent lookup and prints the case name instead of the
// bytes of a file that may be 64 KiB long.
void PrintTo(const UnreadCase& c, std::ostream* os) { *os << c.name; }

class UnreadFile : public AppRoads, public ::testing::WithParamInterface<UnreadCase> {
protected:
    // Every case runs through the splash here, so each test begins after the second stage has
    // fallen back on the defaults.
    void SetUp() override
    {
        AppRoads::SetUp();
        prefs.content = GetParam().file;
        prefs.unreadable = GetParam().readFails;
        start();
        timers.advance(3000);
    }
};

TEST_P(UnreadFile, QuittingLeavesItAsItWas)
{
    EXPECT_FALSE(app->DontAutoUpdate) << "this run uses the defaults";
    EXPECT_EQ(checks, 1);
    app->Event_Close();
    EXPECT_EQ(prefs.writes, 0);
    EXPECT_EQ(*prefs.content, GetParam().file);
}

TEST_P(UnreadFile, TheUsersNewChoiceIsSavedAndKeptAtQuit)
{
    app->menuCommand("WebAutoUpdateCheck");
    EXPECT_EQ(*prefs.content, defaultsFile(true));
    prefs.unreadable = false; // the file is the program's own now
    app->Event_Close();
    // There are two writes in all: the toggle's immediate save and the save at close.
    EXPECT_EQ(prefs.writes, 2);
    EXPECT_EQ(*prefs.content, defaultsFile(true));
}

// These are two ways a file can go unread: a read that fails outright, and a file grown past the
// size bound by 64 KiB of filler after a valid record.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadFile,
    ::testing::Values(UnreadCase{"NoReadPermission", defaultsFile(true), true},
                      // The stored switch is off, then 64 KiB of whatever grew after it.
                      UnreadCase{"OverTheSizeBound", defaultsFile(true) + std::string(64 * 1024, 'x'), false}),
    [](const auto& info) { return std::string(info.param.name); });

// With writes failing, the toggle leaves the stored bytes unchanged and SaveDefaultPrefs returns
// false.
TEST_F(AppRoads, FailedWriteKeepsTheOldFile)
{
    prefs.content = defaultsFile(false);
    start();
    timers.advance(3000);
    prefs.failWrites = true;
    app->menuCommand("WebAutoUpdateCheck");
    EXPECT_EQ(*prefs.content, defaultsFile(false));
    EXPECT_FALSE(app->SaveDefaultPrefs());
}

TEST_F(AppRoads, AnEntryTooLongForItsFieldFailsTheSaveWithoutThrowing)
{
    prefs.content = defaultsFile(false);
    start();
    timers.advance(3000);
    // A path one character over kMaxFieldLength cannot be encoded. The toggle, the explicit save
    // and the close must each report this as a failed save rather than throw, and the old file
    // must stay.
    app->Defaultp->DefaultOnly->DefaultOnlyPaths.push_back(std::string(BinaryMod::kMaxFieldLength + 1, 'x'));
    EXPECT_NO_THROW(app->menuCommand("WebAutoUpdateCheck"));
    EXPECT_FALSE(app->SaveDefaultPrefs());
    EXPECT_NO_THROW(app->Event_Close());
    EXPECT_EQ(*prefs.content, defaultsFile(false)) << "the old file stays";
    EXPECT_EQ(prefs.writes, 0);
}

// ---- The command table ------------------------------------------------------------------

TEST_F(AppRoads, TheTableBindsTwentySevenNamesInOrder)
{
    // Order matters here, because the handler table's names are compared with this list position
    // by position.
    const std::vector<std::string> items{
        "WindowsCBPLLData", "AppleAbout", "CheckforUpdate", "WebAutoUpdateCheck", "WebGotoTheTunerhauswebsite",
        "WebDonate5", "FileQuit", "EditCopy", "EditPaste", "EditUndo", "EditClear", "EditCut", "EditSelectAll",
        "WindowsNCodeConverter", "WindowsPLLdataBase", "HelpOnlineHelp", "TunerhausBrowseAlignmentsSection",
        "TunerhausBrowseModificationsSection", "TunerhausBrowseComponentDatabase", "WindowsChannelFrequencies",
        "WebTunerhaus", "TunerhausTunerhausForum", "FileAboutthisprogram", "FilePrint", "FileSavejpeg",
        "WebTheVorlexonYouTube", "WebTheVorlexWebsite"};
    start();
    std::vector<std::string> bound;
    for (const auto* e : App::handlerTable())
        bound.emplace_back(e->name);
    EXPECT_EQ(bound, items);
    for (const auto& name : items)
        EXPECT_TRUE(MenuBar1().hasApplicationHandler(name)) << name;
}

TEST_F(AppRoads, TheEnablingPassEnablesItsFourteenItems)
{
    const std::vector<std::string> enabled{
        "AppleAbout", "WebDonate5", "WebGotoTheTunerhauswebsite", "WindowsCBPLLData", "WindowsNCodeConverter",
        "WindowsPLLdataBase", "CheckforUpdate", "WebAutoUpdateCheck", "HelpOnlineHelp", "WebTunerhaus",
        "TunerhausBrowseAlignmentsSection", "TunerhausBrowseComponentDatabase", "TunerhausBrowseModificationsSection",
        "WindowsChannelFrequencies"};
    start();
    // Checking the count first stops the test on a length mismatch before the comparison element
    // by element.
    ASSERT_EQ(App::enabledByApplication().size(), 14u);
    EXPECT_EQ(App::enabledByApplication(), enabled);
    for (const auto& name : enabled) {
        ASSERT_NE(MenuBar1().find(name), nullptr) << name;
        EXPECT_FALSE(MenuBar1().find(name)->autoEnabled) << name;
        EXPECT_TRUE(MenuBar1().find(name)->enabled) << name;
    }
    // Every item whose command does something is enabled one way or the other.
    for (const auto* e : App::handlerTable()) {
        const std::string name(e->name);
        const auto* item = MenuBar1().find(name);
        // rfind from position 0 can match only at the start, so it is a prefix test. Names without
        // an item, the Edit commands and WebTunerhaus are skipped here; they are covered by
        // MenuRows and CommandsThatDoNothing.
        if (!item || name.rfind("Edit", 0) == 0 || name == "WebTunerhaus")
            continue;
        EXPECT_TRUE(item->enabled) << name;
    }
}

// The items of the menu table whose command opens a web page, with the
// address each opens.
std::map<std::string, std::string> webPageRows()
{
    // Only rows with a non-empty webPage are kept, and the map orders them by item name.
    std::map<std::string, std::string> rows;
    for (const auto& row : menuEntries())
        if (!row.webPage.empty())
            rows.emplace(row.name, row.webPage);
    return rows;
}

TEST(WebPageTable, TheMenuOpensTheseNineAddresses)
{
    const std::map<std::string, std::string> expected{
        {"WebGotoTheTunerhauswebsite", "https://www.quillmarsh.example/vantrel/"},
        {"TunerhausBrowseComponentDatabase", "https://www.tunerhaus.example/components/"},
        {"TunerhausBrowseModificationsSection", "https://www.tunerhaus.example/modifications/"},
        {"TunerhausBrowseAlignmentsSection", "https://www.tunerhaus.example/alignments/"},
        {"TunerhausTunerhausForum", "https://www.tunerhaus.example/forum/"},
        {"WebTheVorlexWebsite", "https://www.vorlex.example/"},
        {"WebTheVorlexonYouTube", "https://video.vorlex.example/channel/"},
        {"WebDonate5", "https://www.quillmarsh.example/vantrel/donate/"},
        {"HelpOnlineHelp", "https://www.quillmarsh.example/vantrel/help/"}};
    const auto pages = webPageRows();
    EXPECT_EQ(pages, expected);
    std::set<std::string> addresses;
    for (const auto& [item, address] : pages)
        addresses.insert(address);
    // The set drops repeated addresses, so equal sizes show that no two items share one. None of
    // them is the home page that the splash and the About window open.
    EXPECT_EQ(addresses.size(), pages.size()) << "two items open one address";
    EXPECT_EQ(addresses.count(kHomePageAddress), 0u);
}

// An item and the address its row names.
struct PageCase {
    std::string item;
    std::string address;
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.item << " -> " << c.address; }

std::vector<PageCase> pageCases()
{
    // This runs while the suite is instantiated, so the cases come from the menu table itself
    // rather than from a copied list.
    std::vector<PageCase> cases;
    for (const auto& [item, address] : webPageRows())
        cases.push_back({item, address});
    return cases;
}

class WebPages : public AppRoads, public ::testing::WithParamInterface<PageCase> {};

TEST_P(WebPages, EachItemOpensItsAddress)
{
    start();
    app->menuCommand(GetParam().item);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], GetParam().address);
    // Every address must point into an example domain and start with https.
    EXPECT_NE(browser.opened[0].find(".example/"), std::string::npos);
    EXPECT_EQ(browser.opened[0].rfind("https://", 0), 0u);
}

// Each test is named after its item, and names are unique because the cases come from a map keyed
// by item.
INSTANTIATE_TEST_SUITE_P(Items, WebPages, ::testing::ValuesIn(pageCases()),
                         [](const auto& info) { return info.param.item; });

// Three commands add three simulators, each visible and each on the one shared menu bar. The four
// tool commands then add four more windows, and the last one ends up in front.
TEST_F(AppRoads, WindowsMenuMakesANewWindowEachTime)
{
    prefs.content = defaultsFile(false);
    start();
    timers.advance(3000);
    const auto before = app->windows().size();
    for (int i = 0; i < 3; ++i)
        app->menuCommand("WindowsCBPLLData");
    ASSERT_EQ(app->windows().size(), before + 3);
    auto* newest = dynamic_cast<CBPLLDataWin*>(app->windows().back().get());
    ASSERT_NE(newest, nullptr);
    EXPECT_TRUE(newest->visible());
    EXPECT_EQ(newest->PopupMenu1().text(), "Choose a PLL type...");
    EXPECT_NE(newest, simulator());
    EXPECT_EQ(newest->menuBar(), &MenuBar1()) << "every simulator shows the application's one menu bar";
    EXPECT_EQ(simulator()->menuBar(), &MenuBar1());

    app->menuCommand("WindowsPLLdataBase");
    app->menuCommand("WindowsPLLdataBase");
    app->menuCommand("WindowsChannelFrequencies");
    app->menuCommand("WindowsNCodeConverter");
    EXPECT_EQ(tools.made, (std::vector<std::string>{"P.L.L. Database", "P.L.L. Database", "CB Channel Frequencies",
                                                    "\"N\" Code Converter"}));
    EXPECT_EQ(tools.openCount, 4) << "each new tool window opens once";
    EXPECT_EQ(app->windows().size(), before + 7);
    EXPECT_EQ(host.frontmost()->title(), "\"N\" Code Converter");
}

// AppleAbout and FileAboutthisprogram reach the same single About window. After it closes, the
// next command builds a new one showing the same version.
TEST_F(AppRoads, AboutIsOneWindowAndANewOneAfterClosing)
{
    start();
    app->menuCommand("AppleAbout");
    auto* about = app->openAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->StaticText4().text(), "1.3.3");
    EXPECT_EQ(about->StaticText2().text(), "Copyright (c) Quillmarsh. All rights reserved.");
    app->menuCommand("FileAboutthisprogram");
    EXPECT_EQ(app->openAbout(), about);
    about->close();
    EXPECT_EQ(app->openAbout(), nullptr);
    app->menuCommand("AppleAbout");
    ASSERT_NE(app->openAbout(), nullptr);
    EXPECT_EQ(app->openAbout()->StaticText4().text(), "1.3.3");
}

// Two commands count two checks on the same socket object; the App keeps one SocketUpdate rather
// than making one per check.
TEST_F(AppRoads, CheckForUpdateRunsOnTheOneSocket)
{
    start();
    auto* socket = app->SocketUpdate.get();
    app->menuCommand("CheckforUpdate");
    app->menuCommand("CheckforUpdate");
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(app->SocketUpdate.get(), socket);
}

TEST_F(AppRoads, CommandsThatDoNothing)
{
    start();
    // None of these may open a page, quit, open a print dialog or ask anything.
    for (const char* name : {"EditCopy", "EditPaste", "EditUndo", "EditClear", "EditCut", "EditSelectAll",
                             "WebTunerhaus", "FilePrint", "FileSavejpeg"})
        app->menuCommand(name);
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_TRUE(exit.statuses.empty());
    EXPECT_EQ(simMenu.printer.dialogs, 0);
    EXPECT_TRUE(simMenu.dialog.asked.empty());
}

// ---- Print and save reach the frontmost simulator window ------------------------------------

TEST_F(AppRoads, PrintReachesTheFrontmostSimulatorOnly)
{
    prefs.content = defaultsFile(false);
    start();
    timers.advance(3000);
    app->menuCommand("FilePrint");
    ASSERT_EQ(simMenu.pictures.taken.size(), 1u);
    EXPECT_EQ(simMenu.pictures.taken[0], simulator());

    app->menuCommand("WindowsCBPLLData");
    auto* second = app->windows().back().get();
    app->menuCommand("FilePrint");
    ASSERT_EQ(simMenu.pictures.taken.size(), 2u);
    EXPECT_EQ(simMenu.pictures.taken[1], second) << "each window prints its own picture";

    app->menuCommand("WindowsChannelFrequencies");
    app->menuCommand("FilePrint");
    app->menuCommand("AppleAbout");
    app->menuCommand("FilePrint");
    // Clearing the host's front window covers the case where no window is in front.
    host.front = nullptr;
    app->menuCommand("FilePrint");
    // Only the two prints with a simulator in front reached a printer dialog.
    EXPECT_EQ(simMenu.printer.dialogs, 2) << "a tool window, the About window or none in front: nothing";
}

TEST_F(AppRoads, AClosedSimulatorTakesItsHandlersWithIt)
{
    prefs.content = defaultsFile(false);
    start();
    timers.advance(3000);
    app->menuCommand("WindowsCBPLLData");
    auto* second = app->windows().back().get();
    // Closing the window removes both its window-level FilePrint handler and its entry in the
    // App's window list.
    EXPECT_TRUE(MenuBar1().hasWindowHandler(second, "FilePrint"));
    second->close();
    EXPECT_FALSE(MenuBar1().hasWindowHandler(second, "FilePrint"));
    EXPECT_EQ(app->windows().size(), 1u);
}

TEST_F(AppRoads, DefaultSimulatorIsFoundAgainOrMadeHidden)
{
    start();
    // Repeated calls find the same window. Once it is closed, the next call makes a hidden
    // replacement, so the list still holds one window.
    auto& first = app->defaultSimulator();
    EXPECT_EQ(&app->defaultSimulator(), &first);
    EXPECT_EQ(app->windows().size(), 1u);
    first.close();
    auto& again = app->defaultSimulator();
    EXPECT_FALSE(again.visible());
    EXPECT_EQ(app->windows().size(), 1u);
}

// ---- One menu row reaches the bar, the handlers and the enabling pass -----------------------

// What one row gives each of its readers: where the built bar places the
// item and whether it starts enabled, whether the application's pass leaves
// it enabled, whether the application binds its name, and what choosing it
// does.
struct RowCase {
    const char* name;
    const char* menu; // "" for a top-level menu; nullptr: no item carries the name
    bool enabledAtCreation;
    bool enabledAfterThePass;
    bool bound;
    const char* effect;
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class MenuRows : public AppRoads, public ::testing::WithParamInterface<RowCase> {
protected:
    // The name of the menu that holds `name`, "" for a top-level menu.
    static std::optional<std::string> menuOf(const std::string& name)
    {
        std::optional<std::string> found;
        // The generic lambda passes itself as `self` to recurse, since a lambda cannot name
        // itself. A later match overwrites an earlier one, so the last item found in walk order
        // decides the menu.
        auto walk = [&](auto&& self, const std::vector<MenuItem>& items, const std::string& menu) -> void {
            for (const auto& i : items) {
                if (i.name == name)
                    found = menu;
                self(self, i.children, i.name);
            }
        };
        walk(walk, MenuBar1().menus, "");
        return found;
    }

    // What the command did, in words: the first thing that changed.
    std::string choose(const std::string& name)
    {
        const auto opened = browser.opened.size();
        const auto windows = app->windows().size();
        const auto quits = exit.statuses.size();
        const int checksBefore = checks;
        const bool about = app->openAbout() != nullptr;
        const bool mark = checked();
        // The counts are taken before the command, and the checks below run in a fixed order with
        // the first change winning. A command with two effects therefore reports only the one that
        // comes first in this order.
        app->menuCommand(name);
        if (browser.opened.size() > opened)
            return "browser " + browser.opened.back();
        if (app->windows().size() > windows)
            return "window " + app->windows().back()->title();
        if (!about && app->openAbout())
            return "About window";
        if (exit.statuses.size() > quits)
            return "quit " + std::to_string(exit.statuses.back());
        if (checks > checksBefore)
            return "update check";
        if (checked() != mark)
            return checked() ? "mark set" : "mark cleared";
        return "nothing";
    }
};

TEST_P(MenuRows, ReachTheBarTheHandlersAndTheEnablingPass)
{
    const auto& c = GetParam();
    const auto menu = menuOf(c.name);
    // A null menu marks a name bound as a handler that no item in the bar carries, such as
    // EditClear.
    if (!c.menu) {
        EXPECT_FALSE(menu) << "no item carries the name";
    } else {
        ASSERT_TRUE(menu);
        EXPECT_EQ(*menu, c.menu);
        // The enabled state is read first from the bar as built, before start, and then again
        // after the App's enabling pass.
        EXPECT_EQ(MenuBar1().find(c.name)->enabled, c.enabledAtCreation);
    }
    start();
    if (c.menu) {
        EXPECT_EQ(MenuBar1().find(c.name)->enabled, c.enabledAfterThePass);
    }
    EXPECT_EQ(MenuBar1().hasApplicationHandler(c.name), c.bound);
    EXPECT_EQ(choose(c.name), c.effect);
}

// For example, AppleAbout starts disabled and the pass enables it, while UntitledMenu1 starts
// disabled and stays so, and unbound rows such as UntitledSeparator do nothing when chosen.
INSTANTIATE_TEST_SUITE_P(
    Rows, MenuRows,
    ::testing::Values(
        RowCase{"FileMenu", "", true, true, false, "nothing"},
        RowCase{"AppleAbout", "FileMenu", false, true, true, "About window"},
        RowCase{"File", "FileMenu", true, true, false, "nothing"},
        RowCase{"FilePrint", "FileMenu", true, true, true, "nothing"},
        RowCase{"FileQuit", "FileMenu", true, true, true, "quit 0"},
        RowCase{"EditCopy", "EditMenu", false, false, true, "nothing"},
        RowCase{"UntitledMenu16", "EditMenu", false, false, false, "nothing"},
        RowCase{"WindowsCBPLLData", "WindowsMenu", false, true, true, "window Simulators"},
        RowCase{"WindowsChannelFrequencies", "WindowsMenu", false, true, true, "window CB Channel Frequencies"},
        RowCase{"CheckforUpdate", "Web", false, true, true, "update check"},
        RowCase{"WebAutoUpdateCheck", "Web", false, true, true, "mark set"},
        RowCase{"WebTunerhaus", "Web", false, true, true, "nothing"},
        RowCase{"TunerhausBrowseAlignmentsSection", "WebTunerhaus", false, true, true,
                "browser https://www.tunerhaus.example/alignments/"},
        RowCase{"UntitledMenu1", "WebTunerhaus", false, false, false, "nothing"},
        RowCase{"TunerhausTunerhausForum", "WebTunerhaus", true, true, true,
                "browser https://www.tunerhaus.example/forum/"},
        RowCase{"WebTheVorlexonYouTube", "Web", true, true, true, "browser https://video.vorlex.example/channel/"},
        RowCase{"WebDonate5", "Web", false, true, true, "browser https://www.quillmarsh.example/vantrel/donate/"},
        RowCase{"UntitledSeparator", "Web", true, true, false, "nothing"},
        RowCase{"HelpOnlineHelp", "HelpMenu", false, true, true, "browser https://www.quillmarsh.example/vantrel/help/"},
        RowCase{"UntitledMenu11", "HelpMenu", true, true, false, "nothing"},
        RowCase{"UntitledMenu10", "", true, true, false, "nothing"},
        RowCase{"EditClear", nullptr, false, false, true, "nothing"},
        RowCase{"FileAboutthisprogram", nullptr, false, false, true, "About window"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
