#pragma once
// Design table of the About window, in creation order.
#include "form/design.h"

#include <vector>

namespace vantrel {

const WindowDesign& aboutWindowDesign();
const std::vector<ControlDesign>& aboutControlDesign();

} // namespace vantrel
