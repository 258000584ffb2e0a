#pragma once
// The application's menu items: one row per item, in menu order, holding
// every fixed fact about it. The menu bar is built from the rows.
#include "form/menu.h"

#include <span>
#include <string_view>

namespace vantrel {

// The `menu` of a top-level menu: it sits in the menu bar itself.
inline constexpr std::string_view kMenuBar = "MenuBar1";

struct MenuEntry {
    std::string_view name;
    // The menu or submenu the item sits in (a row above it), kMenuBar for a
    // top-level menu.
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
    bool visible = true;
    bool checkable = false;
};

// Every row, in menu order: each menu's items follow it, a submenu's items
// follow the submenu.
std::span<const MenuEntry> menuEntries();

} // namespace vantrel
