#pragma once
// The application's exit and update-check services, recording their calls.
#include "app/services.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrel::testing {

struct FakeExit : ExitService {
    std::vector<int> statuses;
    void quit(int status) override { statuses.push_back(status); }
};

// Counts the checks in a counter the test owns, so the count outlives the
// socket the application drops at its end.
struct FakeUpdateCheck : UpdateCheck {
    int* checks;
    explicit FakeUpdateCheck(int* counter) : checks(counter) {}
    void CheckForUpdate(bool force) override
    {
        EXPECT_TRUE(force) << "the application's checks always report";
        ++*checks;
    }
};

} // namespace vantrel::testing
