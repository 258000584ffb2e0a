// Where a label's letters land, measured in the desktop's default font: the
// tables of letters give what a full text layout of every glyph gives, and
// the ink is the letters', not their line boxes'.
#include "qtui/text_ink.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>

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
                      InkCase{"tab\there", kLeft, sans(13), false},
                      InkCase{"Programmable Divider\n(Divide by \"N\")", kCentre | Qt::TextWordWrap, sans(13)},
                      InkCase{"Select a \"Offset Oscillator Frequency\" and click  the", kTop | Qt::TextWordWrap, sans(12)},
                      InkCase{"http://h.example/120 Old features, and a description long enough to wrap ",
                              kRight | Qt::TextWordWrap, sans(10)}));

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
