// The application on real widgets, offscreen: menu bars per window, the
// splash, the preference file, printing to a PDF and saving a JPEG.
#include "qt/app/shell_fixture.h"
#include "support/gui_input.h"
#include "support/qt_printers.h"

#include "app/AboutWin.h"
#include "app/menu_bar.h"
#include "app/prefs.h"
#include "desktop/compositor.h"
#include "simulator/CBPLLDataWin.h"
#include "support/popup_rows.h"
#include "tools/CBChannelFreqWin.h"
#include "tools/NcodeConverterWin.h"
#include "tools/PLLdataBaseWin.h"
#include "update/UpDateWin.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <functional>
#include <set>
#include <ostream>

using namespace vantrel;

namespace {

using namespace vantrel::shelltest;

// Writes past `bytes` stop short while it lives, as on a full disk (root
// included).
class FileSizeLimit {
public:
    // Lowers the file-size limit for the whole process until destruction; writes stop at bytes and
    // then fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Ignoring SIGXFSZ makes a write past the limit return an error instead of the signal
        // ending the test process; the old handler is kept for the destructor.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops; the hard limit stays at old_.rlim_max so the destructor can
        // raise the soft limit back without privilege.
        const rlimit small{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Puts back the old limit and the old SIGXFSZ handler, so later writes in the same test run
    // unlimited.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    // Not copyable, so only one object ever restores the saved limit and handler.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = SIG_DFL;
};

// ---- Start-up on real windows -------------------------------------------------------------

TEST_F(Shell, FirstRunShowsTheTermsThenTheSplashThenTheSimulator)
{
    // No preferences file exists yet, so this is a first run and the terms window opens first.
    start();
    auto* terms = shell->app().openTerms();
    ASSERT_NE(terms, nullptr);
    auto* termsView = shell->host().viewOf(*terms);
    ASSERT_NE(termsView, nullptr);
    EXPECT_FALSE(termsView->isHidden());
    EXPECT_EQ(termsView->windowTitle(), "Terms and Conditions");
    auto* termsText = termsView->widgetAs<QPlainTextEdit>("EditField1");
    ASSERT_NE(termsText, nullptr);
    EXPECT_TRUE(termsText->tabChangesFocus()) << "Tab leaves the terms text";
    // The simulator form exists but has no view until the splash hands over to it.
    EXPECT_EQ(simulatorView(), nullptr) << "the hidden simulator has no window yet";

    auto* agree = termsView->widget("PushButton1");
    ASSERT_NE(agree, nullptr);
    // Clicked through Qt's slot, so Agree's handler runs as it would for a real click.
    QMetaObject::invokeMethod(agree, "click");
    settle();
    ASSERT_NE(shell->app().openSplash(), nullptr);
    EXPECT_EQ(shell->app().openTerms(), nullptr);

    auto* splashView = shell->host().viewOf(*shell->app().openSplash());
    ASSERT_NE(splashView, nullptr);
    // The splash has no menu bar and no frame.
    EXPECT_EQ(splashView->menuBarWidget(), nullptr);
    EXPECT_TRUE(splashView->windowFlags() & Qt::FramelessWindowHint);

    pressSplash();
    EXPECT_EQ(shell->app().openSplash(), nullptr);
    ASSERT_NE(simulatorView(), nullptr);
    EXPECT_FALSE(simulatorView()->isHidden());
    EXPECT_EQ(simulatorView()->windowTitle(), "Simulators");
    // A first run with automatic checks on runs exactly one update check after the splash.
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(shell->menus().action("WebAutoUpdateCheck")->isChecked());
    // Nothing has been written during start-up; the record only reaches the disk when the shell
    // closes.
    EXPECT_FALSE(QFile::exists(prefsPath));

    shell->close();
    // Closing writes the default record with automatic checks on, the form defaultsFile(false)
    // builds.
    EXPECT_EQ(readFile(prefsPath), defaultsFile(false));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Shell, PressOnTheWebSiteLineOpensThePageAndKeepsTheSplash)
{
    // A stored record skips the terms; false leaves automatic update checks on.
    writeFile(prefsPath, defaultsFile(false));
    start();
    auto* splash = shell->app().openSplash();
    ASSERT_NE(splash, nullptr);
    auto* view = shell->host().viewOf(*splash);
    auto* link = view->widget("StaticText3");
    ASSERT_NE(link, nullptr);
    // The press lands inside the web-site label at (5, 5) of its own coordinates.
    pressAt(link, QPoint(5, 5));
    settle();
    EXPECT_EQ(browser.opened.size(), 1u);
    EXPECT_NE(shell->app().openSplash(), nullptr);
    // Automatic checks are on, yet no check has run while the splash still shows.
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(splash->StaticText6().text(), "1.3.3");
}

TEST_F(Shell, MenuShortcutsWorkWhileTheSplashShows)
{
    writeFile(prefsPath, defaultsFile(true));
    start();
    auto* splash = shell->app().openSplash();
    ASSERT_NE(splash, nullptr);
    auto* view = shell->host().viewOf(*splash);
    ASSERT_NE(view, nullptr);
    // Waited for so the key press reaches the splash's own window.
    ASSERT_TRUE(waitInFront(*splash));
    // The converter opens as a new top-level widget, so the count of top-level widgets shows it
    // appeared.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier); // "N" Code Converter
    settle();
    EXPECT_GT(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_NE(shell->app().openSplash(), nullptr) << "the splash waits on";
}

TEST_F(Shell, StartUpSettingTheMarkWritesNothingAndTheUsersToggleWritesAtOnce)
{
    // true stores automatic checks as off, so the menu mark starts unchecked.
    auto stored = defaultsFile(true);
    writeFile(prefsPath, stored);
    start();
    pressSplash();
    EXPECT_FALSE(shell->menus().action("WebAutoUpdateCheck")->isChecked());
    // Byte-equal to what was stored: setting the mark at start-up wrote nothing.
    EXPECT_EQ(readFile(prefsPath), stored);
    EXPECT_EQ(checks, 0);

    // Each toggle by the user writes the whole record at once: on gives defaultsFile(false), off
    // again gives defaultsFile(true).
    shell->menus().action("WebAutoUpdateCheck")->trigger();
    EXPECT_TRUE(shell->menus().action("WebAutoUpdateCheck")->isChecked());
    EXPECT_TRUE(MenuBar1().find("WebAutoUpdateCheck")->checked);
    EXPECT_FALSE(shell->app().DontAutoUpdate);
    EXPECT_EQ(readFile(prefsPath), defaultsFile(false));

    shell->menus().action("WebAutoUpdateCheck")->trigger();
    EXPECT_FALSE(shell->menus().action("WebAutoUpdateCheck")->isChecked());
    EXPECT_EQ(readFile(prefsPath), defaultsFile(true));
    EXPECT_EQ(checks, 0);
}

TEST_F(Shell, AboutLinkOpensTheHomePageOnEachPressAndTheRestOfTheWindowDoesNothing)
{
    start();
    shell->menus().action("AppleAbout")->trigger();
    auto* about = shell->app().openAbout();
    ASSERT_NE(about, nullptr);
    auto* view = shell->host().viewOf(*about);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "About");
    auto* link = view->widget("StaticText3");
    ASSERT_NE(link, nullptr);
    // Pressed where a user would: found from the window's content, so a frame
    // stacked over the link would take the press instead.
    const QPoint centre = link->mapTo(view->content(), link->rect().center());
    auto* hit = view->content()->childAt(centre);
    ASSERT_NE(hit, nullptr);
    // Two presses at the same spot, each opening the home page once.
    pressAt(hit, hit->mapFrom(view->content(), centre));
    pressAt(hit, hit->mapFrom(view->content(), centre));
    settle();
    EXPECT_EQ(browser.opened,
              (std::vector<std::string>{"https://www.quillmarsh.example/", "https://www.quillmarsh.example/"}));

    // A press on the empty content and one on the description open nothing more, so the count
    // stays 2.
    pressAt(view->content(), QPoint(2, 2));
    auto* description = view->widget("StaticText1");
    ASSERT_NE(description, nullptr);
    pressAt(description, QPoint(3, 3));
    settle();
    EXPECT_EQ(browser.opened.size(), 2u);
    EXPECT_EQ(shell->app().openAbout(), about) << "the window stays open";
    EXPECT_EQ(about->StaticText4().text(), "1.3.3");
}

// The About command brings the open About window to the front, also when the
// user has minimised it (a maximised one stays maximised).
TEST_F(Shell, AboutAgainBringsBackTheMinimisedAboutWindow)
{
    if (vantrel::testing::compositorDecides())
        GTEST_SKIP() << "un-minimising and raising a window are the Wayland compositor's choice";
    writeFile(prefsPath, defaultsFile(true));
    start();
    pressSplash();
    // Two rounds: a plain window and a maximised one, each minimised on top of its kept state.
    for (const Qt::WindowState kept : {Qt::WindowNoState, Qt::WindowMaximized}) {
        shell->menus().action("AppleAbout")->trigger();
        settle();
        auto* about = shell->app().openAbout();
        ASSERT_NE(about, nullptr);
        auto* view = shell->host().viewOf(*about);
        ASSERT_NE(view, nullptr);
        view->setWindowState(kept | Qt::WindowMinimized);
        // The simulator becomes active, so About is neither active nor shown before the command.
        simulatorView()->activateWindow();
        ASSERT_TRUE(vantrel::testing::waitFor([&] { return QApplication::activeWindow() == simulatorView(); }));

        shell->menus().action("AppleAbout")->trigger();
        settle();
        EXPECT_EQ(shell->app().openAbout(), about) << "the same window";
        // Exactly the kept state: the minimised flag is cleared and a maximised window stays
        // maximised.
        EXPECT_EQ(view->windowState(), Qt::WindowStates(kept));
        EXPECT_TRUE(vantrel::testing::waitFor([&] { return QApplication::activeWindow() == view; }));
        // Closed so the next round starts with no About window open.
        view->close();
        settle();
    }
}

TEST_F(Shell, AboutAndTermsFloatAboveTheApplicationsWindowsOnly)
{
    start();
    auto* terms = shell->host().viewOf(*shell->app().openTerms());
    ASSERT_NE(terms, nullptr);
    shell->menus().action("AppleAbout")->trigger();
    auto* about = shell->host().viewOf(*shell->app().openAbout());
    ASSERT_NE(about, nullptr);
    // A utility window with no transient parent: the window manager keeps it
    // above every window of the application's group. A transient parent (Qt
    // gives a tool window its hidden group leader) would tie it to one window.
    for (auto* view : {terms, about}) {
        const std::string title = view->windowTitle().toStdString();
        EXPECT_EQ(view->windowType(), Qt::Window) << title << ": counts for the last-window rule";
        EXPECT_TRUE(view->testAttribute(Qt::WA_X11NetWmWindowTypeUtility)) << title;
        ASSERT_NE(view->windowHandle(), nullptr) << title;
        EXPECT_EQ(view->windowHandle()->transientParent(), nullptr) << title;
        EXPECT_FALSE(view->windowFlags() & Qt::WindowStaysOnTopHint) << title << ": not above other programs";
        EXPECT_EQ(view->windowModality(), Qt::NonModal) << title;
        EXPECT_FALSE(view->isHidden());
    }
    // A tool window opened from the menu is a plain window without the utility type.
    shell->menus().action("WindowsNCodeConverter")->trigger();
    auto* converter = shell->host().viewOf(*shell->app().windows().back());
    ASSERT_NE(converter, nullptr);
    EXPECT_EQ(converter->windowType(), Qt::Window);
    EXPECT_FALSE(converter->testAttribute(Qt::WA_X11NetWmWindowTypeUtility));
}

// Every window opens with the area below its menu bar at the designed size,
// and the limits the user can resize it to are the design's (for the content).
struct DesignedSize {
    const char* title;
    QSize content;
    QSize smallest;
    QSize largest;
};

TEST_F(Shell, EveryWindowOpensAtItsDesignedContentSize)
{
    // Each window is measured as it opens: the terms and splash windows go
    // again on the way to the others.
    auto check = [](FormWindow* view, const DesignedSize& want) {
        ASSERT_NE(view, nullptr) << want.title;
        EXPECT_EQ(view->windowTitle(), QString::fromUtf8(want.title));
        // Zero when the window has no bar, as on the splash.
        const int bar = view->menuBarWidget() ? view->menuBarWidget()->height() : 0;
        EXPECT_EQ(view->content()->size(), want.content) << want.title;
        EXPECT_EQ(QSize(view->form().width(), view->form().height()), want.content) << want.title << ": the model's size";
        EXPECT_EQ(view->content()->y(), bar) << want.title << ": the content lies below the bar";
        const QSize barRoom(0, bar);
        // The limits count the bar as well: the simulator's smallest 600x568 with a bar of height
        // b becomes 600x(568 + b).
        EXPECT_EQ(view->minimumSize(), want.smallest + barRoom) << want.title;
        // Checks the stated largest size unless a compositor decides, the window is exposed, and
        // Qt draws its title bar; only then does the window keep to the limit itself.
        if (!vantrel::testing::compositorDecides() || !vantrel::testing::waitExposed(view) ||
            !titleBarDrawnByQt(*view->windowHandle())) {
            EXPECT_EQ(view->maximumSize(), want.largest + barRoom) << want.title;
            return;
        }
        // Where the compositor sets a maximised window's size, the window
        // states no largest size to it, and keeps to it itself: a larger
        // size in a normal state gives way to it.
        EXPECT_EQ(view->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << want.title;
        const QSize largest = want.largest + barRoom;
        // Terms and About allow 32000, which no screen reaches, so the resize check is skipped for
        // them.
        if (largest.width() > 4000)
            return; // no limit a screen reaches
        // Asks for 40x30 more than the largest size; the window must settle back at exactly the
        // largest.
        view->windowHandle()->resize(largest + QSize(40, 30));
        EXPECT_TRUE(vantrel::testing::waitFor([&] { return view->size() == largest; }))
            << want.title << ": a window of " << ::testing::PrintToString(view->size());
    };
    start();
    auto* terms = shell->host().viewOf(*shell->app().openTerms());
    // Terms resize freely from 64x64 up to 32000x32000.
    check(terms, {"Terms and Conditions", {475, 318}, {64, 64}, {32000, 32000}});
    QMetaObject::invokeMethod(terms->widget("PushButton1"), "click"); // Agree: the splash
    settle();
    // The splash has an empty title and one fixed size.
    check(shell->host().viewOf(*shell->app().openSplash()), {"", {423, 241}, {423, 241}, {423, 241}});
    pressSplash();
    check(simulatorView(), {"Simulators", {600, 568}, {600, 568}, {700, 768}});

    const std::vector<std::pair<const char*, DesignedSize>> items{
        {"AppleAbout", {"About", {493, 285}, {64, 64}, {32000, 32000}}},
        {"WindowsChannelFrequencies", {"CB Channel Frequencies", {248, 460}, {248, 438}, {411, 650}}},
        {"WindowsPLLdataBase", {"P.L.L. Database", {362, 550}, {362, 550}, {590, 1200}}},
        {"WindowsNCodeConverter", {"\"N\" Code Converter", {450, 220}, {450, 220}, {450, 220}}},
    };
    for (const auto& [item, want] : items) {
        // Remembers the front window, then waits until a different one is in front, the window the
        // item opened.
        const Form* before = shell->host().frontmost();
        shell->menus().action(item)->trigger();
        settle();
        ASSERT_TRUE(vantrel::testing::waitFor([&] { return shell->host().frontmost() != before; })) << item;
        check(shell->host().viewOf(*shell->host().frontmost()), want);
    }
    // Not opened from any menu item here; made and shown directly, with the same 350 to 1000
    // limits the window's own resize test uses.
    auto update = std::make_shared<UpDateWin>(browser, messages);
    shell->host().showShared(update);
    check(shell->host().viewOf(*update), {"Check for Update", {450, 360}, {350, 350}, {1000, 1000}});
}

// ---- Menu bars --------------------------------------------------------------------------------

TEST_F(Shell, EveryWindowHasItsOwnBarWithTheSharedActions)
{
    writeFile(prefsPath, defaultsFile(true));
    start();
    pressSplash();
    // menuCommand runs the command directly, without any action or key.
    shell->app().menuCommand("WindowsCBPLLData");
    shell->app().menuCommand("AppleAbout");
    std::set<QMenuBar*> bars;
    std::set<QMenu*> menus;
    int views = 0;
    // windows() lists the simulators and tool windows but not About, which is added after the
    // loop; so the set must hold views + 1 distinct bars.
    for (const auto& w : shell->app().windows()) {
        auto* view = shell->host().viewOf(*w);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->menuBarWidget(), nullptr);
        bars.insert(view->menuBarWidget());
        ++views;
        const auto actions = view->menuBarWidget()->actions();
        // Each bar has the same five top-level menus.
        ASSERT_EQ(actions.size(), 5) << "File, Edit, Windows, Web, Help";
        EXPECT_EQ(actions[0]->text(), "&File");
        EXPECT_EQ(actions[4]->text(), "Help");
        ASSERT_NE(actions[0]->menu(), nullptr);
        EXPECT_TRUE(actions[0]->menu()->actions().contains(shell->menus().action("AppleAbout")))
            << "the bar's own File menu holds the shared action";
        // insert returns false for a menu already seen, so a File menu shared between two bars
        // fails here.
        EXPECT_TRUE(menus.insert(actions[0]->menu()).second) << "each bar has its own menus";
    }
    auto* about = shell->host().viewOf(*shell->app().openAbout());
    ASSERT_NE(about, nullptr);
    bars.insert(about->menuBarWidget());
    EXPECT_EQ(static_cast<int>(bars.size()), views + 1);
}

// A popup stays on the window that first showed it: under Wayland a menu
// shared between bars opens invisible over any other window while it holds
// the keyboard. Every menu of every bar must stand on its own window.
TEST_F(Shell, EveryMenuOpensOnTheWindowWhoseBarOpenedIt)
{
    writeFile(prefsPath, defaultsFile(true));
    start();
    pressSplash();
    // Opens the three tool windows and About beside the simulator.
    for (const char* item : {"WindowsPLLdataBase", "WindowsChannelFrequencies", "WindowsNCodeConverter", "AppleAbout"})
        shell->menus().action(item)->trigger();
    auto update = std::make_shared<UpDateWin>(browser, messages);
    shell->host().showShared(update);
    settle();

    std::vector<FormWindow*> views;
    for (const auto& w : shell->app().windows())
        views.push_back(shell->host().viewOf(*w));
    views.push_back(shell->host().viewOf(*shell->app().openAbout()));
    views.push_back(shell->host().viewOf(*update));
    // One simulator, three tool windows, About and the update window: each is checked for every
    // menu of its bar.
    ASSERT_EQ(views.size(), 6u) << "simulator, database, chart, converter, About, update window";
    for (FormWindow* view : views) {
        ASSERT_NE(view, nullptr);
        QMenuBar* bar = view->menuBarWidget();
        ASSERT_NE(bar, nullptr) << view->windowTitle().toStdString();
        for (QAction* top : bar->actions()) {
            const std::string where = view->windowTitle().toStdString() + " > " + top->text().toStdString();
            QMenu* menu = top->menu();
            ASSERT_NE(menu, nullptr) << where;
            // The menu shows as the bar opens it. Opened from code under a
            // Wayland compositor, with no input of the seat to open it by, a
            // menu is a window of its own, and the keyboard leaving the menu
            // closed just before can close it again before the test looks:
            // the window it opened on stays its transient parent.
            bar->setActiveAction(top);
            EXPECT_TRUE(menu->isVisible()) << where;
            settle();
            ASSERT_NE(menu->windowHandle(), nullptr) << where;
            // The menu's window hangs off the window whose bar opened it, not off the window of
            // the bar that opened it first.
            EXPECT_EQ(menu->windowHandle()->transientParent(), view->windowHandle()) << where;
            // Hidden and settled before the next menu, so a close in flight cannot close the next
            // one.
            menu->hide();
            settle();
        }
    }
}

TEST_F(Shell, ShortcutsBecomeCtrlAndNoneIsShared)
{
    start();
    // An empty keys string means the item has no shortcut; QKeySequence of an empty string is
    // empty.
    struct {
        const char* item;
        const char* keys;
    } cases[] = {{"AppleAbout", "Ctrl+I"},       {"FilePrint", "Ctrl+P"},          {"FileSavejpeg", "Ctrl+J"},
                 {"FileQuit", "Ctrl+Q"},         {"WindowsCBPLLData", "Ctrl+S"},   {"WindowsPLLdataBase", "Ctrl+D"},
                 {"WebDonate5", ""},             {"CheckforUpdate", "Ctrl+U"},     {"HelpOnlineHelp", "Ctrl+H"},
                 {"EditSelectAll", ""},          {"WebAutoUpdateCheck", ""},       {"WindowsNCodeConverter", "Ctrl+N"}};
    for (const auto& c : cases) {
        auto* a = shell->menus().action(c.item);
        ASSERT_NE(a, nullptr) << c.item;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.keys))) << c.item;
    }
    std::set<QString> seen;
    // Every non-empty shortcut is inserted into a set, so two items sharing one fail.
    for (auto* a : shell->menus().actions()) {
        if (!a->shortcut().isEmpty()) {
            EXPECT_TRUE(seen.insert(a->shortcut().toString()).second) << a->shortcut().toString().toStdString();
        }
    }
    // The JPEG item exists but is hidden, and Copy starts disabled.
    EXPECT_FALSE(shell->menus().action("FileSavejpeg")->isVisible());
    EXPECT_EQ(shell->menus().action("FileQuit")->menuRole(), QAction::QuitRole);
    EXPECT_FALSE(shell->menus().action("EditCopy")->isEnabled());
    EXPECT_TRUE(shell->menus().action("WindowsChannelFrequencies")->isEnabled());
    EXPECT_TRUE(shell->menus().action("TunerhausBrowseAlignmentsSection")->isEnabled());
}

