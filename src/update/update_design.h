#pragma once
// Design table of the update window, in creation order.
#include "form/design.h"

#include <vector>

namespace vantrel {

// The window's design values and its eight controls in creation order.
const WindowDesign& updateWindowDesign();
const std::vector<ControlDesign>& updateControlDesign();

} // namespace vantrel
