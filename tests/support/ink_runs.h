#pragma once
// The columns of a picture that hold ink, for tests that read where brackets
// and the text between them stand.
#include <QImage>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace vantrel::testing {

// The colour most pixels of `image` have.
inline QRgb background(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
               return a.second < b.second;
           })->first;
}

// The runs of columns that hold ink in a strip of the window, in device
// pixels from the strip's left edge: any pixel unlike the strip's background.
inline std::vector<std::pair<int, int>> inkRuns(const QImage& strip, QRgb background)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < strip.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < strip.height() && !ink; ++y)
            ink = strip.pixel(x, y) != background;
        if (!ink)
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

inline std::vector<std::pair<int, int>> inkRuns(const QImage& strip) { return inkRuns(strip, background(strip)); }

} // namespace vantrel::testing