TEST_F(Shell, MenuCommandsOpenToolWindowsAndQuit)
{
    writeFile(prefsPath, defaultsFile(true));
    start();
    pressSplash();
    // Counted before, so the three tool windows show up as exactly three more entries.
    const auto before = shell->app().windows().size();
    shell->menus().action("WindowsChannelFrequencies")->trigger();
    shell->menus().action("WindowsPLLdataBase")->trigger();
    shell->menus().action("WindowsNCodeConverter")->trigger();
    ASSERT_EQ(shell->app().windows().size(), before + 3);
    std::set<QString> titles;
    for (std::size_t i = before; i < shell->app().windows().size(); ++i) {
        auto* view = shell->host().viewOf(*shell->app().windows()[i]);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->isHidden());
        titles.insert(view->windowTitle());
    }
    EXPECT_EQ(titles, (std::set<QString>{"CB Channel Frequencies", "P.L.L. Database", "\"N\" Code Converter"}));

    // Closing a tool window by its frame takes its view and form away.
    auto* last = shell->host().viewOf(*shell->app().windows().back());
    // Closing by the frame removes the form from windows() once events settle.
    last->close();
    settle();
    EXPECT_EQ(shell->app().windows().size(), before + 2);

    shell->menus().action("FileQuit")->trigger();
    // Quit ends the application once, with status 0.
    EXPECT_EQ(exit.statuses, std::vector<int>{0});
    EXPECT_TRUE(messages.shown.empty());
}

