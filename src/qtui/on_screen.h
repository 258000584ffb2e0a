#pragma once
// Whether a Wayland compositor still draws a window. It tells a client
// nothing when it minimises a window by a road of its own (GNOME's Super+H,
// a minimise that the program did not ask for): it only stops answering the
// window's frames. A window that draws a frame asks to hear when the
// compositor has shown it, and hears it with the compositor's next frame,
// or never while the window is off the screen.
#include <functional>

class QObject;
class QWidget;

namespace vantrel {

// Draws `window` anew and calls `answer` once: true when the compositor has
// shown the frame, false when `patienceMs` went by without it, or the
// window is not shown at all. Nothing is called once `context` is gone.
void whenOnScreen(QWidget& window, int patienceMs, QObject* context, std::function<void(bool onScreen)> answer);

} // namespace vantrel
