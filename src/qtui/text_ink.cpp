#include "qtui/text_ink.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

namespace vantrel {

namespace {

// A glyph's outline bounds and advance, in pixels from its origin on the
// baseline.
struct GlyphInk {
    QRectF ink; // empty for a blank
    qreal advance = 0;
};

// Where a single font's glyphs put ink, learnt one glyph at a time: labels
// draw the same few letters in the same few fonts over and over.
class FontInk {
public:
    explicit FontInk(const QFont& font)
        : raw_(QRawFont::fromFont(font)), metrics_(font), ascent_(metrics_.ascent()), descent_(metrics_.descent())
    {
    }

    const QFontMetricsF& metrics() const { return metrics_; }
    qreal ascent() const { return ascent_; }
    qreal descent() const { return descent_; }

    // The advance of one line of `text`, with the pairs the font kerns. The
    // same few texts (a pin's state, a unit) come back all the time.
    qreal advance(const QString& text)
    {
        auto it = advances_.constFind(text);
        if (it != advances_.constEnd())
            return *it;
        if (advances_.size() >= 1024)
            advances_.clear();
        return *advances_.insert(text, metrics_.horizontalAdvance(text));
    }

    // The outline bounds of glyph `glyph` of `raw`.
    static QRectF outline(const QRawFont& raw, quint32 glyph) { return raw.pathForGlyph(glyph).boundingRect(); }

