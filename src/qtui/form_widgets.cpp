#include "qtui/form_widgets.h"

#include "qtui/text_ink.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionTabWidgetFrame>

#include <algorithm>
#include <cmath>

namespace vantrel {

QFont designFont(const DesignValues& design, bool bold, bool italic)
{
    QFont font = QApplication::font();
    const std::string name = design.text("FontName", "System");
    if (name != "System" && name != "Geneva" && !name.empty())
        font.setFamily(QString::fromStdString(name));
    const double size = design.number("FontSize", 0);
    // Pixels, not points: the designed rectangles were measured in pixels.
    const int pixels = size > 0 ? std::max(1, static_cast<int>(std::lround(std::min(size, 1000.0)))) : kDefaultFontPixels;
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(design.boolean("Underline"));
    return font;
}

QColor toQColor(Color c)
{
    return QColor(static_cast<int>((c.rgb >> 16) & 0xFF), static_cast<int>((c.rgb >> 8) & 0xFF),
                  static_cast<int>(c.rgb & 0xFF));
}

QString displayText(const std::string& text)
{
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

std::string modelText(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return s.toStdString();
}

Qt::Alignment designAlignment(std::int64_t textAlignment)
{
    switch (textAlignment) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// ---- LabelWidget --------------------------------------------------------------

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent)
{
    // Model texts are plain texts: markup in them is shown, never interpreted.
    setTextFormat(Qt::PlainText);
}

void LabelWidget::setDesignFont(const QFont& font)
{
    if (design_ == font)
        return;
    design_ = font;
    fit();
}

void LabelWidget::setLabelText(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    fit();
}

void LabelWidget::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

bool LabelWidget::fits(const QFont& font) const
{
    // Set as QLabel sets a plain text: the style's item text in the
    // contents rectangle, by the alignment, tabs expanded, wrapped where the
    // label wraps.
    int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextExpandTabs;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    const QRectF ink = textInk(font, contentsRect(), flags, text());
    // A letter standing flush with an edge (left-aligned text starting at 0,
    // say) may graze the pixel past it by a hair; that is no reason to shrink.
    constexpr qreal hair = 0.25;
    return ink.isNull() || QRectF(rect()).adjusted(-hair, -hair, hair, hair).contains(ink);
}

namespace {

// The design font, stepped down one pixel at a time (to three quarters at
// most) until `fits` holds.
template <class Fits> QFont fittedFont(const QFont& design, bool room, Fits fits)
{
    QFont font = design;
    const int designed = font.pixelSize();
    if (designed > 0 && room) {
        const int smallest = std::max(1, designed * 3 / 4);
        for (int px = designed; px > smallest && !fits(font); --px)
            font.setPixelSize(px - 1);
    }
    return font;
}

} // namespace

void LabelWidget::fit()
{
    const QFont font =
        fittedFont(design_, width() > 0 && height() > 0 && !text().isEmpty(), [this](const QFont& f) { return fits(f); });
    if (!(this->font() == font))
        setFont(font);
}

void LabelWidget::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && onPress)
        onPress();
}

// ---- BracketsWidget -----------------------------------------------------------

BracketsWidget::BracketsWidget(QWidget* parent) : LabelWidget(parent) {}

void BracketsWidget::frame(QLabel* framed)
{
    if (framed_)
        framed_->removeEventFilter(this);
    framed_ = framed;
    if (framed)
        framed->installEventFilter(this);
    update();
}

bool BracketsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == framed_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FontChange: update(); break;
        default: break;
        }
    }
    return LabelWidget::eventFilter(watched, event);
}

namespace {

// Whether `text` is an opening bracket, blanks and a closing bracket.
bool isBracketPair(const QString& text)
{
    if (text.size() < 3 || !text.startsWith(QLatin1Char('(')) || !text.endsWith(QLatin1Char(')')))
        return false;
    return std::all_of(text.begin() + 1, text.end() - 1, [](QChar c) { return c == QLatin1Char(' '); });
}

// Where a one-line label starts drawing its text, in its own coordinates:
// the label sets its text in its contents rectangle by its alignment.
qreal textOrigin(const QLabel& label, qreal advance)
{
    const QRectF room = label.contentsRect();
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (align & Qt::AlignHCenter)
        return room.left() + (room.width() - advance) / 2;
    if (align & Qt::AlignRight)
        return room.left() + room.width() - advance;
    return room.left();
}

} // namespace

