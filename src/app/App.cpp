#include "app/App.h"

#include "app/BinaryMod.h"
#include "app/menu_items.h"
#include "simulator/CBPLLDataWin.h"
#include "simulator/menu_commands.h"

#include <algorithm>

namespace vantrel {

const std::vector<const MenuEntry*>& App::handlerTable()
{
    static const auto rows = menuEntriesIn(&MenuEntry::bindOrder);
    return rows;
}

const std::vector<std::string>& App::enabledByApplication()
{
    static const auto names = [] {
        std::vector<std::string> r;
        for (const auto* row : menuEntriesIn(&MenuEntry::enableOrder))
            r.emplace_back(row->name);
        return r;
    }();
    return names;
}

App::App(AppServices services) : s_(services)
{
    _ApplicationAddMenuHandlers();
    Event_EnableMenuItems();
}

App::~App()
{
    // The host owns the views of the forms: it takes the forms too, so that no
    // view outlives its form.
    auto& bar = MenuBar1();
    for (auto& w : windows_)
        bar.removeWindowHandlers(w.get());
    for (auto* owned : std::initializer_list<Form*>{splash_.get(), terms_.get(), about_.get()})
        if (owned)
            owned->onClose = nullptr;
    for (auto& w : windows_)
        w->onClose = nullptr;
    if (splash_)
        s_.windows.retire(std::move(splash_));
    if (terms_)
        s_.windows.retire(std::move(terms_));
    if (about_)
        s_.windows.retire(std::move(about_));
    for (auto& w : windows_)
        s_.windows.retire(std::move(w));
    windows_.clear();
    for (const auto* row : handlerTable())
        bar.addApplicationHandler(std::string(row->name), nullptr);
}

// ---- Start-up ---------------------------------------------------------------------

void App::_MakeDefaultView() { defaultSimulator(); }

void App::Event_Open() { Startup(); }

void App::Startup()
{
    if (s_.makeUpdateSocket)
        SocketUpdate = s_.makeUpdateSocket();
    if (s_.prefs.exists())
        present(splashWin());
    else
        present(termsWin());
}

void App::StartupAfterSplash()
{
    // One run only, whatever reaches it first.
    if (secondStageDone_)
        return;
    secondStageDone_ = true;
    if (splash_) {
        splash_->StaticText7().setText("Loading Default Preferences...");
        s_.windows.repaintNow(splash_->StaticText7());
    }
    LoadDefaultPrefs();
    if (splash_)
        splash_->close();
    present(defaultSimulator());
    AutoUpdateTask();
}

void App::LoadDefaultPrefs()
{
    Defaultp = std::make_unique<VantrelPrefs>();
    Defaultp->Default();
    const auto stored = VorPreffMod::ReadStoredPrefs(&s_.prefs);
    if (!stored.record.empty())
        Defaultp->PopFromString(stored.record);
    storedFileUnread_ = stored.unread;
    TermsAgreed = true;
    DontAutoUpdate = Defaultp->noautoupdate;
}

bool App::SaveDefaultPrefs()
{
    // Before the second start-up stage there is no record: writing one made
    // up here would replace the user's stored choice.
    if (!Defaultp)
        return false;
    std::string record;
    try {
        record = Defaultp->ToString();
    } catch (const FieldTooLong&) {
        // A list entry too long for its field: nothing is written and the old
        // file stays, also on the way out at quit.
        return false;
    }
    return VorPreffMod::WritePreffs(record, &s_.prefs);
}

void App::AutoUpdateTask()
{
    auto& bar = MenuBar1();
    if (DontAutoUpdate) {
        bar.setChecked("WebAutoUpdateCheck", false);
        return;
    }
    bar.setChecked("WebAutoUpdateCheck", true);
    if (SocketUpdate)
        SocketUpdate->CheckForUpdate(true);
}

void App::Event_Close()
{
    // A file that could not be read stays as it is: what it holds is unknown.
    if (TermsAgreed && !storedFileUnread_)
        SaveDefaultPrefs();
}

// ---- Menu commands -------------------------------------------------------------------

void App::_ApplicationAddMenuHandlers()
{
    auto& bar = MenuBar1();
    for (const auto* row : handlerTable())
        bar.addApplicationHandler(std::string(row->name), [this, row] { return runMenuCommand(*row); });
}

void App::Event_EnableMenuItems()
{
    auto& bar = MenuBar1();
    for (const auto& name : enabledByApplication())
        bar.setEnabled(name, true);
}

void App::menuCommand(const std::string& name) { MenuBar1().dispatch(name, s_.windows.frontmost()); }

bool App::_WindowsCBPLLData_Action()
{
    present(newSimulator());
    return false;
}

bool App::_AppleAbout_Action()
{
    present(aboutWin());
    return false;
}

bool App::_CheckforUpdate_Action()
{
    if (SocketUpdate)
        SocketUpdate->CheckForUpdate(true);
    return false;
}

bool App::_WebAutoUpdateCheck_Action()
{
    const bool marked = WebAutoUpdateCheck().checked;
    MenuBar1().setChecked("WebAutoUpdateCheck", !marked);
    DontAutoUpdate = marked;
    // Chosen before the second start-up stage there is no record yet; that
    // stage sets the mark and the switch from the stored preference.
    if (Defaultp) {
        Defaultp->noautoupdate = DontAutoUpdate;
        // The user's new choice replaces a file that could not be read.
        storedFileUnread_ = false;
        SaveDefaultPrefs();
    }
    return false;
}

bool App::_FileQuit_Action()
{
    s_.exit.quit(0);
    return false;
}

bool App::runMenuCommand(const MenuEntry& row)
{
    if (row.handler) {
        const AppMenuHandler handler = *row.handler;
        return (this->*handler)();
    }
    if (!row.webPage.empty())
        s_.browser.open(std::string(row.webPage));
    return false;
}

bool App::_WindowsNCodeConverter_Action()
{
    if (s_.tools)
        openTool(s_.tools->makeConverter());
    return false;
}

bool App::_WindowsPLLdataBase_Action()
{
    if (s_.tools)
        openTool(s_.tools->makeDatabase());
    return false;
}

bool App::_WindowsChannelFrequencies_Action()
{
    if (s_.tools)
        openTool(s_.tools->makeChannelFrequencies());
    return false;
}

// ---- Windows ------------------------------------------------------------------------

SplashWin& App::splashWin()
{
    if (!splash_) {
        splash_ = std::make_unique<SplashWin>(s_.timers, s_.browser, [this] { StartupAfterSplash(); });
        watchClose(*splash_);
    }
    return *splash_;
}

TermsWin& App::termsWin()
{
    if (!terms_) {
        terms_ = std::make_unique<TermsWin>(
            [this] {
                TermsAgreed = true;
                present(splashWin());
            },
            [this] { s_.exit.quit(0); });
        watchClose(*terms_);
    }
    return *terms_;
}

AboutWin& App::aboutWin()
{
    if (!about_) {
        about_ = std::make_unique<AboutWin>(s_.browser);
        watchClose(*about_);
    }
    return *about_;
}

CBPLLDataWin& App::defaultSimulator()
{
    for (auto& w : windows_)
        if (auto* sim = dynamic_cast<CBPLLDataWin*>(w.get()))
            return *sim;
    return newSimulator();
}

CBPLLDataWin& App::newSimulator()
{
    auto sim = std::make_unique<CBPLLDataWin>(s_.messages, &MenuBar1());
    auto& ref = *sim;
    if (s_.simulatorMenu)
        AddMenuHandlers(ref, MenuBar1(), *s_.simulatorMenu);
    watchClose(ref);
    windows_.push_back(std::move(sim));
    return ref;
}

void App::openTool(std::unique_ptr<Form> window)
{
    if (!window)
        return;
    auto& ref = *window;
    watchClose(ref);
    windows_.push_back(std::move(window));
    present(ref);
}

void App::present(Form& form)
{
    // The open event runs once, when the window first opens.
    if (opened_.insert(&form).second && form.onOpen)
        form.onOpen();
    form.show();
    s_.windows.show(form);
}

void App::watchClose(Form& form)
{
    auto own = std::move(form.onClose);
    Form* f = &form;
    form.onClose = [this, f, own] {
        if (own)
            own();
        formClosed(f);
    };
}

void App::formClosed(Form* form)
{
    MenuBar1().removeWindowHandlers(form);
    opened_.erase(form);
    std::unique_ptr<Form> gone;
    if (splash_.get() == form)
        gone = std::move(splash_);
    else if (terms_.get() == form)
        gone = std::move(terms_);
    else if (about_.get() == form)
        gone = std::move(about_);
    else {
        auto it = std::find_if(windows_.begin(), windows_.end(), [form](const auto& w) { return w.get() == form; });
        if (it != windows_.end()) {
            gone = std::move(*it);
            windows_.erase(it);
        }
    }
    // The form may be running the handler that closed it: the host lets it go
    // once that event is over.
    if (gone)
        s_.windows.retire(std::move(gone));
}

} // namespace vantrel
