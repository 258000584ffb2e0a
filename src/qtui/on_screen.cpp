#include "qtui/on_screen.h"

#include "qtui/maximise_guard.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace vantrel {

namespace {

// Frames of the drawn window, each drawn once the one before it was
// answered, that make an unanswered frame of the asked window count as not
// shown. The first answer may be of a frame the compositor had shown before
// it heard of the asked window's; the second is of a frame it heard of
// after that one and may answer in the same round; the third comes a round
// later.
constexpr int kFramesOfTheDrawnWindow = 3;

// Only a compositor that has stopped answers nothing for this long.
constexpr int kLastResortMs = 60000;

// Whether Qt takes the window as minimised: it draws no frame of it then,
// and hands out its update requests at once, without waiting for one. Under
// Wayland that lasts from the program's own minimise until Qt's platform
// reports the window's state again.
bool minimisedInQt(const QWidget& widget, const QWindow& native)
{
    return widget.isMinimized() || (native.windowStates() & Qt::WindowMinimized);
}

// Hears the compositor answer frames: Qt's Wayland platform delivers an
// update request held back until the frame callback of the window's last
// frame arrives, and all windows' frame callbacks reach it on one queue,
// in the order the compositor sent them. A window shown again (mapped, or
// back from Qt's own frame timeout) hears an expose instead.
class FrameQuestion : public QObject {
public:
    FrameQuestion(QWidget& asked, QWidget& drawn, QObject* context, std::function<void(bool)> answer)
        : QObject(asked.windowHandle()), askedWidget_(&asked), asked_(asked.windowHandle()), drawnWidget_(&drawn),
          drawn_(&drawn != &asked && drawn.isVisible() ? drawn.windowHandle() : nullptr), context_(context),
          answer_(std::move(answer))
    {
        if (context)
            QObject::connect(context, &QObject::destroyed, this, &QObject::deleteLater);
        lastResort_.setSingleShot(true);
        QObject::connect(&lastResort_, &QTimer::timeout, this, [this] { finish(true); });
        lastResort_.start(kLastResortMs);

        askedExposed_ = asked_->isExposed();
        asked_->installEventFilter(this);
        // The asked window's frame first: it reaches the compositor before
        // any frame of the drawn window does.
        askAsked();
        if (drawn_) {
            QObject::connect(drawn_, &QObject::destroyed, this, [this] { finish(true); });
            drawnExposed_ = drawn_->isExposed();
            drawn_->installEventFilter(this);
            askDrawn();
        }
    }
    ~FrameQuestion() override
    {
        if (asked_)
            asked_->removeEventFilter(this);
        if (drawn_)
            drawn_->removeEventFilter(this);
    }
    FrameQuestion(const FrameQuestion&) = delete;
    FrameQuestion& operator=(const FrameQuestion&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (done_ || (type != QEvent::UpdateRequest && type != QEvent::Expose && type != QEvent::WindowStateChange))
            return false;
        if (watched == asked_)
            heardAsked(type);
        else if (watched == drawn_)
            heardDrawn(type);
        return false;
    }

private:
    void heardAsked(QEvent::Type type)
    {
        const bool wasExposed = std::exchange(askedExposed_, asked_->isExposed());
        if (type == QEvent::Expose) {
            if (askedExposed_ && !wasExposed)
                finish(true);
        } else if (type == QEvent::UpdateRequest) {
            // Held back for the frame drawn when asked; one handed out at once
            // (a frame that Qt did not draw) tells nothing. The frame answered
            // may be one drawn before the question, which the compositor
            // answered before it took the window off the screen: the one
            // drawn now was asked for anew, and counts.
            if (!std::exchange(askedFramed_, false))
                return;
            if (++askedFrames_ == 2) {
                finish(true);
                return;
            }
            askAsked();
            drawnFrames_ = 0;
        } else if (!askedFramed_ && !(asked_->windowStates() & Qt::WindowMinimized)) {
            // The compositor configured a window Qt took as minimised: a
            // frame of its own once its widgets have heard of it, and frames
            // of the drawn window after that one.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    askAsked();
                    if (askedFramed_)
                        drawnFrames_ = 0;
                },
                Qt::QueuedConnection);
        }
    }

    void heardDrawn(QEvent::Type type)
    {
        const bool wasExposed = std::exchange(drawnExposed_, drawn_->isExposed());
        if (type == QEvent::UpdateRequest) {
            if (!std::exchange(drawnFramed_, false))
                return;
            if (++drawnFrames_ == kFramesOfTheDrawnWindow)
                finish(false);
            else
                askDrawn();
        } else if (type == QEvent::WindowStateChange) {
            // Once its widgets have heard of it.
            if (!drawnFramed_)
                QMetaObject::invokeMethod(this, [this] { askDrawn(); }, Qt::QueuedConnection);
        } else if (drawnExposed_ && !wasExposed) {
            // A window that comes to show counts from then on.
            askDrawn();
        }
    }

    // A frame of the window's own, drawn now, whose answer Qt holds the
    // update request back for: it asks the compositor to answer a frame
    // only when it has answered the last one. Qt draws no frame of a window
    // it does not show or takes as minimised.
    static bool frame(QWidget* widget, QWindow* native)
    {
        if (!widget || !native || !native->isExposed() || minimisedInQt(*widget, *native))
            return false;
        widget->repaint();
        native->requestUpdate();
        return true;
    }

    void askAsked()
    {
        if (!done_ && !askedFramed_)
            askedFramed_ = frame(askedWidget_, asked_);
    }

    void askDrawn()
    {
        if (!done_ && !drawnFramed_)
            drawnFramed_ = frame(drawnWidget_, drawn_);
    }

    void finish(bool onScreen)
    {
        if (done_)
            return;
        done_ = true;
        lastResort_.stop();
        deleteLater();
        if (context_)
            answer_(onScreen);
    }

    QPointer<QWidget> askedWidget_;
    QPointer<QWindow> asked_;
    QPointer<QWidget> drawnWidget_;
    QPointer<QWindow> drawn_;
    QPointer<QObject> context_;
    std::function<void(bool)> answer_;
    QTimer lastResort_;
    bool askedExposed_ = false;
    bool drawnExposed_ = false;
    // A frame drawn for the question waits for its answer.
    bool askedFramed_ = false;
    bool drawnFramed_ = false;
    int askedFrames_ = 0;
    int drawnFrames_ = 0;
    bool done_ = false;
};

} // namespace

void makeNativeWindowThatWaitsForFrames(QWidget& window)
{
    if (!underWayland() || window.testAttribute(Qt::WA_WState_Created))
        return;
    static const char* const kTimeout = "QT_WAYLAND_FRAME_CALLBACK_TIMEOUT";
    if (qEnvironmentVariableIsSet(kTimeout)) {
        window.winId();
        return;
    }
    qputenv(kTimeout, "0");
    window.winId();
    qunsetenv(kTimeout);
}

void whenOnScreen(QWidget& window, QWidget& drawn, QObject* context, std::function<void(bool onScreen)> answer)
{
    if (!window.windowHandle() || !window.isVisible()) {
        QTimer::singleShot(0, context, [answer = std::move(answer)] { answer(false); });
        return;
    }
    new FrameQuestion(window, drawn, context, std::move(answer));
}

} // namespace vantrel
