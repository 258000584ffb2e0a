#pragma once
// The menu bars of the application's windows, built from the one menu model.
// One set of QMenus and QActions is shared; every top-level window gets its
// own QMenuBar holding them (a QMenuBar cannot serve two windows).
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

    // A new menu bar for one window; the window takes it.
    QMenuBar* makeMenuBar(QWidget* parent = nullptr) const;
    // Gives a window without a menu bar the shared actions, so their
    // shortcuts work while it is in front.
    void addShortcutsTo(QWidget* window) const;
    // The shared action of an item, nullptr for items not shown (separators,
    // empty placeholders, empty top-level menus).
    QAction* action(const std::string& name) const;
    // The shared top-level menus in order.
    const std::vector<QMenu*>& menus() const { return menus_; }

    // Pushes the model's enabled, visible and checked flags into the actions.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addItems(QMenu* menu, const std::vector<MenuItem>& items);
    QAction* makeAction(const MenuItem& item, QMenu* menu);

    MenuModel& model_;
    std::function<void(const std::string&)> command_;
    std::function<void()> aboutToShow_;
    std::vector<QMenu*> menus_;
    std::map<std::string, QAction*> actions_;
    std::shared_ptr<bool> alive_;
};

} // namespace vantrel
