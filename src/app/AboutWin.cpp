#include "app/AboutWin.h"

#include "app/about_design.h"
#include "app/web_pages.h"
#include "platform/version.h"

namespace vantrel {

AboutWin::AboutWin(BrowserService& browser) : Form(aboutWindowDesign()), browser_(browser)
{
    Layout();
    CreateControls();
    // App::present runs this only the first time it presents the window, so the texts are set
    // once.
    onOpen = [this] { Event_Open(); };
    show();
}

void AboutWin::Layout() {}

void AboutWin::CreateControls() { _CreateControls0(); }

void AboutWin::_CreateControls0()
{
    for (const auto& row : aboutControlDesign()) {
        create(row);
        // The handler is bound right after create(row), because StaticText3() can only find the
        // control once its row has been created.
        if (row.name == "StaticText3")
            StaticText3().bind(Event::MouseDown, [this] { StaticText3_MouseDown(); });
    }
}

bool AboutWin::StaticText3_MouseDown()
{
    browser_.open(std::string(kHomePage));
    return false;
}

void AboutWin::Event_Open()
{
    StaticText4().setText(kProgramVersion);
    StaticText2().setText(kCopyrightLine);
}

} // namespace vantrel
