#pragma once
// What a Wayland compositor does to a window apart from Qt, and Qt apart
// from the compositor: the compositor minimises a window by a road of its
// own, which the program learns only from what the compositor does next (it
// stops drawing the window); it draws a window while the program is busy;
// Qt takes a window as minimised that the compositor still draws.
#include <Qt>

class QWidget;

namespace vantrel::testing {

// Asks the compositor to minimise `window` without Qt, as GNOME's Super+H
// minimises it: the compositor says nothing of it to the program. False
// where `window` is no Wayland toplevel.
bool minimiseBehindQtsBack(QWidget& window);

// Waits, without letting the program hear of anything meanwhile, until
// the compositor has drawn `window` once more: what it answers by then (the
// frame Qt asked to hear of) reaches the program only once the event loop
// runs again. False where `window` is no Wayland toplevel, or the compositor
// drew nothing within the patience.
bool waitUntilTheCompositorDraws(QWidget& window);

// Tells Qt that the platform has put `window` in `states`, as a compositor's
// configure does, and nothing to the compositor: Qt takes the window as
// minimised, say, while the compositor goes on drawing it.
void reportWindowStates(QWidget& window, Qt::WindowStates states);

} // namespace vantrel::testing