const BracketsWidget::PairMetrics& BracketsWidget::pairMetrics() const
{
    // The pair's text and font seldom change while the code inside changes
    // with every channel: measured once for both.
    if (!pair_ || pair_->font != font() || pair_->text != text()) {
        const QFontMetricsF metrics(font());
        const QString pair = text();
        const QRectF open = metrics.tightBoundingRect(pair.left(1));
        const QRectF close = metrics.tightBoundingRect(pair.right(1));
        const qreal closeOrigin = metrics.horizontalAdvance(pair.chopped(1));
        pair_ = PairMetrics{.font = font(),
                            .text = pair,
                            .advance = metrics.horizontalAdvance(pair),
                            .openInkStart = open.left(),
                            .openInkEnd = open.right(),
                            .closeInkStart = closeOrigin + close.left(),
                            .closeInkEnd = closeOrigin + close.right()};
    }
    return *pair_;
}

BracketsWidget::Spread BracketsWidget::spread() const
{
    const auto* framed = qobject_cast<const QLabel*>(framed_.data());
    if (!framed || framed->isHidden() || framed->text().isEmpty() || !isBracketPair(text()))
        return {};
    // Everything in the window's device pixels, where both labels' ink lands.
    const qreal ratio = devicePixelRatioF();
    const PairMetrics& pair = pairMetrics();
    const qreal left = mapTo(window(), QPoint()).x();
    const qreal origin = left + textOrigin(*this, pair.advance);
    const qreal openInkEnd = origin + pair.openInkEnd;
    const qreal closeInkStart = origin + pair.closeInkStart;

    const QFontMetricsF inner(framed->font());
    const QString code = framed->text();
    const qreal codeOrigin = framed->mapTo(window(), QPoint()).x() + textOrigin(*framed, inner.horizontalAdvance(code));
    const QRectF ink = inner.tightBoundingRect(code);
    // A tight rectangle holds every pixel the glyphs may touch, so the
    // columns taken here are never fewer than those that get ink.
    const int codeStart = static_cast<int>(std::floor((codeOrigin + ink.left()) * ratio));
    const int codeEnd = static_cast<int>(std::ceil((codeOrigin + ink.right()) * ratio));
    const int openEnd = static_cast<int>(std::ceil(openInkEnd * ratio));
    const int closeStart = static_cast<int>(std::floor(closeInkStart * ratio));
    const int clearance = static_cast<int>(std::ceil(2 * ratio));
    const int open = std::max(0, clearance - (codeStart - openEnd));
    const int close = std::max(0, clearance - (closeStart - codeEnd));
    // A centred pair moves both brackets alike, so it stays centred where
    // the design centres it. A pair set against one edge keeps the bracket
    // on that side where it has room: the code grows away from it, and that
    // bracket has no room to move out at the label's edge.
    Spread spread{open, close};
    if (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHCenter)
        spread = {std::max(open, close), std::max(open, close)};
    // A bracket moves no further than its label's edge: one moved past it
    // would be cut there, or vanish, so where the room ends it stays whole.
    const int openRoom = static_cast<int>(std::floor((origin + pair.openInkStart) * ratio)) -
                         static_cast<int>(std::ceil(left * ratio));
    const int closeRoom = static_cast<int>(std::floor((left + width()) * ratio)) -
                          static_cast<int>(std::ceil((origin + pair.closeInkEnd) * ratio));
    spread.open = std::clamp(spread.open, 0, std::max(0, openRoom));
    spread.close = std::clamp(spread.close, 0, std::max(0, closeRoom));
    return spread;
}

void BracketsWidget::paintEvent(QPaintEvent* event)
{
    const Spread spread = this->spread();
    if (spread.none()) {
        LabelWidget::paintEvent(event);
        return;
    }
    // The text drawn as the label draws it, twice: the half with the opening
    // bracket moved left and the half with the closing one moved right, by
    // whole device pixels, so each bracket keeps its exact shape. The text
    // is cut at its own middle, between the brackets wherever the label
    // sets it, and each half is cut after it has moved: a cut made before
    // would let the other bracket slide into it once one moves further than
    // that bracket stands from the middle.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()));
    const qreal ratio = devicePixelRatioF();
    const qreal advance = pairMetrics().advance;
    const qreal middle = textOrigin(*this, advance) + advance / 2;
    for (const bool opening : {true, false}) {
        painter.save();
        painter.translate(opening ? -spread.open / ratio : spread.close / ratio, 0);
        painter.setClipRect(opening ? QRectF(-width(), 0, width() + middle, height())
                                    : QRectF(middle, 0, 2 * width() - middle, height()));
        style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(), foregroundRole());
        painter.restore();
    }
}

// ---- LineWidget -----------------------------------------------------------------

LineWidget::LineWidget(QWidget* parent, int x1, int y1, int x2, int y2, QColor color, double thickness)
    : QWidget(parent), x1_(x1), y1_(y1), x2_(x2), y2_(y2), color_(color), thickness_(std::max(0.0, thickness))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect LineWidget::lineBounds() const
{
    const int pad = static_cast<int>(std::ceil(thickness_)) + 1;
    const int left = std::min(x1_, x2_) - pad;
    const int top = std::min(y1_, y2_) - pad;
    return QRect(left, top, std::abs(x2_ - x1_) + 2 * pad + 1, std::abs(y2_ - y1_) + 2 * pad + 1);
}

