#include "update/UpDateWin.h"

#include "platform/version.h"
#include "update/update_design.h"

#include <algorithm>

namespace vantrel {

namespace {

// The two controls whose events reach the window.
constexpr HandlerBinding<UpDateWin> kBindings[] = {
    {"PopupMenu1", Event::Change, &UpDateWin::PopupMenu1_Change},
    {"PushButton1", Event::Action, &UpDateWin::PushButton1_Action},
};

} // namespace

UpDateWin::UpDateWin(BrowserService& browser, MessageService& messages)
    : Form(updateWindowDesign()), browser_(browser), messages_(messages)
{
    Layout();
    CreateControls();
    onOpen = [this] { Event_Open(); };
}

void UpDateWin::Layout()
{
    // The window design values were applied when the form was made; the
    // design makes the window visible at once.
    show();
}

void UpDateWin::CreateControls() { _CreateControls0(); }

void UpDateWin::_CreateControls0()
{
    for (const auto& row : updateControlDesign()) {
        // Bound only after the control's design values are in place, so the
        // design selection of "Select one...." runs no handler.
        createBound(*this, row, kBindings);
    }
}

void UpDateWin::Event_Open() { StaticText3().setText(kProgramVersion); }

void UpDateWin::displaydata()
{
    if (!updata)
        return;
    auto& popup = PopupMenu1();
    popup.removeAllRows();
    for (std::int64_t i = 1; i <= updata->lastIndex(); ++i)
        popup.addRow(updata->OS[static_cast<std::size_t>(i)]);
    if (popup.rowCount() > 0)
        popup.setSelectedRow(0);
    if (updata->newurl.size() > 1)
        CurentHttp = updata->newurl[1];
    if (updata->Updateinfo.size() > 1) {
        auto& first = updata->Updateinfo[1];
        std::replace(first.begin(), first.end(), '\r', ' ');
        StaticText2().setText(first);
    }
}

void UpDateWin::PopupMenu1_Change()
{
    int row = PopupMenu1().selectedRow();
    if (row == -1 || !updata)
        return;
    auto entry = static_cast<std::size_t>(row) + 1;
    if (updata->newurl.size() > 1 && entry < updata->newurl.size())
        CurentHttp = updata->newurl[entry];
    if (updata->Updateinfo.size() > 1 && entry < updata->Updateinfo.size())
        StaticText2().setText(updata->Updateinfo[entry]);
}

void UpDateWin::PushButton1_Action()
{
    // The list came over plain HTTP from whoever answered: hand the browser
    // web addresses only, never a file or script address.
    if (isWebAddress(CurentHttp))
        browser_.open(CurentHttp);
    else
        messages_.show(std::string(kRefusedAddressText));
}

} // namespace vantrel
