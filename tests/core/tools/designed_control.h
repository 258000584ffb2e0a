#pragma once
// Shared by the tool windows' design tests: what a control shows at creation,
// and one row of a window's expected design.
#include "form/form.h"

#include <cstdint>
#include <string>

namespace vantrel::tools_testing {

inline std::string shownText(const Control& c)
{
    switch (c.kind()) {
    case Kind::Label: return static_cast<const Label&>(c).text();
    case Kind::PushButton: return static_cast<const PushButton&>(c).caption();
    case Kind::RadioButton: return static_cast<const RadioButton&>(c).caption();
    case Kind::GroupBox: return static_cast<const GroupBox&>(c).caption();
    case Kind::TextField: return static_cast<const TextField&>(c).text();
    default: return {};
    }
}

struct DesignedControl {
    const char* name;
    const char* parent; // "" for the window
    Rect rect;
    std::string text;
    std::int64_t tabIndex;
};

} // namespace vantrel::tools_testing
