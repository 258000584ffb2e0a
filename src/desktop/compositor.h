#pragma once
// Which kind of desktop the program's windows are on, asked in one place.
class QWindow;

namespace vantrel {

// The program is a client of a Wayland compositor, which decides where
// windows stand and whether they are minimised.
bool underWayland();

// Whether the compositor leaves the title bar of `window` to Qt: Qt draws
// it, and its frame margins with it, only where the compositor draws none.
// Such a compositor (weston, GNOME) keeps a dialog above the window it is
// transient for, and sizes maximised windows itself.
bool titleBarDrawnByQt(const QWindow& window);

} // namespace vantrel
