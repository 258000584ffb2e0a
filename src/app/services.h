#pragma once
// Services the application object uses; the Qt layer implements them and
// tests fake them.
#include "platform/services.h"

#include <functional>
#include <memory>

namespace vantrel {

class Control;
class Form;

// The application's one update-check socket: a check reports by itself.
class UpdateCheck {
public:
    virtual ~UpdateCheck() = default;
    virtual void CheckForUpdate(bool force) = 0;
};

// Ends the event loop with an exit status; the application's close step runs
// on the way out.
class ExitService {
public:
    virtual ~ExitService() = default;
    virtual void quit(int status) = 0;
};

// Shows the application's forms as real windows.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Makes the form's window visible (creating it when needed) and brings it
    // to the front.
    virtual void show(Form& form) = 0;
    // The form was closed: its window goes, and the form with it, once the
    // event that closed it has been handled.
    virtual void retire(std::unique_ptr<Form> form) = 0;
    // The form whose window receives menu commands, nullptr for none.
    virtual Form* frontmost() const = 0;
    // Draws the control at once with its current state.
    virtual void repaintNow(Control& control) = 0;
};

// Makes the tool windows of the Windows menu; nullptr where a window is not
// available in this build.
class ToolWindowFactory {
public:
    virtual ~ToolWindowFactory() = default;
    virtual std::unique_ptr<Form> makeChannelFrequencies() = 0;
    virtual std::unique_ptr<Form> makeDatabase() = 0;
    virtual std::unique_ptr<Form> makeConverter() = 0;
};

} // namespace vantrel
