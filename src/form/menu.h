#pragma once
// A menu model: the tree of items with their state, and the command handlers
// of the application and of its windows. The Qt layer gives each top-level
// window its own menu bar built from it and shares the actions.
//
// Commands reach handlers by item name: the frontmost window's own handler
// first, then, unless that one reports the command consumed, the
// application's handler.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

class Form;

enum class MenuItemKind {
    Plain,
    ApplicationMenu, // placed in the application menu by platforms that have one
    Quit,
};

struct MenuItem {
    std::string name;     // e.g. "FilePrint"
    std::string text;     // e.g. "Print..."; "-" is a separator
    std::string shortcut; // one letter, e.g. "P": Ctrl+P; empty for none
    MenuItemKind kind = MenuItemKind::Plain;
    bool autoEnabled = false; // enabled by the menu itself rather than by the application
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool separator = false;
    std::vector<MenuItem> children;
};

// A command handler: true marks the command consumed.
using MenuHandler = std::function<bool()>;

class MenuModel {
public:
    virtual ~MenuModel() = default;
    std::vector<MenuItem> menus;
    // Finds an item by name anywhere in the tree, nullptr when absent.
    MenuItem* find(const std::string& name);
    const MenuItem* find(const std::string& name) const;
    // Listeners are told when an item's checked or enabled state changes.
    void changed() const
    {
        for (const auto& l : listeners_)
            l();
    }
    void addListener(std::function<void()> l) { listeners_.push_back(std::move(l)); }

    // Item state changes that tell the listeners.
    void setChecked(const std::string& name, bool checked);
    void setEnabled(const std::string& name, bool enabled);

    // ---- Command handlers ----------------------------------------------------
    // Application-level handler of an item name; a later one replaces it.
    void addApplicationHandler(const std::string& name, MenuHandler handler);
    bool hasApplicationHandler(const std::string& name) const;
    // Window-level handler of an item name, bound to one window.
    void addWindowHandler(const Form* window, const std::string& name, MenuHandler handler);
    bool hasWindowHandler(const Form* window, const std::string& name) const;
    // Drops every handler of a window (it closed).
    void removeWindowHandlers(const Form* window);
    // Runs the command: the frontmost window's handler of that name first; the
    // application's handler unless the window's consumed it. Returns whether a
    // handler ran.
    bool dispatch(const std::string& name, const Form* frontmost);

private:
    std::vector<std::function<void()>> listeners_;
    std::map<std::string, MenuHandler> appHandlers_;
    std::map<std::pair<const Form*, std::string>, MenuHandler> windowHandlers_;
};

} // namespace vantrel
