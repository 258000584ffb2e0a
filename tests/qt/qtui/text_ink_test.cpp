// Where a label's letters land, measured in the desktop's default font: the
// tables of letters give what a full text layout of every glyph gives, and
// the ink is the letters', not their line boxes'.
#include "qtui/text_ink.h"
#include "support/label_ink.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace vantrel {
namespace {

QFont sans(int pixels, bool bold = false, bool underline = false)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

struct InkCase {
    const char* text;
    int flags;
    QFont font;
    bool common = true; // every letter a common one in the font itself
};

std::ostream& operator<<(std::ostream& os, const InkCase& c)
{
    return os << '"' << c.text << "\" flags " << c.flags << " at " << c.font.pixelSize() << " px"
              << (c.font.bold() ? " bold" : "") << (c.font.underline() ? " underlined" : "");
}

// The tables hold each face's outlines at one size and scale them; the
// layout takes them at the size itself. Font rasterisers round outlines a
// little differently at each size.
constexpr double kClose = 1.0 / 32;

class LetterTables : public ::testing::TestWithParam<InkCase> {};

TEST_P(LetterTables, GiveWhatTheFullLayoutGives)
{
    const InkCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    // Rooms that a line overflows and rooms with space to spare.
    for (const QRectF room : {QRectF(0, 0, 30, 12), QRectF(3.5, 2, 200, 40)}) {
        const std::optional<QRectF> tables = textInkFromTables(c.font, room, c.flags, text);
        const QRectF full = textInkByLayout(c.font, room, c.flags, text);
        if (!c.common) {
            EXPECT_FALSE(tables.has_value()) << "the tables cannot read it";
            EXPECT_EQ(textInk(c.font, room, c.flags, text), full);
            continue;
        }
        ASSERT_TRUE(tables.has_value()) << ::testing::PrintToString(room);
        EXPECT_EQ(tables->isNull(), full.isNull()) << ::testing::PrintToString(room);
        EXPECT_NEAR(tables->left(), full.left(), kClose) << ::testing::PrintToString(room);
        EXPECT_NEAR(tables->right(), full.right(), kClose) << ::testing::PrintToString(room);
        EXPECT_NEAR(tables->top(), full.top(), kClose) << ::testing::PrintToString(room);
        EXPECT_NEAR(tables->bottom(), full.bottom(), kClose) << ::testing::PrintToString(room);
        EXPECT_EQ(textInk(c.font, room, c.flags, text), *tables);
    }
}

constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kTop = Qt::AlignLeft | Qt::AlignTop;
constexpr int kBottom = Qt::AlignRight | Qt::AlignBottom;

INSTANTIATE_TEST_SUITE_P(
    Texts, LetterTables,
    ::testing::Values(InkCase{"Reference Divider", kCentre, sans(13)}, InkCase{"10.240464", kRight, sans(13)},
                      InkCase{" 100", kLeft, sans(13)}, InkCase{"Channel:   ", kRight, sans(12)},
                      InkCase{"'1'", kCentre, sans(9)}, InkCase{"AVAVA Ty.", kLeft, sans(13)},
                      InkCase{"jump fly", kTop, sans(12, true)}, InkCase{"Visit the Web site", kLeft, sans(13, false, true)},
                      InkCase{"(-40, low)", kBottom, sans(11)}, InkCase{"Sp\xc3\xa4tzle \xc2\xb5s", kCentre, sans(13)},
                      InkCase{"\xe2\x89\x88 10 MHz", kCentre, sans(13), false}, InkCase{"   ", kCentre, sans(13)},
                      InkCase{"Note:\nThe number inside the brackets", kTop, sans(12)},
                      InkCase{"tab\there", kLeft | Qt::TextExpandTabs, sans(13), false},
                      InkCase{"tab\there", kRight | Qt::TextExpandTabs, sans(13)},
                      InkCase{"Programmable Divider\n(Divide by \"N\")", kCentre | Qt::TextWordWrap, sans(13)},
                      InkCase{"Select a \"Offset Oscillator Frequency\" and click  the", kTop | Qt::TextWordWrap, sans(12)},
                      InkCase{"http://h.example/120 Old features, and a description long enough to wrap ",
                              kRight | Qt::TextWordWrap, sans(10)}));

// The flags QLabel draws a plain text with, besides its alignment and word
// wrap: tabs expanded at the painter's stops, left to right.
constexpr int kAsLabel = Qt::TextExpandTabs | Qt::TextForceLeftToRight;

// The pixels `text` gets when QPainter::drawText sets it in `room` by
// `flags`, as a label's paint does: the smallest rectangle of pixels with
// any ink, in the room's coordinates.
QRect drawnInk(const QFont& font, const QRect& room, int flags, const QString& text)
{
    constexpr int margin = 40;
    QImage image(room.right() + 1 + margin, room.bottom() + 1 + margin, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(room, flags, text);
    }
    return vantrel::testing::inkBounds(image);
}

struct DrawnCase {
    const char* name;
    const char* text;
    QRect room;
    int flags;
    int pixels;
    bool underline = false;
};

std::ostream& operator<<(std::ostream& os, const DrawnCase& c) { return os << c.name; }

// Each edge of the ink measured lies within a pixel of the ink drawn. The
// drawn edge is somewhere in the outermost pixel with ink, since a pixel
// takes any ink that falls on it, and the font's hinting moves glyph edges
// by a fraction of a pixel. Vertically, the painter also sets each baseline
// on the nearest whole pixel, up to half a pixel from where the outlines
// put it.
void expectWithinAPixel(const QRectF& measured, const QRect& drawn, const char* how)
{
    ASSERT_EQ(measured.isNull(), drawn.isNull()) << how << ": measured " << ::testing::PrintToString(measured);
    if (drawn.isNull())
        return;
    // The outermost pixel [first, first + 1) holding ink.
    const auto across = [](qreal edge, int first) { return edge >= first - 1 && edge <= first + 2; };
    const auto down = [](qreal edge, int first) { return edge >= first - 1.5 && edge <= first + 2.5; };
    EXPECT_PRED2(across, measured.left(), drawn.left()) << how << ": left edge";
    EXPECT_PRED2(across, measured.right(), drawn.right()) << how << ": right edge";
    EXPECT_PRED2(down, measured.top(), drawn.top()) << how << ": top edge";
    EXPECT_PRED2(down, measured.bottom(), drawn.bottom()) << how << ": bottom edge";
}

class InkAsDrawn : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(InkAsDrawn, EachEdgeWithinAPixelOfTheInkDrawn)
{
    const DrawnCase& c = GetParam();
    const QFont font = sans(c.pixels, false, c.underline);
    const QString text = QString::fromUtf8(c.text);
    const int flags = c.flags | kAsLabel;
    const QRect drawn = drawnInk(font, c.room, flags, text);
    expectWithinAPixel(textInk(font, c.room, flags, text), drawn, "textInk");
    expectWithinAPixel(textInkByLayout(font, c.room, flags, text), drawn, "textInkByLayout");
    if (const auto tables = textInkFromTables(font, c.room, flags, text))
        expectWithinAPixel(*tables, drawn, "textInkFromTables");
}

// About as long as an update's description, which wraps over nine lines of
// the update window.
#define LONG_TEXT(apostrophe)                                                                                          \
    "It" apostrophe "s a new version with a faster channel change, a clearer block diagram and the codes of "          \
    "every chip on one page. The update fixes the hexadecimal read-out of the ROM variants, the pin states of the "   \
    "binary chips and the frequencies of the downmix oscillator in the older radios. The chart now shows seven "      \
    "band plans and the converter takes codes in decimal, hexadecimal and binary. Printing keeps the window at "      \
    "its own size on every printer. The preference file is written once at quit, and a file that cannot be read "   \
    "is left as it is."

const DrawnCase kDrawn[] = {
    {"left_middle", "Reference Divider", {5, 3, 140, 20}, Qt::AlignLeft | Qt::AlignVCenter, 13},
    {"centre_top", "Reference Divider", {5, 3, 140, 40}, Qt::AlignHCenter | Qt::AlignTop, 13},
    {"right_bottom", "10.240464", {5, 3, 100, 30}, Qt::AlignRight | Qt::AlignBottom, 13},
    {"lines_centre_middle", "Programmable Divider\n(Divide by \"N\")", {0, 0, 160, 50}, Qt::AlignCenter, 13},
    {"lines_right_top", "Note:\nThe number inside\nthe brackets", {2, 2, 150, 60}, Qt::AlignRight | Qt::AlignTop, 12},
    {"lines_left_bottom", "jump\nfly", {2, 2, 60, 50}, Qt::AlignLeft | Qt::AlignBottom, 12},
    {"wrapped_centre_bottom", "Select a \"Offset Oscillator Frequency\" and click the button",
     {0, 0, 180, 60}, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, 12},
    {"tab_right", "a\tb", {0, 0, 24, 20}, Qt::AlignRight | Qt::AlignVCenter, 13},
    {"tab_centre", "a\tb", {0, 0, 40, 20}, Qt::AlignHCenter | Qt::AlignVCenter, 13},
    {"tab_left", "Freq:\t27.185", {0, 0, 110, 20}, Qt::AlignLeft | Qt::AlignVCenter, 13},
    {"tabs_wrapped_left", "Ch\t1\tlow\nCh\t40\thigh", {0, 0, 160, 40},
     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, 12},
    {"long_wrapped", LONG_TEXT("'"), {0, 0, 400, 160}, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, 12},
    {"long_wrapped_apostrophe", LONG_TEXT("\xe2\x80\x99"), {0, 0, 400, 160},
     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, 12},
    {"long_wrapped_greek", LONG_TEXT("\xce\xbb"), {0, 0, 400, 160}, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
     12},
    {"long_wrapped_cyrillic_right", LONG_TEXT("\xd0\x96"), {0, 0, 400, 160},
     Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, 12},
    {"borrowed_lines_top", "\xc4\xb3\n\xc4\xb3", {0, 0, 40, 40}, Qt::AlignLeft | Qt::AlignTop, 13},
    {"borrowed_in_words", "\xc4\xb2sselmeer \xc5\x89 \xc7\x84", {0, 0, 160, 30},
     Qt::AlignHCenter | Qt::AlignVCenter, 13},
    {"foreign_script", "\xe0\xb8\x81\xe0\xb8\xb2 \xd7\xa9\xd7\x9c", {0, 0, 100, 40},
     Qt::AlignLeft | Qt::AlignVCenter, 13},
    {"underlined", "Visit the Web site", {0, 0, 160, 20}, Qt::AlignLeft | Qt::AlignVCenter, 13, true},
    {"underlined_blank_line_wrapped", "Visit\n   \nsite", {0, 0, 80, 60},
     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, 13, true},
    {"underlined_blanks", "   ", {0, 0, 80, 20}, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, 13, true},
    {"underlined_no_advance", "Web\n\xe2\x80\x8b", {0, 0, 80, 40}, Qt::AlignHCenter | Qt::AlignTop, 13, true},
    {"underlined_blank_line_right", "Web\n \nsite", {0, 0, 80, 60}, Qt::AlignRight | Qt::AlignTop, 13, true},
    {"underlined_empty_lines_after", "Web\n\n", {0, 0, 80, 20}, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, 13,
     true},
    {"underlined_empty_lines_after_right", "Web\n\n", {0, 0, 80, 60},
     Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, 13, true},
    {"underlined_empty_lines_before", "\n\nWeb", {0, 0, 80, 60}, Qt::AlignLeft | Qt::AlignBottom, 13, true},
    {"underlined_empty_line_between_right", "Web\n\nsite", {0, 0, 80, 60},
     Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, 13, true},
    {"blanks_before_a_break_right", "ab   \ncd", {0, 0, 100, 40}, Qt::AlignRight | Qt::AlignTop, 13},
    {"blanks_before_a_break_centre", "Freq:   \n27.185", {0, 0, 100, 40}, Qt::AlignHCenter | Qt::AlignVCenter, 13},
};

INSTANTIATE_TEST_SUITE_P(Rows, InkAsDrawn, ::testing::ValuesIn(kDrawn),
                         [](const auto& info) { return std::string(info.param.name); });

// A line box holds room for accents above the capitals and for descenders;
// letters without them leave that room blank.
TEST(TextInk, IsTheLettersNotTheirLineBox)
{
    const QFont font = sans(13);
    const QFontMetricsF metrics(font);
    const QRectF room(0, 0, 145, 16);
    const QRectF ink = textInk(font, room, kCentre, QStringLiteral("Reference Divider"));
    ASSERT_FALSE(ink.isNull());
    EXPECT_LT(ink.height(), metrics.ascent() + metrics.descent() - 3);
    EXPECT_LT(ink.width(), metrics.horizontalAdvance(QStringLiteral("Reference Divider")));
    EXPECT_GT(ink.width(), metrics.horizontalAdvance(QStringLiteral("Reference Divider")) - 3);
    EXPECT_NEAR(ink.center().x(), room.center().x(), 1.0) << "a centred line's ink is centred";
    EXPECT_TRUE(textInk(font, room, kCentre, QStringLiteral(" \t ")).isNull()) << "blanks have no ink";

    const QRectF descending = textInk(font, room, kCentre, QStringLiteral("Reference Dividing"));
    EXPECT_GT(descending.bottom(), ink.bottom() + 1) << "a descender reaches below the baseline";
    const QRectF underlined = textInk(sans(13, false, true), room, kCentre, QStringLiteral("Reference Divider"));
    EXPECT_GT(underlined.bottom(), ink.bottom()) << "the underline is ink too";
}

// An update list can bring any letters: more than the outlines a text may
// take, letters of scripts the tables leave to the layout, letters that no
// installed font has, half of a surrogate pair.
TEST(TextInk, TakesAnyLettersFromOutside)
{
    QString foreign;
    for (char16_t c = 0x0410; c < 0x0460; ++c) {
        foreign += QChar(c);
        if (c % 6 == 0)
            foreign += QLatin1Char(' ');
    }
    foreign += QString::fromUtf16(u" \u0E01\u1780\u0F40 \u0780");
    foreign += QChar(0xD83D);
    const QRectF room(0, 0, 200, 20);
    const QRectF ink = textInk(sans(12), room, kTop | Qt::TextWordWrap, foreign);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), room.height()) << "lines of ink past the room";
    EXPECT_LT(ink.width(), room.width() + 2 * sans(12).pixelSize());
    EXPECT_EQ(textInk(sans(12), room, kTop | Qt::TextWordWrap, foreign), ink) << "the same a second time";
}

