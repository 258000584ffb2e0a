/*
 * Holds every menu row in one constexpr array and checks at compile time what the builders rely
 * on: unique names, menus above their items, gapless places in both passes, and bound commands.
 * menuEntries exposes the array; menuEntriesIn picks and sorts the rows for the binding or
 * enabling pass.
 */
#include "app/menu_table.h"

#include "app/App.h"

#include <algorithm>

namespace vantrel {

namespace {

using enum MenuItemKind;

// Row order is menu order. Top-level menus are the rows naming kMenuBar, and makeItem gathers a
// menu's items by scanning for rows that name it. A captionless row becomes an empty placeholder
// and a caption of "-" a separator. The two rows at the end have an empty menu, so the builder
// never reaches them and only the binding pass sees them.
constexpr MenuEntry kMenu[] = {
    {.name = "UntitledMenu9", .menu = kMenuBar},

    {.name = "FileMenu", .menu = kMenuBar, .caption = "&File"},
    {.name = "AppleAbout", .menu = "FileMenu", .caption = "About this program", .shortcut = "I",
     .kind = ApplicationMenu, .enableOrder = 1, .handler = &App::_AppleAbout_Action, .bindOrder = 2},
    {.name = "UntitledMenu8", .menu = "FileMenu", .caption = "-", .autoEnabled = true},
    {.name = "File", .menu = "FileMenu", .caption = "-", .autoEnabled = true},
    // The simulator window prints and saves itself; with another window in
    // front these two do nothing.
    {.name = "FileSavejpeg", .menu = "FileMenu", .caption = "Save jpeg...", .shortcut = "J", .autoEnabled = true,
     .visible = false, .bindOrder = 25},
    {.name = "FilePrint", .menu = "FileMenu", .caption = "Print...", .shortcut = "P", .autoEnabled = true,
     .bindOrder = 24},
    {.name = "UntitledMenu7", .menu = "FileMenu", .caption = "-", .autoEnabled = true},
    {.name = "FileQuit", .menu = "FileMenu", .caption = "Quit", .shortcut = "Q", .kind = Quit, .autoEnabled = true,
     .handler = &App::_FileQuit_Action, .bindOrder = 7},
    {.name = "UntitledMenu17", .menu = "FileMenu", .autoEnabled = true},

    {.name = "EditMenu", .menu = kMenuBar, .caption = "&Edit"},
    {.name = "EditUndo", .menu = "EditMenu", .caption = "Undo", .shortcut = "Z", .bindOrder = 10},
    {.name = "UntitledMenu6", .menu = "EditMenu", .caption = "-"},
    {.name = "EditCut", .menu = "EditMenu", .caption = "Cut", .shortcut = "X", .bindOrder = 12},
    {.name = "EditCopy", .menu = "EditMenu", .caption = "Copy", .shortcut = "C", .bindOrder = 8},
    {.name = "EditPaste", .menu = "EditMenu", .caption = "Paste", .shortcut = "V", .bindOrder = 9},
    {.name = "UntitledMenu5", .menu = "EditMenu", .caption = "-"},
    {.name = "EditSelectAll", .menu = "EditMenu", .caption = "Select All...", .bindOrder = 13},
    {.name = "UntitledMenu16", .menu = "EditMenu"},

    {.name = "WindowsMenu", .menu = kMenuBar, .caption = "Windows"},
    {.name = "WindowsCBPLLData", .menu = "WindowsMenu", .caption = "Vantrel", .shortcut = "S",
     .enableOrder = 4, .handler = &App::_WindowsCBPLLData_Action, .bindOrder = 1},
    {.name = "UntitledMenu4", .menu = "WindowsMenu", .caption = "-", .autoEnabled = true},
    {.name = "WindowsPLLdataBase", .menu = "WindowsMenu", .caption = "P.L.L. Database", .shortcut = "D",
     .enableOrder = 6, .handler = &App::_WindowsPLLdataBase_Action, .bindOrder = 15},
    {.name = "WindowsChannelFrequencies", .menu = "WindowsMenu", .caption = "CB Channel Frequencies", .shortcut = "F",
     .enableOrder = 14, .handler = &App::_WindowsChannelFrequencies_Action, .bindOrder = 20},
    {.name = "UntitledMenu3", .menu = "WindowsMenu", .caption = "-", .autoEnabled = true},
    {.name = "WindowsNCodeConverter", .menu = "WindowsMenu", .caption = "\"N\" Code Converter", .shortcut = "N",
     .enableOrder = 5, .handler = &App::_WindowsNCodeConverter_Action, .bindOrder = 14},
    {.name = "UntitledMenu15", .menu = "WindowsMenu", .autoEnabled = true},

    {.name = "Web", .menu = kMenuBar, .caption = "Web"},
    {.name = "CheckforUpdate", .menu = "Web", .caption = "Check for Update", .shortcut = "U",
     .enableOrder = 7, .handler = &App::_CheckforUpdate_Action, .bindOrder = 3},
    {.name = "WebAutoUpdateCheck", .menu = "Web", .caption = "Automatically check for updates", .enableOrder = 8,
     .checkable = true, .handler = &App::_WebAutoUpdateCheck_Action, .bindOrder = 4},
    {.name = "UntitledMenu2", .menu = "Web", .caption = "-"},
    {.name = "WebGotoTheTunerhauswebsite", .menu = "Web", .caption = "Go to The Vantrel web site", .shortcut = "W",
     .enableOrder = 3, .webPage = "https://www.quillmarsh.example/vantrel/", .bindOrder = 5},
    {.name = "WebTunerhaus", .menu = "Web", .caption = "Tunerhaus", .enableOrder = 10, .bindOrder = 21},
    {.name = "TunerhausBrowseComponentDatabase", .menu = "WebTunerhaus", .caption = "Browse Component Database",
     .enableOrder = 12, .webPage = "https://www.tunerhaus.example/components/", .bindOrder = 19},
    {.name = "TunerhausBrowseModificationsSection", .menu = "WebTunerhaus", .caption = "Browse Modifications Section",
     .enableOrder = 13, .webPage = "https://www.tunerhaus.example/modifications/", .bindOrder = 18},
    {.name = "TunerhausBrowseAlignmentsSection", .menu = "WebTunerhaus", .caption = "Browse Alignments Section",
     .enableOrder = 11, .webPage = "https://www.tunerhaus.example/alignments/", .bindOrder = 17},
    {.name = "UntitledMenu1", .menu = "WebTunerhaus", .caption = "-"},
    {.name = "TunerhausTunerhausForum", .menu = "WebTunerhaus", .caption = "Tunerhaus Forum", .autoEnabled = true,
     .webPage = "https://www.tunerhaus.example/forum/", .bindOrder = 22},
    {.name = "UntitledMenu14", .menu = "WebTunerhaus", .autoEnabled = true},
    {.name = "WebTheVorlexWebsite", .menu = "Web", .caption = "The Vorlex Website", .autoEnabled = true,
     .webPage = "https://www.vorlex.example/", .bindOrder = 27},
    {.name = "WebTheVorlexonYouTube", .menu = "Web", .caption = "The Vorlex Channel on YouTube", .autoEnabled = true,
     .webPage = "https://video.vorlex.example/channel/", .bindOrder = 26},
    {.name = "UntitledMenu0", .menu = "Web", .caption = "-"},
    // Ctrl+D would stand on "P.L.L. Database" too, and Qt then runs neither:
    // the database keeps it.
    {.name = "WebDonate5", .menu = "Web", .caption = "Donate $5",
     .enableOrder = 2, .webPage = "https://www.quillmarsh.example/vantrel/donate/", .bindOrder = 6},
    {.name = "UntitledSeparator", .menu = "Web", .caption = "-", .autoEnabled = true},
    {.name = "UntitledMenu13", .menu = "Web"},

    {.name = "HelpMenu", .menu = kMenuBar, .caption = "Help"},
    {.name = "HelpOnlineHelp", .menu = "HelpMenu", .caption = "Online Help", .shortcut = "H",
     .enableOrder = 9, .webPage = "https://www.quillmarsh.example/vantrel/help/", .bindOrder = 16},
    {.name = "UntitledMenu12", .menu = "HelpMenu", .autoEnabled = true},
    {.name = "UntitledMenu11", .menu = "HelpMenu", .kind = ApplicationMenu, .autoEnabled = true},

    {.name = "UntitledMenu10", .menu = kMenuBar},

    // Bound though no item carries the name: the menu bar never sends them.
    {.name = "EditClear", .menu = {}, .bindOrder = 11},
    {.name = "FileAboutthisprogram", .menu = {}, .handler = &App::_AppleAbout_Action, .bindOrder = 23},
};

// ---- What the builders rely on, checked as the table is compiled ------------

constexpr bool namesUnique()
{
    // Compares every pair once, with j above i; this quadratic walk runs only at compile time.
    for (std::size_t i = 0; i < std::size(kMenu); ++i)
        for (std::size_t j = i + 1; j < std::size(kMenu); ++j)
            if (kMenu[i].name == kMenu[j].name)
                return false;
    return true;
}
static_assert(namesUnique(), "a menu item name stands on two rows");

// A menu's items are found by its name below it, so it must stand above them.
constexpr bool menusAboveTheirItems()
{
    for (std::size_t i = 0; i < std::size(kMenu); ++i) {
        // Top-level menus and name-only rows have no parent row to look for.
        if (kMenu[i].menu == kMenuBar || kMenu[i].menu.empty())
            continue;
        bool found = false;
        // Only rows before i count, so a menu standing below its own item fails just as a misspelt
        // menu name does.
        for (std::size_t j = 0; j < i; ++j)
            found = found || kMenu[j].name == kMenu[i].menu;
        if (!found)
            return false;
    }
    return true;
}
static_assert(menusAboveTheirItems(), "an item names a menu that is not a row above it");

// The places of an order are 1, 2, 3 ... each on one row.
constexpr bool placesOneEach(int MenuEntry::*order)
{
    // count is how many rows take part, and the places must then run from 1 to count with no gap.
    // For enableOrder that is 14 rows holding 1 to 14; for bindOrder it is 27 rows holding 1 to
    // 27.
    int count = 0;
    for (const auto& row : kMenu)
        count += row.*order != 0;
    for (int place = 1; place <= count; ++place) {
        int rows = 0;
        for (const auto& row : kMenu)
            rows += row.*order == place;
        // Two rows sharing a place leave some other place empty, so either case shows as a place
        // with 0 or 2 rows. A negative order counts as taking part but matches no place, so it
        // fails too.
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert(placesOneEach(&MenuEntry::bindOrder), "two rows share a bind place, or a place is missing");
static_assert(placesOneEach(&MenuEntry::enableOrder), "two rows share an enabling place, or a place is missing");

// The enabling pass is for items of the bar that do not enable themselves.
constexpr bool enabledOnlyWhereNeeded()
{
    // WebTunerhaus passes although it holds items, because its menu is Web and not kMenuBar.
    for (const auto& row : kMenu)
        if (row.enableOrder != 0 && (row.autoEnabled || row.menu.empty() || row.menu == kMenuBar))
            return false;
    return true;
}
static_assert(enabledOnlyWhereNeeded(),
              "the enabling pass names a menu, a name no item carries, or an item that enables itself");

// A command is one thing, and only a bound name has one; a name no item
// carries is there only to be bound.
constexpr bool commandsBound()
{
    for (const auto& row : kMenu) {
        // A row may carry a handler or a web page, but not both.
        if (row.handler && !row.webPage.empty())
            return false;
        // The converse is not required: EditUndo, EditCut and the other edit rows have a bind
        // place but neither a handler nor a page, and they pass.
        if ((row.handler || !row.webPage.empty() || row.menu.empty()) && row.bindOrder == 0)
            return false;
    }
    return true;
}
static_assert(commandsBound(), "a row with a command (or without an item) is not bound");

} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const MenuEntry> menuEntries() { return kMenu; }

std::vector<const MenuEntry*> menuEntriesIn(int MenuEntry::*order)
{
    std::vector<const MenuEntry*> rows;
    // Rows with place 0 are left out, so a name-only row such as EditClear appears only in the
    // binding list.
    for (const auto& row : kMenu)
        if (row.*order != 0)
            rows.push_back(&row);
    // std::sort is not stable, but placesOneEach proves every place distinct, so the result is
    // fixed. For example, bindOrder yields WindowsCBPLLData, AppleAbout and CheckforUpdate first.
    std::sort(rows.begin(), rows.end(), [order](const auto* a, const auto* b) { return a->*order < b->*order; });
    return rows;
}

} // namespace vantrel
