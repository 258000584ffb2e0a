#pragma once
// Where the letters of a text land when a label draws it: the ink, not the
// line boxes. A font's line box keeps room above the capitals for accents and
// below the baseline for descenders, so a text whose line box is taller than
// its label may still have all its ink inside.
#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

namespace vantrel {

// Where the ink of `text` lands when QPainter::drawText sets it with `font`
// in `room` by `flags` (alignment, Qt::TextWordWrap, Qt::TextExpandTabs), as
// a label draws its text: lines broken at line breaks and, with word wrap,
// at the room's width; each line on the first whole pixel below the one
// before and aligned in the room by itself; the block of lines aligned
// vertically; tabs at the painter's stops in a left-aligned text and blanks
// elsewhere; an underline where the font has one, under every line but those
// of nothing but their break. The union of the glyphs' outlines, not of their
// boxes rounded out to whole pixels. Null for a text without ink.
QRectF textInk(const QFont& font, const QRectF& room, int flags, const QString& text);

// The same from a full text layout of every line and glyph. Past the first
// 128 outlines a text learns, a glyph counts by the font engine's box of
// whole pixels around it: a text from outside can bring thousands of
// different letters, and the outline of each one met for the first time
// costs a change of the face's size. Past a text's first 2048 letters, a
// line between its first and last counts by the span of its advance.
QRectF textInkByLayout(const QFont& font, const QRectF& room, int flags, const QString& text);

// The same from tables of each letter's advance and outline kept per font,
// with the text layout only to break wrapped lines; empty where a letter is
// not a common one of the Latin scripts that the font's own face has (not
// one it borrows from another face), a tab is set at a stop, or the font is
// not sized in pixels. `textInk` reads the tables where it can.
std::optional<QRectF> textInkFromTables(const QFont& font, const QRectF& room, int flags, const QString& text);

} // namespace vantrel
