#include "form/menu.h"

namespace vantrel {

namespace {

template <class Items> auto findIn(Items& items, const std::string& name) -> decltype(&items.front())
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
const MenuItem* MenuModel::find(const std::string& name) const { return findIn(menus, name); }

void MenuModel::setChecked(const std::string& name, bool checked)
{
    if (auto* item = find(name); item && item->checked != checked) {
        item->checked = checked;
        changed();
    }
}

void MenuModel::setEnabled(const std::string& name, bool enabled)
{
    if (auto* item = find(name); item && item->enabled != enabled) {
        item->enabled = enabled;
        changed();
    }
}

void MenuModel::addApplicationHandler(const std::string& name, MenuHandler handler)
{
    appHandlers_[name] = std::move(handler);
}

bool MenuModel::hasApplicationHandler(const std::string& name) const { return appHandlers_.count(name) != 0; }

void MenuModel::addWindowHandler(const Form* window, const std::string& name, MenuHandler handler)
{
    windowHandlers_[{window, name}] = std::move(handler);
}

bool MenuModel::hasWindowHandler(const Form* window, const std::string& name) const
{
    return windowHandlers_.count({window, name}) != 0;
}

void MenuModel::removeWindowHandlers(const Form* window)
{
    for (auto it = windowHandlers_.begin(); it != windowHandlers_.end();) {
        if (it->first.first == window)
            it = windowHandlers_.erase(it);
        else
            ++it;
    }
}

bool MenuModel::dispatch(const std::string& name, const Form* frontmost)
{
    bool ran = false;
    if (frontmost) {
        auto it = windowHandlers_.find({frontmost, name});
        if (it != windowHandlers_.end() && it->second) {
            // A copy: the handler may close its window and drop its entries.
            auto handler = it->second;
            ran = true;
            if (handler())
                return true;
        }
    }
    auto it = appHandlers_.find(name);
    if (it != appHandlers_.end() && it->second) {
        auto handler = it->second;
        handler();
        ran = true;
    }
    return ran;
}

} // namespace vantrel
