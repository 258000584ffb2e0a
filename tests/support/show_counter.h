#pragma once
// Counts the times the program shows a window: a window mapped anew (to
// move a dialog over another window, or to bring it back) hears a Show each
// time. A window the platform takes out of its minimised state hears a
// spontaneous one, with no new mapping: it does not count.
#include <QEvent>
#include <QObject>

namespace vantrel::testing {

class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            ++shows;
        return false;
    }
};

} // namespace vantrel::testing
