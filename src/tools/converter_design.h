#pragma once
// Design table of the "N" code converter window, in creation order.
#include "form/design.h"

#include <vector>

namespace vantrel {

const WindowDesign& ncodeConverterWindowDesign();
const std::vector<ControlDesign>& ncodeConverterControlDesign();

} // namespace vantrel
