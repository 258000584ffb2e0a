// The guard every Qt event's work runs under: whatever the work throws is
// told once and goes no further, also when the telling fails.
#include "form/form.h"
#include "qtui/guarded.h"
#include "support/fake_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::FakeMessages;

struct Thrown {
    const char* name;
    std::function<void()> action;
    std::vector<std::string> shown;
};

void PrintTo(const Thrown& c, std::ostream* os) { *os << c.name; }

class Guarded : public ::testing::TestWithParam<Thrown> {};

TEST_P(Guarded, TellsWhatTheActionThrewOnce)
{
    FakeMessages messages;
    guarded(messages, GetParam().action);
    EXPECT_EQ(messages.shown, GetParam().shown);
}

TEST_P(Guarded, LetsNothingOutWhenTheMessageCannotBeShown)
{
    FakeMessages messages;
    messages.onShow = [](const std::string&) { throw std::runtime_error("no box"); };
    guarded(messages, GetParam().action); // a throw through noexcept would end the test program
    EXPECT_EQ(messages.shown, GetParam().shown);
}

TEST_P(Guarded, LetsNothingOutWithNoOneToTell)
{
    bool ran = false;
    guarded(nullptr, [&] {
        ran = true;
        GetParam().action();
    });
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(
    Boundary, Guarded,
    ::testing::Values(Thrown{"Nothing", [] {}, {}},
                      Thrown{"FormError", [] { throw FormError("Nil object: no control named Label9"); },
                             {"Nil object: no control named Label9"}},
                      Thrown{"StandardException", [] { throw std::length_error("too long"); }, {"too long"}},
                      Thrown{"NoException", [] { throw 42; }, {"An unexpected error occurred."}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantrel
