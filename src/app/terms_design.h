#pragma once
// Design table of the terms window, in creation order.
#include "form/design.h"

#include <string>
#include <vector>

namespace vantrel {

const WindowDesign& termsWindowDesign();
const std::vector<ControlDesign>& termsControlDesign();
// The terms shown in the text area: five paragraphs, lines ended by carriage
// returns.
const std::string& termsText();

} // namespace vantrel
