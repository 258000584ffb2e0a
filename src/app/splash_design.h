#pragma once
// Design table of the splash window, in creation order.
#include "form/design.h"

#include <vector>

namespace vantrel {

const WindowDesign& splashWindowDesign();
const std::vector<ControlDesign>& splashControlDesign();

} // namespace vantrel
