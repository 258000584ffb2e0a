/*
 * Checks how the PLL database window is built and how its disclosure triangle and resizing show or
 * hide the notes panel on the right. The build tests compare title, sizes, controls in creation
 * order with kind, parent, rectangle and tab index, design values, popup rows, and bound handlers.
 * The panel tests tie the triangle's value to the width: true means narrow at 362, and a click
 * switches to 590 and back. Dragging the width also sets the triangle but keeps the dragged width.
 */
#include "tools/PLLdataBaseWin.h"
#include "support/form_printers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace vantrel {
namespace {

TEST(PLLdataBaseWinBuild, NewWindowShowsThePromptNarrowAndEmpty)
{
    PLLdataBaseWin win;
    EXPECT_EQ(win.title(), "P.L.L. Database");
    EXPECT_EQ(win.width(), 362);
    EXPECT_EQ(win.height(), 550);
    EXPECT_TRUE(win.visible());
    EXPECT_EQ(win.PopupMenu1().selectedRow(), 0);
    EXPECT_EQ(win.PopupMenu1().text(), "Choose a PLL type...");
    // At build time the canvas is visible with no backdrop; only choosing the prompt row later
    // hides it.
    EXPECT_TRUE(win.Canvas1().visible());
    EXPECT_EQ(win.Canvas1().backdrop(), "");
    EXPECT_EQ(win.StaticText2().text(), "");
    EXPECT_TRUE(win.DisclosureTriangle1().value());
    EXPECT_EQ(win.StaticText1().text(), "More Info...");
    EXPECT_EQ(win.GroupBox1().caption(), "PLL Pinout:");
    EXPECT_EQ(win.GroupBox2().caption(), "Notes:");
}

TEST(PLLdataBaseWinBuild, ControlsInCreationOrderWithTheirKindsAndPlaces)
{
    struct Expected {
        const char* name;
        Kind kind;
        const char* parent;
        Rect rect;
        int tabIndex;
    };
    const Expected expected[] = {
        {"PopupMenu1", Kind::PopupMenu, "", {16, 7, 172, 20}, 0},
        {"GroupBox1", Kind::GroupBox, "", {12, 39, 337, 500}, 1},
        {"Canvas1", Kind::Canvas, "GroupBox1", {28, 65, 305, 465}, 0},
        {"DisclosureTriangle1", Kind::DisclosureTriangle, "", {333, 9, 20, 20}, 2},
        {"StaticText1", Kind::Label, "", {237, 7, 88, 20}, 3},
        {"StaticText2", Kind::Label, "", {378, 65, 194, 378}, 4},
        {"GroupBox2", Kind::GroupBox, "", {369, 39, 211, 504}, 5},
    };
    PLLdataBaseWin win;
    ASSERT_EQ(win.controls().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& c = *win.controls()[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(c.name(), expected[i].name);
        EXPECT_EQ(c.kind(), expected[i].kind);
        EXPECT_EQ(c.parentName(), expected[i].parent);
        EXPECT_EQ(c.designRect(), expected[i].rect);
        // The default of -1 lets a missing TabIndex fail, where reading 0 would pass for the first
        // control.
        EXPECT_EQ(c.design().integer("TabIndex", -1), expected[i].tabIndex);
        // Nothing moves or stretches when the window is resized.
        for (auto lock : {"LockLeft", "LockTop", "LockRight", "LockBottom"})
            EXPECT_FALSE(c.design().boolean(lock)) << lock;
        EXPECT_TRUE(c.visible());
        EXPECT_TRUE(c.enabled());
        // Labels are opaque, everything else transparent.
        EXPECT_EQ(c.design().boolean("Transparent"), c.kind() != Kind::Label);
    }
}

TEST(PLLdataBaseWinBuild, DesignValuesOfTheControls)
{
    PLLdataBaseWin win;
    const auto& canvas = win.Canvas1().design();
    // Each default is the opposite of the expected value, so a key missing from the design fails
    // instead of passing on its default.
    EXPECT_FALSE(canvas.boolean("DoubleBuffer", true));
    EXPECT_FALSE(canvas.boolean("AllowFocus", true));
    EXPECT_FALSE(canvas.boolean("AllowTabs", true));
    EXPECT_TRUE(canvas.boolean("AllowFocusRing", false));

    const auto& triangle = win.DisclosureTriangle1().design();
    EXPECT_EQ(triangle.integer("Facing", -1), 0);
    EXPECT_FALSE(triangle.boolean("AllowFocus", true));

    const auto& more = win.StaticText1().design();
    EXPECT_FALSE(more.boolean("Multiline", true));
    EXPECT_EQ(more.integer("TextAlignment", -1), 3);
    EXPECT_FALSE(more.boolean("Selectable", true));
    EXPECT_EQ(more.text("FontName"), "System");

    const auto& notes = win.StaticText2().design();
    EXPECT_TRUE(notes.boolean("Multiline", false));
    EXPECT_EQ(notes.integer("TextAlignment", -1), 0);
    EXPECT_FALSE(notes.boolean("Selectable", true));

    for (const Control* c : {static_cast<Control*>(&win.PopupMenu1()), static_cast<Control*>(&win.GroupBox1()),
                             static_cast<Control*>(&win.GroupBox2())}) {
        EXPECT_EQ(c->design().text("FontName"), "Geneva") << c->name();
        EXPECT_EQ(c->design().number("FontSize"), 12.0) << c->name();
    }
}

TEST(PLLdataBaseWinBuild, WindowDesignLimits)
{
    PLLdataBaseWin win;
    const auto& d = win.windowDesign();
    EXPECT_EQ(d.minWidth, 362);
    EXPECT_EQ(d.minHeight, 550);
    EXPECT_EQ(d.maxWidth, 590);
    EXPECT_EQ(d.maxHeight, 1200);
    EXPECT_TRUE(d.resizeable);
    // The two widths of the triangle are exactly the limits.
    EXPECT_EQ(PLLdataBaseWin::kNarrowWidth, d.minWidth);
    EXPECT_EQ(PLLdataBaseWin::kWideWidth, d.maxWidth);
    // setSize clamps to the design limits: 100 × 100 becomes 362 × 550 and 5000 × 5000 becomes 590
    // × 1200.
    win.setSize(100, 100);
    EXPECT_EQ(win.width(), 362);
    EXPECT_EQ(win.height(), 550);
    win.setSize(5000, 5000);
    EXPECT_EQ(win.width(), 590);
    EXPECT_EQ(win.height(), 1200);
}

TEST(PLLdataBaseWinBuild, SidePanelLiesBeyondTheNarrowWidth)
{
    PLLdataBaseWin win;
    // GroupBox2 starts at 369 and StaticText2 at 378, both hidden at the narrow width of 362.
    for (const Control* c : {static_cast<Control*>(&win.GroupBox2()), static_cast<Control*>(&win.StaticText2())})
        EXPECT_GE(c->designRect().left, 362) << c->name();
    const Rect notes = win.GroupBox2().designRect();
    // The notes box ends at 369 + 211 = 580, leaving a 10-pixel margin at the wide width.
    EXPECT_EQ(590 - (notes.left + notes.width), 10);
    for (const Control* c : {static_cast<Control*>(&win.PopupMenu1()), static_cast<Control*>(&win.GroupBox1()),
                             static_cast<Control*>(&win.DisclosureTriangle1()),
                             static_cast<Control*>(&win.StaticText1())}) {
        const Rect r = c->designRect();
        // Every left-side control ends inside 362; the triangle ends furthest right, at 333 + 20 =
        // 353.
        EXPECT_LE(r.left + r.width, 362) << c->name();
    }
}

TEST(PLLdataBaseWinBuild, PopupRowsExactlyAsWritten)
{
    const std::vector<std::string> rows{
        "Choose a PLL type...", "Cobra 25LTD", "Cobra 29LTD", "HD42853", "KM5624",   "LC7120",    "LC7130",
        "LC7131",               "LC7135",      "LC7136",      "LC7137",  "MB8719",   "MB8733",    "MB8734",
        "MC145104",             "MC145106",    "MC145107",    "MC145109", "MM55104", "MM55106",   "MM55107",
        "MM55116",              "MM55126",     "MN6040",      "MN6040A", "PLL01A",   "PLL02A",    "RCI8719",
        "RCI145106",            "SM5104",      "SM5107",      "SM5109",  "SM5126A",  "SM5126B",   "TC9100P",
        "TC9106",               "TC9109P",     "TC9119",      "UPD2814", "UPD2816",  "uPD2824",   "uPD858",
        "uPD861"};
    PLLdataBaseWin win;
    EXPECT_EQ(win.PopupMenu1().rows(), rows);
    // No two rows are equal even ignoring case, so the comparison's case
    // rule can never change which row matches.
    std::set<std::string> folded;
    for (auto r : rows) {
        for (auto& ch : r)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        folded.insert(r);
    }
    EXPECT_EQ(folded.size(), rows.size());
}

TEST(PLLdataBaseWinBuild, HandlersAreBoundAfterTheDesignValues)
{
    PLLdataBaseWin win;
    EXPECT_TRUE(win.PopupMenu1().hasHandler(Event::Change));
    EXPECT_TRUE(win.DisclosureTriangle1().hasHandler(Event::Action));
    // Building ran neither: no picture chosen, no notes, still narrow.
    EXPECT_EQ(win.Canvas1().backdrop(), "");
    EXPECT_EQ(win.StaticText2().text(), "");
    // onOpen is a callable member that must be set. Running it still chooses nothing and leaves
    // the window narrow on the prompt.
    ASSERT_TRUE(win.onOpen);
    win.onOpen();
    EXPECT_EQ(win.PopupMenu1().selectedRow(), 0);
    EXPECT_EQ(win.Canvas1().backdrop(), "");
    EXPECT_TRUE(win.Canvas1().visible());
    EXPECT_EQ(win.StaticText2().text(), "");
    EXPECT_EQ(win.width(), 362);
}

TEST(PLLdataBaseWinBuild, WindowsShareNoState)
{
    PLLdataBaseWin a;
    PLLdataBaseWin b;
    // Row 6 is LC7130. Changing a and widening it must leave every value of b as built.
    a.PopupMenu1().setSelectedRow(6);
    a.DisclosureTriangle1().click();
    EXPECT_EQ(b.PopupMenu1().selectedRow(), 0);
    EXPECT_EQ(b.Canvas1().backdrop(), "");
    EXPECT_EQ(b.StaticText2().text(), "");
    EXPECT_EQ(b.width(), 362);
    EXPECT_TRUE(b.DisclosureTriangle1().value());
}

// ---- The side panel: triangle and resize rules ------------------------------

TEST(PLLdataBaseWinPanel, ClicksWidenAndNarrowKeepingTheHeight)
{
    PLLdataBaseWin win;
    // The height is set apart from the narrow default first, so the test can show the clicks
    // change only the width.
    win.setSize(362, 700);
    win.DisclosureTriangle1().click();
    EXPECT_FALSE(win.DisclosureTriangle1().value());
    EXPECT_EQ(win.width(), 590);
    EXPECT_EQ(win.height(), 700);
    win.DisclosureTriangle1().click();
    EXPECT_TRUE(win.DisclosureTriangle1().value());
    EXPECT_EQ(win.width(), 362);
    EXPECT_EQ(win.height(), 700);
}

TEST(PLLdataBaseWinPanel, DraggingWiderTurnsTheTriangleAndKeepsTheWidth)
{
    PLLdataBaseWin win;
    // Any width above 362 counts as the panel shown, so the triangle turns while the dragged 400
    // is kept.
    win.setWidth(400);
    EXPECT_FALSE(win.DisclosureTriangle1().value());
    EXPECT_EQ(win.width(), 400);
    // The next click closes the panel.
    win.DisclosureTriangle1().click();
    EXPECT_TRUE(win.DisclosureTriangle1().value());
    // The click narrows to exactly 362 whatever width the drag left.
    EXPECT_EQ(win.width(), 362);
}

TEST(PLLdataBaseWinPanel, DraggingBackToNarrowTurnsTheTriangleSoTheNextClickWidens)
{
    PLLdataBaseWin win;
    win.DisclosureTriangle1().click();
    ASSERT_EQ(win.width(), 590);
    win.setWidth(400); // part of the panel still shows
    EXPECT_FALSE(win.DisclosureTriangle1().value());
    win.setWidth(362);
    // Only the exact narrow width turns the triangle back, which makes the next click widen to
    // 590.
    EXPECT_TRUE(win.DisclosureTriangle1().value());
    win.DisclosureTriangle1().click();
    EXPECT_FALSE(win.DisclosureTriangle1().value());
    EXPECT_EQ(win.width(), 590);
}

TEST(PLLdataBaseWinPanel, HeightOnlyChangesLeaveTheTriangle)
{
    PLLdataBaseWin win;
    // Keeping the width at 362 while the height changes leaves the triangle closed.
    win.setSize(362, 900);
    EXPECT_TRUE(win.DisclosureTriangle1().value());
    EXPECT_EQ(win.width(), 362);
    win.DisclosureTriangle1().click();
    // With the panel open, a change to 590 × 600 keeps the triangle open as well.
    win.setSize(590, 600);
    EXPECT_FALSE(win.DisclosureTriangle1().value());
}

TEST(PLLdataBaseWinPanel, ResizeHandlerWidensNothingByItself)
{
    // Setting the value from code raises no Action here, so a drag to 400
    // stays at 400 instead of jumping to 590.
    PLLdataBaseWin win;
    win.setWidth(590);
    EXPECT_FALSE(win.DisclosureTriangle1().value());
    EXPECT_EQ(win.width(), 590);
    win.setWidth(450);
    EXPECT_FALSE(win.DisclosureTriangle1().value());
    EXPECT_EQ(win.width(), 450);
}

} // namespace
} // namespace vantrel
