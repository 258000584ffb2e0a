#pragma once
// The application's one menu model. Every window shows it; the Qt layer gives
// each top-level window its own menu bar built from it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {

struct MenuItem {
    std::string name;     // e.g. "FilePrint"
    std::string text;     // e.g. "Print..."
    std::string shortcut; // e.g. "P": Ctrl+P
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool separator = false;
    std::vector<MenuItem> children;
};

class MenuModel {
public:
    virtual ~MenuModel() = default;
    std::vector<MenuItem> menus;
    // Finds an item by name anywhere in the tree, nullptr when absent.
    MenuItem* find(const std::string& name);
    // Listeners are told when an item's checked or enabled state changes.
    void changed() const
    {
        for (const auto& l : listeners_)
            l();
    }
    void addListener(std::function<void()> l) { listeners_.push_back(std::move(l)); }

private:
    std::vector<std::function<void()>> listeners_;
};

// The application's one menu bar: the first call creates it with the factory
// set by the application (an empty menu model without one); later calls
// return the same. A failing factory stores nothing and passes the failure on.
MenuModel& MenuBar1();
void setMenuBarFactory(std::function<std::unique_ptr<MenuModel>()> factory);
// Drops the stored menu bar (tests only build several applications).
void resetMenuBar();

} // namespace vantrel
