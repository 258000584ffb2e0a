#pragma once
// Pictures shipped with the application (the splash backdrop and the pinout
// drawings), found by bare file name among the application's resources. A
// picture may also be shipped at twice the detail, for screens of two device
// pixels per point, under the name atTwiceDetail() gives.
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <string>

namespace vantrel {

// Loads each picture on first use and keeps it, so every window shares one
// image per file and a file is read once per run. A name that gives no
// picture is not kept: the next request tries the file again. The pinout
// drawings, at either detail, come back with exact white turned transparent.
class PictureCache : public QObject {
    Q_OBJECT
public:
    // `folder` holds the files: the application's resources unless a test
    // points it elsewhere.
    explicit PictureCache(QString folder = QStringLiteral(":/"), QObject* parent = nullptr);

    // The picture, or a null image when the file is missing or unreadable.
    QImage picture(const std::string& fileName);
    bool holds(const std::string& fileName) const { return images_.count(fileName) != 0; }
    // How many times a file was read, kept or not.
    int reads() const { return reads_; }
    void clear() { images_.clear(); }

private:
    QString folder_;
    std::map<std::string, QImage> images_;
    int reads_ = 0;
};

// The application's picture cache: made on first use as a child of the
// application object and emptied when the application is about to quit, so
// no picture outlives the QApplication. Null without an application object.
PictureCache* applicationPictures();

// The name of the same picture drawn at twice the detail, after Qt's "@2x"
// convention: "LC7130pinout.gif" gives "LC7130pinout@2x.png". Loading it
// gives an image of device pixel ratio 2 (Qt reads the ratio from the
// name). PNG whatever the first picture's format: the finer drawings carry
// anti-aliased text, more colours than a GIF holds.
std::string atTwiceDetail(const std::string& fileName);

// A picture of the application by file name (null for "" or a missing file).
QImage loadPicture(const std::string& fileName);

// The loader that canvases and window backdrops take.
using PictureLoader = std::function<QImage(const std::string&)>;
PictureLoader pictureLoader();

// Exact white (red, green and blue 255) becomes fully transparent; every
// other pixel, near-white ones included, keeps its colour and opacity.
QImage whiteAsTransparent(const QImage& image);

} // namespace vantrel
