// The timer kind: fired by its mode, stopped when turned off, and its
// handler's failure reported once.
#include "qt/qtui/binder_fixture.h"



#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace vantrel::testing;

TEST_F(Binder, TimerHandlerFailureIsReportedAndTheTimerStopsWhenSingle)
{
    build(everyKind());
    form->get<Control>("Timer1").bind(Event::Action, [] { throw FormError("timer failed"); });
    form->get<Timer>("Timer1").setMode(1);
    ASSERT_TRUE(waitFor([&] { return messages.shown.size() == 1u; }));
    EXPECT_EQ(form->get<Timer>("Timer1").mode(), 0);
    pump(50);
    EXPECT_EQ(messages.shown.size(), 1u);
}

// ---- Timers --------------------------------------------------------------------------------------

TEST_F(Binder, TimerFiresByItsModeAndStopsWhenTurnedOff)
{
    build(everyKind());
    int& runs = count("Timer1", Event::Action);
    pump(40);
    EXPECT_EQ(runs, 0) << "mode 0 is off";
    form->get<Timer>("Timer1").setMode(1);
    ASSERT_TRUE(waitFor([&] { return runs == 1; }));
    pump(40);
    EXPECT_EQ(runs, 1) << "a single-shot timer fires once";
    form->get<Timer>("Timer1").setMode(2);
    ASSERT_TRUE(waitFor([&] { return runs >= 3; }));
    form->get<Timer>("Timer1").setMode(0);
    const int stopped = runs;
    pump(40);
    EXPECT_EQ(runs, stopped);
}

} // namespace
} // namespace vantrel
