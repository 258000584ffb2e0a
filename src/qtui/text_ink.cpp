#include "qtui/text_ink.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRawFont>
#include <QScreen>
#include <QStringView>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vantrel {

namespace {

// Letters of the Latin scripts that a line sets one glyph to a letter, from
// the font itself where it has them: no control characters, no soft hyphen
// (shown only where a line breaks at it), no marks that join the letter
// before, no surrogates.
bool commonLetter(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x20 && !(u >= 0x7F && u < 0xA0) && u != 0xAD && u < 0x0250;
}

// The outline bounds of one face's letters, in pixels from each letter's
// origin on the baseline at the size of the font that first asked. An
// outline is the face's own shape scaled, so one size serves them all.
// QRawFont::pathForGlyph takes one glyph at a time and changes the face's
// size for each, which costs as much as setting a hundred letters at once:
// letters are learnt in batches, set far apart in one outline.
class FaceOutlines {
public:
    explicit FaceOutlines(const QFont& font) : face_(font), pixels_(font.pixelSize())
    {
        face_.setUnderline(false);
        face_.setStrikeOut(false);
    }

    // The size the bounds are in.
    qreal pixels() const { return pixels_; }

    // Whether the face itself has `c`. A letter it lacks is set from another
    // face, with that face's outline and line height, though
    // QFontMetricsF::inFont counts it in.
    bool has(QChar c)
    {
        auto it = has_.find(c.unicode());
        if (it == has_.end()) {
            if (!own_)
                own_ = QRawFont::fromFont(face_);
            it = has_.emplace(c.unicode(), own_->supportsCharacter(c)).first;
        }
        return it->second;
    }

    // The bounds of `c`, or null where it is not learnt.
    const QRectF* bounds(QChar c) const
    {
        auto it = bounds_.find(c.unicode());
        return it == bounds_.end() ? nullptr : &it->second;
    }

    // Learns every letter of `letters` (distinct common letters the face
    // has) in one outline. The first time, every printable ASCII letter
    // comes along: most texts need no other.
    void learn(QString letters)
    {
        if (letters.isEmpty())
            return;
        if (bounds_.empty()) {
            // A letter the face lacks is set from another face here, and
            // its bounds are never asked for: whoever asks checks the font.
            for (char16_t u = 0x21; u < 0x7F; ++u)
                if (!letters.contains(QChar(u)))
                    letters += QChar(u);
        }
        QFont apart = face_;
        apart.setLetterSpacing(QFont::AbsoluteSpacing, this->apart());
        apart.setKerning(false);
        // Where each letter's origin falls, from the same setting of the
        // text that the outline gets.
        QTextLayout layout(letters, apart);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(std::numeric_limits<int>::max() / 4);
        layout.endLayout();
        std::vector<qreal> origins;
        for (const QGlyphRun& run : line.glyphRuns())
            for (const QPointF& p : run.positions())
                origins.push_back(p.x());
        std::sort(origins.begin(), origins.end());
        if (origins.size() != static_cast<std::size_t>(letters.size())) {
            // Not one glyph to a letter after all: one at a time.
            learnOneByOne(letters);
            return;
        }
        QPainterPath outline;
        outline.addText(QPointF(0, 0), apart, letters);
        // Each contour belongs to the letter whose origin is nearest before
        // it; a contour starts at a move.
        std::vector<QPainterPath> glyphs(origins.size());
        std::size_t current = 0;
        for (int i = 0; i < outline.elementCount(); ++i) {
            const QPainterPath::Element e = outline.elementAt(i);
            if (e.type == QPainterPath::MoveToElement) {
                const auto after = std::upper_bound(origins.begin(), origins.end(), e.x + this->apart() / 2);
                current = after == origins.begin() ? 0 : static_cast<std::size_t>(after - origins.begin() - 1);
                glyphs[current].moveTo(e.x, e.y);
            } else if (e.type == QPainterPath::LineToElement) {
                glyphs[current].lineTo(e.x, e.y);
            } else if (e.type == QPainterPath::CurveToElement && i + 2 < outline.elementCount()) {
                const QPainterPath::Element c2 = outline.elementAt(i + 1);
                const QPainterPath::Element end = outline.elementAt(i + 2);
                glyphs[current].cubicTo(QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(end.x, end.y));
                i += 2;
            }
        }
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            const QRectF box = glyphs[k].boundingRect();
            bounds_[letters[i].unicode()] = box.isEmpty() ? QRectF() : box.translated(-origins[k], 0);
        }
    }

private:
    // Far enough apart that no letter's outline reaches its neighbour's half.
    qreal apart() const { return 8 * pixels_; }

    void learnOneByOne(const QString& letters)
    {
        const QRawFont raw = QRawFont::fromFont(face_);
        for (const QChar c : letters) {
            const QList<quint32> glyph = raw.glyphIndexesForString(QString(c));
            bounds_[c.unicode()] = glyph.size() == 1 ? raw.pathForGlyph(glyph[0]).boundingRect() : QRectF();
        }
    }

    QFont face_;
    qreal pixels_;
    std::unordered_map<char16_t, QRectF> bounds_;
    std::optional<QRawFont> own_; // the face alone, without those it borrows from
    std::unordered_map<char16_t, bool> has_;
};

// What a font's letters need to set a line: its metrics, each letter's
// advance and whether the font has it, the advances of whole lines, and the
// outlines of its face.
class FontInk {
public:
    FontInk(const QFont& font, FaceOutlines& face)
        : metrics_(font),
          ascent_(metrics_.ascent()),
          descent_(metrics_.descent()),
          scale_(font.pixelSize() / face.pixels()),
          face_(face)
    {
    }

    const QFontMetricsF& metrics() const { return metrics_; }
    qreal ascent() const { return ascent_; }
    qreal descent() const { return descent_; }
    // A line is as high as its ascent and descent; QPainter::drawText places
    // the next one on the first whole pixel below that, not below the line
    // height rounded up (QTextLine::height).
    qreal lineHeight() const { return ascent_ + descent_; }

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

    // Whether every letter of `line` is common and in this font's own face,
    // learning the outlines of those not met before.
    bool covers(QStringView line)
    {
        QString unknown;
        for (const QChar c : line) {
            if (!commonLetter(c))
                return false;
            auto it = letters_.find(c.unicode());
            if (it == letters_.end()) {
                const bool in = face_.has(c);
                it = letters_.emplace(c.unicode(), Letter{in, in ? metrics_.horizontalAdvance(c) : 0}).first;
            }
            if (!it->second.inFont)
                return false;
            if (!face_.bounds(c) && !unknown.contains(c))
                unknown += c;
        }
        face_.learn(unknown);
        return true;
    }

    // The advance and outline bounds of a letter `covers` has passed.
    qreal advance(QChar c) const { return letters_.at(c.unicode()).advance; }
    QRectF ink(QChar c) const
    {
        const QRectF* bounds = face_.bounds(c);
        if (!bounds || bounds->isEmpty())
            return {};
        return QRectF(bounds->topLeft() * scale_, bounds->size() * scale_);
    }

private:
    struct Letter {
        bool inFont;
        qreal advance;
    };

    QFontMetricsF metrics_;
    qreal ascent_;
    qreal descent_;
    qreal scale_;
    FaceOutlines& face_;
    QHash<QString, qreal> advances_;
    std::unordered_map<char16_t, Letter> letters_;
};

// The faces and fonts met so far, let go with the application (its font
// database goes with it). Bounded: the sizes a label steps through are few.
struct KnownFonts {
    QHash<QFont, std::shared_ptr<FaceOutlines>> faces;
    QHash<QFont, std::shared_ptr<FontInk>> fonts;
    // The outline bounds of glyphs a full layout met, per face and size.
    QHash<QRawFont, QHash<quint32, QRectF>> runs;
    qsizetype runGlyphs = 0;
};

KnownFonts& knownFonts()
{
    static KnownFonts known;
    static const bool released = [] {
        qAddPostRoutine([] {
            knownFonts().fonts.clear();
            knownFonts().faces.clear();
            knownFonts().runs.clear();
        });
        return true;
    }();
    (void)released;
    return known;
}

