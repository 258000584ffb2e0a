#pragma once
// The application shell's services on Qt: exit, timers, the preference file,
// the save dialog, the window picture, the JPEG writer and the printer.
#include "app/prefs.h"
#include "app/services.h"
#include "desktop/modal_dialog.h"
#include "simulator/menu_commands.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>

class QPainter;
class QPrinter;
class QWidget;

namespace vantrel {

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which by
// default ends the process before the write can fail. Ignored, the write
// fails instead, and each save takes its own failure road: the old file stays.
void failWritesAtTheFileSizeLimit();

class QtExitService : public ExitService {
public:
    void quit(int status) override;
};

// The preference file in the per-user configuration folder, written through
// QSaveFile so that a write either lands whole or leaves the old file. Each
// write first removes the temporaries that a killed earlier write left beside
// it, when no other copy of the program is saving there at the same time.
class QtPrefsFile : public PrefsFile {
public:
    explicit QtPrefsFile(QString path) : path_(std::move(path)) {}
    // VantrelPrefs.dat in QStandardPaths::AppConfigLocation.
    static QString standardPath();
    bool exists() const override;
    std::optional<std::string> readAll(std::size_t maxBytes) const override;
    bool writeAll(const std::string& bytes) override;
    const QString& path() const { return path_; }

private:
    QString path_;
};

// The file dialog over the window it saves (`actingFor`; none: the window in
// front).
class QtSaveFileDialog : public SaveFileDialogService {
public:
    explicit QtSaveFileDialog(WindowFinder actingFor = {}) : actingFor_(std::move(actingFor)) {}
    std::optional<std::string> askSaveFile(const std::string& prompt, const std::string& suggestedName,
                                           const std::string& title) override;

private:
    WindowFinder actingFor_;
};

class QtPicture : public Picture {
public:
    explicit QtPicture(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
    int width() const override;
    int height() const override;
    const QPixmap& pixmap() const { return pixmap_; }

private:
    QPixmap pixmap_;
};

// The window's own rendering (QWidget::grab): the same on X11, Wayland and
// offscreen. `viewOf` finds the widget that shows a form.
class QtWindowPicture : public WindowPictureService {
public:
    explicit QtWindowPicture(std::function<QWidget*(Form&)> viewOf) : viewOf_(std::move(viewOf)) {}
    std::unique_ptr<Picture> ScreenShot(Form& window) override;

private:
    std::function<QWidget*(Form&)> viewOf_;
};

class QtPictureWriter : public PictureWriterService {
public:
    bool writeJpeg(const Picture& picture, const std::string& path) override;
};

// Draws the picture with its top-left at the painter's origin, one design
// point per 1/72 inch at `dotsPerInch`.
void drawPictureOnPage(QPainter& painter, const QPixmap& picture, int dotsPerInch);

// The print dialog on a high-resolution printer, over the window it prints
// (`actingFor`; none: the window in front). A printer handed in is used as
// it is, without a dialog (tests print to a PDF file that way).
class QtPrintService : public PrintService {
public:
    explicit QtPrintService(QPrinter* preset = nullptr, WindowFinder actingFor = {});
    ~QtPrintService() override;
    bool choosePrinter() override;
    bool printPicture(const Picture& picture) override;

private:
    QPrinter* preset_;
    WindowFinder actingFor_;
    std::unique_ptr<QPrinter> chosen_;
};

} // namespace vantrel
