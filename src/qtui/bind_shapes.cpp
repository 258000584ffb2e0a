// The kinds drawn for their looks: group box frame, canvas, line, rectangle,
// round rectangle, separator.
#include "qtui/control_binding.h"
#include "qtui/form_widgets.h"
#include "qtui/pictures.h"

#include <QGroupBox>

namespace vantrel {

namespace {

// The shapes show their design values only: nothing to sync but the
// enabled flag.
template <class W> class ShapeBinding : public KindBinding<Control, W> {
public:
    ShapeBinding(Control& c, BindingHost& host, W* widget) : KindBinding<Control, W>(c, host, widget) {}

protected:
    void show() override {}
};

class GroupBoxBinding : public KindBinding<GroupBox, QGroupBox> {
public:
    GroupBoxBinding(Control& c, BindingHost& host) : KindBinding(c, host)
    {
        setDesignFont(view(), c);
        // A frame never takes the clicks meant for the controls in its
        // rectangle, whichever was created first.
        view()->setAttribute(Qt::WA_TransparentForMouseEvents);
        view()->setFocusPolicy(Qt::NoFocus);
    }

protected:
    void show() override { view()->setTitle(caption(model().caption())); }
};

class CanvasBinding : public KindBinding<Canvas, CanvasWidget> {
public:
    CanvasBinding(Control& c, BindingHost& host) : KindBinding(c, host)
    {
        view()->onPress = [this] { act([this] { model().press(); }); };
    }

protected:
    void show() override
    {
        const std::string& name = model().backdrop();
        if (name.empty()) {
            view()->setPicture(QImage());
            return;
        }
        // The finer version is asked for only by a canvas on a screen that
        // has use for it.
        view()->setPicture(picture(name), [this, finer = atTwiceDetail(name)] { return picture(finer); });
    }

private:
    QImage picture(const std::string& name) const
    {
        try {
            return host().picture(name);
        } catch (...) {
            return QImage(); // a picture that cannot be had is simply not drawn
        }
    }
};

class LineBinding : public ShapeBinding<LineWidget> {
public:
    LineBinding(Control& c, BindingHost& host)
        : ShapeBinding(c, host, new LineWidget(host.content(), line(c).x1(), line(c).y1(), line(c).x2(), line(c).y2(),
                                               toQColor(c.design().color("LineColor")), c.design().number("Thickness", 3.0)))
    {
    }

    // A line covers its own bounds, whatever its design rectangle (which
    // holds its two end points) or its parent.
    void place(const Rect&) override { view()->setGeometry(view()->lineBounds()); }

private:
    static const Line& line(const Control& c) { return static_cast<const Line&>(c); }
};

} // namespace

std::unique_ptr<ControlBinding> bindGroupBox(Control& c, BindingHost& host) { return std::make_unique<GroupBoxBinding>(c, host); }
std::unique_ptr<ControlBinding> bindCanvas(Control& c, BindingHost& host) { return std::make_unique<CanvasBinding>(c, host); }
std::unique_ptr<ControlBinding> bindLine(Control& c, BindingHost& host) { return std::make_unique<LineBinding>(c, host); }

std::unique_ptr<ControlBinding> bindRectangle(Control& c, BindingHost& host)
{
    const DesignValues& d = c.design();
    return std::make_unique<ShapeBinding<RectangleWidget>>(
        c, host,
        new RectangleWidget(host.content(), toQColor(d.color("FillColor", Color{0xA9A9A9})), toQColor(d.color("TopLeftColor")),
                            toQColor(d.color("BottomRightColor")), d.number("BorderThickness", 1.0)));
}

std::unique_ptr<ControlBinding> bindRoundRectangle(Control& c, BindingHost& host)
{
    const DesignValues& d = c.design();
    return std::make_unique<ShapeBinding<RoundRectangleWidget>>(
        c, host,
        new RoundRectangleWidget(host.content(), toQColor(d.color("FillColor", Color{0xB3B3B3})), toQColor(d.color("BorderColor")),
                                 d.number("BorderThickness", 1.0), d.number("CornerWidth", 16.0), d.number("CornerHeight", 16.0)));
}

std::unique_ptr<ControlBinding> bindSeparator(Control& c, BindingHost& host)
{
    return std::make_unique<ShapeBinding<SeparatorWidget>>(c, host, new SeparatorWidget(host.content()));
}

} // namespace vantrel
