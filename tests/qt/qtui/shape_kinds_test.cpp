// The painted kinds: lines, rectangles and round rectangles in their design
// colours, and the canvas drawing its picture.
#include "qt/qtui/binder_fixture.h"
#include "qtui/form_widgets.h"



#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace vantrel {
namespace {

using namespace vantrel::testing;

// ---- Painted kinds ---------------------------------------------------------------------------------------

TEST_F(Binder, ShapesArePaintedWithTheirDesignColours)
{
    build({
        row(Kind::Line, "Across", 10, 150, 100, 150, {}, {{"LineColor", Color{0x00FF00}}}),
        // A line whose parent is a 3-pixel line: not clipped by it.
        row(Kind::Line, "Down", 150, 100, 150, 190, {}, {{"LineColor", Color{0x00FF00}}}, "Across"),
        row(Kind::Rectangle, "Box", 200, 20, 60, 40, {},
            {{"FillColor", Color{0x0000FF}}, {"TopLeftColor", Color{0xFF0000}}, {"BottomRightColor", Color{0x00FF00}},
             {"BorderThickness", 2.0}}),
        row(Kind::RoundRectangle, "Rounded", 100, 200, 60, 40, {}, {{"FillColor", Color{0x0000FF}}}),
    });
    const QImage image = view->content()->grab().toImage();
    auto at = [&image](int x, int y) { return QColor(image.pixel(x, y)); };
    EXPECT_EQ(at(55, 150), QColor(0, 0xFF, 0));
    EXPECT_EQ(at(150, 145), QColor(0, 0xFF, 0));
    EXPECT_EQ(at(230, 40), QColor(0, 0, 0xFF));
    EXPECT_EQ(at(200, 40), QColor(0xFF, 0, 0)) << "left border";
    EXPECT_EQ(at(230, 21), QColor(0xFF, 0, 0)) << "top border";
    EXPECT_EQ(at(259, 40), QColor(0, 0xFF, 0)) << "right border";
    EXPECT_EQ(at(230, 58), QColor(0, 0xFF, 0)) << "bottom border";
    EXPECT_EQ(at(130, 220), QColor(0, 0, 0xFF));
    EXPECT_NE(at(100, 200), QColor(0, 0, 0xFF)) << "the corner is rounded off";
    EXPECT_FALSE(view->widget("Down")->isHidden());
    EXPECT_TRUE(view->widget("Box")->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(Binder, CanvasDrawsThePictureTheLoaderGives)
{
    build(everyKind());
    auto* canvas = w<CanvasWidget>("Canvas1");
    std::string asked;
    view->setPictureLoader([&asked](const std::string& name) {
        asked = name;
        if (name == "missing")
            return QImage();
        if (name == "broken")
            throw std::runtime_error("unreadable");
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        return red;
    });
    EXPECT_TRUE(canvas->picture().isNull()) << "no backdrop, no picture";
    form->get<Canvas>("Canvas1").setBackdrop("dial");
    EXPECT_EQ(asked, "dial");
    ASSERT_FALSE(canvas->picture().isNull());
    EXPECT_EQ(QColor(canvas->grab().toImage().pixel(2, 2)), QColor(Qt::red));
    form->get<Canvas>("Canvas1").setBackdrop("missing");
    EXPECT_TRUE(canvas->picture().isNull());
    form->get<Canvas>("Canvas1").setBackdrop("broken");
    EXPECT_TRUE(canvas->picture().isNull());
}

} // namespace
} // namespace vantrel
