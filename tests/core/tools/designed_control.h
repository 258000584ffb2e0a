#pragma once
// Shared by the tool windows' design tests: what a control shows at creation,
// and one row of a window's expected design.
#include "form/form.h"
#include "support/form_printers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The names of the window's controls in creation order.
inline std::vector<std::string> controlNames(const Form& window)
{
    std::vector<std::string> names;
    for (const auto& c : window.controls())
        names.push_back(c->name());
    return names;
}

struct DesignedControl {
    const char* name;
    const char* parent; // "" for the window
    Rect rect;
    std::string text;
    std::int64_t tabIndex;
};

// The rows are the window's controls in creation order; each row's control
// stands under its parent, in its place, with its text and its place in the
// tab order.
inline void expectDesigned(const Form& window, std::span<const DesignedControl> rows)
{
    std::vector<std::string> expected;
    for (const auto& row : rows)
        expected.emplace_back(row.name);
    EXPECT_EQ(controlNames(window), expected) << "the window's controls in creation order";
    for (const auto& row : rows) {
        const Control& c = window.get<Control>(row.name);
        EXPECT_EQ(c.parentName(), row.parent) << row.name;
        EXPECT_EQ(c.designRect(), row.rect) << row.name;
        EXPECT_EQ(shownText(c), row.text) << row.name;
        EXPECT_EQ(c.design().integer("TabIndex"), row.tabIndex) << row.name;
    }
}

// One control accessor of a window, as the window's list of controls
// declares it (the *_controls.inc file).
template <class Window> struct Accessor {
    std::string_view name;
    Kind kind;
    Control& (*get)(const Window&);
};

// The accessors, in the order the list declares them, are the window's
// controls in creation order, and each returns the control of its own name
// as its own kind.
template <class Window> void expectAccessorsInCreationOrder(const Window& window, std::span<const Accessor<Window>> list)
{
    std::vector<std::string> declared;
    for (const auto& a : list)
        declared.emplace_back(a.name);
    EXPECT_EQ(declared, controlNames(window)) << "the list of controls against the controls the window creates";
    for (const auto& a : list) {
        const Control* shown = nullptr;
        EXPECT_NO_THROW(shown = &a.get(window)) << a.name;
        if (!shown)
            continue;
        EXPECT_EQ(shown, window.find(a.name)) << a.name;
        EXPECT_EQ(shown->kind(), a.kind) << a.name;
    }
}

} // namespace vantrel::tools_testing
