// The painted kinds: lines, rectangles and round rectangles in their design
// colours, and the canvas drawing its picture.
#include "qt/qtui/binder_fixture.h"
#include "qtui/form_widgets.h"
#include "support/case_names.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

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
    auto at = [&image](int x, int y) { return colourAt(image, x, y); };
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
    EXPECT_EQ(colourAt(canvas->grab().toImage(), 2, 2), QColor(Qt::red));
    form->get<Canvas>("Canvas1").setBackdrop("missing");
    EXPECT_TRUE(canvas->picture().isNull());
    form->get<Canvas>("Canvas1").setBackdrop("broken");
    EXPECT_TRUE(canvas->picture().isNull());
}

TEST_F(Binder, CanvasAsksForTheFinerPictureOnlyWhenTheScreenWantsIt)
{
    build(everyKind());
    auto* canvas = w<CanvasWidget>("Canvas1");
    std::vector<std::string> asked;
    view->setPictureLoader([&asked](const std::string& name) {
        asked.push_back(name);
        if (name == "broken@2x.png")
            throw std::runtime_error("unreadable");
        QImage image(name.find("@2x") == std::string::npos ? QSize(8, 8) : QSize(16, 16), QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.setDevicePixelRatio(name.find("@2x") == std::string::npos ? 1.0 : 2.0);
        return image;
    });
    form->get<Canvas>("Canvas1").setBackdrop("dial.gif");
    canvas->pictureFor(1.0);
    EXPECT_EQ(asked, std::vector<std::string>{"dial.gif"}) << "one device pixel per point: no finer picture";
    canvas->grab();
    EXPECT_EQ(asked.size(), canvas->devicePixelRatioF() > 1.0 ? 2u : 1u)
        << "a paint on this screen asks for the finer picture only above one device pixel per point";
    EXPECT_EQ(canvas->pictureFor(2.0).devicePixelRatio(), 2.0);
    canvas->pictureFor(1.5);
    canvas->pictureFor(2.0);
    EXPECT_EQ(asked, (std::vector<std::string>{"dial.gif", "dial@2x.png"})) << "asked once";

    // One that cannot be had leaves the design-size picture, scaled.
    form->get<Canvas>("Canvas1").setBackdrop("broken.gif");
    const QImage drawn = canvas->pictureFor(2.0);
    EXPECT_EQ(asked.back(), "broken@2x.png");
    EXPECT_EQ(drawn.size(), QSize(16, 16));
    EXPECT_EQ(drawn.devicePixelRatio(), 2.0);
}

// A picture and its finer version told apart by colour: the picture is red,
// the finer version a black and white checkerboard, whose smooth scaling
// shows grey and whose pixel-doubling never does.
struct RatioCase {
    const char* what;
    qreal ratio;
    bool finerShipped;
    QSize finerSize;
    QSize drawnSize;
    enum { Picture, Finer, FinerScaled, PictureScaled } drawn;
};

void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.what; }

class CanvasAtRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(CanvasAtRatio, DrawsTheDetailTheScreenHas)
{
    const RatioCase& c = GetParam();
    QImage picture(10, 6, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    QImage finer(c.finerSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < finer.height(); ++y)
        for (int x = 0; x < finer.width(); ++x)
            finer.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    finer.setDevicePixelRatio(2.0);
    int asked = 0;
    CanvasWidget canvas;
    canvas.setPicture(picture, [&] {
        ++asked;
        return c.finerShipped ? finer : QImage();
    });

    const QImage drawn = canvas.pictureFor(c.ratio);
    EXPECT_EQ(drawn.size(), c.drawnSize) << c.what;
    EXPECT_EQ(drawn.deviceIndependentSize().toSize(), picture.size()) << c.what;
    EXPECT_EQ(asked, c.ratio > 1.0 ? 1 : 0) << c.what;
    auto anyPixel = [&drawn](auto test) {
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (test(QColor(drawn.pixel(x, y))))
                    return true;
        return false;
    };
    const bool red = anyPixel([](QColor p) { return p == QColor(Qt::red); });
    const bool grey = anyPixel([](QColor p) { return p.red() == p.blue() && p.red() > 20 && p.red() < 235; });
    switch (c.drawn) {
    case RatioCase::Picture:
        EXPECT_EQ(drawn.cacheKey(), picture.cacheKey()) << c.what;
        break;
    case RatioCase::Finer:
        EXPECT_EQ(drawn.cacheKey(), finer.cacheKey()) << c.what;
        break;
    case RatioCase::FinerScaled:
        EXPECT_EQ(drawn.devicePixelRatio(), c.ratio) << c.what;
        EXPECT_FALSE(red) << c.what;
        EXPECT_TRUE(grey) << c.what << ": scaled smoothly";
        break;
    case RatioCase::PictureScaled:
        EXPECT_EQ(drawn.devicePixelRatio(), c.ratio) << c.what;
        EXPECT_TRUE(red) << c.what;
        break;
    }
    // Asked again, the same image: scaled once, not at every paint.
    EXPECT_EQ(canvas.pictureFor(c.ratio).cacheKey(), drawn.cacheKey()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, CanvasAtRatio,
    ::testing::Values(
        RatioCase{"one device pixel per point", 1.0, true, {20, 12}, {10, 6}, RatioCase::Picture},
        RatioCase{"two device pixels per point", 2.0, true, {20, 12}, {20, 12}, RatioCase::Finer},
        RatioCase{"1.25", 1.25, true, {20, 12}, {13, 8}, RatioCase::FinerScaled},
        RatioCase{"1.5", 1.5, true, {20, 12}, {15, 9}, RatioCase::FinerScaled},
        RatioCase{"3", 3.0, true, {20, 12}, {30, 18}, RatioCase::FinerScaled},
        RatioCase{"no finer picture shipped", 1.5, false, {20, 12}, {15, 9}, RatioCase::PictureScaled},
        RatioCase{"a finer picture of another size", 2.0, true, {22, 12}, {20, 12}, RatioCase::PictureScaled}),
    [](const auto& info) { return caseName(info.param.what); });

} // namespace
} // namespace vantrel
