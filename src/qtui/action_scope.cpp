#include "qtui/action_scope.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace vantrel {

namespace {

// All widgets live on the one GUI thread.
int depth = 0;
std::vector<QPointer<QObject>>& waiting()
{
    static std::vector<QPointer<QObject>> objects;
    return objects;
}

} // namespace

ActionScope::ActionScope() noexcept { ++depth; }

ActionScope::~ActionScope()
{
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

} // namespace vantrel
