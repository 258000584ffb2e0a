#pragma once
// The terms and conditions, asked on a run that finds no preference file.
#include "form/form.h"

#include <functional>
#include <string>

namespace vantrel {

class TermsWin : public Form {
public:
    // `agree` marks the terms agreed and shows the splash window; `disagree`
    // quits. The window closes itself after `agree`.
    TermsWin(std::function<void()> agree, std::function<void()> disagree);

    static const WindowDesign& design();
    static const std::vector<ControlDesign>& controlDesign();
    // The terms: five paragraphs, lines ended by carriage returns.
    static const std::string& termsText();
    static constexpr const char* kAgreementLine = "You must agree to all of the above terms and conditions, otherwise "
                                                  "you must delete all copies in your possession.";

    PushButton& PushButton1() const { return get<PushButton>("PushButton1"); }
    PushButton& PushButton2() const { return get<PushButton>("PushButton2"); }
    Label& StaticText2() const { return get<Label>("StaticText2"); }
    TextArea& EditField1() const { return get<TextArea>("EditField1"); }

    void PushButton1_Action();
    void PushButton2_Action();

private:
    std::function<void()> agree_;
    std::function<void()> disagree_;
};

} // namespace vantrel
