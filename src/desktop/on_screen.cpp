#include "desktop/on_screen.h"

#include "desktop/compositor.h"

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

// A window that Qt draws no frame of that long in a row, however often
// asked, cannot be asked.
constexpr int kRefusedFrames = 50;

// The frames of one window that a question waits for. Qt's Wayland platform
// holds an update request back until the compositor has answered the
// window's last frame; all windows' answers reach it on one queue, in the
// order the compositor sent them. Where Qt drew no new frame (it may skip
// one, and it draws none of a window it does not show) and waits for no
// answer, it hands the update request out at once: a call queued right after
// the request tells the two apart, as Qt queues that update request before
// it. Qt draws a window it holds as minimised like any other: whether the
// compositor shows it is its own to answer.
class Frames {
public:
    explicit Frames(QWidget* widget) : widget_(widget), native_(widget ? widget->windowHandle() : nullptr) {}

    QWindow* native() const { return native_; }
    bool known() const { return widget_ && native_; }
    // Answers heard since the count was last reset.
    int answers = 0;

    // Draws a frame whose answer is the next update request heard after
    // `afterQueued` queues a call and that call has run. False where Qt
    // draws none.
    template <class Queue> bool draw(Queue afterQueued)
    {
        state_ = State::Idle;
        if (!known() || !native_->isExposed())
            return false;
        widget_->repaint();
        native_->requestUpdate();
        state_ = State::Drawn;
        handedOut_ = false;
        afterQueued();
        return true;
    }
    // The queued call has run: true where Qt waits for the compositor's
    // answer, false where it handed the update request out at once (no new
    // frame went to the compositor).
    bool queuedRan()
    {
        if (state_ != State::Drawn)
            return true;
        if (handedOut_) {
            state_ = State::Idle;
            ++refused_;
            return false;
        }
        refused_ = 0;
        state_ = State::Waiting;
        return true;
    }
    bool refusedForGood() const { return refused_ >= kRefusedFrames; }
    // An update request: true where it is the compositor's answer.
    bool updateRequest()
    {
        if (state_ == State::Drawn)
            handedOut_ = true;
        if (state_ != State::Waiting)
            return false;
        state_ = State::Idle;
        ++answers;
        return true;
    }
    // An expose: true where the window came to show (mapped, or back from
    // Qt's own frame timeout), which it does once the compositor has drawn
    // or configured it.
    bool expose()
    {
        const bool was = std::exchange(exposed_, native_ && native_->isExposed());
        return exposed_ && !was;
    }
    bool idle() const { return state_ == State::Idle; }
    // Qt hands out no update request held back for a frame whose answer
    // came after it had taken the window as hidden (its own frame timeout):
    // a window shown again is asked anew.
    void askAnew() { state_ = State::Idle; }

private:
    enum class State { Idle, Drawn, Waiting };
    QPointer<QWidget> widget_;
    QPointer<QWindow> native_;
    State state_ = State::Idle;
    bool handedOut_ = false;
    bool exposed_ = native_ && native_->isExposed();
    int refused_ = 0;
};

// Whether the compositor draws the asked window, told by the frames of the
// asked window and of one that it draws.
class FrameQuestion : public QObject {
public:
    FrameQuestion(QWidget& asked, QWidget& drawn, QObject* context, std::function<void(bool)> answer)
        : QObject(asked.windowHandle()), asked_(&asked),
          drawn_(&drawn != &asked && drawn.isVisible() ? &drawn : nullptr), context_(context),
          answer_(std::move(answer))
    {
        if (context)
            QObject::connect(context, &QObject::destroyed, this, &QObject::deleteLater);
        lastResort_.setSingleShot(true);
        QObject::connect(&lastResort_, &QTimer::timeout, this, [this] { finish(true); });
        lastResort_.start(kLastResortMs);
        asked_.native()->installEventFilter(this);
        if (drawn_.known()) {
            QObject::connect(drawn_.native(), &QObject::destroyed, this, [this] { finish(true); });
            drawn_.native()->installEventFilter(this);
        }
        // The asked window's frame first: it reaches the compositor before
        // any frame of the drawn window does.
        askAsked();
        askDrawn();
    }
    ~FrameQuestion() override
    {
        if (asked_.native())
            asked_.native()->removeEventFilter(this);
        if (drawn_.native())
            drawn_.native()->removeEventFilter(this);
    }
    FrameQuestion(const FrameQuestion&) = delete;
    FrameQuestion& operator=(const FrameQuestion&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (done_)
            return false;
        if (watched == asked_.native())
            heardAsked(event->type());
        else if (watched == drawn_.native())
            heardDrawn(event->type());
        return false;
    }

private:
    void heardAsked(QEvent::Type type)
    {
        switch (type) {
        case QEvent::Expose:
            if (asked_.expose())
                finish(true);
            break;
        case QEvent::UpdateRequest:
            // The answer may be to a frame drawn before the question, which
            // the compositor answered before it took the window off the
            // screen: the frame drawn now was asked anew, and its answer
            // counts.
            if (!asked_.updateRequest())
                break;
            if (asked_.answers == 2)
                finish(true);
            else
                askAsked();
            break;
        default: break;
        }
    }

    void heardDrawn(QEvent::Type type)
    {
        switch (type) {
        case QEvent::Expose:
            if (drawn_.expose()) {
                drawn_.askAnew();
                askDrawn();
            }
            break;
        case QEvent::UpdateRequest:
            if (!drawn_.updateRequest())
                break;
            if (drawn_.answers == kFramesOfTheDrawnWindow)
                finish(false);
            else
                askDrawn();
            break;
        default: break;
        }
    }

    void askAsked()
    {
        if (done_ || !asked_.idle())
            return;
        asked_.draw([this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (done_)
                        return;
                    if (!asked_.queuedRan()) {
                        // No frame went out: a window Qt keeps refusing to
                        // draw cannot be asked.
                        if (asked_.refusedForGood())
                            finish(true);
                        else
                            askAsked();
                        return;
                    }
                    // Frames of the drawn window count from the asked one on.
                    drawn_.answers = 0;
                },
                Qt::QueuedConnection);
        });
    }

    void askDrawn()
    {
        if (done_ || !drawn_.idle())
            return;
        drawn_.draw([this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!done_ && !drawn_.queuedRan() && !drawn_.refusedForGood())
                        askDrawn();
                },
                Qt::QueuedConnection);
        });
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

    Frames asked_;
    Frames drawn_;
    QPointer<QObject> context_;
    std::function<void(bool)> answer_;
    QTimer lastResort_;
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
