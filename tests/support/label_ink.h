#pragma once
// Where a label's letters really land: its text painted the way the label
// paints it (the style's item text in its contents rectangle, by its
// alignment and word wrap), at the label's own place in its window's device
// pixels, but without the clip at the label's edges that would hide ink
// falling outside it.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTransform>
#include <QWidget>

#include <memory>

namespace vantrel::testing {

struct LabelPaint {
    QImage unclipped; // the text without the label's clip, on transparent pixels
    QImage own;       // the label's own paint, clipped as on screen
    QRect label;      // the label's rectangle in these pictures' pixels
};

// Paints `label` both ways into pictures that reach `margin` device pixels
// beyond each of its edges.
inline LabelPaint paintLabel(QLabel& label, int margin)
{
    QWidget* window = label.window();
    const qreal ratio = window->devicePixelRatioF();
    const QPoint at = label.mapTo(window, QPoint());
    // Where the window puts the label in device pixels. Its edges are whole
    // device pixels; at a fractional scale the painter may round one of them
    // the other way, so a caller reads this rectangle to within a pixel.
    const QTransform place = QTransform::fromScale(ratio, ratio);
    const QRect device = place.mapRect(QRect(at, label.size()));
    const QPoint origin = device.topLeft() - QPoint(margin, margin);
    const QSize size = device.size() + QSize(2 * margin, 2 * margin);

    // Device pixel = ratio * (window point) - origin, computed in that order
    // so the glyphs fall on the same fractions of a pixel as on screen.
    auto painter = [&](QImage& image) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        auto p = std::make_unique<QPainter>(&image);
        p->translate(-origin.x(), -origin.y());
        p->scale(ratio, ratio);
        p->translate(at.x(), at.y());
        return p;
    };
    LabelPaint out;
    {
        auto p = painter(out.unclipped);
        QStyleOption option;
        option.initFrom(&label);
        // QLabel's own flags: its alignment, tabs expanded at the painter's
        // stops, left to right.
        int flags = static_cast<int>(QStyle::visualAlignment(label.layoutDirection(), label.alignment())) |
                    Qt::TextExpandTabs | Qt::TextForceLeftToRight;
        if (label.wordWrap())
            flags |= Qt::TextWordWrap;
        // Every line, also those a clipped paint would leave out below the
        // label's bottom edge.
        flags |= Qt::TextDontClip;
        p->setFont(label.font());
        label.style()->drawItemText(p.get(), label.contentsRect(), flags, option.palette, label.isEnabled(),
                                    label.text(), label.foregroundRole());
    }
    {
        auto p = painter(out.own);
        label.render(p.get(), QPoint(), QRegion(), QWidget::DrawChildren);
    }
    out.label = device.translated(-origin);
    return out;
}

// The smallest rectangle holding every pixel of `image` with any ink.
inline QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

} // namespace vantrel::testing
