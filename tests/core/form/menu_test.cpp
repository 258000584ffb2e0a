// The menu model's delivery of commands: the frontmost window's handler
// first, then the application's, and window handlers that go with their window.
#include "form/form.h"
#include "form/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

using namespace vantrel;

namespace {

// `frontHasHandler` registers a window handler on `window`, whose return value is
// `windowConsumes`. `frontIsOther` puts `other` in front instead. `expectedRuns` is the order in
// which the handlers must run.
struct DispatchCase {
    const char* what;
    bool frontHasHandler;
    bool windowConsumes;
    bool frontIsOther;
    std::vector<std::string> expectedRuns;
};

void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.what; }

class Dispatch : public ::testing::TestWithParam<DispatchCase> {};

// The application handler never consumes. Only the window handler's return value decides whether
// the application handler still runs.
TEST_P(Dispatch, FrontmostWindowFirstThenTheApplication)
{
    const auto& c = GetParam();
    MenuModel bar;
    Form window(WindowDesign{.title = "w"});
    Form other(WindowDesign{.title = "o"});
    std::vector<std::string> runs;
    if (c.frontHasHandler)
        bar.addWindowHandler(&window, "FilePrint", [&] {
            runs.push_back("window");
            return c.windowConsumes;
        });
    bar.addApplicationHandler("FilePrint", [&] {
        runs.push_back("app");
        return false;
    });
    // The second argument is the frontmost window. A handler registered for `window` runs only
    // when `window` is the one passed.
    bar.dispatch("FilePrint", c.frontIsOther ? &other : &window);
    EXPECT_EQ(runs, c.expectedRuns) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dispatch,
    ::testing::Values(DispatchCase{"window handler, not consumed", true, false, false, {"window", "app"}},
                      DispatchCase{"window handler consumes", true, true, false, {"window"}},
                      DispatchCase{"front window without handler", false, false, false, {"app"}},
                      DispatchCase{"another window in front", true, false, true, {"app"}}));

// `removeWindowHandlers` drops every handler of that window. With no application handler
// registered, dispatching finds nothing and returns false, both for the window and for a null
// front window.
TEST(MenuModel, ClosedWindowsHandlersAreGone)
{
    MenuModel bar;
    Form window(WindowDesign{.title = "w"});
    int runs = 0;
    bar.addWindowHandler(&window, "FilePrint", [&] {
        ++runs;
        return false;
    });
    EXPECT_TRUE(bar.hasWindowHandler(&window, "FilePrint"));
    bar.removeWindowHandlers(&window);
    EXPECT_FALSE(bar.hasWindowHandler(&window, "FilePrint"));
    EXPECT_FALSE(bar.dispatch("FilePrint", &window));
    EXPECT_FALSE(bar.dispatch("FilePrint", nullptr));
    EXPECT_EQ(runs, 0);
}

// The handler removes its own entry during dispatch. It still runs exactly once, and its true
// return is what dispatch reports.
TEST(MenuModel, AHandlerMayDropItsOwnEntryWhileRunning)
{
    MenuModel bar;
    Form window(WindowDesign{.title = "w"});
    int runs = 0;
    bar.addWindowHandler(&window, "FilePrint", [&] {
        bar.removeWindowHandlers(&window);
        ++runs;
        return true;
    });
    EXPECT_TRUE(bar.dispatch("FilePrint", &window));
    EXPECT_EQ(runs, 1);
}

} // namespace
