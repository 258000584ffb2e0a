#pragma once
// Where the program's dialogs and boxes stand: each is transient for the
// window it acts for, so that a compositor or window manager keeps it above
// that window and a click on the window never buries it. A dialog without
// one is a toplevel of its own: some desktops put it anywhere, and a click
// on the window behind hides it there while its modality still blocks every
// window of the program.
#include <functional>

class QDialog;
class QWidget;

namespace vantrel {

// Finds the window a dialog acts for; nullptr when it has none.
using WindowFinder = std::function<QWidget*()>;

// Notes, from the first call on, which window the program last showed and
// which one the user last made active. Call it before the first window
// shows.
void watchShownWindows();

// The window a dialog or box stands over when nothing names one: the window
// the platform says is active, else the one the program last showed or the
// user last used that still shows (some desktops activate no window that a
// timer shows), nullptr when none shows. A dialog or box that stands over
// another window counts only while it is the active one.
QWidget* windowToStandOver();

// The window a dialog acting for the window `actingFor` finds stands over:
// that window while it shows, else windowToStandOver().
QWidget* windowActedFor(const WindowFinder& actingFor);

// How a dialog is placed over its window.
enum class Placing {
    ByQt,    // where Qt places a dialog over its transient parent
    Centred, // its frame centred on the window's frame
};

// Runs `dialog` application-modal over `over` (none: the next window the
// program shows) until the user answers it, and returns its result. When
// that window hides or goes, the dialog moves over the window that takes its
// place: at once when another shows, else over the next one the program
// shows. When a window it blocks keeps the keyboard (a compositor that
// brings a clicked window over its dialogs), it comes back in front. Each
// move leaves it in front with the keyboard. The dialog is never left
// hidden: only an answer or the application's end ends it. Minimised, by
// itself or with its window, it stays open and comes back when that window
// or another one it blocks comes up; under Wayland, where the compositor
// does not say so, a dialog it no longer draws counts as minimised. Qt's
// own title bar takes the windows a dialog blocks down with it. Where the
// compositor keeps a dialog above its window (it leaves the title bars to
// Qt), the dialog moves only when its window goes.
int runOver(QDialog& dialog, QWidget* over, Placing placing);

} // namespace vantrel
