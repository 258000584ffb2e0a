#pragma once
#include "form/design.h"

#include <vector>

namespace vantrel {

// The simulator window's design values and its 203 controls in creation order.
const WindowDesign& simulatorWindowDesign();
const std::vector<ControlDesign>& simulatorControlDesign();

} // namespace vantrel
