#pragma once
// The whole application on Qt: its services, windows, menus, update check and
// the application object, put together in the order start-up needs.
#include "app/App.h"
#include "app/tool_windows.h"
#include "qtui/app_menubar.h"
#include "qtui/app_services.h"
#include "qtui/app_windows.h"
#include "qtui/qt_services.h"

#include <QString>

#include <memory>

class QCoreApplication;

namespace vantrel {

struct AppShellOptions {
    QString prefsPath;                           // empty: the per-user configuration folder
    MessageService* messages = nullptr;          // none: a message box
    BrowserService* browser = nullptr;           // none: the default browser
    ExitService* exit = nullptr;                 // none: end the event loop
    SaveFileDialogService* saveDialog = nullptr; // none: the file dialog
    PrintService* printer = nullptr;             // none: the print dialog
    TimerService* timers = nullptr;              // none: Qt timers
    // The update socket; none: the real check against the maker's server.
    std::function<std::unique_ptr<UpdateCheck>()> updates;
};

class AppShell {
public:
    explicit AppShell(AppShellOptions options = {});
    ~AppShell();
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    // The late start-up step and the open event: the hidden default
    // simulator window, the update socket, then the terms or splash window.
    void start();
    // The close step: writes the preferences when the terms are agreed. Runs
    // once, however often it is called.
    void close();

    App& app() { return *app_; }
    QtWindowHost& host() { return *host_; }
    AppMenus& menus() { return *menus_; }
    MessageService& messages() { return *messages_; }
    TimerService& timers() { return *timers_; }
    PrefsFile& prefs() { return *prefs_; }

private:
    std::unique_ptr<MessageService> ownMessages_;
    std::unique_ptr<BrowserService> ownBrowser_;
    std::unique_ptr<ExitService> ownExit_;
    std::unique_ptr<SaveFileDialogService> ownDialog_;
    std::unique_ptr<PrintService> ownPrinter_;
    MessageService* messages_;
    BrowserService* browser_;
    ExitService* exit_;
    SaveFileDialogService* dialog_;
    PrintService* printer_;
    std::unique_ptr<QtPrefsFile> prefs_;
    QtTimerService ownTimers_;
    TimerService* timers_;
    std::unique_ptr<QtWindowHost> host_;
    QtWindowPicture pictures_;
    QtPictureWriter writer_;
    std::unique_ptr<SimulatorMenuServices> simulatorMenu_;
    StandardToolWindows tools_;
    std::unique_ptr<App> app_;
    std::unique_ptr<AppMenus> menus_;
    bool closed_ = false;
};

// The application ends when its last visible window has closed, but not in
// the moment between the splash window closing and the simulator showing.
void quitWhenNoWindowIsLeft();

// Ends the process, with the status `status` then holds, the moment `app`
// has been destroyed. Qt's teardown ends by waiting for every host-name
// lookup it started, and a name server that swallows queries holds an
// update check's lookup for many seconds after the last window closed and
// the preferences were written. Once the application object is gone there
// is nothing left to finish: the windows, the preference file and Qt's own
// platform teardown are done. Call it right after making `app`: that wait
// runs at the same moment, and handlers run in the order they were connected.
void endProcessWithApplication(QCoreApplication& app, const int& status);

} // namespace vantrel
