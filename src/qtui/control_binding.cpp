/*
 * Ties each form control to its Qt widget, or to no widget for a timer. makeBinding builds the
 * kind's binding and then dresses it once with its name, tooltip and focus policy. sync blocks the
 * widget's signals and then applies the enabled flag and the kind's show, so that showing the
 * model's state never comes back as a user action. setInView removes Tab focus from a control that
 * lies outside the window and later gives back the policy it recorded. Small helpers here turn
 * design values into captions, fonts and palettes.
 */
#include "qtui/control_binding.h"

#include "qtui/form_widgets.h"

#include <QSignalBlocker>

#include <algorithm>

namespace vantrel {

ControlBinding::ControlBinding(Control& control, BindingHost& host, QWidget* widget)
    : control_(control), host_(host), widget_(widget)
{
}

void ControlBinding::sync()
{
    const QSignalBlocker block(widget_);
    if (widget_)
        widget_->setEnabled(control_.enabled());
    show();
}

// By default any change to the rows simply syncs the control again.
void ControlBinding::rowsChanged(What, int, int) { sync(); }

void ControlBinding::syncRows(bool) {}

void ControlBinding::place(const Rect& r)
{
    // Negative sizes become 0.
    if (widget_)
        widget_->setGeometry(r.left, r.top, std::max(0, r.width), std::max(0, r.height));
}

void ControlBinding::dress()
{
    if (!widget_)
        return;
    widget_->setObjectName(QString::fromStdString(control_.name()));
    const std::string tip = control_.design().text("Tooltip");
    if (!tip.empty())
        widget_->setToolTip(displayText(tip));
    // A control designed without AllowFocus takes no keyboard focus at all;
    // the Tab key passes over one designed without a tab stop.
    if (!control_.design().boolean("AllowFocus", true))
        widget_->setFocusPolicy(Qt::NoFocus);
    else if (!control_.design().boolean("TabStop", true) && (widget_->focusPolicy() & Qt::TabFocus))
        widget_->setFocusPolicy(Qt::ClickFocus);
    // The policy is recorded so setInView can give it back.
    focusPolicy_ = widget_->focusPolicy();
    // Each dressed widget is raised above those dressed before it, so controls made later lie on
    // top.
    widget_->raise();
}

void ControlBinding::setInView(bool inView)
{
    if (!widget_ || inView == inView_)
        return;
    inView_ = inView;
    // The keyboard never reaches a control the window does not show: one
    // that lies wholly beyond its edges is no tab stop, and takes no focus
    // with it out of sight.
    if (!inView && widget_->hasFocus())
        widget_->clearFocus();
    // For example, StrongFocus (Tab, Click and Wheel) keeps Click and Wheel while out of view, and
    // gets Tab back once in view.
    widget_->setFocusPolicy(inView ? focusPolicy_ : Qt::FocusPolicy(focusPolicy_ & ~Qt::TabFocus));
}

std::unique_ptr<ControlBinding> makeBinding(Control& control, BindingHost& host)
{
    std::unique_ptr<ControlBinding> binding;
    switch (control.kind()) {
    case Kind::Label: binding = bindLabel(control, host); break;
    case Kind::PushButton: binding = bindPushButton(control, host); break;
    case Kind::PopupMenu: binding = bindPopupMenu(control, host); break;
    case Kind::RadioButton: binding = bindRadioButton(control, host); break;
    case Kind::CheckBox: binding = bindCheckBox(control, host); break;
    case Kind::Slider: binding = bindSlider(control, host); break;
    case Kind::TabPanel: binding = bindTabPanel(control, host); break;
    case Kind::TextField: binding = bindTextField(control, host); break;
    case Kind::TextArea: binding = bindTextArea(control, host); break;
    case Kind::ListBox: binding = bindListBox(control, host); break;
    case Kind::GroupBox: binding = bindGroupBox(control, host); break;
    case Kind::Canvas: binding = bindCanvas(control, host); break;
    case Kind::Line: binding = bindLine(control, host); break;
    case Kind::Rectangle: binding = bindRectangle(control, host); break;
    case Kind::RoundRectangle: binding = bindRoundRectangle(control, host); break;
    case Kind::Separator: binding = bindSeparator(control, host); break;
    case Kind::DisclosureTriangle: binding = bindDisclosureTriangle(control, host); break;
    case Kind::Timer: binding = bindTimer(control, host); break;
    }
    // dress runs after the kind's constructor, so it works on the focus policy the kind set. A
    // group box's NoFocus, for example, stays as it is.
    binding->dress();
    return binding;
}

QString caption(const std::string& text)
{
    QString s = displayText(text);
    // Doubling the ampersand stops Qt from reading it as a shortcut marker, so "Save & Quit" shows
    // as written.
    s.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return s;
}

void setDesignFont(QWidget* w, const Control& c)
{
    w->setFont(designFont(c.design(), c.design().boolean("Bold"), c.design().boolean("Italic")));
}

QPalette designPalette(QPalette::ColorRole textRole, Color text, std::optional<Color> background)
{
    QPalette palette;
    // Black text and a white background leave the default palette's colours. The text colour is
    // set for the Active and Inactive groups only, so disabled text keeps the style's greyed
    // colour.
    if (!(text == Color{0x000000})) {
        palette.setColor(QPalette::Active, textRole, toQColor(text));
        palette.setColor(QPalette::Inactive, textRole, toQColor(text));
    }
    if (background && !(*background == Color{0xFFFFFF}))
        palette.setColor(QPalette::Base, toQColor(*background));
    return palette;
}

} // namespace vantrel
