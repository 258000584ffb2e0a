#pragma once
// Painting a window as the event loop would, for widget tests and the widget
// benchmark.
#include <QApplication>
#include <QEvent>
#include <QWidget>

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
        QEvent request(QEvent::UpdateRequest);
        QApplication::sendEvent(&window, &request);
    }
}

} // namespace vantrel::testing
