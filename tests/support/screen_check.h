#pragma once
// What a window keeps on screen after a user's action, against what it paints
// afresh. A widget that misses an update leaves old pixels on screen until the
// window is covered and uncovered; `grab()` paints the whole window afresh and
// so never shows them. The screen here is the window's backing store, the
// image the raster backing store paints into in device pixels: at scale 1
// the same image the screen shows.
#include "qtui/form_window.h"
#include "support/paint.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QImage>
#include <QPaintDevice>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace vantrel::testing {

// What the window's backing store holds, in device pixels; a null image when
// the platform paints elsewhere.
inline QImage onScreen(QWidget* window)
{
    QBackingStore* store = window->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<const QImage*>(device)->convertToFormat(QImage::Format_RGB32);
}

// The window painted afresh, in device pixels.
inline QImage paintedAfresh(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Checks one window after each action of a sweep. A failure names the window,
// the action and the controls under the pixels that differ, and saves both
// pictures in screen-check/ under the test's working folder.
class ScreenCheck {
public:
    ScreenCheck(FormWindow& view, std::string window) : view_(view), window_(std::move(window)) {}

    // Call after the action `action` has been done through the widgets.
    void after(const std::string& action)
    {
        ++actions_;
        settlePaint(view_);
        const QImage screen = onScreen(&view_);
        const QImage fresh = paintedAfresh(&view_);
        ASSERT_FALSE(screen.isNull()) << window_ << ": the platform keeps no backing store image";
        ASSERT_EQ(screen.size(), fresh.size()) << window_ << " after " << action;
        const qreal ratio = view_.devicePixelRatioF();
        int pixels = 0;
        QRect bounds;
        std::set<std::string> controls;
        for (int y = 0; y < screen.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
            for (int x = 0; x < screen.width(); ++x) {
                if (a[x] == b[x])
                    continue;
                ++pixels;
                bounds |= QRect(x, y, 1, 1);
                controls.insert(controlAt(QPoint(static_cast<int>(x / ratio), static_cast<int>(y / ratio))));
            }
        }
        if (pixels == 0)
            return;
        const QString stem = save(screen, fresh);
        std::ostringstream names;
        for (const auto& name : controls)
            names << ' ' << name;
        ADD_FAILURE() << window_ << " after " << action << ": " << pixels
                      << " device pixels on screen differ from a fresh paint, within (" << bounds.x() << ", "
                      << bounds.y() << ") " << bounds.width() << "x" << bounds.height() << ", under" << names.str()
                      << "; pictures: " << stem.toStdString() << "-screen.png and -fresh.png";
    }

private:
    // The name of the control whose widget holds `point` (window coordinates).
    std::string controlAt(QPoint point) const
    {
        for (QWidget* w = view_.childAt(point); w && w != &view_; w = w->parentWidget())
            if (view_.form().find(w->objectName().toStdString()) && view_.widget(w->objectName().toStdString()) == w)
                return w->objectName().toStdString();
        return view_.menuBarWidget() && view_.menuBarWidget()->geometry().contains(point) ? "(menu bar)" : "(window)";
    }

    QString save(const QImage& screen, const QImage& fresh) const
    {
        QDir dir(QDir::current().filePath(QStringLiteral("screen-check")));
        dir.mkpath(QStringLiteral("."));
        QString stem = QString::fromStdString(window_) + QLatin1Char('-') + QString::number(actions_);
        stem.replace(QLatin1Char(' '), QLatin1Char('_'));
        stem = dir.filePath(stem);
        screen.save(stem + QStringLiteral("-screen.png"), "PNG");
        fresh.save(stem + QStringLiteral("-fresh.png"), "PNG");
        return stem;
    }

    FormWindow& view_;
    std::string window_;
    int actions_ = 0; // numbers the saved pictures
};

} // namespace vantrel::testing
