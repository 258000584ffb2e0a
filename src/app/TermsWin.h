#pragma once
// The terms and conditions, asked on a run that finds no preference file.
#include "form/form.h"

#include <functional>

namespace vantrel {

class TermsWin : public Form {
public:
    // `agree` marks the terms agreed and shows the splash window; `disagree`
    // quits. The window closes itself after `agree`.
    TermsWin(std::function<void()> agree, std::function<void()> disagree);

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
