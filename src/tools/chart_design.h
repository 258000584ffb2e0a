#pragma once
// Design table of the channel-frequency chart window, in creation order.
#include "form/design.h"

#include <vector>

namespace vantrel {

const WindowDesign& channelChartWindowDesign();
const std::vector<ControlDesign>& channelChartControlDesign();

} // namespace vantrel
