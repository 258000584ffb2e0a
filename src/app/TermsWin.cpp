#include "app/TermsWin.h"

#include "app/terms_design.h"

namespace vantrel {

TermsWin::TermsWin(std::function<void()> agree, std::function<void()> disagree)
    : Form(termsWindowDesign()), agree_(std::move(agree)), disagree_(std::move(disagree))
{
    for (const auto& row : termsControlDesign()) {
        create(row);
        if (row.name == "PushButton1")
            PushButton1().bind(Event::Action, [this] { PushButton1_Action(); });
        else if (row.name == "PushButton2")
            PushButton2().bind(Event::Action, [this] { PushButton2_Action(); });
    }
    show();
}

void TermsWin::PushButton1_Action()
{
    if (agree_)
        agree_();
    close();
}

void TermsWin::PushButton2_Action()
{
    if (disagree_)
        disagree_();
}

} // namespace vantrel