// The font's ink, where its letters can be read from tables: a font sized
// in pixels.
FontInk* fontInk(const QFont& font)
{
    if (font.pixelSize() <= 0)
        return nullptr;
    KnownFonts& known = knownFonts();
    auto it = known.fonts.constFind(font);
    if (it != known.fonts.constEnd())
        return it->get();
    if (known.fonts.size() >= 64) {
        known.fonts.clear();
        known.faces.clear();
    }
    // One face whatever its size or lines.
    QFont face = font;
    face.setPixelSize(1);
    face.setUnderline(false);
    face.setStrikeOut(false);
    auto faceIt = known.faces.constFind(face);
    if (faceIt == known.faces.constEnd())
        faceIt = known.faces.insert(face, std::make_shared<FaceOutlines>(font));
    return known.fonts.insert(font, std::make_shared<FontInk>(font, **faceIt))->get();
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

// Whether QPainter::drawText expands the tabs of a text it sets by `flags`:
// only where the text is left-aligned. Elsewhere it sets a tab as a blank.
bool expandsTabs(int flags) { return (flags & Qt::TextExpandTabs) && (flags & Qt::AlignLeft); }

// `text` with the tabs QPainter::drawText sets as blanks made blanks.
QString tabsAsDrawn(const QString& text, int flags)
{
    if (expandsTabs(flags) || !text.contains(QLatin1Char('\t')))
        return text;
    QString drawn = text;
    return drawn.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// Sets `text` in `layout` as QPainter::drawText sets it in `room` by
// `flags`: lines broken at line breaks and, with word wrap, at the room's
// width, each on the first whole pixel below the one before; tabs expanded
// at its stops, eight times the width of an "x". The block's height.
// The font as a label's painter has it: resolved for the widget, at the
// screen's logical resolution. A layout scales its tab stops by its font's
// resolution, and a font resolved for no device takes another one on some
// platforms (Wayland), which moves every tab stop a few pixels.
QFont asPainted(const QFont& font)
{
    static const QImage device = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        return image;
    }();
    return QFont(font, &device);
}

qreal setLines(QTextLayout& layout, const QFont& font, const QRectF& room, int flags, const QString& text)
{
    QString laid = tabsAsDrawn(text, flags);
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(laid);
    layout.setFont(laid.contains(QLatin1Char('\t')) ? asPainted(font) : font);
    const QFontMetricsF metrics(font);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    const bool wrap = flags & Qt::TextWordWrap;
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    if (expandsTabs(flags) && laid.contains(QLatin1Char('\t')))
        option.setTabStopDistance(qRound(metrics.horizontalAdvance(QLatin1Char('x')) * 8));
    layout.setTextOption(option);
    const qreal leading = metrics.leading();
    const qreal lineWidth = wrap ? std::max<qreal>(0, room.width()) : 0x01000000;
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    return height;
}

// The ink of one line of letters `covers` passed, set from `start` to
// `end` on the baseline `baseline`. From the start for the left edge and
// from the end for the right one: each edge's pen positions are exact where
// they count, next to the edge, and any kerning falls between.
QRectF lineInk(const FontInk& ink, QStringView line, qreal start, qreal end, qreal baseline)
{
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    qreal top = std::numeric_limits<qreal>::max();
    qreal bottom = std::numeric_limits<qreal>::lowest();
    qreal pen = start;
    for (const QChar c : line) {
        const QRectF glyph = ink.ink(c);
        if (!glyph.isEmpty()) {
            left = std::min(left, pen + glyph.left());
            top = std::min(top, glyph.top());
            bottom = std::max(bottom, glyph.bottom());
        }
        pen += ink.advance(c);
    }
    pen = end;
    for (auto c = line.rbegin(); c != line.rend(); ++c) {
        pen -= ink.advance(*c);
        const QRectF glyph = ink.ink(*c);
        if (!glyph.isEmpty())
            right = std::max(right, pen + glyph.right());
    }
    if (left > right)
        return {};
    return QRectF(QPointF(left, baseline + top), QPointF(right, baseline + bottom));
}

// `line` without the blanks (and the line break) it ends in.
QStringView trailingBlanksCut(QStringView line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

// How far QPainter::drawText underlines a line of a layout whose text is
// `laid`, from the line's start, where it aligns the line by `advance`: a
// line a line break ends is underlined under its trailing blanks too, which
// its advance leaves out, and a line of nothing but its break not at all. A
// line of letters without advance (a zero-width space, a lone accent) gets
// an underline of no length, a dot; no advance and nothing but blanks, none.
std::optional<qreal> underlined(const QTextLine& line, const QString& laid, qreal advance)
{
    const QStringView text = QStringView(laid).mid(line.textStart(), line.textLength());
    if (!text.isEmpty() && text.back() == QChar::LineSeparator) {
        if (text.size() == 1)
            return std::nullopt;
        const int end = line.textStart() + line.textLength() - 1;
        return line.cursorToX(end) - line.cursorToX(line.textStart());
    }
    if (advance > 0)
        return advance;
    if (trailingBlanksCut(text).isEmpty())
        return std::nullopt;
    return 0;
}

} // namespace

std::optional<QRectF> textInkFromTables(const QFont& font, const QRectF& room, int flags, const QString& given)
{
    // A letter the tables never hold ends the road before any layout, and
    // so does a tab set at a stop.
    const bool blanks = !expandsTabs(flags) && given.contains(QLatin1Char('\t'));
    const QString blanked = blanks ? tabsAsDrawn(given, flags) : QString();
    const QString& text = blanks ? blanked : given;
    for (const QChar c : text)
        if (c != QLatin1Char('\n') && !commonLetter(c))
            return std::nullopt;
    FontInk* ink = fontInk(font);
    if (!ink)
        return std::nullopt;
    QRectF out;
    const bool underline = font.underline();
    // A line of `letters` set from `start` to `end`, underlined for
    // `underlined` pixels from its start.
    auto add = [&](QStringView letters, qreal start, qreal end, std::optional<qreal> underlined, qreal baseline) {
        out |= lineInk(*ink, letters, start, end, baseline);
        if (underline && underlined)
            out |= underlineInk(ink->metrics(), start, baseline, *underlined);
    };
    if (flags & Qt::TextWordWrap) {
        // The layout breaks the lines; the tables give their ink.
        QTextLayout layout;
        const qreal top = blockTop(room, flags, setLines(layout, font, room, flags, text));
        const QString laid = layout.text();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // Up to the blanks or the line break it ends in, which a
            // wrapped line may or may not count in its advance: its letters
            // end where their own advance ends.
            const QStringView letters = trailingBlanksCut(QStringView(laid).mid(line.textStart(), line.textLength()));
            if (!ink->covers(letters) || line.ascent() + line.descent() != ink->lineHeight())
                return std::nullopt;
            const qreal advance = line.horizontalAdvance();
            const qreal start = lineStart(room, flags, advance);
            add(letters, start, start + ink->advance(letters.toString()),
                underline ? underlined(line, laid, advance) : std::nullopt, top + line.y() + line.ascent());
        }
        return out;
    }
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    for (const QStringView line : lines)
        if (!ink->covers(line))
            return std::nullopt;
    // Lines on whole pixels, one below the other.
    const qreal leading = ink->metrics().leading();
    std::vector<qreal> tops;
    qreal height = -leading;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        height = std::ceil(height + leading);
        tops.push_back(height);
        height += ink->lineHeight();
    }
    const qreal top = blockTop(room, flags, height);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A line a line break ends is aligned without its trailing blanks,
        // though they are underlined.
        QStringView letters = lines[i];
        if (i + 1 < lines.size())
            letters = trailingBlanksCut(letters);
        const qreal advance = ink->advance(letters.toString());
        const qreal start = lineStart(room, flags, advance);
        const qreal underlined = underline ? ink->advance(lines[i].toString()) : 0;
        add(letters, start, start + advance, underlined > 0 ? std::optional(underlined) : std::nullopt,
            top + tops[static_cast<std::size_t>(i)] + ink->ascent());
    }
    return out;
}

