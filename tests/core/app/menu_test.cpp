// The application's menu bar: its tree of menus and items, the one shared
// instance and the item accessors.
#include "app/menu_bar.h"
#include "app/menu_items.h"
#include "app/menu_table.h"
#include "support/form_printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantrel;

namespace {

// One expected menu item: its name, caption, shortcut letter, kind, and its autoEnabled and
// visible flags.
struct Expected {
    const char* name;
    const char* caption;
    const char* shortcut;
    MenuItemKind kind;
    bool autoEnabled;
    bool visible;
};

// One-letter kinds keep each expected row on a single line.
constexpr auto P = MenuItemKind::Plain;
constexpr auto A = MenuItemKind::ApplicationMenu;
constexpr auto Q = MenuItemKind::Quit;

// A top-level menu's name and caption, with its items in bar order.
struct MenuCase {
    const char* menu;
    const char* caption;
    std::vector<Expected> items;
};

const std::vector<MenuCase>& menuCases()
{
    // Built once on first call and shared by every test. The order must match the bar, including
    // the captionless first and last menus that hold no items.
    static const std::vector<MenuCase> cases{
        {"UntitledMenu9", "", {}},
        {"FileMenu",
         "&File",
         {{"AppleAbout", "About this program", "I", A, false, true},
          {"UntitledMenu8", "-", "", P, true, true},
          {"File", "-", "", P, true, true},
          {"FileSavejpeg", "Save jpeg...", "J", P, true, false},
          {"FilePrint", "Print...", "P", P, true, true},
          {"UntitledMenu7", "-", "", P, true, true},
          {"FileQuit", "Quit", "Q", Q, true, true},
          {"UntitledMenu17", "", "", P, true, true}}},
        {"EditMenu",
         "&Edit",
         {{"EditUndo", "Undo", "Z", P, false, true},
          {"UntitledMenu6", "-", "", P, false, true},
          {"EditCut", "Cut", "X", P, false, true},
          {"EditCopy", "Copy", "C", P, false, true},
          {"EditPaste", "Paste", "V", P, false, true},
          {"UntitledMenu5", "-", "", P, false, true},
          {"EditSelectAll", "Select All...", "", P, false, true},
          {"UntitledMenu16", "", "", P, false, true}}},
        {"WindowsMenu",
         "Windows",
         {{"WindowsCBPLLData", "Vantrel", "S", P, false, true},
          {"UntitledMenu4", "-", "", P, true, true},
          {"WindowsPLLdataBase", "P.L.L. Database", "D", P, false, true},
          {"WindowsChannelFrequencies", "CB Channel Frequencies", "F", P, false, true},
          {"UntitledMenu3", "-", "", P, true, true},
          {"WindowsNCodeConverter", "\"N\" Code Converter", "N", P, false, true},
          {"UntitledMenu15", "", "", P, true, true}}},
        {"Web",
         "Web",
         {{"CheckforUpdate", "Check for Update", "U", P, false, true},
          {"WebAutoUpdateCheck", "Automatically check for updates", "", P, false, true},
          {"UntitledMenu2", "-", "", P, false, true},
          {"WebGotoTheTunerhauswebsite", "Go to The Vantrel web site", "W", P, false, true},
          {"WebTunerhaus", "Tunerhaus", "", P, false, true},
          {"WebTheVorlexWebsite", "The Vorlex Website", "", P, true, true},
          {"WebTheVorlexonYouTube", "The Vorlex Channel on YouTube", "", P, true, true},
          {"UntitledMenu0", "-", "", P, false, true},
          // Ctrl+D stays with "P.L.L. Database" alone
          {"WebDonate5", "Donate $5", "", P, false, true},
          {"UntitledSeparator", "-", "", P, true, true},
          {"UntitledMenu13", "", "", P, false, true}}},
        {"HelpMenu",
         "Help",
         {{"HelpOnlineHelp", "Online Help", "H", P, false, true},
          {"UntitledMenu12", "", "", P, true, true},
          {"UntitledMenu11", "", "", A, true, true}}},
        {"UntitledMenu10", "", {}},
    };
    return cases;
}

// Compares items position by position. The count is asserted first, so a mismatch stops before
// indexing past the shorter list.
void expectItems(const std::vector<MenuItem>& items, const std::vector<Expected>& expected, const std::string& where)
{
    ASSERT_EQ(items.size(), expected.size()) << where;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& it = items[i];
        const auto& ex = expected[i];
        // Failures name the item by its 1-based position and expected name.
        SCOPED_TRACE(where + " item " + std::to_string(i + 1) + " " + ex.name);
        EXPECT_EQ(it.name, ex.name);
        EXPECT_EQ(it.text, ex.caption);
        EXPECT_EQ(it.shortcut, ex.shortcut);
        EXPECT_EQ(it.kind, ex.kind);
        EXPECT_EQ(it.autoEnabled, ex.autoEnabled);
        EXPECT_EQ(it.visible, ex.visible);
        // An item is expected to be a separator exactly when its caption is "-".
        EXPECT_EQ(it.separator, std::string(ex.caption) == "-");
        // A fresh tree has no checked item.
        EXPECT_FALSE(it.checked);
    }
}

