#pragma once
// One user action (a click, a key, a timer, a menu command, a socket event)
// runs the model's handlers, and those can close windows and open modal
// message boxes whose event loops run further actions inside the first one.
// Whatever a handler further down the stack may still touch must outlive it:
// a window let go while any action runs is deleted only once the outermost
// action has returned.
//
// One action is also one unit for the views: they note what the model
// changed and bring their widgets up to date once, when the outermost action
// of the event loop they run in has returned. A nested loop (a modal box or
// dialog opened by a handler) first brings every widget up to date, then
// counts as a level of its own: an action inside it shows its changes when
// it returns, not when the handler that opened the box does.
#include <QObject>

#include <functional>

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

    // True while an action runs in the current event loop: model changes
    // wait for `syncWhenDone` instead of reaching the widgets at once.
    static bool deferringSync();
    // Runs `sync` when the outermost action of the current event loop has
    // returned (at once when none runs). Nothing runs once `owner` is gone.
    static void syncWhenDone(QObject* owner, std::function<void()> sync);
    // Runs every waiting sync now: before something paints or reads the
    // widgets while an action is still running.
    static void syncNow();

    // Marks a nested event loop (a modal box or dialog) for its lifetime.
    class NestedLoop {
    public:
        NestedLoop();
        ~NestedLoop();
        NestedLoop(const NestedLoop&) = delete;
        NestedLoop& operator=(const NestedLoop&) = delete;

    private:
        int outer_;
    };
};

} // namespace vantrel
