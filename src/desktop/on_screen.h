#pragma once
// Whether a Wayland compositor still draws a window. It tells a client
// nothing when it minimises a window by a road of its own (GNOME's Super+H,
// a minimise that the program did not ask for): it only stops answering the
// window's frames. A window that draws a frame asks to hear when the
// compositor has shown it, and hears it with the compositor's next frame,
// or never while the window is off the screen.
//
// "Never" is told by a window that the compositor surely draws, such as the
// one it has just given the keyboard to, never by a time: a compositor on a
// busy machine may answer nothing for seconds. The compositor answers the
// frames of every window it draws at each frame of its own, in the order
// they come, so once it has answered frames of that window drawn after the
// asked window's frame, it would have answered the asked window's frame too.
#include <functional>

class QObject;
class QWidget;

namespace vantrel {

// Makes the native window of `window`, where it is not made yet, one that
// waits for its frames as long as the compositor takes. Qt's Wayland
// platform takes a window whose frames go unanswered for 100 ms as hidden,
// and hears a late answer only by a roundabout road that a later frame of
// another window can overtake; a size the compositor configures meanwhile
// reaches the surface without the window geometry that goes with it (weston
// then ends the connection of a window it maximised). Qt reads its setting
// as it makes each native window: the setting stays out of the environment
// that the programs the application starts inherit, and a value the user
// chose stays. Elsewhere it does nothing.
void makeNativeWindowThatWaitsForFrames(QWidget& window);

// Draws `window` anew and calls `answer` once: true once the compositor has
// answered two frames of it, the second drawn once the first was answered
// (the first may be one it answered before it took the window off the
// screen); false once it has answered three frames of `drawn`, a shown
// window that it draws, drawn one after the other after that second one,
// or at once where `window` is not shown at all. A compositor that answers
// nothing for a whole minute has stopped: the answer is then true, as
// nothing tells that the window is off the screen. Nothing is called once
// `context` is gone. The answer is exact for a window whose native window
// waits for its frames (makeNativeWindowThatWaitsForFrames). Asked with
// `drawn` the window itself, it comes from the window's own frames alone.
void whenOnScreen(QWidget& window, QWidget& drawn, QObject* context, std::function<void(bool onScreen)> answer);

} // namespace vantrel