TEST(MenuBarTree, MenusItemsOrderShortcutsAndFlags)
{
    MenuBar1Tree bar;
    const auto& cases = menuCases();
    ASSERT_EQ(bar.menus.size(), cases.size());
    for (std::size_t m = 0; m < cases.size(); ++m) {
        const auto& menu = bar.menus[m];
        EXPECT_EQ(menu.name, cases[m].menu);
        EXPECT_EQ(menu.text, cases[m].caption);
        // Top-level menus themselves are never auto-enabled, are always visible and take no
        // shortcut.
        EXPECT_FALSE(menu.autoEnabled);
        EXPECT_TRUE(menu.visible);
        EXPECT_EQ(menu.shortcut, "");
        expectItems(menu.children, cases[m].items, menu.name);
    }
}

TEST(MenuBarTree, TheWebBrandSubmenu)
{
    MenuBar1Tree bar;
    // find also reaches items nested below the top-level menus; this one sits inside the Web menu.
    const auto* sub = bar.find("WebTunerhaus");
    ASSERT_NE(sub, nullptr);
    expectItems(sub->children,
                {{"TunerhausBrowseComponentDatabase", "Browse Component Database", "", P, false, true},
                 {"TunerhausBrowseModificationsSection", "Browse Modifications Section", "", P, false, true},
                 {"TunerhausBrowseAlignmentsSection", "Browse Alignments Section", "", P, false, true},
                 {"UntitledMenu1", "-", "", P, false, true},
                 {"TunerhausTunerhausForum", "Tunerhaus Forum", "", P, true, true},
                 {"UntitledMenu14", "", "", P, true, true}},
                "WebTunerhaus");
}

TEST(MenuBarTree, NamesAreUniqueAndShortcutsDistinct)
{
    MenuBar1Tree bar;
    std::vector<std::string> names, shortcuts;
    // Recursive lambda: passing itself as self lets it descend through every level of children,
    // collecting each name and each non-empty shortcut.
    auto walk = [&](auto&& self, const std::vector<MenuItem>& items) -> void {
        for (const auto& i : items) {
            names.push_back(i.name);
            if (!i.shortcut.empty())
                shortcuts.push_back(i.shortcut);
            self(self, i.children);
        }
    };
    walk(walk, bar.menus);
    // The bar holds an item for every row of the menu table that places one.
    std::size_t placed = 0;
    // Rows with an empty menu place no item, so they are left out of the count.
    for (const auto& row : menuEntries())
        placed += !row.menu.empty();
    EXPECT_EQ(names.size(), placed);
    // Sorting puts any duplicates next to each other, so adjacent_find returning end means every
    // name is unique.
    auto sortedNames = names;
    std::sort(sortedNames.begin(), sortedNames.end());
    EXPECT_EQ(std::adjacent_find(sortedNames.begin(), sortedNames.end()), sortedNames.end());
    std::sort(shortcuts.begin(), shortcuts.end());
    EXPECT_EQ(std::adjacent_find(shortcuts.begin(), shortcuts.end()), shortcuts.end())
        << "two items with one shortcut: Qt would run neither";
}

TEST(MenuBarTree, OnlyTheAutomaticCheckItemTakesAMark)
{
    MenuBar1Tree bar;
    EXPECT_TRUE(bar.find("WebAutoUpdateCheck")->checkable);
    EXPECT_FALSE(bar.find("FilePrint")->checkable);
    // find returns nullptr for a name that no item has.
    EXPECT_EQ(bar.find("NoSuchItem"), nullptr);
}

TEST(MenuBar1, OneInstanceForTheWholeProgram)
{
    // The shared bar is reset before and after this test, so it starts from a fresh bar and leaves
    // none of its changes to later tests.
    resetMenuBar();
    auto& a = MenuBar1();
    auto& b = MenuBar1();
    EXPECT_EQ(&a, &b);
    EXPECT_NE(a.find("TunerhausBrowseAlignmentsSection"), nullptr);
    // A change made through one reference is seen through the next MenuBar1 call, since both name
    // the same bar.
    a.setChecked("WebAutoUpdateCheck", true);
    EXPECT_TRUE(MenuBar1().find("WebAutoUpdateCheck")->checked);
    resetMenuBar();
}

TEST(MenuItemAccessors, FindTheirItemsInTheOneBarAlsoInsideTheSubmenu)
{
    resetMenuBar();
    // Each accessor returns a reference to its item inside the current shared bar, whether the
    // item is top-level or sits in a submenu.
    EXPECT_EQ(&TunerhausBrowseAlignmentsSection(), MenuBar1().find("TunerhausBrowseAlignmentsSection"));
    EXPECT_EQ(AppleAbout().kind, MenuItemKind::ApplicationMenu);
    EXPECT_EQ(&WebTunerhaus(), MenuBar1().find("WebTunerhaus"));
    // Nothing is cached: a new bar is searched anew.
    resetMenuBar();
    EXPECT_EQ(&WindowsChannelFrequencies(), MenuBar1().find("WindowsChannelFrequencies"));
    resetMenuBar();
}

TEST(MenuModel, ListenersHearOnlyRealChanges)
{
    MenuBar1Tree bar;
    // Of the four calls, only the first check and the enable are expected to notify. Repeating a
    // value and naming a missing item do not.
    int heard = 0;
    bar.addListener([&] { ++heard; });
    bar.setChecked("WebAutoUpdateCheck", true);
    bar.setChecked("WebAutoUpdateCheck", true);
    bar.setEnabled("EditCopy", true);
    bar.setEnabled("Missing", true);
    EXPECT_EQ(heard, 2);
}

} // namespace