TEST(TextInk, FollowsTheAlignmentAndTheLines)
{
    const QFont font = sans(13);
    const QRectF room(10, 20, 200, 60);
    const QString text = QStringLiteral("Programmable Divider");
    const QRectF left = textInk(font, room, kTop, text);
    const QRectF right = textInk(font, room, Qt::AlignRight | Qt::AlignTop, text);
    EXPECT_NEAR(left.left(), room.left(), 2.0);
    EXPECT_NEAR(right.right(), room.right(), 2.0);
    EXPECT_NEAR(right.left() - left.left(), room.width() - QFontMetricsF(font).horizontalAdvance(text), 1.0 / 64);
    EXPECT_NEAR(left.top(), right.top(), 1.0 / 64);

    // Two lines, by a line break or by wrapping at the room's width: the
    // second is a whole line lower.
    const QRectF two = textInk(font, room, kTop, QStringLiteral("Programmable\nDivider"));
    const QRectF wrapped = textInk(font, QRectF(room.topLeft(), QSizeF(100, 60)), kTop | Qt::TextWordWrap, text);
    EXPECT_GT(two.height(), left.height() + QFontMetricsF(font).height() / 2);
    EXPECT_NEAR(wrapped.height(), two.height(), 1.0 / 64);
    EXPECT_LE(wrapped.right(), room.left() + 100);
    EXPECT_GT(textInk(font, QRectF(room.topLeft(), QSizeF(100, 60)), kTop, text).right(), room.left() + 100)
        << "without word wrap the line runs on";
}

} // namespace
} // namespace vantrel
