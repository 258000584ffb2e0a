// The timer kind: fired by its mode, stopped when turned off, and its
// handler's failure reported once.
#include "qt/qtui/binder_fixture.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace vantrel::testing;

// Waits until a timer of `period` ms started now has fired twice. A timer of
// that period that runs now would have fired by then, whatever the load: Qt
// fires timers in the order they fall due, and the second period covers one
// that Qt moves a little to share a wake-up with others.
void waitTwoPeriods(int period)
{
    QTimer witness;
    int fired = 0;
    QObject::connect(&witness, &QTimer::timeout, [&fired] { ++fired; });
    witness.start(period);
    ASSERT_TRUE(waitFor([&fired] { return fired >= 2; }));
}

TEST_F(Binder, TimerHandlerFailureIsReportedAndTheTimerStopsWhenSingle)
{
    build(everyKind());
    form->get<Control>("Timer1").bind(Event::Action, [] { throw FormError("timer failed"); });
    form->get<Timer>("Timer1").setMode(1);
    ASSERT_TRUE(waitFor([&] { return messages.shown.size() == 1u; }));
    EXPECT_EQ(form->get<Timer>("Timer1").mode(), 0);
    waitTwoPeriods(form->get<Timer>("Timer1").period());
    EXPECT_EQ(messages.shown.size(), 1u);
}

// ---- Timers --------------------------------------------------------------------------------------

TEST_F(Binder, TimerFiresByItsModeAndStopsWhenTurnedOff)
{
    build(everyKind());
    int& runs = count("Timer1", Event::Action);
    const int period = form->get<Timer>("Timer1").period();
    waitTwoPeriods(period);
    EXPECT_EQ(runs, 0) << "mode 0 is off";
    form->get<Timer>("Timer1").setMode(1);
    ASSERT_TRUE(waitFor([&] { return runs == 1; }));
    waitTwoPeriods(period);
    EXPECT_EQ(runs, 1) << "a single-shot timer fires once";
    form->get<Timer>("Timer1").setMode(2);
    ASSERT_TRUE(waitFor([&] { return runs >= 3; }));
    form->get<Timer>("Timer1").setMode(0);
    const int stopped = runs;
    waitTwoPeriods(period);
    EXPECT_EQ(runs, stopped);
}

} // namespace
} // namespace vantrel
