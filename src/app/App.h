#pragma once
// The application object: start-up in two stages, the preference record, the
// update socket, the single-instance windows and the menu commands.
#include "app/AboutWin.h"
#include "app/SplashWin.h"
#include "app/TermsWin.h"
#include "app/prefs.h"
#include "app/services.h"
#include "app/menu_bar.h"
#include "app/menu_table.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vantrel {

class CBPLLDataWin;
struct SimulatorMenuServices;

struct AppServices {
    MessageService& messages;
    BrowserService& browser;
    ExitService& exit;
    TimerService& timers;
    WindowHost& windows;
    PrefsFile& prefs;
    // Makes the one update socket when the application opens; none: no checks.
    std::function<std::unique_ptr<UpdateCheck>()> makeUpdateSocket = {};
    // The tool windows of the Windows menu; none: those commands do nothing.
    ToolWindowFactory* tools = nullptr;
    // Print and save of the simulator windows; none: those commands do nothing.
    SimulatorMenuServices* simulatorMenu = nullptr;
};

class App {
public:
    // Installs the menu-command table on MenuBar1() and enables its items.
    explicit App(AppServices services);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // ---- Fields -------------------------------------------------------------
    std::unique_ptr<UpdateCheck> SocketUpdate;
    bool DontAutoUpdate = false;
    std::unique_ptr<VantrelPrefs> Defaultp;
    bool TermsAgreed = false;

    // ---- Start-up and shutdown ------------------------------------------------
    // The late start-up step: the default simulator window, hidden.
    void _MakeDefaultView();
    void Event_Open();
    void AutoUpdateTask();
    void Startup();
    void LoadDefaultPrefs();
    // False when nothing was written (no record yet, or the write failed).
    bool SaveDefaultPrefs();
    void StartupAfterSplash();
    void Event_Close();

    // ---- Menu commands ------------------------------------------------------------
    void _ApplicationAddMenuHandlers();
    void Event_EnableMenuItems();
    // Runs a menu command as the menu bar delivers it: frontmost window first.
    void menuCommand(const std::string& name);

    // The handlers of the menu table's rows (app/menu_table.cpp); the web
    // pages and the commands that do nothing need none.
    bool _WindowsCBPLLData_Action();
    bool _AppleAbout_Action();
    bool _CheckforUpdate_Action();
    bool _WebAutoUpdateCheck_Action();
    bool _FileQuit_Action();
    bool _WindowsNCodeConverter_Action();
    bool _WindowsPLLdataBase_Action();
    bool _WindowsChannelFrequencies_Action();

    // The rows whose names the application binds, in the order it binds them.
    static const std::vector<const MenuEntry*>& handlerTable();
    // The items the menu-enabling pass enables, in its order.
    static const std::vector<std::string>& enabledByApplication();

    // ---- Windows --------------------------------------------------------------------
    // Single-instance windows: the open one, or a new one.
    SplashWin& splashWin();
    TermsWin& termsWin();
    AboutWin& aboutWin();
    // The open simulator window made first, or a new hidden one.
    CBPLLDataWin& defaultSimulator();

    SplashWin* openSplash() const { return splash_.get(); }
    TermsWin* openTerms() const { return terms_.get(); }
    AboutWin* openAbout() const { return about_.get(); }
    // The simulator and tool windows that are open, in the order made.
    const std::vector<std::unique_ptr<Form>>& windows() const { return windows_; }

private:
    void present(Form& form);
    void watchClose(Form& form);
    void formClosed(Form* form);
    CBPLLDataWin& newSimulator();
    void openTool(std::unique_ptr<Form> window);
    bool runMenuCommand(const MenuEntry& row);

    AppServices s_;
    std::unique_ptr<SplashWin> splash_;
    std::unique_ptr<TermsWin> terms_;
    std::unique_ptr<AboutWin> about_;
    std::vector<std::unique_ptr<Form>> windows_;
    std::set<const Form*> opened_;
    bool secondStageDone_ = false;
    // The stored file exists but was not read: the record holds defaults,
    // not the user's choices, so quitting must not write it over the file.
    bool storedFileUnread_ = false;
};

} // namespace vantrel
