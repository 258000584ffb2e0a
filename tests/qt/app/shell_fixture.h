#pragma once
// The application on real widgets: recording fakes for its services and a
// fixture that starts it against a preference file in a temporary folder.
#include "qtui/app_shell.h"
#include "qtui/form_window.h"
#include "simulator/CBPLLDataWin.h"
#include "simulator/menu_commands.h"
#include "support/fake_app_services.h"
#include "support/fake_browser.h"
#include "support/fake_messages.h"
#include "support/fake_simulator_menu.h"
#include "support/gui_input.h"
#include "support/prefs_bytes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrel::shelltest {

using testing::FakeBrowser;
using testing::FakeExit;
using testing::FakeMessages;
using testing::FakeSaveDialog;
using testing::FakeUpdateCheck;
using testing::defaultsFile;

inline void writeFile(const QString& path, const std::string& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

inline std::string readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const auto b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

inline void pressAt(QWidget* target, QPoint pos)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), target->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Runs what the program has queued, and deletes the windows it has let go.
// What the platform delivers later (an activation, an exposure, the
// compositor's answer) a test waits for by name.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A browser that cannot start, telling the user as the real one does.
struct FailingBrowser : BrowserService {
    MessageService* messages = nullptr;
    void open(const std::string& address) override
    {
        messages->show("Unable to open the address \"" + address + "\".");
    }
};

// Timers with a delay (the splash's) wait until the test lets them end, at
// a moment of its choosing; timers without one run as usual. A window's
// Timer control also runs on a Qt timer of the window's own (the splash's
// does, beside the one it asks for here): while a timer is held, those
// wait too.
struct HeldTimers : QtTimerService {
    HeldTimers() { qApp->installEventFilter(this); }

    Id singleShot(int milliseconds, std::function<void()> action) override
    {
        if (milliseconds <= 0)
            return QtTimerService::singleShot(milliseconds, std::move(action));
        const Id id = nextHeld++;
        held[id] = std::move(action);
        return id;
    }
    void cancel(Id id) override
    {
        if (held.erase(id))
            return;
        if (auto it = released.find(id); it != released.end()) {
            QtTimerService::cancel(it->second);
            released.erase(it);
            return;
        }
        QtTimerService::cancel(id);
    }
    // Every held timer ends now.
    void release()
    {
        for (auto& [id, action] : std::exchange(held, {}))
            released[id] = QtTimerService::singleShot(0, std::move(action));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && !held.empty() && isWindowsTimer(watched))
            return true;
        return QtTimerService::eventFilter(watched, event);
    }
    static bool isWindowsTimer(QObject* object)
    {
        auto* timer = qobject_cast<QTimer*>(object);
        auto* owner = timer ? qobject_cast<QWidget*>(timer->parent()) : nullptr;
        auto* view = owner ? qobject_cast<FormWindow*>(owner->window()) : nullptr;
        return view && view->content() == owner;
    }

    std::map<Id, std::function<void()>> held;
    std::map<Id, Id> released;
    Id nextHeld = 1 << 20;
};

class Shell : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetMenuBar();
        ASSERT_TRUE(dir.isValid());
        prefsPath = dir.filePath("config/VantrelPrefs.dat");
    }
    void TearDown() override
    {
        shell.reset();
        settle();
        resetMenuBar();
    }
    void start(PrintService* printer = nullptr)
    {
        AppShellOptions o;
        o.prefsPath = prefsPath;
        o.messages = realMessages ? nullptr : &messages;
        o.browser = browserService ? browserService : &browser;
        // The splash waits for the test, however slow the machine.
        o.timers = timers ? timers : &splashTimers;
        o.exit = &exit;
        o.saveDialog = realSaveDialog ? nullptr : &dialog;
        o.printer = printer;
        o.updates = updates ? updates : [this] { return std::make_unique<FakeUpdateCheck>(&checks); };
        shell = std::make_unique<AppShell>(o);
        shell->start();
    }
    // Runs the splash's second stage by a press on the window, and waits
    // until the platform has made the simulator the active window.
    void pressSplash()
    {
        auto* splash = shell->app().openSplash();
        ASSERT_NE(splash, nullptr) << (simulatorView() ? "the splash has handed over already" : "no splash");
        auto* view = shell->host().viewOf(*splash);
        ASSERT_NE(view, nullptr);
        pressAt(view->content(), QPoint(5, 5));
        settle();
        ASSERT_TRUE(waitInFront(shell->app().defaultSimulator()));
    }
    // Whether the form's window becomes the one commands go to: the one the
    // platform makes active, which it does for a window it shows.
    bool waitInFront(const Form& form)
    {
        return vantrel::testing::waitFor([&] { return shell->host().frontmost() == &form; });
    }
    FormWindow* simulatorView()
    {
        return shell->host().viewOf(shell->app().defaultSimulator());
    }

    // Set before start(): the real message box and file dialog instead of
    // the recording fakes, another browser, other timers (without them the
    // splash hands over only when pressSplash() presses it), another update
    // check.
    bool realMessages = false;
    bool realSaveDialog = false;
    BrowserService* browserService = nullptr;
    TimerService* timers = nullptr;
    std::function<std::unique_ptr<UpdateCheck>()> updates;

    HeldTimers splashTimers;
    QTemporaryDir dir;
    QString prefsPath;
    FakeMessages messages;
    FakeBrowser browser;
    FakeExit exit;
    FakeSaveDialog dialog;
    int checks = 0;
    std::unique_ptr<AppShell> shell;
};

} // namespace vantrel::shelltest
