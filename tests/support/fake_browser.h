#pragma once
// A browser that records the addresses it is asked to open.
#include "platform/services.h"

#include <string>
#include <vector>

namespace vantrel::testing {

struct FakeBrowser : BrowserService {
    std::vector<std::string> opened;
    void open(const std::string& address) override { opened.push_back(address); }
};

} // namespace vantrel::testing
