#pragma once
// A message service that records what it is asked to show.
#include "platform/services.h"

#include <string>
#include <vector>

namespace vantrel::testing {

class FakeMessages : public MessageService {
public:
    void show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

} // namespace vantrel::testing
