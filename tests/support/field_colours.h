#pragma once
// A text field's colours read from its picture, in device pixels: its
// background, and how well its text stands out against it as the WCAG 2
// contrast ratio (4.5:1 is the least for body text).
#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>

namespace vantrel::testing {

// WCAG 2 relative luminance of an sRGB colour.
inline double luminance(QColor c)
{
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double contrastRatio(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How often each colour stands inside the field's frame: three points in
// from each edge, whatever the scale.
inline std::map<QRgb, int> coloursInside(const QImage& picture)
{
    const int inset = static_cast<int>(std::ceil(3 * picture.devicePixelRatio()));
    std::map<QRgb, int> counts;
    for (int y = inset; y < picture.height() - inset; ++y)
        for (int x = inset; x < picture.width() - inset; ++x)
            ++counts[picture.pixel(x, y)];
    return counts;
}

// The commonest colour inside the frame; invalid for a picture too small
// to have an inside.
inline QColor backgroundOf(const QImage& picture)
{
    const auto counts = coloursInside(picture);
    if (counts.empty())
        return {};
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
}

// The contrast of the text against the background: the text is the colour
// inside the frame furthest from the background in luminance. 1 for a field
// with no text.
inline double textContrast(const QImage& picture)
{
    const QColor background = backgroundOf(picture);
    double best = 1;
    for (const auto& [rgb, n] : coloursInside(picture))
        best = std::max(best, contrastRatio(background, QColor(rgb)));
    return best;
}

} // namespace vantrel::testing