void LineWidget::paintEvent(QPaintEvent*)
{
    if (thickness_ <= 0)
        return;
    QPainter p(this);
    // Square caps close the corners where two lines of the diagram meet.
    QPen pen(color_, thickness_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    const QPoint origin = lineBounds().topLeft();
    p.drawLine(QPointF(x1_ - origin.x(), y1_ - origin.y()), QPointF(x2_ - origin.x(), y2_ - origin.y()));
}

// ---- RectangleWidget ------------------------------------------------------------

RectangleWidget::RectangleWidget(QWidget* parent, QColor fill, QColor topLeft, QColor bottomRight, double border)
    : QWidget(parent), fill_(fill), topLeft_(topLeft), bottomRight_(bottomRight), border_(std::max(0.0, border))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r(0, 0, width(), height());
    p.fillRect(r, fill_);
    const double b = std::min({border_, r.width() / 2, r.height() / 2});
    if (b <= 0)
        return;
    // Top and left sides in one colour, bottom and right in the other.
    QPainterPath topLeft;
    topLeft.moveTo(0, 0);
    topLeft.lineTo(r.width(), 0);
    topLeft.lineTo(r.width() - b, b);
    topLeft.lineTo(b, b);
    topLeft.lineTo(b, r.height() - b);
    topLeft.lineTo(0, r.height());
    topLeft.closeSubpath();
    QPainterPath bottomRight;
    bottomRight.moveTo(r.width(), r.height());
    bottomRight.lineTo(0, r.height());
    bottomRight.lineTo(b, r.height() - b);
    bottomRight.lineTo(r.width() - b, r.height() - b);
    bottomRight.lineTo(r.width() - b, b);
    bottomRight.lineTo(r.width(), 0);
    bottomRight.closeSubpath();
    p.fillPath(topLeft, topLeft_);
    p.fillPath(bottomRight, bottomRight_);
}

// ---- RoundRectangleWidget -------------------------------------------------------

RoundRectangleWidget::RoundRectangleWidget(QWidget* parent, QColor fill, QColor border, double borderThickness,
                                           double cornerWidth, double cornerHeight)
    : QWidget(parent),
      fill_(fill),
      border_(border),
      thickness_(std::max(0.0, borderThickness)),
      cornerWidth_(std::max(0.0, cornerWidth)),
      cornerHeight_(std::max(0.0, cornerHeight))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundRectangleWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double half = thickness_ / 2;
    const QRectF r = QRectF(0, 0, width(), height()).adjusted(half, half, -half, -half);
    if (thickness_ > 0)
        p.setPen(QPen(border_, thickness_));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    // The corner sizes are those of the corner ovals, twice the radii.
    p.drawRoundedRect(r, std::min(cornerWidth_ / 2, r.width() / 2), std::min(cornerHeight_ / 2, r.height() / 2));
}

// ---- SeparatorWidget ------------------------------------------------------------

SeparatorWidget::SeparatorWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SeparatorWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor dark = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    if (height() > width()) {
        const int x = width() / 2;
        p.setPen(dark);
        p.drawLine(x, 0, x, height() - 1);
        p.setPen(light);
        p.drawLine(x + 1, 0, x + 1, height() - 1);
    } else {
        const int y = height() / 2;
        p.setPen(dark);
        p.drawLine(0, y, width() - 1, y);
        p.setPen(light);
        p.drawLine(0, y + 1, width() - 1, y + 1);
    }
}

// ---- CanvasWidget ---------------------------------------------------------------

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {}

void CanvasWidget::setPicture(QImage picture, FinerPicture finer)
{
    picture_ = std::move(picture);
    finerSource_ = std::move(finer);
    finer_.reset();
    scaled_ = QImage();
    update();
}

QImage CanvasWidget::pictureFor(qreal ratio)
{
    if (picture_.isNull() || ratio <= 1.0)
        return picture_;
    if (!finer_) {
        QImage finer = finerSource_ ? finerSource_() : QImage();
        // A finer version of another size is not this picture's.
        if (finer.isNull() || finer.deviceIndependentSize() != QSizeF(picture_.size()))
            finer = QImage();
        finer_ = std::move(finer);
    }
    const QImage& source = finer_->isNull() ? picture_ : *finer_;
    if (qFuzzyCompare(source.devicePixelRatio(), ratio))
        return source;
    if (scaled_.isNull() || !qFuzzyCompare(scaled_.devicePixelRatio(), ratio)) {
        // Scaled once to the screen's own pixels, so the painter draws it
        // one to one instead of sampling every device pixel anew.
        const QSize pixels(qRound(picture_.width() * ratio), qRound(picture_.height() * ratio));
        scaled_ = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(ratio);
    }
    return scaled_;
}

