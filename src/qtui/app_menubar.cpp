#include "qtui/app_menubar.h"

#include "qtui/action_scope.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

namespace vantrel {

AppMenus::AppMenus(MenuModel& model, std::function<void(const std::string&)> command,
                   std::function<void()> aboutToShow, QObject* parent)
    : QObject(parent), model_(model), command_(std::move(command)), aboutToShow_(std::move(aboutToShow)),
      alive_(std::make_shared<bool>(true))
{
    for (const auto& top : model_.menus)
        makeActions(top.children);
    // The model outlives these menus only in tests; the flag keeps a late
    // notification away from a deleted object.
    std::weak_ptr<bool> alive = alive_;
    model_.addListener([this, alive] {
        if (alive.lock())
            sync();
    });
    sync();
    qApp->installEventFilter(this);
}

// The actions are children of this object; the menus belong to their bars.
AppMenus::~AppMenus() { alive_.reset(); }

namespace {

// Placeholders with no caption are not shown.
bool shown(const MenuItem& item) { return !item.text.empty() || !item.children.empty(); }

} // namespace

void AppMenus::makeActions(const std::vector<MenuItem>& items)
{
    for (const auto& item : items) {
        if (item.separator || !shown(item))
            continue;
        if (!item.children.empty()) {
            makeActions(item.children);
            continue;
        }
        makeAction(item);
    }
}

void AppMenus::addItems(QMenu* menu, const std::vector<MenuItem>& items)
{
    for (const auto& item : items) {
        if (item.separator) {
            menu->addSeparator();
            continue;
        }
        if (!shown(item))
            continue;
        if (!item.children.empty()) {
            auto* sub = menu->addMenu(QString::fromStdString(item.text));
            sub->setObjectName(QString::fromStdString(item.name));
            sub->menuAction()->setObjectName(QString::fromStdString(item.name));
            menus_.emplace(item.name, sub);
            addItems(sub, item.children);
            continue;
        }
        menu->addAction(actions_.at(item.name));
    }
}

void AppMenus::makeAction(const MenuItem& item)
{
    auto* action = new QAction(QString::fromStdString(item.text), this);
    action->setObjectName(QString::fromStdString(item.name));
    if (!item.shortcut.empty())
        action->setShortcut(QKeySequence(QStringLiteral("Ctrl+") + QString::fromStdString(item.shortcut)));
    switch (item.kind) {
    case MenuItemKind::Quit: action->setMenuRole(QAction::QuitRole); break;
    case MenuItemKind::ApplicationMenu: action->setMenuRole(QAction::AboutRole); break;
    case MenuItemKind::Plain: action->setMenuRole(QAction::NoRole); break;
    }
    action->setCheckable(item.checkable);
    const std::string name = item.name;
    // Only the user's choice reaches the command: code that sets the mark
    // (start-up) raises no `triggered`.
    connect(action, &QAction::triggered, this, [this, name, checkable = item.checkable](bool checked) {
        const ActionScope scope;
        if (checkable) {
            // Qt has already flipped the mark; the command flips the model's,
            // so give the model the state the user saw before choosing.
            if (auto* modelItem = model_.find(name))
                modelItem->checked = !checked;
        }
        if (command_)
            command_(name);
        sync();
    });
    actions_[name] = action;
}

QMenuBar* AppMenus::makeMenuBar(QWidget* parent)
{
    std::erase_if(menus_, [](const auto& entry) { return entry.second.isNull(); });
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    for (const auto& top : model_.menus) {
        // A top-level menu with no caption and no items has nothing to show.
        if (!shown(top))
            continue;
        // Parented to the bar: the menu pops up over this window and goes
        // with it.
        auto* menu = new QMenu(QString::fromStdString(top.text), bar);
        menu->setObjectName(QString::fromStdString(top.name));
        if (aboutToShow_)
            connect(menu, &QMenu::aboutToShow, this, [this] { aboutToShow_(); });
        addItems(menu, top.children);
        bar->addMenu(menu);
    }
    syncMenus();
    return bar;
}

std::vector<QAction*> AppMenus::actions() const
{
    std::vector<QAction*> all;
    for (const auto& [name, action] : actions_)
        all.push_back(action);
    return all;
}

QAction* AppMenus::action(const std::string& name) const
{
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void AppMenus::sync()
{
    for (auto& [name, action] : actions_) {
        const auto* item = model_.find(name);
        if (!item)
            continue;
        const QSignalBlocker block(action);
        action->setEnabled(item->enabled);
        action->setVisible(item->visible);
        if (action->isCheckable())
            action->setChecked(item->checked);
    }
    syncMenus();
}

void AppMenus::syncMenus()
{
    for (const auto& [name, menu] : menus_) {
        const auto* item = model_.find(name);
        if (!menu || !item)
            continue;
        QAction* action = menu->menuAction();
        const QSignalBlocker block(action);
        action->setEnabled(item->enabled);
        action->setVisible(item->visible);
    }
}

bool AppMenus::eventFilter(QObject*, QEvent* event)
{
    // A text field claims some Ctrl keys for its own editing (Ctrl+U clears
    // a line edit): a key that runs an enabled menu command goes to the
    // command, from whichever control has the focus. The field keeps the
    // keys no enabled command uses.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const auto& [name, action] : actions_)
        if (action->isEnabled() && action->isVisible() && action->shortcut() == pressed)
            return true; // left unclaimed: the shortcut runs
    return false;
}

void AppMenus::addShortcutsTo(QWidget* window) const
{
    for (const auto& [name, action] : actions_)
        window->addAction(action);
}

} // namespace vantrel
