/*
 * Builds the application's services, windows, menus and App object, and ends the process once no
 * window is left. The constructor either uses each service handed in through AppShellOptions or
 * makes and owns its own, then passes them all as references into App. The destructor removes App,
 * then the window host, then the menus. start() and close() pass App its open and close events.
 * The free functions decide when the event loop quits and when the process ends.
 */
#include "qtui/app_shell.h"

#include "app/menu_bar.h"
#include "qtui/form_window.h"
#include "qtui/guarded.h"
#include "qtui/update_qt.h"
#include "update/UpDateWin.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace vantrel {

namespace {

// Returns the service handed in when there is one, otherwise the one held in `own`, which is null
// if none was made.
template <class T, class Owned> T* chosen(T* given, std::unique_ptr<Owned>& own)
{
    if (given)
        return given;
    return own.get();
}

} // namespace

// Members are set up in the order the header declares them. ownMessages_ comes before messages_,
// and messages_ before host_, so *messages_ is valid when the host is made. The pictures_ lambda
// reads host_ only when it is called.
AppShell::AppShell(AppShellOptions options)
    : ownMessages_(options.messages ? nullptr : std::make_unique<QtMessageService>()),
      messages_(options.messages ? options.messages : ownMessages_.get()),
      browser_(nullptr),
      exit_(nullptr),
      dialog_(nullptr),
      printer_(nullptr),
      prefs_(std::make_unique<QtPrefsFile>(options.prefsPath.isEmpty() ? QtPrefsFile::standardPath()
                                                                       : options.prefsPath)),
      timers_(options.timers ? options.timers : &ownTimers_),
      host_(std::make_unique<QtWindowHost>(*messages_)),
      pictures_([this](Form& form) -> QWidget* {
          auto* view = host_->viewOf(form);
          return view ? view->content() : nullptr;
      })
{
    // The simulator's commands act for the window in front; their dialogs
    // stand over it.
    const WindowFinder commandWindow = [this]() -> QWidget* {
        const Form* front = host_->frontmost();
        return front ? host_->viewOf(*front) : nullptr;
    };
    // Only a service not handed in is made here; chosen() below then picks between the two.
    if (!options.browser)
        ownBrowser_ = std::make_unique<QtBrowserService>(messages_);
    if (!options.exit)
        ownExit_ = std::make_unique<QtExitService>();
    if (!options.saveDialog)
        ownDialog_ = std::make_unique<QtSaveFileDialog>(commandWindow);
    if (!options.printer)
        ownPrinter_ = std::make_unique<QtPrintService>(nullptr, commandWindow);
    browser_ = chosen(options.browser, ownBrowser_);
    exit_ = chosen(options.exit, ownExit_);
    dialog_ = chosen(options.saveDialog, ownDialog_);
    printer_ = chosen(options.printer, ownPrinter_);

    // The preference file and the JPEG are saved through QSaveFile, whose
    // failure road keeps the old file; a file-size limit must reach it.
    failWritesAtTheFileSizeLimit();
    // Failures of the shell's own timers are reported even when options.timers replaced them.
    ownTimers_.reportFailuresTo(messages_);
    // Holds references to the dialog, printer and message services, which are declared before it
    // and so outlive it.
    simulatorMenu_.reset(new SimulatorMenuServices{*dialog_, pictures_, writer_, *printer_, *messages_});

    auto updates = options.updates;
    // The default makes a new real check each time it is called; the check's window is shown
    // through the host, which shares its ownership.
    if (!updates)
        updates = [this] {
            return std::make_unique<QtUpdateCheck>(*messages_, *browser_, [this](std::shared_ptr<UpDateWin> window) {
                host_->showShared(std::move(window));
            });
        };

    app_ = std::make_unique<App>(AppServices{
        .messages = *messages_,
        .browser = *browser_,
        .exit = *exit_,
        .timers = *timers_,
        .windows = *host_,
        .prefs = *prefs_,
        .makeUpdateSocket = updates,
        .tools = &tools_,
        .simulatorMenu = simulatorMenu_.get(),
    });

    menus_ = std::make_unique<AppMenus>(
        MenuBar1(),
        [this](const std::string& name) {
            guarded(*messages_, [this, &name] { app_->menuCommand(name); });
        },
        [this] { app_->Event_EnableMenuItems(); });
    host_->setMenus(menus_.get());
}

AppShell::~AppShell()
{
    // The windows go before the menus their bars show and the services their
    // forms use.
    app_.reset();
    host_.reset();
    menus_.reset();
}

void AppShell::start()
{
    app_->_MakeDefaultView();
    app_->Event_Open();
}

void AppShell::close()
{
    if (closed_)
        return;
    closed_ = true;
    app_->Event_Close();
}

namespace {

// Quits, a moment later, when no window is left showing: by then the splash
// window's hand-over has shown the simulator.
void quitUnlessAWindowShows()
{
    // Deferred to the event loop. Tooltips and popups do not count as windows left showing.
    QTimer::singleShot(0, qApp, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
                return;
        QCoreApplication::quit();
    });
}

} // namespace

void endProcessWithApplication(QCoreApplication& app, const int& status)
{
    // `status` is read by reference, so the value used is the one it holds at destruction.
    // Buffered stdio is flushed because _Exit skips atexit handlers and static destructors.
    QObject::connect(&app, &QObject::destroyed, [&status] {
        std::fflush(nullptr);
        std::_Exit(status);
    });
}

void quitWhenNoWindowIsLeft()
{
    // Qt's own quit is turned off so that the deferred check alone decides.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] { quitUnlessAWindowShows(); });
}

} // namespace vantrel