void CanvasWidget::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    // Drawn at its design size whatever its device pixel ratio.
    p.drawImage(QPoint(0, 0), pictureFor(devicePixelRatioF()));
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onPress)
        onPress();
    event->accept();
}

// ---- TabPanelWidget -------------------------------------------------------------

TabPanelWidget::TabPanelWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    bar_->setElideMode(Qt::ElideRight);
}

void TabPanelWidget::placeBar()
{
    const QSize hint = bar_->sizeHint();
    const int w = std::min(hint.width(), width());
    bar_->setGeometry((width() - w) / 2, 0, w, hint.height());
}

void TabPanelWidget::resizeEvent(QResizeEvent*) { placeBar(); }

bool TabPanelWidget::event(QEvent* e)
{
    const bool done = QWidget::event(e);
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutRequest:
    case QEvent::Polish: placeBar(); break;
    default: break;
    }
    return done;
}

void TabPanelWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    // The frame starts halfway down the tabs, which straddle its top edge.
    const int top = bar_->height() / 2;
    option.rect = QRect(0, top, width(), height() - top);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = bar_->size();
    option.tabBarRect = QRect(bar_->x(), 0, bar_->width(), bar_->height());
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &p, this);
}

// ---- DisclosureWidget -------------------------------------------------------------

DisclosureWidget::DisclosureWidget(QWidget* parent) : QAbstractButton(parent) {}

void DisclosureWidget::setOpen(bool open)
{
    if (open_ == open)
        return;
    open_ = open;
    update();
}

void DisclosureWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::max(4.0, std::min(width(), height()) - 4.0);
    const QPointF c(width() / 2.0, height() / 2.0);
    const double h = side / 2;
    QPolygonF triangle;
    if (open_)
        triangle << QPointF(c.x() - h, c.y() - h / 2) << QPointF(c.x() + h, c.y() - h / 2) << QPointF(c.x(), c.y() + h * 0.75);
    else
        triangle << QPointF(c.x() - h / 2, c.y() - h) << QPointF(c.x() + h * 0.75, c.y()) << QPointF(c.x() - h / 2, c.y() + h);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    QColor colour = palette().color(group, QPalette::WindowText);
    if (isDown())
        colour = palette().color(group, QPalette::Highlight);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(triangle);
}

// ---- TextFieldWidget ------------------------------------------------------------

TextFieldWidget::TextFieldWidget(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { fit(); });
}

void TextFieldWidget::setDesignFont(const QFont& font)
{
    if (design_ == font)
        return;
    design_ = font;
    fit();
}

void TextFieldWidget::setDesignToolTip(const QString& tip)
{
    designTip_ = tip;
    fit();
}

void TextFieldWidget::setFieldText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
    // The view sets texts with the widget's signals blocked.
    fit();
}

QRect TextFieldWidget::textRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // A line edit keeps two pixels on each side inside its contents and one
    // above and below.
    return contents.marginsRemoved(textMargins()).adjusted(2, 1, -2, -1);
}

// One pixel is kept for the cursor.
int TextFieldWidget::textRoom() const { return textRect().width() - 1; }

bool TextFieldWidget::showsCut() const { return !isEnabled() && echoMode() == QLineEdit::Normal && !fits(font()); }

QString TextFieldWidget::shownText() const
{
    return showsCut() ? fontMetrics().elidedText(text(), Qt::ElideRight, textRoom()) : displayText();
}

void TextFieldWidget::paintEvent(QPaintEvent* event)
{
    if (!showsCut()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The user cannot scroll a disabled field to the rest of its text, so
    // the cut shows: the text as far as it fits, then an ellipsis.
    QPainter p(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
    p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(textRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())), shownText());
}

bool TextFieldWidget::fits(const QFont& font) const
{
    return QFontMetrics(font).horizontalAdvance(displayText()) <= textRoom();
}

void TextFieldWidget::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fit();
}

void TextFieldWidget::fit()
{
    const QFont font = fittedFont(design_, width() > 0 && !text().isEmpty(), [this](const QFont& f) { return fits(f); });
    if (!(this->font() == font))
        setFont(font);
    // A hidden text (a password) is never shown on hover.
    const QString tip = fits(font) || echoMode() != QLineEdit::Normal ? designTip_ : text();
    if (toolTip() != tip)
        setToolTip(tip);
}

// ---- LengthLimitValidator -----------------------------------------------------------

LengthLimitValidator::LengthLimitValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

QValidator::State LengthLimitValidator::validate(QString& input, int&) const
{
    if (limit_ <= 0 || input.size() <= limit_)
        return Acceptable;
    // Over the limit: only a text no longer than the one the field already
    // holds (a longer result written by code, being shortened) is accepted.
    return input.size() <= current_ ? Acceptable : Invalid;
}

} // namespace vantrel
