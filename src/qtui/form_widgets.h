#pragma once
// The widgets that stand for the control kinds Qt has no ready widget for (the
// painted shapes, the canvas, the tab panel frame, the disclosure triangle),
// and the helpers the window view uses to dress any widget from its control's
// design values. All are placed by the window view in window coordinates.
#include "form/design.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTabBar>
#include <QValidator>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

// The default design text size (FontSize 0) in pixels.
constexpr int kDefaultFontPixels = 13;

// The font of a control: "System" and "Geneva" are the default sans font,
// sizes are pixels so designed texts fit their rectangles.
QFont designFont(const DesignValues& design, bool bold, bool italic);

// 0xRRGGBB as an opaque colour.
QColor toQColor(Color c);

// Model text (carriage returns between lines) as display text, and back.
QString displayText(const std::string& text);
std::string modelText(const QString& text);

// Horizontal alignment of TextAlignment: 0 and 1 left, 2 centre, 3 right.
Qt::Alignment designAlignment(std::int64_t textAlignment);

// A label that reports mouse presses. Its letters keep within the designed
// rectangle: where the font in use is wider or taller than the one the
// window was designed with, the label steps its pixel size down (to three
// quarters at most) until the ink of its text, set as the label sets it,
// lies inside. Only the ink counts: a line box taller than the label loses
// nothing but blank room above the capitals and below the baseline.
class LabelWidget : public QLabel {
    Q_OBJECT
public:
    explicit LabelWidget(QWidget* parent = nullptr);
    void setDesignFont(const QFont& font);
    const QFont& designFont() const { return design_; }
    void setLabelText(const QString& text);
    // Chooses the size again for the current rectangle (a hidden widget gets
    // no resize event when it is placed).
    void fit();
    std::function<void()> onPress;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool fits(const QFont& font) const;
    QFont design_;
};

// A label of brackets around blanks, "(      )", drawn around another label's
// text. The blanks were measured in the design's font; with a wider font the
// text inside would reach the brackets, so they move apart until each stands
// clear of the text's ink by two pixels: a centred pair both alike, a pair
// set against an edge each only as far as its own side needs, and none past
// its label's edge. Where the text fits, the label paints as any other.
class BracketsWidget : public LabelWidget {
    Q_OBJECT
public:
    explicit BracketsWidget(QWidget* parent = nullptr);
    // The label whose text the brackets stand around. Its place, size, font
    // and visibility repaint the brackets by themselves; a new text must be
    // told with `framedTextChanged`, since a label gets no event for it.
    void frame(QLabel* framed);
    void framedTextChanged() { update(); }
    // How many device pixels each bracket stands out from where the text
    // puts it, measured with the fonts' metrics.
    struct Spread {
        int open = 0;
        int close = 0;
        bool none() const { return open <= 0 && close <= 0; }
        friend bool operator==(const Spread&, const Spread&) = default;
    };
    Spread spread() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the pair's own text puts its brackets' ink, from the text's
    // start, and how far the text runs.
    struct PairMetrics {
        QFont font;
        QString text;
        qreal advance;
        qreal openInkStart;
        qreal openInkEnd;
        qreal closeInkStart;
        qreal closeInkEnd;
    };
    const PairMetrics& pairMetrics() const;

    // A widget, not a label: its events still come while its destructor
    // runs, when it is no longer a label.
    QPointer<QWidget> framed_;
    mutable std::optional<PairMetrics> pair_;
};

// A one-line text field. A text written by code shows from its first
// character (a line edit scrolls to the end of a new text, which would hide
// the leading digits of a long result). A text wider than the field steps the
// font down as a label does; one that still does not fit is shown whole on
// hover, and, in a disabled field (which the user cannot scroll), ends in an
// ellipsis where it is cut.
class TextFieldWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit TextFieldWidget(QWidget* parent = nullptr);
    void setDesignFont(const QFont& font);
    const QFont& designFont() const { return design_; }
    // The design's own tooltip, shown while the text fits.
    void setDesignToolTip(const QString& tip);
    // A text from the model, shown from its start.
    void setFieldText(const QString& text);
    // The width the text has inside the frame and the field's margins.
    int textRoom() const;
    bool textFits() const { return fits(font()); }
    // The text as the field draws it: whole, or in a disabled field that
    // cannot show it whole, cut with an ellipsis.
    QString shownText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool fits(const QFont& font) const;
    void fit();
    QRect textRect() const;
    bool showsCut() const;
    QFont design_;
    QString designTip_;
};

