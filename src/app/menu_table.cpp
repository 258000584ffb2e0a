#include "app/menu_table.h"

namespace vantrel {

namespace {

using enum MenuItemKind;

constexpr MenuEntry kMenu[] = {
    {.name = "UntitledMenu9", .menu = kMenuBar},

    {.name = "FileMenu", .menu = kMenuBar, .caption = "&File"},
    {.name = "AppleAbout", .menu = "FileMenu", .caption = "About this program", .shortcut = "I",
     .kind = ApplicationMenu},
    {.name = "UntitledMenu8", .menu = "FileMenu", .caption = "-", .autoEnabled = true},
    {.name = "File", .menu = "FileMenu", .caption = "-", .autoEnabled = true},
    {.name = "FileSavejpeg", .menu = "FileMenu", .caption = "Save jpeg...", .shortcut = "J", .autoEnabled = true,
     .visible = false},
    {.name = "FilePrint", .menu = "FileMenu", .caption = "Print...", .shortcut = "P", .autoEnabled = true},
    {.name = "UntitledMenu7", .menu = "FileMenu", .caption = "-", .autoEnabled = true},
    {.name = "FileQuit", .menu = "FileMenu", .caption = "Quit", .shortcut = "Q", .kind = Quit, .autoEnabled = true},
    {.name = "UntitledMenu17", .menu = "FileMenu", .autoEnabled = true},

    {.name = "EditMenu", .menu = kMenuBar, .caption = "&Edit"},
    {.name = "EditUndo", .menu = "EditMenu", .caption = "Undo", .shortcut = "Z"},
    {.name = "UntitledMenu6", .menu = "EditMenu", .caption = "-"},
    {.name = "EditCut", .menu = "EditMenu", .caption = "Cut", .shortcut = "X"},
    {.name = "EditCopy", .menu = "EditMenu", .caption = "Copy", .shortcut = "C"},
    {.name = "EditPaste", .menu = "EditMenu", .caption = "Paste", .shortcut = "V"},
    {.name = "UntitledMenu5", .menu = "EditMenu", .caption = "-"},
    {.name = "EditSelectAll", .menu = "EditMenu", .caption = "Select All..."},
    {.name = "UntitledMenu16", .menu = "EditMenu"},

    {.name = "WindowsMenu", .menu = kMenuBar, .caption = "Windows"},
    {.name = "WindowsCBPLLData", .menu = "WindowsMenu", .caption = "Vantrel", .shortcut = "S"},
    {.name = "UntitledMenu4", .menu = "WindowsMenu", .caption = "-", .autoEnabled = true},
    {.name = "WindowsPLLdataBase", .menu = "WindowsMenu", .caption = "P.L.L. Database", .shortcut = "D"},
    {.name = "WindowsChannelFrequencies", .menu = "WindowsMenu", .caption = "CB Channel Frequencies", .shortcut = "F"},
    {.name = "UntitledMenu3", .menu = "WindowsMenu", .caption = "-", .autoEnabled = true},
    {.name = "WindowsNCodeConverter", .menu = "WindowsMenu", .caption = "\"N\" Code Converter", .shortcut = "N"},
    {.name = "UntitledMenu15", .menu = "WindowsMenu", .autoEnabled = true},

    {.name = "Web", .menu = kMenuBar, .caption = "Web"},
    {.name = "CheckforUpdate", .menu = "Web", .caption = "Check for Update", .shortcut = "U"},
    {.name = "WebAutoUpdateCheck", .menu = "Web", .caption = "Automatically check for updates", .checkable = true},
    {.name = "UntitledMenu2", .menu = "Web", .caption = "-"},
    {.name = "WebGotoTheTunerhauswebsite", .menu = "Web", .caption = "Go to The Vantrel web site", .shortcut = "W"},
    {.name = "WebTunerhaus", .menu = "Web", .caption = "Tunerhaus"},
    {.name = "TunerhausBrowseComponentDatabase", .menu = "WebTunerhaus", .caption = "Browse Component Database"},
    {.name = "TunerhausBrowseModificationsSection", .menu = "WebTunerhaus", .caption = "Browse Modifications Section"},
    {.name = "TunerhausBrowseAlignmentsSection", .menu = "WebTunerhaus", .caption = "Browse Alignments Section"},
    {.name = "UntitledMenu1", .menu = "WebTunerhaus", .caption = "-"},
    {.name = "TunerhausTunerhausForum", .menu = "WebTunerhaus", .caption = "Tunerhaus Forum", .autoEnabled = true},
    {.name = "UntitledMenu14", .menu = "WebTunerhaus", .autoEnabled = true},
    {.name = "WebTheVorlexWebsite", .menu = "Web", .caption = "The Vorlex Website", .autoEnabled = true},
    {.name = "WebTheVorlexonYouTube", .menu = "Web", .caption = "The Vorlex Channel on YouTube", .autoEnabled = true},
    {.name = "UntitledMenu0", .menu = "Web", .caption = "-"},
    // Ctrl+D would stand on "P.L.L. Database" too, and Qt then runs neither:
    // the database keeps it.
    {.name = "WebDonate5", .menu = "Web", .caption = "Donate $5"},
    {.name = "UntitledSeparator", .menu = "Web", .caption = "-", .autoEnabled = true},
    {.name = "UntitledMenu13", .menu = "Web"},

    {.name = "HelpMenu", .menu = kMenuBar, .caption = "Help"},
    {.name = "HelpOnlineHelp", .menu = "HelpMenu", .caption = "Online Help", .shortcut = "H"},
    {.name = "UntitledMenu12", .menu = "HelpMenu", .autoEnabled = true},
    {.name = "UntitledMenu11", .menu = "HelpMenu", .kind = ApplicationMenu, .autoEnabled = true},

    {.name = "UntitledMenu10", .menu = kMenuBar},
};

// ---- What the builders rely on, checked as the table is compiled ------------

constexpr bool namesUnique()
{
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
        if (kMenu[i].menu == kMenuBar)
            continue;
        bool found = false;
        for (std::size_t j = 0; j < i; ++j)
            found = found || kMenu[j].name == kMenu[i].menu;
        if (!found)
            return false;
    }
    return true;
}
static_assert(menusAboveTheirItems(), "an item names a menu that is not a row above it");

} // namespace

std::span<const MenuEntry> menuEntries() { return kMenu; }

} // namespace vantrel
