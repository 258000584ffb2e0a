// A window that a timer closes while one of its own message boxes is open:
// the box stays, the window's view lives until its handler has returned,
// and nothing is freed twice (the sanitizer build would report it).
#include "qt/app/shell_fixture.h"

#include "form/menu.h"
#include "update/UpDateWin.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <ostream>

using namespace vantrel;
using namespace vantrel::shelltest;

namespace {

// Choosing a printer succeeds but printing fails, so the simulator's print command runs as far as
// its failure message box.
struct FailingPrinter : PrintService {
    bool choosePrinter() override { return true; }
    bool printPicture(const Picture&) override { return false; }
};

// What the box's event loop saw before the user answered it.
struct WhileOpen {
    std::string text;
    // Holds what `ready()` returned when the box was answered, not whether the box closed the
    // window.
    bool windowClosed = false;
    bool viewAlive = false;
    bool simulatorShows = false;
};

// Shows real message boxes, makes every web-address open fail and keeps timers held, so a test
// decides when a window's timer fires relative to its box.
class ClosingUnderBox : public Shell {
protected:
    void SetUp() override
    {
        Shell::SetUp();
        realMessages = true;
        browserService = &failing;
        // `held` keeps timers from firing until `release()` is called.
        timers = &held;
    }
    void begin(bool firstRun, PrintService* printer = nullptr)
    {
        // Writing the stored defaults first makes the app start as a returning user rather than a
        // first run.
        if (!firstRun)
            writeFile(prefsPath, defaultsFile(true));
        start(printer);
        // Bound only after `start`, because `shell` and its message service exist only from then
        // on.
        failing.messages = &shell->messages();
    }

    // Answers the next message box once `ready` holds (or once the test's
    // patience is out, so that a road that never opens one cannot hang),
    // noting what shows meanwhile.
    // `opened` runs once, when the box is first seen.
    void answerBoxWhen(std::function<bool()> ready, QPointer<FormWindow> view, std::function<void()> opened = {})
    {
        // Parented to the application rather than to any window, so closing the window under test
        // cannot take the poller with it.
        auto* poll = new QTimer(qApp);
        QElapsedTimer waited;
        waited.start();
        // `mutable` lets the copied `opened` be cleared in place, so each poller instance runs it
        // at most once.
        QObject::connect(poll, &QTimer::timeout, poll, [=, this]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && opened)
                std::exchange(opened, {})();
            // Polling goes on every 10 ms until a box is up and `ready()` holds, or until the
            // patience limit, so a box whose condition never comes true still gets answered.
            const bool givingUp = waited.hasExpired(vantrel::testing::kPatienceMs);
            if ((!box || !ready()) && !givingUp)
                return;
            poll->stop();
            // Deleted later because this lambda is running inside the timer's own timeout signal.
            poll->deleteLater();
            // Giving up with no box records nothing, leaving `seen` at its defaults so the test's
            // expectations fail instead of hanging.
            if (!box)
                return;
            seen.text = box->text().toStdString();
            seen.windowClosed = ready();
            seen.viewAlive = !view.isNull();
            auto* sim = simulatorView();
            seen.simulatorShows = sim && !sim->isHidden();
            // Clicking Ok ends the box's nested event loop and returns control to the handler that
            // opened it.
            box->button(QMessageBox::Ok)->click();
        });
        poll->start(10);
    }

    // Splash, terms and about are held apart from `windows()`, so a form counts as open if it is
    // one of those three or any listed window.
    bool isOpen(const Form* form) const
    {
        const auto& app = shell->app();
        if (form == app.openSplash() || form == app.openTerms() || form == app.openAbout())
            return true;
        return std::any_of(app.windows().begin(), app.windows().end(), [form](const auto& w) { return w.get() == form; });
    }

public:
    // Public so the table's `open` lambdas can hand `failing` to windows they build themselves.
    FailingBrowser failing;
    HeldTimers held;
    WhileOpen seen;
};

TEST_F(ClosingUnderBox, SplashTimerEndsWhileTheWebSiteMessageIsOpen)
{
    begin(false);
    auto* splash = shell->app().openSplash();
    ASSERT_NE(splash, nullptr);
    QPointer<FormWindow> view = shell->host().viewOf(*splash);
    ASSERT_FALSE(view.isNull());
    // Kept so the end of the test can check that neither the splash nor the close rewrote the
    // preferences.
    const std::string stored = readFile(prefsPath);

    // The splash's timer ends while the message is open.
    answerBoxWhen([this] { return shell->app().openSplash() == nullptr; }, view, [this] { held.release(); });
    // The press opens the web address, which `failing` refuses, and that refusal is what puts up
    // the box.
    pressAt(view->widget("StaticText3"), QPoint(5, 5));
    settle();

    EXPECT_EQ(seen.text, "Unable to open the address \"https://www.quillmarsh.example/\".");
    EXPECT_TRUE(seen.windowClosed) << "the timer ended while the box was open";
    EXPECT_TRUE(seen.viewAlive) << "the splash's view waits for its handler";
    EXPECT_TRUE(seen.simulatorShows);
    EXPECT_TRUE(view.isNull()) << "and goes once the handler has returned";
    ASSERT_NE(simulatorView(), nullptr);
    EXPECT_FALSE(simulatorView()->isHidden());

    shell->close();
    // Passes only if the preferences file is byte-for-byte the one read before the press.
    EXPECT_EQ(readFile(prefsPath), stored);
}

