#include "qtui/form_widgets.h"
#include "qtui/form_window.h"
#include "qtui/pictures.h"
#include "support/child_test.h"
#include "support/fake_messages.h"
#include "support/popup_rows.h"
#include "support/qt_printers.h"
#include "tools/PLLdataBaseWin.h"
#include "tools/database_pictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace vantrel {
namespace {

constexpr QRgb kNearWhiteFill = qRgb(250, 250, 244);

QImage rawResource(const std::string& name)
{
    return QImage(QStringLiteral(":/") + QString::fromStdString(name)).convertToFormat(QImage::Format_ARGB32);
}

TEST(PictureCache, SecondRequestGivesTheSameImageWithoutReading)
{
    PictureCache cache;
    QImage first = cache.picture("LC7130pinout.gif");
    ASSERT_FALSE(first.isNull());
    QImage second = cache.picture("LC7130pinout.gif");
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    EXPECT_EQ(cache.reads(), 1);
    // Another drawing is read on its own; the first stays kept.
    EXPECT_FALSE(cache.picture("uPD858pinout.gif").isNull());
    EXPECT_EQ(cache.reads(), 2);
    EXPECT_EQ(cache.picture("LC7130pinout.gif").cacheKey(), first.cacheKey());
    EXPECT_EQ(cache.reads(), 2);
}

TEST(PictureCache, AMissingFileIsTriedAgainAndKeptOnceItLoads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PictureCache cache(dir.path());
    const std::string name = "uPD861pinout.gif";
    const QString path = dir.filePath(QString::fromStdString(name));

    EXPECT_TRUE(cache.picture(name).isNull());
    EXPECT_FALSE(cache.holds(name));
    EXPECT_TRUE(cache.picture(name).isNull());
    EXPECT_EQ(cache.reads(), 2);

    ASSERT_TRUE(QFile::copy(QStringLiteral(":/uPD861pinout.gif"), path));
    QImage loaded = cache.picture(name);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_TRUE(cache.holds(name));
    EXPECT_EQ(cache.reads(), 3);

    // Once kept, the file is not read again, even when it goes away.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(cache.picture(name).cacheKey(), loaded.cacheKey());
    EXPECT_EQ(cache.reads(), 3);
}

TEST(PictureCache, AnUnreadableFileGivesNoPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile junk(dir.filePath(QStringLiteral("LC7120pinout.gif")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("GIF89a but not really");
    junk.close();
    PictureCache cache(dir.path());
    EXPECT_TRUE(cache.picture("LC7120pinout.gif").isNull());
    EXPECT_FALSE(cache.holds("LC7120pinout.gif"));
}

TEST(PictureCache, NoNameNoPictureNoRead)
{
    PictureCache cache;
    EXPECT_TRUE(cache.picture("").isNull());
    EXPECT_EQ(cache.reads(), 0);
}

class PinoutDrawing : public ::testing::TestWithParam<std::string> {};

TEST_P(PinoutDrawing, ExactWhiteIsTransparentAndEverythingElseOpaque)
{
    PictureCache cache;
    const QImage shown = cache.picture(GetParam()).convertToFormat(QImage::Format_ARGB32);
    const QImage raw = rawResource(GetParam());
    ASSERT_FALSE(shown.isNull());
    ASSERT_EQ(shown.size(), raw.size());
    int fill = 0, clear = 0;
    for (int y = 0; y < raw.height(); ++y) {
        for (int x = 0; x < raw.width(); ++x) {
            const QRgb r = raw.pixel(x, y);
            const QRgb s = shown.pixel(x, y);
            const bool white = (r & 0xFFFFFFu) == 0xFFFFFFu;
            ASSERT_EQ(qAlpha(s), white ? 0 : 255) << x << "," << y;
            if (!white) {
                ASSERT_EQ(s, r) << x << "," << y;
            }
            fill += r == kNearWhiteFill;
            clear += white;
        }
    }
    // The chip body and the text boxes are near-white and stay opaque.
    EXPECT_GT(fill, 5000);
    EXPECT_GT(clear, 5000);
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
}

TEST_P(PinoutDrawing, FitsTheCanvasAndHasNoFringes)
{
    const QImage raw = rawResource(GetParam());
    EXPECT_EQ(raw.size(), QSize(305, 465));
    // Drawn on a few fixed colours without anti-aliasing: no pixel is almost
    // white, so nothing shows as a pale halo around the transparency.
    std::set<QRgb> colours;
    for (int y = 0; y < raw.height(); ++y)
        for (int x = 0; x < raw.width(); ++x)
            colours.insert(raw.pixel(x, y) & 0xFFFFFFu);
    EXPECT_LE(colours.size(), 8u);
    for (QRgb c : colours) {
        if (c == 0xFFFFFFu || c == (kNearWhiteFill & 0xFFFFFFu))
            continue;
        EXPECT_LT(qRed(c) + qGreen(c) + qBlue(c), 3 * 240) << std::hex << c;
    }
}

// Aligned 2 x 2 blocks whose four pixels are not all alike: none in a
// picture that is another one with every pixel doubled.
int unevenBlocks(const QImage& image)
{
    int uneven = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            uneven += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p;
        }
    return uneven;
}

TEST_P(PinoutDrawing, TheFinerDrawingIsTheSameDrawingAtTwiceTheDetail)
{
    PictureCache cache;
    const QImage shown = cache.picture(GetParam()).convertToFormat(QImage::Format_ARGB32);
    const QImage finerShown = cache.picture(atTwiceDetail(GetParam()));
    ASSERT_FALSE(finerShown.isNull()) << atTwiceDetail(GetParam());
    // Qt takes the ratio from the "@2x" in the name: drawn at the design size.
    EXPECT_EQ(finerShown.devicePixelRatio(), 2.0);
    EXPECT_EQ(finerShown.deviceIndependentSize(), QSizeF(305, 465));
    const QImage finer = finerShown.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(finer.size(), QSize(610, 930));

    int nextToClear = 0;
    for (int y = 0; y < finer.height(); ++y) {
        for (int x = 0; x < finer.width(); ++x) {
            const QRgb f = finer.pixel(x, y);
            // The same boxes, body and pins: the clear white falls exactly
            // where it does in the design-size drawing, two by two.
            ASSERT_EQ(qAlpha(f), qAlpha(shown.pixel(x / 2, y / 2))) << x << "," << y;
            if (qAlpha(f) == 0)
                continue;
            const bool bordersClear = (x > 0 && qAlpha(finer.pixel(x - 1, y)) == 0) ||
                                      (x + 1 < finer.width() && qAlpha(finer.pixel(x + 1, y)) == 0) ||
                                      (y > 0 && qAlpha(finer.pixel(x, y - 1)) == 0) ||
                                      (y + 1 < finer.height() && qAlpha(finer.pixel(x, y + 1)) == 0);
            if (bordersClear) {
                // No pale fringe around the transparency on a dark window.
                ++nextToClear;
                ASSERT_LT(qRed(f) + qGreen(f) + qBlue(f), 3 * 240) << x << "," << y;
            }
        }
    }
    EXPECT_GT(nextToClear, 1000);
    // Its text is set at twice the size, not the design-size drawing with
    // every pixel doubled.
    EXPECT_GT(unevenBlocks(finer), 1000);
    EXPECT_EQ(unevenBlocks(rawResource(GetParam()).scaled(610, 930)), 0) << "the measure itself";
}

INSTANTIATE_TEST_SUITE_P(Every, PinoutDrawing, ::testing::ValuesIn(pinoutPictureFiles()));

// ---- The database window on screens of more than one device pixel per point ----
// The whole application's scale is fixed when its QApplication starts, so each
// scale is a child process of its own, started with QT_SCALE_FACTOR as a
// desktop at that scale starts the program.

constexpr const char* kScaleVariable = "VANTREL_TEST_PICTURE_SCALE";

class PinoutOnScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(PinoutOnScreen, IsDrawnAtTheScreensDetail)
{
    QProcessEnvironment handOver;
    handOver.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(GetParam()));
    handOver.insert(QString::fromLatin1(kScaleVariable), QString::fromLatin1(GetParam()));
    testing::ChildTest child("PinoutAtScale.DISABLED_DrawnAtTheScreensDetail", handOver);
    ASSERT_TRUE(child.ended(testing::kChildPatienceMs)) << child.output().toStdString();
    EXPECT_TRUE(child.passed()) << child.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scales, PinoutOnScreen, ::testing::Values("1", "1.25", "1.5", "2"));

TEST(PinoutAtScale, DISABLED_DrawnAtTheScreensDetail)
{
    const QString scale = testing::fromParent(kScaleVariable);
    if (scale.isEmpty())
        GTEST_SKIP() << "runs as a child of PinoutOnScreen.IsDrawnAtTheScreensDetail";
    const qreal ratio = scale.toDouble();
    ASSERT_EQ(qApp->devicePixelRatio(), ratio) << "QT_SCALE_FACTOR took no effect";

    testing::FakeMessages messages;
    FormWindow view(std::make_unique<PLLdataBaseWin>(), messages);
    view.setPictureLoader(pictureLoader());
    view.show();
    auto& win = static_cast<PLLdataBaseWin&>(view.form());
    win.PopupMenu1().setSelectedRow(testing::rowOf(win.PopupMenu1(), "MB8719"));
    QApplication::processEvents();
    const std::string name = MB8719pinout();
    const std::string finerName = atTwiceDetail(name);

    const QImage grabbed = view.widgetAs<CanvasWidget>("Canvas1")->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(grabbed.devicePixelRatio(), ratio);
    // What the canvas must show, in device pixels: the design-size drawing
    // on a plain screen, the finer one at two device pixels per point, and
    // in between the finer one scaled smoothly.
    QImage expected = loadPicture(ratio > 1.0 ? finerName : name);
    ASSERT_FALSE(expected.isNull());
    if (ratio > 1.0 && ratio != 2.0)
        expected = expected.scaled(qRound(305 * ratio), qRound(465 * ratio), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
    expected = expected.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(grabbed.size(), expected.size());
    int compared = 0, differ = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (qAlpha(expected.pixel(x, y)) == 255) {
                ++compared;
                differ += grabbed.pixel(x, y) != expected.pixel(x, y);
            }
    EXPECT_GT(compared, expected.width() * expected.height() / 4);
    EXPECT_EQ(differ, 0);
    if (ratio == 2.0) {
        EXPECT_GT(unevenBlocks(grabbed), 1000) << "the design-size drawing pixel-doubled";
    }
    // A plain screen never reads the finer drawings.
    EXPECT_EQ(applicationPictures()->holds(finerName), ratio > 1.0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(ShippedPictures, EveryPictureTheWindowNamesIsInTheResources)
{
    PLLdataBaseWin win;
    std::set<std::string> named;
    for (int row = 1; row < win.PopupMenu1().rowCount(); ++row) {
        win.PopupMenu1().setSelectedRow(row);
        named.insert(win.Canvas1().backdrop());
    }
    // Every drawing the application ships is some chip's, and no chip names another.
    EXPECT_EQ(named, std::set<std::string>(pinoutPictureFiles().begin(), pinoutPictureFiles().end()));
    for (const auto& name : named) {
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/") + QString::fromStdString(name))) << name;
        EXPECT_FALSE(loadPicture(name).isNull()) << name;
    }
}

TEST(ShippedPictures, TheSplashBackdropKeepsItsWhiteAndHasNoFinerVersion)
{
    PictureCache cache;
    const QImage splash = cache.picture("quillmarshbackground.jpg");
    ASSERT_FALSE(splash.isNull());
    EXPECT_EQ(splash.size(), QSize(423, 241));
    EXPECT_FALSE(splash.hasAlphaChannel());
    EXPECT_TRUE(cache.picture(atTwiceDetail("quillmarshbackground.jpg")).isNull());
}

TEST(ApplicationPictures, OneCacheOwnedByTheApplication)
{
    PictureCache* cache = applicationPictures();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->parent(), QCoreApplication::instance());
    EXPECT_EQ(applicationPictures(), cache);
    auto loader = pictureLoader();
    const QImage a = loader("MB8719pinout.gif");
    const QImage b = loadPicture("MB8719pinout.gif");
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_TRUE(loader("").isNull());
    EXPECT_TRUE(loader("no such picture.gif").isNull());
}

TEST(WhiteAsTransparent, OnlyExactWhite)
{
    QImage image(4, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(254, 255, 255));
    image.setPixel(2, 0, qRgb(250, 250, 244));
    image.setPixel(3, 0, qRgb(0, 0, 0));
    const QImage out = whiteAsTransparent(image).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 0);
    EXPECT_EQ(out.pixel(1, 0), qRgb(254, 255, 255));
    EXPECT_EQ(out.pixel(2, 0), qRgb(250, 250, 244));
    EXPECT_EQ(out.pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_TRUE(whiteAsTransparent(QImage()).isNull());
}

} // namespace
} // namespace vantrel
