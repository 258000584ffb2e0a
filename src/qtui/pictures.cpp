#include "qtui/pictures.h"

#include "tools/database_pictures.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

// The resources live in a static library: pull their registration in
// explicitly, or the linker may drop it.
static void initPictureResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace vantrel {

namespace {

// The pinout drawings and their finer versions show their white as
// transparent; the splash backdrop keeps it.
bool whiteIsClear(const std::string& fileName)
{
    if (isPinoutPicture(fileName))
        return true;
    const auto& files = pinoutPictureFiles();
    return std::any_of(files.begin(), files.end(),
                       [&fileName](const std::string& file) { return atTwiceDetail(file) == fileName; });
}

} // namespace

std::string atTwiceDetail(const std::string& fileName)
{
    const auto dot = fileName.rfind('.');
    return fileName.substr(0, dot) + "@2x.png";
}

PictureCache::PictureCache(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder))
{
    initPictureResources();
    if (!folder_.isEmpty() && !folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
}

QImage PictureCache::picture(const std::string& fileName)
{
    if (fileName.empty())
        return {};
    auto it = images_.find(fileName);
    if (it != images_.end())
        return it->second;
    ++reads_;
    QImage image(folder_ + QString::fromStdString(fileName));
    if (image.isNull())
        return {}; // not kept: the next request reads the file again
    if (whiteIsClear(fileName))
        image = whiteAsTransparent(image);
    images_.emplace(fileName, image);
    return image;
}

PictureCache* applicationPictures()
{
    static QPointer<PictureCache> cache;
    auto* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    if (!cache) {
        cache = new PictureCache(QStringLiteral(":/"), app);
        QObject::connect(app, &QCoreApplication::aboutToQuit, cache, &PictureCache::clear);
    }
    return cache;
}

QImage loadPicture(const std::string& fileName)
{
    auto* cache = applicationPictures();
    return cache ? cache->picture(fileName) : QImage();
}

PictureLoader pictureLoader() { return [](const std::string& fileName) { return loadPicture(fileName); }; }

QImage whiteAsTransparent(const QImage& image)
{
    if (image.isNull())
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                line[x] = qRgba(255, 255, 255, 0);
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace vantrel