// Each Windows-menu item makes one more window of its own class, shown in front.
struct WindowsItemCase {
    const char* item;
    const char* title;
    // An isA instance picks the class each item must create.
    bool (*isItsClass)(const Form*);
};

void PrintTo(const WindowsItemCase& c, std::ostream* os) { *os << c.item; }

// dynamic_cast gives null unless f is a T or derives from one.
template <class T> bool isA(const Form* f) { return dynamic_cast<const T*>(f) != nullptr; }

class WindowsItems : public Shell, public ::testing::WithParamInterface<WindowsItemCase> {};

TEST_P(WindowsItems, MakeANewWindowOfTheItemsClassEachTime)
{
    const auto& c = GetParam();
    writeFile(prefsPath, defaultsFile(true));
    start();
    pressSplash();
    // Two rounds: a second trigger must add another window rather than bring the first one back.
    for (int round = 1; round <= 2; ++round) {
        const auto before = shell->app().windows().size();
        shell->menus().action(c.item)->trigger();
        settle();
        ASSERT_EQ(shell->app().windows().size(), before + 1) << c.item;
        // windows().back() is the newest window, the one the trigger made.
        const Form* made = shell->app().windows().back().get();
        EXPECT_TRUE(c.isItsClass(made)) << c.item;
        auto* view = shell->host().viewOf(*made);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->isHidden());
        EXPECT_EQ(view->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(waitInFront(*made));
    }
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, WindowsItems,
    ::testing::Values(WindowsItemCase{"WindowsCBPLLData", "Simulators", &isA<CBPLLDataWin>},
                      WindowsItemCase{"WindowsPLLdataBase", "P.L.L. Database", &isA<PLLdataBaseWin>},
                      WindowsItemCase{"WindowsChannelFrequencies", "CB Channel Frequencies", &isA<CBChannelFreqWin>},
                      WindowsItemCase{"WindowsNCodeConverter", "\"N\" Code Converter", &isA<NcodeConverterWin>}));

