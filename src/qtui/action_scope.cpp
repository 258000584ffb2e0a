#include "qtui/action_scope.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace vantrel {

namespace {

// All widgets live on the one GUI thread.
int depth = 0;      // actions on the whole stack
int loopDepth = 0;  // actions in the innermost event loop

std::vector<QPointer<QObject>>& waiting()
{
    static std::vector<QPointer<QObject>> objects;
    return objects;
}

struct PendingSync {
    QPointer<QObject> owner;
    std::function<void()> sync;
};

std::vector<PendingSync>& pendingSyncs()
{
    static std::vector<PendingSync> syncs;
    return syncs;
}

} // namespace

ActionScope::ActionScope() noexcept
{
    ++depth;
    ++loopDepth;
}

ActionScope::~ActionScope()
{
    if (--loopDepth == 0)
        syncNow();
    if (--depth > 0)
        return;
    auto objects = std::exchange(waiting(), {});
    for (auto& object : objects)
        if (object)
            object->deleteLater();
}

bool ActionScope::running() { return depth > 0; }

void ActionScope::deleteWhenIdle(QObject* object)
{
    if (!object)
        return;
    if (depth > 0)
        waiting().emplace_back(object);
    else
        object->deleteLater();
}

bool ActionScope::deferringSync() { return loopDepth > 0; }

void ActionScope::syncWhenDone(QObject* owner, std::function<void()> sync)
{
    if (!owner || !sync)
        return;
    if (loopDepth > 0)
        pendingSyncs().push_back({owner, std::move(sync)});
    else
        sync();
}

void ActionScope::syncNow()
{
    // A sync may ask for another (a view it touches): run until none waits.
    while (!pendingSyncs().empty()) {
        auto syncs = std::exchange(pendingSyncs(), {});
        for (auto& pending : syncs) {
            if (!pending.owner)
                continue;
            try {
                pending.sync();
            } catch (...) {
                // Showing the model must never stop the event loop; the next
                // change shows it again.
            }
        }
    }
}

ActionScope::NestedLoop::NestedLoop() : outer_(loopDepth)
{
    syncNow();
    loopDepth = 0;
}

ActionScope::NestedLoop::~NestedLoop()
{
    // Every action inside has returned and shown its changes.
    syncNow();
    loopDepth = outer_;
}

} // namespace vantrel
