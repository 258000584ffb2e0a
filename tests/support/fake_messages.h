#pragma once
// A message service that records what it is asked to show.
#include "platform/services.h"

#include <functional>
#include <string>
#include <vector>

namespace vantrel::testing {

struct FakeMessages : MessageService {
    std::vector<std::string> shown;
    // Runs while the "box" is open, before show() returns.
    std::function<void(const std::string&)> onShow;
    void show(const std::string& text) override
    {
        shown.push_back(text);
        if (onShow)
            onShow(text);
    }
};

} // namespace vantrel::testing
