#pragma once
// The tool windows the Windows menu opens: the channel chart, the chip
// database and the N code converter, each a new independent window.
#include "app/services.h"

namespace vantrel {

class StandardToolWindows : public ToolWindowFactory {
public:
    std::unique_ptr<Form> makeChannelFrequencies() override;
    std::unique_ptr<Form> makeDatabase() override;
    std::unique_ptr<Form> makeConverter() override;
};

} // namespace vantrel