// ---- Menu shortcuts from text fields ---------------------------------------------------------

// A menu shortcut pressed while a text field has the focus runs its command,
// also where the field binds the key for itself (Ctrl+U clears a line edit).
struct FieldShortcutCase {
    const char* name;
    bool inSimulator; // the simulator's EditField2, else the converter's EditField1
    Qt::Key key;
    const char* effect; // "check", "window", "about", "browser", "quit"
};

void PrintTo(const FieldShortcutCase& c, std::ostream* os) { *os << c.name; }

class FieldShortcuts : public Shell, public ::testing::WithParamInterface<FieldShortcutCase> {
protected:
    // Opens the window of the case with its field focused and holding "123".
    QLineEdit* focusedField()
    {
        writeFile(prefsPath, defaultsFile(true));
        start();
        pressSplash();
        FormWindow* view = nullptr;
        // The converter's field unless the simulator case switches to EditField2 below.
        const char* name = "EditField1";
        if (GetParam().inSimulator) {
            auto& sim = shell->app().defaultSimulator();
            // rowOf finds the row with this text; choosing LC7120 (V1) and ticking CheckBox1
            // enables the offset field for typing.
            sim.PopupMenu1().setSelectedRow(vantrel::testing::rowOf(sim.PopupMenu1(), "LC7120 (V1)"));
            sim.CheckBox1().setValue(true); // "Other...": the offset field takes typing
            view = simulatorView();
            name = "EditField2";
        } else {
            shell->menus().action("WindowsNCodeConverter")->trigger();
            settle();
            view = shell->host().viewOf(*shell->app().windows().back());
        }
        // EXPECT plus an early return, since gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_NE(view, nullptr);
        if (!view)
            return nullptr;
        view->activateWindow();
        EXPECT_TRUE(vantrel::testing::waitFor([&] { return QApplication::activeWindow() == view; }));
        auto* field = view->widgetAs<QLineEdit>(name);
        EXPECT_NE(field, nullptr);
        if (!field)
            return nullptr;
        EXPECT_TRUE(field->isEnabled());
        field->setFocus();
        // Known text, so a key the field took for itself would show as a change in it.
        QTest::keyClicks(field, "123");
        return field;
    }
    // How often each effect has happened so far.
    int count(const std::string& effect) const
    {
        // Maps an effect name to its counter; any other name, here "quit", counts exit statuses.
        if (effect == "check")
            return checks;
        if (effect == "window")
            return static_cast<int>(shell->app().windows().size());
        // At most one About window is open, so this counts 0 or 1.
        if (effect == "about")
            return shell->app().openAbout() ? 1 : 0;
        if (effect == "browser")
            return static_cast<int>(browser.opened.size());
        return static_cast<int>(exit.statuses.size());
    }
};