// Each window opens a message box from one of its handlers (or a menu
// command with it in front) while a timer closes it.
struct BoxCase {
    const char* window;
    bool firstRun;
    // `open` shows the window and returns its form; `ask` does whatever makes that window put up
    // its box.
    std::function<Form*(ClosingUnderBox&, AppShell&)> open;
    std::function<void(AppShell&, FormWindow&)> ask;
    std::string message;
};

// Names each parameter by window and first-run flag in test failure output.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.window << (c.firstRun ? ", first run" : ""); }

class ClosingUnderBoxTable : public ClosingUnderBox, public ::testing::WithParamInterface<BoxCase> {
public:
    static Form* menuWindow(AppShell& shell, const char* item)
    {
        shell.menus().action(item)->trigger();
        // Takes the newest window, which is correct only if the command added exactly one, at the
        // end of the list.
        return shell.app().windows().back().get();
    }
    static void click(FormWindow& view, const char* control) { QTest::mouseClick(view.widget(control), Qt::LeftButton); }
    static void menu(AppShell& shell, const char* item) { shell.menus().action(item)->trigger(); }
    void splashOver() { pressSplash(); }
};

TEST_P(ClosingUnderBoxTable, TheWindowGoesOnlyAfterItsBoxIsAnswered)
{
    const auto& c = GetParam();
    FailingPrinter printer;
    begin(c.firstRun, &printer);
    // A returning user sees the splash first, so it is dismissed before the window under test
    // opens.
    if (!c.firstRun)
        splashOver();
    Form* form = c.open(*this, *shell);
    ASSERT_NE(form, nullptr);
    QPointer<FormWindow> view = shell->host().viewOf(*form);
    ASSERT_FALSE(view.isNull());
    // Menu commands go to the window the platform has made active.
    ASSERT_TRUE(waitInFront(*form));
    // The close is queued rather than called here, so it can only run once events are processed,
    // which `ask` does inside the box's loop.
    shell->timers().singleShot(0, [form] { form->close(); });

    // Ready once the form is gone from every place `isOpen` looks.
    answerBoxWhen([this, form] { return !isOpen(form); }, view);
    c.ask(*shell, *view);
    settle();

    EXPECT_EQ(seen.text, c.message);
    EXPECT_TRUE(seen.windowClosed) << "the timer closed the window while the box was open";
    EXPECT_TRUE(seen.viewAlive) << "its view waits until the box is answered";
    EXPECT_TRUE(view.isNull()) << "and goes once the action is over";
    shell->close();
}

const std::string kHelpRefused = "Unable to open the address \"https://www.quillmarsh.example/vantrel/help/\".";

INSTANTIATE_TEST_SUITE_P(
    Windows, ClosingUnderBoxTable,
    ::testing::Values(
        BoxCase{"terms", true, [](ClosingUnderBox&, AppShell& s) -> Form* { return s.app().openTerms(); },
                [](AppShell& s, FormWindow&) { ClosingUnderBoxTable::menu(s, "HelpOnlineHelp"); }, kHelpRefused},
        BoxCase{"about", false,
                [](ClosingUnderBox&, AppShell& s) -> Form* {
                    // The About command opens the window; the app is then asked for it, since the
                    // command returns nothing.
                    ClosingUnderBoxTable::menu(s, "AppleAbout");
                    return s.app().openAbout();
                },
                [](AppShell&, FormWindow& v) { ClosingUnderBoxTable::click(v, "StaticText3"); },
                "Unable to open the address \"https://www.quillmarsh.example/\"."},
        BoxCase{"update", false,
                [](ClosingUnderBox& t, AppShell& s) -> Form* {
                    // The update window gets the refusing browser and the shell's messages; the
                    // raw pointer returned stays valid only while the host keeps its share after
                    // `window` goes out of scope.
                    auto window = std::make_shared<UpDateWin>(t.failing, s.messages());
                    s.host().showShared(window);
                    return window.get();
                },
                [](AppShell&, FormWindow& v) { ClosingUnderBoxTable::click(v, "PushButton1"); },
                "This download address is not a web address (http or https) and was not opened."},
        BoxCase{"converter", false,
                [](ClosingUnderBox&, AppShell& s) { return ClosingUnderBoxTable::menuWindow(s, "WindowsNCodeConverter"); },
                [](AppShell& s, FormWindow&) { ClosingUnderBoxTable::menu(s, "HelpOnlineHelp"); }, kHelpRefused},
        BoxCase{"chart", false,
                [](ClosingUnderBox&, AppShell& s) { return ClosingUnderBoxTable::menuWindow(s, "WindowsChannelFrequencies"); },
                [](AppShell& s, FormWindow&) { ClosingUnderBoxTable::menu(s, "HelpOnlineHelp"); }, kHelpRefused},
        BoxCase{"database", false,
                [](ClosingUnderBox&, AppShell& s) { return ClosingUnderBoxTable::menuWindow(s, "WindowsPLLdataBase"); },
                [](AppShell& s, FormWindow&) { ClosingUnderBoxTable::menu(s, "HelpOnlineHelp"); }, kHelpRefused},
        BoxCase{"simulator", false,
                [](ClosingUnderBox&, AppShell& s) -> Form* { return &s.app().defaultSimulator(); },
                [](AppShell& s, FormWindow&) { ClosingUnderBoxTable::menu(s, "FilePrint"); },
                "The picture could not be printed."}),
    [](const auto& info) { return std::string(info.param.window); });

} // namespace
