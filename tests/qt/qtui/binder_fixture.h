/*
 * Builds small forms from design rows for the binder tests, and provides a gtest fixture that
 * holds a form, its window view and fake messages. A test calls build with rows: makeForm creates
 * each control in row order, and a FormWindow is then made over the form. showView shows the form
 * and waits until the window is exposed. count, w and centre need build to have run first, because
 * they read the current form or view.
 */
#pragma once
// Small hand-made forms for the binder's tests and the fixture that shows
// them: one control of every kind, rows written like a design table.
#include "support/fake_messages.h"
#include "support/gui_input.h"
#include "qtui/form_window.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Named, not anonymous: the fixture is one type in every test file.
namespace vantrel::testing {

inline ControlDesign row(Kind kind, std::string_view name, int left, int top, int width, int height,
                  std::string_view text = {}, std::vector<DesignValue> values = {}, std::string_view parent = {},
                  int page = 0)
{
    return ControlDesign{.kind = kind,
                         .name = name,
                         .parent = parent,
                         .page = page,
                         .left = left,
                         .top = top,
                         .width = width,
                         .height = height,
                         .text = text,
                         .values = std::move(values)};
}

inline WindowDesign windowDesign(int w = 400, int h = 300)
{
    // The limits follow from the design size. For example, windowDesign(300, 200) gives a minimum
    // of 300 x 200 and a maximum of 400 x 300.
    return WindowDesign{.title = "Test window", .width = w, .height = h, .minWidth = w, .minHeight = h,
                        .maxWidth = w + 100, .maxHeight = h + 100};
}

// One control of every kind, with a tab panel holding two pages.
inline std::vector<ControlDesign> everyKind()
{
    // Rows on the tab panel name it as parent and give their page, counted from 1. InPage2Group
    // sits in a page-2 group and is marked page 2 as well.
    return {
        row(Kind::Label, "Label1", 10, 10, 100, 20, "Hello"),
        row(Kind::PushButton, "Button1", 10, 40, 80, 22, "Go", {{"Enabled", true}}),
        row(Kind::PopupMenu, "Popup1", 100, 40, 80, 22, "a\rb\rc"),
        row(Kind::RadioButton, "Radio1", 190, 10, 80, 20, "One"),
        row(Kind::RadioButton, "Radio2", 190, 30, 80, 20, "Two", {{"Value", false}}),
        row(Kind::CheckBox, "Check1", 190, 50, 80, 20, "Tick"),
        row(Kind::Slider, "Slider1", 10, 70, 170, 20, {}, {{"MaximumValue", 100}}),
        row(Kind::TextField, "Field1", 10, 95, 80, 22, {}, {{"Enabled", true}}),
        row(Kind::TextArea, "Area1", 280, 10, 110, 50),
        row(Kind::ListBox, "List1", 280, 70, 110, 100, "A\tB\tC",
            {{"ColumnCount", 3}, {"ColumnWidths", "30,40,"}, {"HasHeader", true}}),
        row(Kind::GroupBox, "Group1", 100, 95, 80, 40, "Frame"),
        row(Kind::Canvas, "Canvas1", 190, 75, 40, 40),
        row(Kind::DisclosureTriangle, "Tri1", 240, 75, 16, 16),
        row(Kind::Separator, "Sep1", 10, 125, 80, 4),
        row(Kind::Timer, "Timer1", 0, 0, 0, 0, {}, {{"Mode", 0}, {"Period", 10}}),
        row(Kind::TabPanel, "Tabs1", 10, 175, 380, 120, "Page one\rPage two"),
        row(Kind::Label, "OnPage1", 20, 210, 80, 20, "first", {}, "Tabs1", 1),
        row(Kind::Label, "OnPage2", 20, 210, 80, 20, "second", {}, "Tabs1", 2),
        row(Kind::GroupBox, "Page2Group", 120, 205, 150, 60, "", {}, "Tabs1", 2),
        row(Kind::Label, "InPage2Group", 130, 215, 80, 20, "inner", {}, "Page2Group", 2),
    };
}

inline std::unique_ptr<Form> makeForm(const std::vector<ControlDesign>& rows, WindowDesign design = windowDesign())
{
    auto form = std::make_unique<Form>(std::move(design));
    // Creation order is kept, because the tests expect widget stacking to follow it.
    for (const auto& r : rows)
        form->create(r);
    return form;
}

class Binder : public ::testing::Test {
protected:
    void build(const std::vector<ControlDesign>& rows, WindowDesign design = windowDesign())
    {
        // The old view refers to the old form, so it must go before that form is replaced.
        view.reset(); // a view never outlives its form
        form = makeForm(rows, std::move(design));
        view = std::make_unique<FormWindow>(*form, messages);
    }
    void showView()
    {
        form->show();
        // A failed ASSERT here returns only from showView. The calling test keeps running.
        ASSERT_TRUE(waitExposed(view.get()));
    }
    // Counts the runs of a control's handler.
    int& count(std::string_view name, Event event)
    {
        // std::map keeps element addresses stable, so the counter captured below stays valid as
        // more names are added. Counting the same name twice binds a second handler to the same
        // counter.
        int& n = counts[std::string(name)];
        form->get<Control>(name).bind(event, [&n] { ++n; });
        return n;
    }
    template <class W> W* w(std::string_view name) const
    {
        auto* widget = view->widgetAs<W>(name);
        // A missing widget fails the test with the control's name but still returns null, so
        // callers that dereference it crash after the failure is reported.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QPoint centre(std::string_view name) const
    {
        const Rect r = form->placedRect(form->get<Control>(name));
        // Uses the placed rectangle rather than the design one, with integer halves. For example,
        // (10, 40, 80, 22) gives the point (50, 51).
        return QPoint(r.left + r.width / 2, r.top + r.height / 2);
    }

    FakeMessages messages;
    std::unique_ptr<Form> form;
    std::unique_ptr<FormWindow> view;
    std::map<std::string, int> counts;
};

} // namespace vantrel::testing
