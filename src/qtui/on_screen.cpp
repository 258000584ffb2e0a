#include "qtui/on_screen.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace vantrel {

namespace {

// Waits for the update the platform delivers once the compositor has shown
// the window's last frame: Qt's Wayland platform holds an update request
// back while it waits for that frame's callback.
class FrameWait : public QObject {
public:
    FrameWait(QWindow& native, int patienceMs, QObject* context, std::function<void(bool)> answer)
        : QObject(&native), context_(context), answer_(std::move(answer))
    {
        native.installEventFilter(this);
        QTimer::singleShot(patienceMs, this, [this] { finish(false); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            finish(true);
        return false;
    }

private:
    void finish(bool onScreen)
    {
        if (done_)
            return;
        done_ = true;
        deleteLater();
        if (context_)
            answer_(onScreen);
    }

    QPointer<QObject> context_;
    std::function<void(bool)> answer_;
    bool done_ = false;
};

} // namespace

void whenOnScreen(QWidget& window, int patienceMs, QObject* context, std::function<void(bool onScreen)> answer)
{
    QWindow* native = window.windowHandle();
    if (!native || !window.isVisible()) {
        QTimer::singleShot(0, context, [answer = std::move(answer)] { answer(false); });
        return;
    }
    new FrameWait(*native, patienceMs, context, std::move(answer));
    // A frame of its own, so that an answer never comes from one the
    // compositor showed before it took the window off the screen.
    window.repaint();
    native->requestUpdate();
}

} // namespace vantrel