TEST_P(FieldShortcuts, RunTheirCommandAndLeaveTheFieldAsItWas)
{
    const auto& c = GetParam();
    QLineEdit* field = focusedField();
    ASSERT_NE(field, nullptr);
    // Read just before the key, so one run of the command gives exactly before + 1.
    const int before = count(c.effect);
    QTest::keyClick(field, c.key, Qt::ControlModifier);
    settle();
    EXPECT_EQ(count(c.effect), before + 1) << c.name;
    EXPECT_EQ(field->text(), "123") << c.name << ": the field did not take the key";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FieldShortcuts,
    ::testing::Values(FieldShortcutCase{"ConverterCheckForUpdate", false, Qt::Key_U, "check"},
                      FieldShortcutCase{"SimulatorCheckForUpdate", true, Qt::Key_U, "check"},
                      FieldShortcutCase{"ConverterNewConverter", false, Qt::Key_N, "window"},
                      FieldShortcutCase{"ConverterDatabase", false, Qt::Key_D, "window"},
                      FieldShortcutCase{"SimulatorChart", true, Qt::Key_F, "window"},
                      FieldShortcutCase{"SimulatorNewSimulator", true, Qt::Key_S, "window"},
                      FieldShortcutCase{"ConverterAbout", false, Qt::Key_I, "about"},
                      FieldShortcutCase{"SimulatorOnlineHelp", true, Qt::Key_H, "browser"},
                      FieldShortcutCase{"ConverterWebSite", false, Qt::Key_W, "browser"},
                      FieldShortcutCase{"ConverterQuit", false, Qt::Key_Q, "quit"}),
    [](const auto& info) { return std::string(info.param.name); });

// The editing keys that no enabled menu item uses stay the field's own.
TEST_F(Shell, TextFieldsKeepTheirEditingKeys)
{
    writeFile(prefsPath, defaultsFile(true));
    start();
    pressSplash();
    shell->menus().action("WindowsNCodeConverter")->trigger();
    settle();
    FormWindow* view = shell->host().viewOf(*shell->app().windows().back());
    ASSERT_NE(view, nullptr);
    view->activateWindow();
    ASSERT_TRUE(vantrel::testing::waitFor([&] { return QApplication::activeWindow() == view; }));
    auto* field = view->widgetAs<QLineEdit>("EditField1");
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, "123");
    // Baselines, so the editing keys below can be shown to start no command and open no window.
    const int checksBefore = checks;
    const auto windowsBefore = shell->app().windows().size();

    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "123") << "Ctrl+A selects all";
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "123") << "Ctrl+C copies";
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "") << "Ctrl+X cuts";
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "123") << "Ctrl+V pastes";
    // Two undos in a row: first the paste goes, then the cut.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "") << "Ctrl+Z undoes the paste";
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "123") << "and the cut";
    QTest::keyClick(field, Qt::Key_Home);
    // Home puts the cursor at 0 and Right moves it to 1.
    QTest::keyClick(field, Qt::Key_Right);
    EXPECT_EQ(field->cursorPosition(), 1) << "Home and the arrows move the cursor";
    QTest::keyClick(field, Qt::Key_End);
    EXPECT_EQ(field->cursorPosition(), 3);

    // Lets any queued command run before the counts are compared.
    settle();
    EXPECT_EQ(checks, checksBefore);
    EXPECT_EQ(shell->app().windows().size(), windowsBefore);
    EXPECT_TRUE(messages.shown.empty());
}

// ---- Print and save ---------------------------------------------------------------------------