// A line from (x1, y1) to (x2, y2) in window coordinates; the widget covers
// the line's bounding box widened by the pen, so no parent clips it.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    LineWidget(QWidget* parent, int x1, int y1, int x2, int y2, QColor color, double thickness);
    // Where the widget must stand for its line.
    QRect lineBounds() const;
    QColor color() const { return color_; }
    double thickness() const { return thickness_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int x1_, y1_, x2_, y2_;
    QColor color_;
    double thickness_;
};

// A filled rectangle with a two-coloured border (top and left, bottom and right).
class RectangleWidget : public QWidget {
    Q_OBJECT
public:
    RectangleWidget(QWidget* parent, QColor fill, QColor topLeft, QColor bottomRight, double border);
    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_, topLeft_, bottomRight_;
    double border_;
};

// A filled rectangle with rounded corners; corner width and height are the
// size of the corner ovals.
class RoundRectangleWidget : public QWidget {
    Q_OBJECT
public:
    RoundRectangleWidget(QWidget* parent, QColor fill, QColor border, double borderThickness, double cornerWidth,
                         double cornerHeight);
    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_, border_;
    double thickness_, cornerWidth_, cornerHeight_;
};

// An etched line across the middle of its rectangle (vertical when taller
// than wide).
class SeparatorWidget : public QWidget {
    Q_OBJECT
public:
    explicit SeparatorWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws a picture at its top-left corner, nothing for a null picture; reports
// mouse presses. On a screen of more than one device pixel per point it draws
// the picture's finer version where there is one, so lines and text are as
// sharp as the window's own.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    // Asked for the picture at twice the detail (device pixel ratio 2); a null
    // image when there is none.
    using FinerPicture = std::function<QImage()>;

    explicit CanvasWidget(QWidget* parent = nullptr);
    // `finer` is asked at most once per picture, and only when the canvas is
    // painted at a device pixel ratio above 1.
    void setPicture(QImage picture, FinerPicture finer = {});
    // The picture at its design size.
    const QImage& picture() const { return picture_; }
    // What a paint at `ratio` device pixels per point draws, at the picture's
    // design size: the picture itself at ratio 1 or below; above 1 the finer
    // version when it has the picture's design size (else the picture),
    // as it is when the ratio is its own and otherwise scaled smoothly to
    // the ratio, never pixel-doubled.
    QImage pictureFor(qreal ratio);
    std::function<void()> onPress;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    FinerPicture finerSource_;
    std::optional<QImage> finer_; // asked for once the screen wanted it
    QImage scaled_;               // the last smooth scaling, at its own ratio
};

// The tab panel: a tab bar centred on the top edge and the panel's frame. The
// pages' controls are the view's own widgets, placed in window coordinates
// above the panel, so the panel holds no page widgets itself.
class TabPanelWidget : public QWidget {
    Q_OBJECT
public:
    explicit TabPanelWidget(QWidget* parent = nullptr);
    QTabBar* tabBar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeBar();
    QTabBar* bar_;
};

// A small toggle drawing a triangle: pointing right when closed, down when open.
class DisclosureWidget : public QAbstractButton {
    Q_OBJECT
public:
    explicit DisclosureWidget(QWidget* parent = nullptr);
    void setOpen(bool open);
    bool isOpen() const { return open_; }
    QSize sizeHint() const override { return {13, 13}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool open_ = false;
};

// Refuses typing that makes a text longer than `limit` characters. A longer
// text written by code stays whole, and the user may still shorten it.
class LengthLimitValidator : public QValidator {
    Q_OBJECT
public:
    LengthLimitValidator(int limit, QObject* parent = nullptr);
    int limit() const { return limit_; }
    // The text the field holds now (set by code or accepted typing).
    void setCurrent(const QString& text) { current_ = text.size(); }
    State validate(QString& input, int& pos) const override;

private:
    int limit_;
    qsizetype current_ = 0;
};

} // namespace vantrel
