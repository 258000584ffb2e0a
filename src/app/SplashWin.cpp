#include "app/SplashWin.h"

#include "app/splash_design.h"
#include "app/web_pages.h"
#include "platform/version.h"

namespace vantrel {

SplashWin::SplashWin(TimerService& timers, BrowserService& browser, std::function<void()> secondStage)
    : Form(splashWindowDesign()), timers_(timers), browser_(browser), secondStage_(std::move(secondStage))
{
    Layout();
    CreateControls();
    onOpen = [this] { Event_Open(); };
    onClose = [this] { Event_Close(); };
    onMouseDown = [this] { Event_MouseDown(); };
    // The window is visible from its creation, and its timer counts from then.
    show();
    // The callback clears timerRunning_ before firing, so a later stopTimer never cancels an id
    // that is already spent.
    timerId_ = timers_.singleShot(Timer1().period(), [this] {
        timerRunning_ = false;
        Timer1().fire();
    });
    timerRunning_ = true;
}

// Cancelling here keeps the timer callback, which captures this, from running after destruction.
SplashWin::~SplashWin() { stopTimer(); }

void SplashWin::Layout() {}

void SplashWin::CreateControls() { _CreateControls0(); }

void SplashWin::_CreateControls0()
{
    for (const auto& row : splashControlDesign()) {
        create(row);
        if (row.name == "StaticText3")
            StaticText3().bind(Event::MouseDown, [this] { StaticText3_MouseDown(); });
        else if (row.name == "Timer1")
            Timer1().bind(Event::Action, [this] { Timer1_Action(); });
    }
}

bool SplashWin::StaticText3_MouseDown()
{
    browser_.open(std::string(kHomePage));
    return false;
}

void SplashWin::Timer1_Action() { handOver(); }

void SplashWin::Event_Close() { stopTimer(); }

bool SplashWin::Event_MouseDown()
{
    handOver();
    return false;
}

void SplashWin::Event_Open()
{
    StaticText6().setText(kProgramVersion);
    StaticText2().setText(kCopyrightLine);
}

void SplashWin::handOver()
{
    // The second stage closes this window; a timer or press that is still
    // under way must not run it again.
    if (handedOver_ || closed())
        return;
    // The flag is set before the second stage runs, because that stage closes this window.
    handedOver_ = true;
    stopTimer();
    if (secondStage_)
        secondStage_();
}

void SplashWin::stopTimer()
{
    if (timerRunning_) {
        timerRunning_ = false;
        timers_.cancel(timerId_);
    }
}

} // namespace vantrel
