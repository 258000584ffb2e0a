#pragma once
// One user action (a click, a key, a timer, a menu command, a socket event)
// runs the model's handlers, and those can close windows and open modal
// message boxes whose event loops run further actions inside the first one.
// Whatever a handler further down the stack may still touch must outlive it:
// a window let go while any action runs is deleted only once the outermost
// action has returned.
#include <QObject>

namespace vantrel {

class ActionScope {
public:
    ActionScope() noexcept;
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

    // True while an action runs anywhere on the stack, also under a modal
    // box that a handler opened.
    static bool running();

    // Deletes `object` (with its children) once no action runs: through the
    // event loop, so no Qt code of the event that let it go is left on the
    // stack either. An object Qt deletes meanwhile is simply forgotten.
    static void deleteWhenIdle(QObject* object);
};

} // namespace vantrel