TEST(PrintScale, OneDesignPointPerSeventySecondOfAnInchFromTheOrigin)
{
    QPixmap picture(30, 20);
    picture.fill(Qt::red);
    QImage page(200, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // 144 dots per inch is two dots per design point, since a design point is 1/72 inch: the
        // 30x20 picture covers 60x40 from (0, 0).
        drawPictureOnPage(painter, picture, 144); // two dots per design point
    }
    EXPECT_EQ(page.pixelColor(0, 0), QColor(Qt::red));
    // (59, 39) is the last dot of the 60x40 area; (61, 10) lies right of it and (10, 41) below it.
    EXPECT_EQ(page.pixelColor(59, 39), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(61, 10), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(10, 41), QColor(Qt::white));
}

// Printing into a PDF file, with no dialog.
struct PdfPrinter {
    explicit PdfPrinter(const QString& path)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }
    // Declared before service, so the printer already exists when service is built from its
    // address.
    QPrinter printer{QPrinter::HighResolution};
    QtPrintService service{&printer};
};

TEST_F(Shell, PrintWritesThePictureOfTheFrontSimulatorToAPdf)
{
    const QString pdf = dir.filePath("page.pdf");
    PdfPrinter print(pdf);

    writeFile(prefsPath, defaultsFile(true));
    start(&print.service);
    pressSplash();
    ASSERT_NE(simulatorView(), nullptr);
    shell->app().menuCommand("FilePrint");
    // The streamed front() is only evaluated when the assertion fails, that is, when shown is not
    // empty.
    ASSERT_TRUE(messages.shown.empty()) << messages.shown.front();
    const auto bytes = readFile(pdf);
    ASSERT_FALSE(bytes.empty());
    // rfind from position 0 only matches at the start, so this asserts the file begins with
    // "%PDF".
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos) << "the page holds the picture";
    const auto size = simulatorView()->content()->grab().size();
    // The image's width and height equal the simulator content's grab, one image dot per content
    // pixel.
    EXPECT_NE(bytes.find("/Width " + std::to_string(size.width())), std::string::npos);
    EXPECT_NE(bytes.find("/Height " + std::to_string(size.height())), std::string::npos);
}

TEST_F(Shell, PrintWithAToolWindowInFrontPrintsNothing)
{
    const QString pdf = dir.filePath("none.pdf");
    PdfPrinter print(pdf);
    writeFile(prefsPath, defaultsFile(true));
    start(&print.service);
    pressSplash();
    shell->app().menuCommand("WindowsNCodeConverter");
    auto* converter = shell->host().viewOf(*shell->app().windows().back());
    ASSERT_NE(converter, nullptr);
    ASSERT_TRUE(vantrel::testing::waitFor([&] { return QApplication::activeWindow() == converter; }));
    shell->app().menuCommand("FilePrint");
    // With a tool window in front, printing makes no PDF at all.
    EXPECT_FALSE(QFile::exists(pdf));
}

// A raise is a request: a Wayland compositor may only mark the window as
// wanting attention. Commands then stay with the window the platform says
// is active, here the simulator, which prints itself.
TEST_F(Shell, PrintAfterARefusedRaisePrintsTheActiveSimulator)
{
    const QString pdf = dir.filePath("simulator.pdf");
    PdfPrinter print(pdf);
    writeFile(prefsPath, defaultsFile(true));
    start(&print.service);
    pressSplash();
    shell->menus().action("AppleAbout")->trigger();
    auto* about = shell->host().viewOf(*shell->app().openAbout());
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(waitInFront(*shell->app().openAbout()));
    // A new simulator in front of About: the platform activates a window it
    // shows.
    shell->menus().action("WindowsCBPLLData")->trigger();
    const Form& simulator = *shell->app().windows().back();
    ASSERT_TRUE(waitInFront(simulator));

    // The platform refuses to activate About (a Wayland compositor does
    // anyway): the command goes on before any answer could come.
    about->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus);
    shell->menus().action("AppleAbout")->trigger();
    // The simulator stays active, and frontmost follows the platform's active window.
    ASSERT_EQ(QApplication::activeWindow(), shell->host().viewOf(simulator));
    EXPECT_EQ(shell->host().frontmost(), &simulator);
    shell->menus().action("FilePrint")->trigger();
    EXPECT_TRUE(QFile::exists(pdf)) << "the simulator in front printed itself";
}

TEST_F(Shell, SaveJpegWritesJpegBytesUnderTheExactName)
{
    writeFile(prefsPath, defaultsFile(true));
    start();
    pressSplash();
    const QString target = dir.filePath("Vantrel Jpeg");
    // The path the fake save dialog gives back.
    dialog.answer = target.toStdString();
    shell->menus().action("FileSavejpeg")->trigger();
    const auto bytes = readFile(target);
    ASSERT_GE(bytes.size(), 3u);
    // FF D8 FF is how every JPEG file begins.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 0xFF);
    // The name is used exactly; no ".jpg" is added to it.
    EXPECT_FALSE(QFile::exists(target + ".jpg"));
    QImage back;
    ASSERT_TRUE(back.load(target, "JPEG"));
    EXPECT_EQ(back.size(), simulatorView()->content()->grab().size());
    EXPECT_TRUE(messages.shown.empty());
}

TEST(PictureWriter, AJpegThatStopsShortIsNoSuccessAndLeavesNoFile)
{
    QTemporaryDir dir;
    QPixmap pixmap(200, 120);
    pixmap.fill(Qt::darkCyan);
    const QtPicture picture(pixmap);
    const QString target = dir.filePath("Vantrel Jpeg");
    QtPictureWriter writer;
    bool written = true;
    {
        // 64 bytes is smaller than the picture's JPEG, so the write stops short.
        const FileSizeLimit full(64);
        written = writer.writeJpeg(picture, target.toStdString());
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(QFile::exists(target));
    // Once the limit is lifted the same write succeeds, and the size over 64 shows the limit had
    // cut it short.
    EXPECT_TRUE(writer.writeJpeg(picture, target.toStdString()));
    EXPECT_GT(QFileInfo(target).size(), 64);
}

TEST_F(Shell, FailingSaveShowsOneMessage)
{
    writeFile(prefsPath, defaultsFile(true));
    start();
    pressSplash();
    // The folder does not exist, so the save fails and the user sees one message.
    dialog.answer = dir.filePath("no/such/folder/Vantrel Jpeg").toStdString();
    shell->app().menuCommand("FileSavejpeg");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"The picture could not be saved."});
}

