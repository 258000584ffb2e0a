#pragma once
// The chip notes of the PLL chip database window: for each popup row, the
// group of like chips and short remarks, as one text with carriage returns.
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The note of a popup row text; nothing for a text that is no popup row.
std::optional<std::string> chipNote(std::string_view rowText);

} // namespace vantrel
