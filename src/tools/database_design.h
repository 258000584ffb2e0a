#pragma once
// Design values of the PLL chip database window and its seven controls.
#include "form/design.h"

#include <vector>

namespace vantrel {

const WindowDesign& pllDataBaseWindowDesign();
// The seven controls in creation order.
const std::vector<ControlDesign>& pllDataBaseControlDesign();

} // namespace vantrel
