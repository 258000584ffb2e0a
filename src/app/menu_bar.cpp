#include "app/menu_bar.h"

#include "app/menu_table.h"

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

MenuItem makeItem(const MenuEntry& row)
{
    MenuItem item;
    item.name = row.name;
    item.autoEnabled = row.autoEnabled;
    item.text = row.caption;
    item.visible = row.visible;
    item.separator = item.text == "-";
    // Separators carry no shortcut.
    if (!item.separator)
        item.shortcut = row.shortcut;
    item.kind = row.kind;
    item.checkable = row.checkable;
    // Items that enable themselves start enabled; the others wait for the
    // application's menu-enabling pass. A top-level menu starts enabled.
    item.enabled = row.autoEnabled || row.menu == kMenuBar;
    // Its items are the rows that name it, in table order.
    for (const auto& r : menuEntries())
        if (r.menu == row.name)
            item.children.push_back(makeItem(r));
    return item;
}

} // namespace

void MenuBar1Tree::Constructor()
{
    for (const auto& row : menuEntries())
        if (row.menu == kMenuBar)
            menus.push_back(makeItem(row));
}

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
