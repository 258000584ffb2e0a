#include "app/SplashWin.h"

#include "platform/version.h"
#include "app/web_pages.h"

namespace vantrel {

const WindowDesign& SplashWin::design()
{
    static const WindowDesign d{
        .title = "",
        .width = 423,
        .height = 241,
        .minWidth = 423,
        .minHeight = 241,
        .maxWidth = 423,
        .maxHeight = 241,
        .resizeable = false,
        .values = {{"Type", 5}, // box with a drop shadow, no title bar
                   {"DefaultLocation", 2},
                   {"Visible", true},
                   {"HasBackgroundColor", true},
                   {"BackgroundColor", Color{0xBEC889}},
                   {"Backdrop", "quillmarshbackground"},
                   {"HasCloseButton", false},
                   {"HasMaximizeButton", false},
                   {"HasMinimizeButton", false},
                   {"MenuBarVisible", true}},
    };
    return d;
}

const std::vector<ControlDesign>& SplashWin::controlDesign()
{
    static const std::vector<ControlDesign> rows{
        {.kind = Kind::Label, .name = "StaticText1", .left = 11, .top = 152, .width = 400, .height = 37,
         .text = "Developed by Quillmarsh for the Tunerhaus community",
         .values = {{"Multiline", true}, {"Bold", true}, {"LockLeft", true}, {"LockRight", true}}},
        {.kind = Kind::Label, .name = "StaticText2", .left = 12, .top = 194, .width = 400, .height = 20,
         .text = "Copyright",
         .values = {{"Italic", true}, {"LockLeft", true}, {"LockRight", true}, {"LockBottom", true}}},
        {.kind = Kind::Label, .name = "StaticText3", .left = 61, .top = 99, .width = 300, .height = 29,
         .text = "Visit the Vantrel Web Site",
         .values = {{"FontSize", 16.0}, {"Bold", true}, {"Underline", true}, {"TextColor", Color{0x1822CD}},
                    {"LockLeft", true}, {"LockRight", true}}},
        {.kind = Kind::Label, .name = "StaticText4", .left = 13, .top = 22, .width = 396, .height = 31,
         .text = "Vorlex's Vantrel",
         .values = {{"Multiline", true}, {"FontSize", 22.0}, {"Bold", true}, {"TextColor", Color{0xFF0A12}},
                    {"LockLeft", true}, {"LockRight", true}}},
        {.kind = Kind::Label, .name = "StaticText5", .left = 13, .top = 53, .width = 397, .height = 37,
         .text = "Simulator and troubleshooting tool for CB radio's",
         .values = {{"Multiline", true}, {"TextColor", Color{0xFF0519}}, {"LockLeft", true}, {"LockRight", true}}},
        {.kind = Kind::Label, .name = "StaticText6", .left = 363, .top = 216, .width = 45, .height = 18,
         .values = {{"TextAlignment", 1}, {"LockRight", true}, {"LockBottom", true}}},
        {.kind = Kind::Timer, .name = "Timer1", .values = {{"Period", 3000}, {"Mode", 1}}},
        {.kind = Kind::Label, .name = "StaticText7", .left = 11, .top = 216, .width = 320, .height = 18,
         .text = "Loading...", .values = {{"TextAlignment", 1}}},
    };
    return rows;
}

SplashWin::SplashWin(TimerService& timers, BrowserService& browser, std::function<void()> secondStage)
    : Form(design()), timers_(timers), browser_(browser), secondStage_(std::move(secondStage))
{
    Layout();
    CreateControls();
    onOpen = [this] { Event_Open(); };
    onClose = [this] { Event_Close(); };
    onMouseDown = [this] { Event_MouseDown(); };
    // The window is visible from its creation, and its timer counts from then.
    show();
    timerId_ = timers_.singleShot(Timer1().period(), [this] {
        timerRunning_ = false;
        Timer1().fire();
    });
    timerRunning_ = true;
}

SplashWin::~SplashWin() { stopTimer(); }

void SplashWin::Layout() {}

void SplashWin::CreateControls() { _CreateControls0(); }

void SplashWin::_CreateControls0()
{
    for (const auto& row : controlDesign()) {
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
