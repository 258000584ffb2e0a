/*
 * Builds the terms window from its design rows, binding only the two buttons' Action events, then
 * shows it. Agreeing runs its callback and closes the window; disagreeing only runs its callback.
 */
#include "app/TermsWin.h"

#include "app/terms_design.h"

namespace vantrel {

namespace {

// The two buttons, the only controls whose events reach the window.
constexpr HandlerBinding<TermsWin> kBindings[] = {
    {"PushButton1", Event::Action, &TermsWin::PushButton1_Action},
    {"PushButton2", Event::Action, &TermsWin::PushButton2_Action},
};

} // namespace

TermsWin::TermsWin(std::function<void()> agree, std::function<void()> disagree)
    : Form(termsWindowDesign()), agree_(std::move(agree)), disagree_(std::move(disagree))
{
    for (const auto& row : termsControlDesign())
        createBound(*this, row, kBindings);
    show();
}

void TermsWin::PushButton1_Action()
{
    // An empty callback is skipped, so the window still closes on agree.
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
