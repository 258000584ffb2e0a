#pragma once
// Shared by the tool windows' design tests: what a control shows at creation,
// and one row of a window's expected design.
#include "form/form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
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

// Each row's control stands under its parent, in its place, with its text and
// its place in the tab order.
inline void expectDesigned(const Form& window, std::span<const DesignedControl> rows)
{
    for (const auto& row : rows) {
        const Control& c = window.get<Control>(row.name);
        EXPECT_EQ(c.parentName(), row.parent) << row.name;
        EXPECT_EQ(c.designRect(), row.rect) << row.name;
        EXPECT_EQ(shownText(c), row.text) << row.name;
        EXPECT_EQ(c.design().integer("TabIndex"), row.tabIndex) << row.name;
    }
}

} // namespace vantrel::tools_testing
