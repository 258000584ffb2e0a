#pragma once
// The update window "Check for Update": every version of a fetched update
// list in a popup, the selected version's description, and "Download", which
// opens the version's address in the web browser.
#include "form/form.h"
#include "platform/services.h"
#include "update/UpdateInfoClass.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Shown instead of opening a download address that is no web address.
inline constexpr std::string_view kRefusedAddressText =
    "This download address is not a web address (http or https) and was not opened.";

class UpDateWin : public Form {
public:
    // Constructing the window shows it. `browser` opens download addresses;
    // `messages` says why one was refused.
    UpDateWin(BrowserService& browser, MessageService& messages);

    // ---- Construction --------------------------------------------------------
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // ---- Control accessors, strict about the kind ------------------------------
    GroupBox& GroupBox1() const { return get<GroupBox>("GroupBox1"); }
    Label& StaticText4() const { return get<Label>("StaticText4"); }
    Label& StaticText3() const { return get<Label>("StaticText3"); }
    GroupBox& GroupBox2() const { return get<GroupBox>("GroupBox2"); }
    PopupMenu& PopupMenu1() const { return get<PopupMenu>("PopupMenu1"); }
    PushButton& PushButton1() const { return get<PushButton>("PushButton1"); }
    Label& StaticText1() const { return get<Label>("StaticText1"); }
    Label& StaticText2() const { return get<Label>("StaticText2"); }

    // ---- Handlers and methods ---------------------------------------------------
    void PopupMenu1_Change();
    void PushButton1_Action();
    void Event_Open();
    // Fills the popup, the address and the description from `updata`.
    void displaydata();

    // ---- State ------------------------------------------------------------------
    std::shared_ptr<UpdateInfoClass> updata;
    std::string CurentHttp;

private:
    BrowserService& browser_;
    MessageService& messages_;
};

} // namespace vantrel
