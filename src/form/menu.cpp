#include "form/menu.h"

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

MenuItem* findIn(std::vector<MenuItem>& items, const std::string& name)
{
    for (auto& item : items) {
        if (item.name == name)
            return &item;
        if (auto* found = findIn(item.children, name))
            return found;
    }
    return nullptr;
}
} // namespace

MenuItem* MenuModel::find(const std::string& name) { return findIn(menus, name); }

MenuModel& MenuBar1()
{
    auto& m = stored();
    if (!m)
        m = factory() ? factory()() : std::make_unique<MenuModel>();
    return *m;
}

void setMenuBarFactory(std::function<std::unique_ptr<MenuModel>()> f) { factory() = std::move(f); }

void resetMenuBar() { stored().reset(); }

} // namespace vantrel
