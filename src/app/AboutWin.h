#pragma once
// What the program is for, its version and copyright, and a link to the
// maker's home page.
#include "form/form.h"
#include "platform/services.h"

namespace vantrel {

class AboutWin : public Form {
public:
    explicit AboutWin(BrowserService& browser);

    void Layout();
    void CreateControls();
    void _CreateControls0();

    Label& StaticText1() const { return get<Label>("StaticText1"); }
    GroupBox& GroupBox1() const { return get<GroupBox>("GroupBox1"); }
    Label& StaticText2() const { return get<Label>("StaticText2"); }
    Label& StaticText3() const { return get<Label>("StaticText3"); }
    Label& StaticText4() const { return get<Label>("StaticText4"); }
    Label& StaticText8() const { return get<Label>("StaticText8"); }
    GroupBox& GroupBox2() const { return get<GroupBox>("GroupBox2"); }

    bool StaticText3_MouseDown();
    void Event_Open();

private:
    BrowserService& browser_;
};

} // namespace vantrel
