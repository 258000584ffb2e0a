#pragma once
// Counts the times a window is shown: a window mapped anew (to move a dialog
// over another window, or to bring it back) hears a Show each time.
#include <QEvent>
#include <QObject>

namespace vantrel::testing {

class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace vantrel::testing
