#pragma once
// What a Wayland compositor does to a window by a road of its own, which Qt
// never hears of: the program learns it only from what the compositor does
// next (it stops drawing a minimised window).
class QWidget;

namespace vantrel::testing {

// Asks the compositor to minimise `window` without Qt, as GNOME's Super+H
// minimises it: the compositor says nothing of it to the program. False
// where `window` is no Wayland toplevel.
bool minimiseBehindQtsBack(QWidget& window);

} // namespace vantrel::testing
