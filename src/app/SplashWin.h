#pragma once
// The title card shown during start-up. Its timer (3000 ms, once) or a press
// on the window outside the web-site line hands over to the second start-up
// stage; the web-site line opens the maker's home page.
#include "app/services.h"
#include "form/form.h"

#include <functional>

namespace vantrel {

class SplashWin : public Form {
public:
    // `secondStage` runs at most once, whichever of the timer and a press
    // comes first. The timer starts with the window.
    SplashWin(TimerService& timers, BrowserService& browser, std::function<void()> secondStage);
    ~SplashWin() override;

    void Layout();
    void CreateControls();
    void _CreateControls0();

    Label& StaticText1() const { return get<Label>("StaticText1"); }
    Label& StaticText2() const { return get<Label>("StaticText2"); }
    Label& StaticText3() const { return get<Label>("StaticText3"); }
    Label& StaticText4() const { return get<Label>("StaticText4"); }
    Label& StaticText5() const { return get<Label>("StaticText5"); }
    Label& StaticText6() const { return get<Label>("StaticText6"); }
    Timer& Timer1() const { return get<Timer>("Timer1"); }
    Label& StaticText7() const { return get<Label>("StaticText7"); }

    bool StaticText3_MouseDown();
    void Timer1_Action();
    void Event_Close();
    bool Event_MouseDown();
    void Event_Open();

private:
    void handOver();
    void stopTimer();

    TimerService& timers_;
    BrowserService& browser_;
    std::function<void()> secondStage_;
    TimerService::Id timerId_ = 0;
    bool timerRunning_ = false;
    bool handedOver_ = false;
};

} // namespace vantrel
