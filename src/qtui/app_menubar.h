#pragma once
// The menu bars of the application's windows, built from the one menu model.
// The QActions are shared, so shortcuts, marks and enabled states stay one
// model; every top-level window gets its own QMenuBar with QMenus of its own
// (a QMenuBar cannot serve two windows, and a popup menu stays on the window
// that first showed it, which under Wayland hides it over any other window).
#include "form/menu.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vantrel {

class AppMenus : public QObject {
    Q_OBJECT
public:
    // `command` runs an item's command; `aboutToShow` is the application's
    // menu-enabling pass. Both must not throw.
    AppMenus(MenuModel& model, std::function<void(const std::string&)> command, std::function<void()> aboutToShow = {},
             QObject* parent = nullptr);
    ~AppMenus() override;

    // A new menu bar for one window, with menus of its own; the window
    // takes it.
    QMenuBar* makeMenuBar(QWidget* parent = nullptr);
    // Gives a window without a menu bar the shared actions, so their
    // shortcuts work while it is in front.
    void addShortcutsTo(QWidget* window) const;
    // The shared action of a command item, nullptr for other items
    // (separators, empty placeholders, menus: each bar has menus of its own).
    QAction* action(const std::string& name) const;
    // Every shared command action.
    std::vector<QAction*> actions() const;

    // Pushes the model's enabled, visible and checked flags into the actions.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeActions(const std::vector<MenuItem>& items);
    void makeAction(const MenuItem& item);
    void addItems(QMenu* menu, const std::vector<MenuItem>& items);
    // Pushes the model's state into the menus' own actions of every bar.
    void syncMenus();

    MenuModel& model_;
    std::function<void(const std::string&)> command_;
    std::function<void()> aboutToShow_;
    std::map<std::string, QAction*> actions_;
    // The menus of every bar by item name, forgotten as their bars go.
    std::multimap<std::string, QPointer<QMenu>> menus_;
    std::shared_ptr<bool> alive_;
};

} // namespace vantrel
