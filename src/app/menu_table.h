#pragma once
// The application's menu items: one row per item, in menu order, holding
// every fixed fact about it. The menu bar is built from the rows; the
// application binds its command handlers and runs its menu-enabling pass
// from them.
#include "form/menu.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vantrel {

class App;

// A command of the application; it returns whether it consumed the command.
using AppMenuHandler = bool (App::*)();

// The `menu` of a top-level menu: it sits in the menu bar itself.
inline constexpr std::string_view kMenuBar = "MenuBar1";

struct MenuEntry {
    std::string_view name;
    // The menu or submenu the item sits in (a row above it), kMenuBar for a
    // top-level menu, empty for a name that no item carries.
    std::string_view menu;
    // "-" makes a separator; an empty caption an empty placeholder.
    std::string_view caption = {};
    // One letter, Ctrl with it; none on separators.
    std::string_view shortcut = {};
    MenuItemKind kind = MenuItemKind::Plain;
    // The item enables itself, so it starts enabled; the others start
    // disabled until the application enables them (a top-level menu starts
    // enabled all the same).
    bool autoEnabled = false;
    // Its place in the application's menu-enabling pass, 1 first; 0 when the
    // pass leaves it alone.
    int enableOrder = 0;
    bool visible = true;
    bool checkable = false;

    // ---- The application's command ----
    // What the command runs: an application handler, or else the address it
    // opens in the browser; with neither it does nothing. (An optional, not
    // a null pointer: GCC's null sanitizer cannot compare a member pointer
    // in the table's compile-time checks.)
    std::optional<AppMenuHandler> handler = {};
    std::string_view webPage = {};
    // Its place in the order the application binds its handlers, 1 first;
    // 0 when the application binds none.
    int bindOrder = 0;
};

// Every row, in menu order: each menu's items follow it, a submenu's items
// follow the submenu. Last stand the names the application binds though no
// item carries them.
std::span<const MenuEntry> menuEntries();

// The rows that have a place in `order` (e.g. &MenuEntry::bindOrder), in
// that order.
std::vector<const MenuEntry*> menuEntriesIn(int MenuEntry::*order);

} // namespace vantrel
