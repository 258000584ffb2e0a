#pragma once
// Printers for the Qt values widget tests compare, so that a failure prints
// "QRect(10, 53, 678, 705)", "#ff0000" or "\"40\"" instead of raw bytes (a
// QString would otherwise print as a list of two-byte objects). Qt's types
// live in the global namespace, so their printers do too. Every file of a
// test program that compares these values includes this header: a type
// printed one way in one file and another way in the next is one template
// defined twice.
#include <QColor>
#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << ::testing::PrintToString(s.toStdString()); }

inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "QPoint(" << p.x() << ", " << p.y() << ")"; }

inline void PrintTo(const QSize& s, std::ostream* os) { *os << "QSize(" << s.width() << ", " << s.height() << ")"; }

inline void PrintTo(const QSizeF& s, std::ostream* os) { *os << "QSizeF(" << s.width() << ", " << s.height() << ")"; }

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

inline void PrintTo(const QRectF& r, std::ostream* os)
{
    *os << "QRectF(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

// "#rrggbb", with the alpha in front ("#80rrggbb") where the colour is not opaque.
inline void PrintTo(const QColor& c, std::ostream* os)
{
    if (!c.isValid()) {
        *os << "invalid colour";
        return;
    }
    *os << c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
}

inline void PrintTo(const QUrl& u, std::ostream* os) { PrintTo(u.toString(), os); }

inline void PrintTo(const QKeySequence& k, std::ostream* os) { PrintTo(k.toString(QKeySequence::PortableText), os); }