QRectF textInkByLayout(const QFont& font, const QRectF& room, int flags, const QString& text)
{
    QTextLayout layout;
    const qreal top = blockTop(room, flags, setLines(layout, font, room, flags, text));
    const QFontMetricsF metrics(font);
    // Outline bounds are kept per face, size and glyph. Each one not kept
    // costs a change of the face's size (QRawFont::pathForGlyph), and a text
    // from outside (an update list) can bring thousands of different
    // letters: past the first outlines a text learns, a glyph not kept
    // counts by the box of whole pixels the font engine gives it, which the
    // layout has just loaded, and the store starts afresh rather than grow
    // without bound.
    KnownFonts& known = knownFonts();
    if (known.runGlyphs > 4096) {
        known.runs.clear();
        known.runGlyphs = 0;
    }
    int outlines = 128;
    // Past a text's first glyphs, a line between its first and last adds
    // only the span of its advance on its baseline: the lines above and
    // below hold its ink's height, and a wrapped line's advance stays in
    // the room's width where its letters do. Setting out every glyph of
    // every line would cost more than the layout itself.
    int glyphs = 2048;
    const QString& laid = layout.text();
    QRectF ink;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QPointF offset(lineStart(room, flags, line.horizontalAdvance()), top);
        if (font.underline()) {
            if (const auto width = underlined(line, laid, line.horizontalAdvance()))
                ink |= underlineInk(metrics, line.x(), line.y() + line.ascent(), *width).translated(offset);
        }
        if (glyphs <= 0 && i > 0 && i < layout.lineCount() - 1) {
            ink |= QRectF(line.x(), line.y() + line.ascent(), line.horizontalAdvance(), 0).translated(offset);
            continue;
        }
        glyphs -= line.textLength();
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            // Letters no font has, drawn as boxes: their line box.
            if (!raw.isValid()) {
                ink |= run.boundingRect().translated(offset);
                continue;
            }
            const QList<quint32> glyphs = run.glyphIndexes();
            auto& face = known.runs[raw];
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g) {
                auto it = face.constFind(glyphs[g]);
                QRectF bounds;
                if (it != face.constEnd()) {
                    bounds = *it;
                } else if (outlines > 0) {
                    --outlines;
                    ++known.runGlyphs;
                    bounds = *face.insert(glyphs[g], raw.pathForGlyph(glyphs[g]).boundingRect());
                } else {
                    bounds = raw.boundingRect(glyphs[g]);
                }
                if (!bounds.isEmpty())
                    ink |= bounds.translated(positions[g] + offset);
            }
        }
    }
    return ink;
}

QRectF textInk(const QFont& font, const QRectF& room, int flags, const QString& text)
{
    if (const auto ink = textInkFromTables(font, room, flags, text))
        return *ink;
    return textInkByLayout(font, room, flags, text);
}

} // namespace vantrel
