#include "qtui/app_services.h"

#include "qtui/action_scope.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <exception>
#include <thread>

namespace vantrel {

void failWritesAtTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

void QtExitService::quit(int status) { QCoreApplication::exit(status); }

// ---- Whole files ----------------------------------------------------------------------------

namespace {

bool abandon(QSaveFile& file)
{
    file.cancelWriting();
    file.commit();
    return false;
}

// Commits only what reached the disk whole. A write that stops short (a full
// disk, a file-size limit) is not reported by a buffered write, and the
// short temporary would replace the good file.
bool commitWhole(QSaveFile& file)
{
    if (!file.flush() || file.size() != file.pos())
        return abandon(file);
    return file.commit();
}

} // namespace

// ---- Preference file ------------------------------------------------------------------------

QString QtPrefsFile::standardPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QString::fromLatin1(VorPreffMod::kFileName));
}

bool QtPrefsFile::exists() const { return QFileInfo::exists(path_); }

std::optional<std::string> QtPrefsFile::readAll(std::size_t maxBytes) const
{
    const QFileInfo info(path_);
    // A regular file only: a folder, a pipe or a device could block or never end.
    if (!info.exists() || !info.isFile() || info.size() < 0 || static_cast<std::uint64_t>(info.size()) > maxBytes)
        return std::nullopt;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(static_cast<qint64>(maxBytes) + 1);
    if (file.error() != QFileDevice::NoError || static_cast<std::size_t>(bytes.size()) > maxBytes)
        return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

namespace {

// The name QSaveFile gives its temporary for `fileName`: the name, a dot and
// six random ASCII letters (Qt draws the suffix from A-Z and a-z only).
bool isSaveFileTemporaryOf(const QString& candidate, const QString& fileName)
{
    constexpr qsizetype kSuffixLength = 6;
    if (candidate.size() != fileName.size() + 1 + kSuffixLength || !candidate.startsWith(fileName) ||
        candidate[fileName.size()] != u'.')
        return false;
    for (qsizetype i = fileName.size() + 1; i < candidate.size(); ++i) {
        const char16_t c = candidate[i].unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    }
    return true;
}

// Saves of every running copy of the program hold the folder shared while
// their temporary is live; the clean-up of stale temporaries needs it alone,
// so it runs only while no save of any copy is under way, and then every
// temporary it finds is one a killed save left. The kernel lets the lock go
// with the descriptor, also when a process dies.
class SaveFolderLock {
public:
    explicit SaveFolderLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~SaveFolderLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // Takes the folder alone when no other save holds it; never waits.
    bool alone() { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

    // Holds the folder beside other saves, waiting out a clean-up that runs
    // (a few milliseconds at most). False when it cannot be had: no locks on
    // this file system, or a clean-up that hangs.
    bool shared()
    {
        const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
        while (fd_ >= 0) {
            if (::flock(fd_, LOCK_SH | LOCK_NB) == 0)
                return true;
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    static constexpr std::chrono::seconds kLongestWait{2};
    int fd_;
};

// A save killed between QSaveFile naming its temporary and renaming it over
// the file leaves the temporary behind; nothing else would ever remove it.
// Only regular files right beside the file go: a link is never followed
// (nor removed), a folder never entered.
void removeStaleSaveFileTemporaries(const QFileInfo& file)
{
    const QDir folder = file.absoluteDir();
    const QString name = file.fileName();
    const auto entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (isSaveFileTemporaryOf(entry.fileName(), name))
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace

bool QtPrefsFile::writeAll(const std::string& bytes)
{
    const QFileInfo info(path_);
    // The configuration folder is not there on a first run.
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    SaveFolderLock lock(info.absolutePath());
    // Before this save opens its own temporary, so that one is never a
    // candidate, and only while no other save has one.
    if (lock.alone())
        removeStaleSaveFileTemporaries(info);
    // Held until the temporary has become the file. Without it the save
    // still goes ahead: QSaveFile never leaves a torn file.
    lock.shared();
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return abandon(file);
    return commitWhole(file);
}

// ---- Save dialog ----------------------------------------------------------------------------

std::optional<std::string> QtSaveFileDialog::askSaveFile(const std::string& prompt, const std::string& suggestedName,
                                                         const std::string& title)
{
    const ActionScope::NestedLoop loop;
    // No parent: the window it saves may close under it (a timer), and must
    // not take the dialog and its loop along.
    QFileDialog dialog(nullptr, QString::fromStdString(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::FileName, QString::fromStdString(prompt));
    dialog.selectFile(QString::fromStdString(suggestedName));
    if (runOver(dialog, windowActedFor(actingFor_), Placing::ByQt) != QDialog::Accepted)
        return std::nullopt;
    const auto files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty())
        return std::nullopt;
    return files.front().toStdString();
}

// ---- Pictures ----------------------------------------------------------------------------------

int QtPicture::width() const { return static_cast<int>(std::lround(pixmap_.deviceIndependentSize().width())); }
int QtPicture::height() const { return static_cast<int>(std::lround(pixmap_.deviceIndependentSize().height())); }

std::unique_ptr<Picture> QtWindowPicture::ScreenShot(Form& window)
{
    QWidget* view = viewOf_ ? viewOf_(window) : nullptr;
    if (!view)
        return nullptr;
    // The picture shows what the running action has done so far.
    ActionScope::syncNow();
    QPixmap pixmap = view->grab();
    if (pixmap.isNull())
        return nullptr;
    return std::make_unique<QtPicture>(std::move(pixmap));
}

bool QtPictureWriter::writeJpeg(const Picture& picture, const std::string& path)
{
    const auto* qt = dynamic_cast<const QtPicture*>(&picture);
    if (!qt || qt->pixmap().isNull() || path.empty())
        return false;
    const QImage image = qt->pixmap().toImage();
    // The chosen name has no extension to guess from: the format is named.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "JPEG"))
        return abandon(file);
    return commitWhole(file);
}

// ---- Printing ------------------------------------------------------------------------------------

void drawPictureOnPage(QPainter& painter, const QPixmap& picture, int dotsPerInch)
{
    painter.save();
    const double scale = dotsPerInch / 72.0;
    painter.scale(scale, scale);
    // drawPixmap works in device-independent units: one unit per design point.
    painter.drawPixmap(QPointF(0, 0), picture);
    painter.restore();
}

namespace {

// The print dialog proposes a file to print into, named after the window
// being printed. Qt names one only under X11 and proposes just the folder
// elsewhere (Wayland), which then fails as a directory.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter* printer, QString name) : QPrintDialog(printer, nullptr), name_(std::move(name)) {}

    void setVisible(bool visible) override
    {
        // Qt fills the dialog's fields as it shows.
        QPrintDialog::setVisible(visible);
        auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!visible || !file)
            return;
        const QString proposed = file->text();
        if (proposed.endsWith(QLatin1Char('/')) || QFileInfo(proposed).isDir())
            file->setText(QDir(proposed).filePath(name_ + QStringLiteral(".pdf")));
    }

private:
    QString name_;
};

// A file name from a window title: no folder separators, never empty.
QString fileNameFor(const QString& title)
{
    QString name = title.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name.isEmpty() ? QStringLiteral("print") : name;
}

} // namespace

QtPrintService::QtPrintService(QPrinter* preset, WindowFinder actingFor)
    : preset_(preset), actingFor_(std::move(actingFor))
{
}

QtPrintService::~QtPrintService() = default;

bool QtPrintService::choosePrinter()
{
    if (preset_)
        return true;
    const ActionScope::NestedLoop loop;
    chosen_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QWidget* printed = windowActedFor(actingFor_);
    PrintDialog dialog(chosen_.get(), fileNameFor(printed ? printed->windowTitle() : QString()));
    if (runOver(dialog, printed, Placing::ByQt) != QDialog::Accepted) {
        chosen_.reset();
        return false;
    }
    return true;
}

bool QtPrintService::printPicture(const Picture& picture)
{
    QPrinter* printer = preset_ ? preset_ : chosen_.get();
    const auto* qt = dynamic_cast<const QtPicture*>(&picture);
    if (!printer || !qt)
        return false;
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    // The painter's origin is the printable area's top-left corner.
    drawPictureOnPage(painter, qt->pixmap(), printer->resolution());
    const bool ok = painter.end();
    chosen_.reset();
    return ok;
}

} // namespace vantrel
