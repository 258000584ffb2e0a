#pragma once
// Names of the cases of a table-driven test, made from the row they run, so
// that a failing line reads like the row: "LC7136_LC7137_RX", not "/17".
#include <cctype>
#include <string>
#include <string_view>

namespace vantrel::testing {

// The text with every character that a test name cannot hold as '_'.
inline std::string caseName(std::string_view text)
{
    std::string name;
    for (char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name.empty() ? "_" : name;
}

} // namespace vantrel::testing