    // The glyph this font draws for `c`, or null where the font has none
    // (the text layout would take it from another font).
    const GlyphInk* glyph(QChar c)
    {
        auto it = glyphs_.find(c.unicode());
        if (it != glyphs_.end())
            return it->second ? &*it->second : nullptr;
        std::optional<GlyphInk> found;
        if (raw_.isValid() && raw_.supportsCharacter(c)) {
            const QList<quint32> indexes = raw_.glyphIndexesForString(QString(c));
            if (indexes.size() == 1 && indexes[0] != 0) {
                const QList<QPointF> advances = raw_.advancesForGlyphIndexes(indexes);
                found = GlyphInk{outline(raw_, indexes[0]), advances.isEmpty() ? 0 : advances[0].x()};
            }
        }
        const auto& kept = glyphs_.emplace(c.unicode(), found).first->second;
        return kept ? &*kept : nullptr;
    }

private:
    QRawFont raw_;
    QFontMetricsF metrics_;
    qreal ascent_;
    qreal descent_;
    QHash<QString, qreal> advances_;
    // Node-based, so what `glyph` returns stays put while more are learnt.
    std::unordered_map<char16_t, std::optional<GlyphInk>> glyphs_;
};

// The fonts met so far. Bounded: the sizes a label steps through are few,
// and texts from outside (an update list) can bring any letter.
QHash<QFont, std::shared_ptr<FontInk>>& knownFonts()
{
    static QHash<QFont, std::shared_ptr<FontInk>> fonts;
    static const bool released = [] {
        // Fonts let go while the application and its font database last,
        // not after them at exit.
        qAddPostRoutine([] { knownFonts().clear(); });
        return true;
    }();
    (void)released;
    return fonts;
}

FontInk& fontInk(const QFont& font)
{
    auto& fonts = knownFonts();
    auto it = fonts.constFind(font);
    if (it != fonts.constEnd())
        return **it;
    if (fonts.size() >= 64)
        fonts.clear();
    return **fonts.insert(font, std::make_shared<FontInk>(font));
}

// The underline QPainter draws under a line whose baseline is at `baseline`
// and which starts at `left` and runs `width`: half a pixel below the whole
// pixel under the font's underline position, kept inside the descent where
// the font allows.
QRectF underlineInk(const QFontMetricsF& metrics, qreal left, qreal baseline, qreal width)
{
    qreal below = std::ceil(metrics.underlinePos()) + 0.5;
    if (metrics.underlinePos() <= metrics.descent())
        below = std::min(below, metrics.descent() - 0.5);
    const qreal thickness = metrics.lineWidth();
    return QRectF(left, baseline + below - thickness / 2, width, thickness);
}

// Where a line of `advance` pixels starts in `room` by `flags`.
qreal lineStart(const QRectF& room, int flags, qreal advance)
{
    if (flags & Qt::AlignRight)
        return room.left() + room.width() - advance;
    if (flags & Qt::AlignHCenter)
        return room.left() + (room.width() - advance) / 2;
    return room.left();
}

// The top of a block of lines `height` pixels high in `room` by `flags`.
qreal blockTop(const QRectF& room, int flags, qreal height)
{
    if (flags & Qt::AlignBottom)
        return room.top() + room.height() - height;
    if (flags & Qt::AlignVCenter)
        return room.top() + (room.height() - height) / 2;
    return room.top();
}

// One line without word wrap, every letter common and in the font itself:
// the line is one run of the font's own glyphs, so its ink follows from the
// glyphs' bounds and the line's advance, without a text layout. Empty where
// the text is not such a line.
std::optional<QRectF> oneLineInk(const QFont& font, const QRectF& room, int flags, const QString& text)
{
    if (flags & Qt::TextWordWrap)
        return std::nullopt;
    FontInk& ink = fontInk(font);
    // Letters of the Latin scripts only: no line breaks, no marks that join
    // the letter before, nothing the layout would take from another font.
    std::array<const GlyphInk*, 128> glyphs{};
    if (text.size() > static_cast<qsizetype>(glyphs.size()))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) || c.unicode() >= 0x0250)
            return std::nullopt;
        glyphs[static_cast<std::size_t>(i)] = ink.glyph(c);
        if (!glyphs[static_cast<std::size_t>(i)])
            return std::nullopt;
    }
    const qreal advance = ink.advance(text);
    const qreal start = lineStart(room, flags, advance);
    // A line is as high as its ascent and descent, rounded up to a whole
    // pixel (QTextLine::height).
    const qreal baseline = blockTop(room, flags, std::ceil(ink.ascent() + ink.descent())) + ink.ascent();

    QRectF out;
    const auto n = static_cast<std::size_t>(text.size());
    // From the start for the left edge and from the end for the right one:
    // each edge's pen positions are exact where they matter, next to the
    // edge, and any kerning falls between the two.
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    qreal top = std::numeric_limits<qreal>::max();
    qreal bottom = std::numeric_limits<qreal>::lowest();
    qreal pen = start;
    for (std::size_t i = 0; i < n; ++i) {
        const GlyphInk& g = *glyphs[i];
        if (!g.ink.isEmpty()) {
            left = std::min(left, pen + g.ink.left());
            top = std::min(top, g.ink.top());
            bottom = std::max(bottom, g.ink.bottom());
        }
        pen += g.advance;
    }
    pen = start + advance;
    for (std::size_t i = n; i-- > 0;) {
        const GlyphInk& g = *glyphs[i];
        pen -= g.advance;
        if (!g.ink.isEmpty())
            right = std::max(right, pen + g.ink.right());
    }
    if (left <= right)
        out = QRectF(QPointF(left, baseline + top), QPointF(right, baseline + bottom));
    if (font.underline() && advance > 0)
        out |= underlineInk(ink.metrics(), start, baseline, advance);
    return out;
}

} // namespace

QRectF textInkByLayout(const QFont& font, const QRectF& room, int flags, const QString& text)
{
    QString laid = text;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, font);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    const bool wrap = flags & Qt::TextWordWrap;
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const QFontMetricsF& metrics = fontInk(font).metrics();
    const qreal leading = metrics.leading();
    const qreal lineWidth = wrap ? std::max<qreal>(0, room.width()) : 0x01000000;
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    const qreal top = blockTop(room, flags, height);
    QRectF ink;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QPointF offset(lineStart(room, flags, line.horizontalAdvance()), top);
        if (font.underline() && line.horizontalAdvance() > 0)
            ink |= underlineInk(metrics, line.x(), line.y() + line.ascent(), line.horizontalAdvance()).translated(offset);
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g) {
                const QRectF box = FontInk::outline(raw, glyphs[g]);
                if (!box.isEmpty())
                    ink |= box.translated(positions[g] + offset);
            }
        }
    }
    return ink;
}

QRectF textInk(const QFont& font, const QRectF& room, int flags, const QString& text)
{
    if (const auto ink = oneLineInk(font, room, flags, text))
        return *ink;
    return textInkByLayout(font, room, flags, text);
}

} // namespace vantrel
