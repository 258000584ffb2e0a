#pragma once
// The application's menu bar: its tree of seven menus and the one shared
// model every window shows.
#include "form/menu.h"

#include <functional>
#include <memory>

namespace vantrel {

// The application's menu bar, built once by the constructor from the menu
// table (app/menu_table.h).
class MenuBar1Tree : public MenuModel {
public:
    MenuBar1Tree() { Constructor(); }
    void Constructor();
};

// The application's one menu bar: the first call creates it (with the factory
// when one is set, otherwise the application's tree); later calls return the
// same. A failing factory stores nothing and passes the failure on.
MenuModel& MenuBar1();
void setMenuBarFactory(std::function<std::unique_ptr<MenuModel>()> factory);
// Drops the stored menu bar (tests only build several applications).
void resetMenuBar();

} // namespace vantrel