TEST_F(Shell, TheUpdateWindowGetsABarAndGoesWhenClosed)
{
    start();
    auto window = std::make_shared<UpDateWin>(browser, messages);
    // Watches the window without owning it, to see when its last owner lets go.
    std::weak_ptr<UpDateWin> watch = window;
    // Kept only for comparison after the window is gone, never dereferenced.
    const Form* raw = window.get();
    window->show();
    shell->host().showShared(window);
    auto* view = shell->host().viewOf(*window);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->menuBarWidget(), nullptr);
    EXPECT_TRUE(vantrel::testing::waitFor([&] { return shell->host().frontmost() == window.get(); }))
        << "in front once the platform has made it active";
    // Drops the test's own reference, so only the view keeps the window alive.
    window.reset();
    EXPECT_FALSE(watch.expired()) << "the view keeps the window while it shows";
    view->close();
    settle();
    EXPECT_TRUE(watch.expired());
    // Once the window is gone it is no longer in front.
    EXPECT_NE(shell->host().frontmost(), raw);
}

// ---- Services ------------------------------------------------------------------------------------

// The print dialog proposes a file to print into: Qt itself proposes only
// the folder outside X11, which fails as a directory. The file is named
// after the window in front; a title with a slash names no folder.
TEST(QtPrintServiceTest, TheDialogProposesAFileNamedAfterTheWindowInFront)
{
    // "A/B" has its slash replaced, giving "A-B.pdf".
    for (const auto& [title, file] : {std::pair{"Simulators", "Simulators.pdf"}, std::pair{"A/B", "A-B.pdf"}}) {
        QWidget front;
        front.setWindowTitle(QString::fromUtf8(title));
        front.show();
        front.activateWindow();
        ASSERT_TRUE(vantrel::testing::waitFor([&] { return QApplication::activeWindow() == &front; }));
        QObject steps;
        QString proposed;
        // Queued before choosePrinter blocks in the dialog's modal loop, so it runs inside that
        // loop and finds the dialog as the active modal widget.
        QTimer::singleShot(0, &steps, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                proposed = field->text();
            // Cancels the dialog, so choosePrinter returns false.
            dialog->reject();
        });
        QtPrintService print;
        EXPECT_FALSE(print.choosePrinter()) << "cancelled";
        const QFileInfo info(proposed);
        EXPECT_FALSE(info.isDir()) << proposed.toStdString();
        EXPECT_TRUE(info.dir().exists()) << proposed.toStdString();
        // Under X11 Qt names the file itself ("print.pdf").
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            EXPECT_EQ(info.fileName().toStdString(), file) << proposed.toStdString();
        }
    }
}

TEST(QtPrefsFileTest, CreatesItsFolderWritesWholeAndRefusesOddFiles)
{
    QTemporaryDir dir;
    // Neither a nor a/b exists yet; writeAll creates both.
    QtPrefsFile file(dir.filePath("a/b/VantrelPrefs.dat"));
    EXPECT_FALSE(file.exists());
    ASSERT_TRUE(file.writeAll(defaultsFile(false)));
    // The default record with automatic checks on is 31 bytes.
    EXPECT_EQ(QFileInfo(file.path()).size(), 31);
    EXPECT_EQ(file.readAll(1000), defaultsFile(false));
    // A cap of 30 is below the file's 31 bytes, so the read gives nullopt.
    EXPECT_EQ(file.readAll(30), std::nullopt) << "over the cap reads as unreadable";

    // A directory and, below, a FIFO are not regular files, and both read as nullopt.
    QtPrefsFile folder(dir.path());
    EXPECT_EQ(folder.readAll(1000), std::nullopt);
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(QtPrefsFile(fifo).readAll(1000), std::nullopt);

    // Where the folder cannot be made, the write fails.
    writeFile(dir.filePath("plain"), "x");
    // Its folder would have to be the plain file "plain", so it cannot be made and the write
    // fails.
    QtPrefsFile blocked(dir.filePath("plain/VantrelPrefs.dat"));
    EXPECT_FALSE(blocked.writeAll("abc"));
}

TEST(QtPrefsFileTest, TheRecordGoesInWholeAndNothingElseStaysInTheFolder)
{
    QTemporaryDir dir;
    QtPrefsFile file(dir.filePath("sub/VantrelPrefs.dat"));
    VantrelPrefs record;
    record.Default();
    // The default record written through the file gives the same bytes as defaultsFile(false) and
    // reads back unchanged.
    ASSERT_TRUE(VorPreffMod::WritePreffs(record.ToString(), &file));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(readFile(file.path()), defaultsFile(false));
    EXPECT_EQ(VorPreffMod::ReadPreffs(&file), record.ToString());
    // Hidden and system entries are listed too, so any temporary left behind would show.
    const auto left = QDir(dir.filePath("sub")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, QStringList{"VantrelPrefs.dat"});
}

TEST(QtPrefsFileTest, AFailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("VantrelPrefs.dat");
    writeFile(path, defaultsFile(false));
    QtPrefsFile file(path);
    bool written = true;
    {
        // 16 bytes is below the record's size, so the new write stops short.
        const FileSizeLimit full(16);
        written = file.writeAll(defaultsFile(true));
    }
    EXPECT_FALSE(written);
    // The old record is still there whole after the failed write.
    EXPECT_EQ(readFile(path), defaultsFile(false));
}

TEST(QtPrefsFileTest, AnOversizedFileReadsAsNoRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("VantrelPrefs.dat");
    // Valid record bytes plus kMaxFileSize more make the file larger than that limit, so nothing
    // is read.
    writeFile(path, defaultsFile(false) + std::string(VorPreffMod::kMaxFileSize, 'x'));
    QtPrefsFile file(path);
    EXPECT_EQ(VorPreffMod::ReadPreffs(&file), "");
}

