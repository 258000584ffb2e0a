#include "app/menu_bar.h"

namespace vantrel {

namespace {

std::function<std::unique_ptr<MenuModel>()>& factory()
{
    static std::function<std::unique_ptr<MenuModel>()> f;
    return f;
}
std::unique_ptr<MenuModel>& stored()
{
    static std::unique_ptr<MenuModel> m;
    return m;
}

constexpr auto P = MenuItemKind::Plain;
constexpr auto A = MenuItemKind::ApplicationMenu;
constexpr auto Q = MenuItemKind::Quit;

// One row of a menu's item table.
struct Row {
    const char* name;
    const char* caption;
    const char* shortcut;
    MenuItemKind kind;
    bool autoEnabled;
    bool visible = true;
};

MenuItem makeItem(const Row& r)
{
    MenuItem item;
    item.name = r.name;
    item.autoEnabled = r.autoEnabled;
    item.text = r.caption;
    item.visible = r.visible;
    item.separator = item.text == "-";
    // Separators carry no shortcut.
    if (!item.separator)
        item.shortcut = r.shortcut;
    item.kind = r.kind;
    // Items that enable themselves start enabled; the others wait for the
    // application's menu-enabling pass.
    item.enabled = r.autoEnabled;
    return item;
}

MenuItem makeMenu(const char* name, const char* caption)
{
    MenuItem menu;
    menu.name = name;
    menu.autoEnabled = false;
    menu.text = caption;
    menu.visible = true;
    return menu;
}

} // namespace

void MenuBar1Tree::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
}

void MenuBar1Tree::Untitled0() { menus.push_back(makeMenu("UntitledMenu9", "")); }

void MenuBar1Tree::Untitled1()
{
    auto menu = makeMenu("FileMenu", "&File");
    const Row rows[] = {
        {"AppleAbout", "About this program", "I", A, false},
        {"UntitledMenu8", "-", "", P, true},
        {"File", "-", "", P, true},
        {"FileSavejpeg", "Save jpeg...", "J", P, true, false},
        {"FilePrint", "Print...", "P", P, true},
        {"UntitledMenu7", "-", "", P, true},
        {"FileQuit", "Quit", "Q", Q, true},
        {"UntitledMenu17", "", "", P, true},
    };
    for (const auto& r : rows)
        menu.children.push_back(makeItem(r));
    menus.push_back(std::move(menu));
}

void MenuBar1Tree::Untitled2()
{
    auto menu = makeMenu("EditMenu", "&Edit");
    const Row rows[] = {
        {"EditUndo", "Undo", "Z", P, false},
        {"UntitledMenu6", "-", "", P, false},
        {"EditCut", "Cut", "X", P, false},
        {"EditCopy", "Copy", "C", P, false},
        {"EditPaste", "Paste", "V", P, false},
        {"UntitledMenu5", "-", "", P, false},
        {"EditSelectAll", "Select All...", "", P, false},
        {"UntitledMenu16", "", "", P, false},
    };
    for (const auto& r : rows)
        menu.children.push_back(makeItem(r));
    menus.push_back(std::move(menu));
}

void MenuBar1Tree::Untitled3()
{
    auto menu = makeMenu("WindowsMenu", "Windows");
    const Row rows[] = {
        {"WindowsCBPLLData", "Vantrel", "S", P, false},
        {"UntitledMenu4", "-", "", P, true},
        {"WindowsPLLdataBase", "P.L.L. Database", "D", P, false},
        {"WindowsChannelFrequencies", "CB Channel Frequencies", "F", P, false},
        {"UntitledMenu3", "-", "", P, true},
        {"WindowsNCodeConverter", "\"N\" Code Converter", "N", P, false},
        {"UntitledMenu15", "", "", P, true},
    };
    for (const auto& r : rows)
        menu.children.push_back(makeItem(r));
    menus.push_back(std::move(menu));
}

void MenuBar1Tree::Untitled4()
{
    auto menu = makeMenu("Web", "Web");
    const Row before[] = {
        {"CheckforUpdate", "Check for Update", "U", P, false},
        {"WebAutoUpdateCheck", "Automatically check for updates", "", P, false},
        {"UntitledMenu2", "-", "", P, false},
        {"WebGotoTheTunerhauswebsite", "Go to The Vantrel web site", "W", P, false},
    };
    for (const auto& r : before)
        menu.children.push_back(makeItem(r));
    menu.children[1].checkable = true;

    auto sub = makeItem({"WebTunerhaus", "Tunerhaus", "", P, false});
    const Row subRows[] = {
        {"TunerhausBrowseComponentDatabase", "Browse Component Database", "", P, false},
        {"TunerhausBrowseModificationsSection", "Browse Modifications Section", "", P, false},
        {"TunerhausBrowseAlignmentsSection", "Browse Alignments Section", "", P, false},
        {"UntitledMenu1", "-", "", P, false},
        {"TunerhausTunerhausForum", "Tunerhaus Forum", "", P, true},
        {"UntitledMenu14", "", "", P, true},
    };
    for (const auto& r : subRows)
        sub.children.push_back(makeItem(r));
    menu.children.push_back(std::move(sub));

    // "Donate $5" would share Ctrl+D with "P.L.L. Database", and Qt then runs
    // neither: the database keeps the shortcut.
    const Row after[] = {
        {"WebTheVorlexWebsite", "The Vorlex Website", "", P, true},
        {"WebTheVorlexonYouTube", "The Vorlex Channel on YouTube", "", P, true},
        {"UntitledMenu0", "-", "", P, false},
        {"WebDonate5", "Donate $5", "", P, false},
        {"UntitledSeparator", "-", "", P, true},
        {"UntitledMenu13", "", "", P, false},
    };
    for (const auto& r : after)
        menu.children.push_back(makeItem(r));
    menus.push_back(std::move(menu));
}

void MenuBar1Tree::Untitled5()
{
    auto menu = makeMenu("HelpMenu", "Help");
    const Row rows[] = {
        {"HelpOnlineHelp", "Online Help", "H", P, false},
        {"UntitledMenu12", "", "", P, true},
        {"UntitledMenu11", "", "", A, true},
    };
    for (const auto& r : rows)
        menu.children.push_back(makeItem(r));
    menus.push_back(std::move(menu));
}

void MenuBar1Tree::Untitled6() { menus.push_back(makeMenu("UntitledMenu10", "")); }

MenuModel& MenuBar1()
{
    auto& m = stored();
    if (!m) {
        // Stored only once built: a failure leaves no half-made bar behind.
        auto made = factory() ? factory()() : std::make_unique<MenuBar1Tree>();
        m = std::move(made);
    }
    return *m;
}

void setMenuBarFactory(std::function<std::unique_ptr<MenuModel>()> f) { factory() = std::move(f); }

void resetMenuBar() { stored().reset(); }

} // namespace vantrel
