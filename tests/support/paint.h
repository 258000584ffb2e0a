#pragma once
// Painting a window as the event loop would, for widget tests and the widget
// benchmark.
#include "support/patience.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace vantrel::testing {

// Paints everything a user's action left to paint: what the loop has ready
// first (posted events, the item views' zero-time layout timers, the update
// request), then a synchronous update request, which paints whatever region
// is still dirty into the backing store and flushes it; twice, for paints
// that the first round's events asked for.
inline void settlePaint(QWidget& window)
{
    for (int round = 0; round < 2; ++round) {
        QApplication::processEvents();
        // Qt paints no window the platform does not show: under Wayland one
        // whose compositor is late with its frame callbacks, until they come.
        QElapsedTimer waited;
        waited.start();
        while (window.windowHandle() && !window.windowHandle()->isExposed() && waited.elapsed() < kPatienceMs)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QEvent request(QEvent::UpdateRequest);
        QApplication::sendEvent(&window, &request);
    }
}

} // namespace vantrel::testing