TEST(QtPrefsFileTest, SaveRemovesTemporariesLeftByAKilledSaveAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("config");
    // Names a save killed halfway leaves: the file's name, a dot, six letters.
    const QStringList stale = {"VantrelPrefs.dat.GpskrZ", "VantrelPrefs.dat.ABCDEF", "VantrelPrefs.dat.zzzzzz"};
    // Names that differ from that pattern in length, characters, separator, case or base name;
    // each must keep its "old" content.
    const QStringList kept = {
        "VantrelPrefs.dat.bak",    "VantrelPrefs.dat.ABCDEFG", "VantrelPrefs.dat.ABCDE",
        "VantrelPrefs.dat.ABC123", "VantrelPrefs.dat.ABCDE-",  "VantrelPrefs.dat..ABCDE",
        "VantrelPrefs.datXABCDEF", "vantrelprefs.dat.ABCDEF",  "xVantrelPrefs.dat.ABCDEF",
        "OtherPrefs.dat.ABC123",   "OtherPrefs.dat.ABCDEF",    QString::fromUtf8("VantrelPrefs.dat.\xC3\x84" "BCDEF"),
    };
    for (const auto& name : stale + kept)
        writeFile(folder + "/" + name, "old");
    // Not regular files beside it, though their names match.
    ASSERT_TRUE(QDir(folder).mkpath("VantrelPrefs.dat.QwErTy"));
    writeFile(folder + "/VantrelPrefs.dat.QwErTy/VantrelPrefs.dat.AbCdEf", "inside");
    writeFile(dir.filePath("elsewhere/VantrelPrefs.dat.LinkTo"), "target");
    // The link points outside the folder, and the file it points at must stay unchanged.
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere/VantrelPrefs.dat.LinkTo"), folder + "/VantrelPrefs.dat.LinkTo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/VantrelPrefs.dat.FifoAb").constData(), 0600), 0);

    QtPrefsFile file(folder + "/VantrelPrefs.dat");
    ASSERT_TRUE(file.writeAll(defaultsFile(true)));
    EXPECT_EQ(file.readAll(1000), defaultsFile(true)) << "the save lands";
    for (const auto& name : stale)
        EXPECT_FALSE(QFileInfo::exists(folder + "/" + name)) << name.toStdString();
    for (const auto& name : kept)
        EXPECT_EQ(readFile(folder + "/" + name), "old") << name.toStdString();
    EXPECT_TRUE(QFileInfo(folder + "/VantrelPrefs.dat.QwErTy").isDir());
    EXPECT_EQ(readFile(folder + "/VantrelPrefs.dat.QwErTy/VantrelPrefs.dat.AbCdEf"), "inside");
    EXPECT_TRUE(QFileInfo(folder + "/VantrelPrefs.dat.LinkTo").isSymLink());
    EXPECT_EQ(readFile(dir.filePath("elsewhere/VantrelPrefs.dat.LinkTo")), "target");
    EXPECT_TRUE(QFileInfo::exists(folder + "/VantrelPrefs.dat.FifoAb"));
    // Only the file and what was kept remain: the save left no temporary of its own.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
              kept.size() + 4);
}

TEST(QtTimerServiceTest, FiresOnceAndCancelStopsIt)
{
    QtTimerService timers;
    int fired = 0, cancelled = 0;
    timers.singleShot(1, [&] { ++fired; });
    // Same delay as the first; its id is cancelled at once.
    auto id = timers.singleShot(1, [&] { ++cancelled; });
    timers.cancel(id);
    // Started after the cancelled timer with the same delay, this one ends
    // after it would have.
    bool later = false;
    // Started after the cancelled timer with the same delay, so once it has run, the cancelled one
    // would already have run too.
    timers.singleShot(1, [&] { later = true; });
    ASSERT_TRUE(vantrel::testing::waitFor([&] { return later; }));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
    // All three are over: none is still pending.
    EXPECT_EQ(timers.pending(), 0);
}

TEST(QtTimerServiceTest, AFailingActionIsReportedNotThrownIntoTheEventLoop)
{
    QtTimerService timers;
    FakeMessages reported;
    timers.reportFailuresTo(&reported);
    bool ran = false;
    timers.singleShot(0, [&] {
        ran = true;
        // The message of the thrown FormError goes to the messages sink.
        throw FormError("Nil object: no control named StaticText7");
    });
    ASSERT_TRUE(vantrel::testing::waitFor([&] { return ran; }));
    EXPECT_EQ(reported.shown, std::vector<std::string>{"Nil object: no control named StaticText7"});
}

} // namespace

namespace {

// The application's event loop until it quits, 7 when it is still running
// once a test's patience is out.
int runEventLoop()
{
    QTimer guard;
    guard.setSingleShot(true);
    // The guard ends the loop with 7 only if the test's patience runs out first.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(vantrel::testing::kPatienceMs);
    // exec returns the status given to exit, so 0 means the application quit by itself.
    return QCoreApplication::exec();
}

// Called from a step of the event loop that closes windows: runs `check`
// once the application has answered them, if its event loop goes on. The
// application answers a closed window with a step it queues as the window
// closes; a step queued after that comes after the answer, and a step that
// one queues comes in a later round of the loop, which a quit never starts.
void afterTheAnswer(std::function<void()> check)
{
    QTimer::singleShot(0, [check = std::move(check)] { QTimer::singleShot(0, check); });
}

TEST(QuitOnLastWindow, WaitsForTheNextWindowAndQuitsWhenNoneIsLeft)
{
    // Installs the rule under test; Qt's own quit-on-last-window setting is put back at the end.
    quitWhenNoWindowIsLeft();
    QWidget first, second;
    first.show();
    int seenSecond = 0;
    // The splash hands over: one window closes and the next shows at once.
    QTimer::singleShot(0, [&] {
        first.close();
        // Shown at once after the close, in the same step, as the splash does.
        second.show();
        afterTheAnswer([&] {
            seenSecond = second.isVisible() ? 1 : 0;
            // Closing the second window, now the last one, must end the loop with status 0.
            second.close();
        });
    });
    const int status = runEventLoop();
    EXPECT_EQ(seenSecond, 1) << "the hand-over did not end the application";
    EXPECT_EQ(status, 0) << "closing the last window ends it";
    // Restores Qt's default for the tests that follow.
    QApplication::setQuitOnLastWindowClosed(true);
}

TEST(QuitOnLastWindow, AFloatingWindowKeepsTheApplicationAndClosingItLastQuits)
{
    quitWhenNoWindowIsLeft();
    FakeMessages messages;
    FakeBrowser browser;
    QWidget document;
    // An About form in its own window, the kind of floating window the rule must count.
    FormWindow floating(std::make_unique<AboutWin>(browser), messages);
    document.show();
    floating.show();
    bool floatingKeptIt = false;
    QTimer::singleShot(0, [&] {
        document.close();
        afterTheAnswer([&] {
            // Still shown after the document closed, so the application did not quit.
            floatingKeptIt = floating.isVisible();
            floating.close();
        });
    });
    const int status = runEventLoop();
    EXPECT_TRUE(floatingKeptIt) << "the open floating window kept the application";
    EXPECT_EQ(status, 0) << "closing it, the last window, ends the application";
    QApplication::setQuitOnLastWindowClosed(true);
}

} // namespace
