#pragma once
// How one control kind is shown in Qt: a binding builds the control's widget
// from its design values, turns the widget's user signals into the model's
// setters (through the window, which is the exception boundary), and brings
// the widget up to the model's state. One class per kind, each in the file of
// its family (bind_*.cpp); the window view keeps everything that is not a
// kind's own: the entries, the geometry, the menu bar and when to sync.
#include "form/form.h"

#include <QImage>
#include <QPalette>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vantrel {

// The keys a dialog gives its default and its cancel button.
enum class WindowKey { Default, Cancel };

// What a binding needs from the window that shows its control.
class BindingHost {
public:
    // The parent of every control widget; window coordinates start at its top-left.
    virtual QWidget* content() const = 0;
    // Runs a user's action on the model, reporting what it throws; the
    // control's model state is shown again afterwards (the model may have
    // refused or changed what the user did).
    virtual void act(Control& control, const std::function<void()>& action) = 0;
    // The picture called `name`; a null image when there is none.
    virtual QImage picture(const std::string& name) const = 0;
    // Has `press` answer `key` when the key reaches the window itself, that
    // is when no control took it for its own. `press` returns whether it
    // pressed (a disabled or hidden button does not).
    virtual void answerKey(WindowKey key, std::function<bool()> press) = 0;

protected:
    ~BindingHost() = default;
};

class ControlBinding {
public:
    virtual ~ControlBinding() = default;
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;

    Control& control() const { return control_; }
    // The widget showing the control; nullptr for a kind without one.
    QWidget* widget() const { return widget_; }

    // Shows the control's state with the widget's signals blocked, so the
    // view raises no model event of its own. A list refills its cells here
    // only when its number of rows differs: row changes come through the
    // two calls below.
    void sync();
    // One change to the control's rows, shown at once: only what changed
    // where the kind can tell. By default the whole state is shown again.
    virtual void rowsChanged(What what, int row, int col);
    // Shows every row in one batch, once for all the row changes of a user's
    // action, before `sync`; `reset` when the rows were removed on the way.
    // Nothing by default: `sync` shows a popup's rows.
    virtual void syncRows(bool reset);
    // Stands the widget where the control is placed (window coordinates).
    virtual void place(const Rect& placed);

    // The finishing every widget gets after its kind's own: name, tooltip,
    // focus and tab stop, and stacking in creation order.
    void dress();
    // Whether any part of the control lies inside the window's content area.
    void setInView(bool inView);

protected:
    ControlBinding(Control& control, BindingHost& host, QWidget* widget);
    // The kind's own state, called by `sync` with the widget's signals blocked.
    virtual void show() = 0;
    BindingHost& host() const { return host_; }
    // Hands a user's action to the window.
    void act(const std::function<void()>& action) { host_.act(control_, action); }

private:
    Control& control_;
    BindingHost& host_;
    QWidget* widget_;
    Qt::FocusPolicy focusPolicy_ = Qt::NoFocus; // as dressed
    bool inView_ = true;
};

// A binding that knows its model and widget types.
template <class M, class W> class KindBinding : public ControlBinding {
protected:
    // With a plain widget of type W in the content area.
    KindBinding(Control& control, BindingHost& host) : KindBinding(control, host, new W(host.content())) {}
    KindBinding(Control& control, BindingHost& host, W* widget)
        : ControlBinding(control, host, widget), model_(static_cast<M&>(control)), widget_(widget)
    {
    }
    M& model() const { return model_; }
    W* view() const { return widget_; }

private:
    M& model_;
    W* widget_;
};

// The binding of `control`'s kind, its widget built in `host`'s content area
// and dressed.
std::unique_ptr<ControlBinding> makeBinding(Control& control, BindingHost& host);

// ---- Dressing helpers the kinds share ---------------------------------------------------

// Buttons, tabs and frames read "&" as a shortcut marker; captions show it.
QString caption(const std::string& text);
// The control's design font with its design's bold and italic.
void setDesignFont(QWidget* widget, const Control& control);
// A palette with a design's colours: a text colour that is the kind's black
// and a background that is its white follow the palette (so a dark
// appearance stays readable). Any other text colour is kept while the control
// is enabled (a disabled text keeps the palette's greyed colour); any other
// background always.
QPalette designPalette(QPalette::ColorRole textRole, Color text, std::optional<Color> background = std::nullopt);

// ---- The kinds, by family ---------------------------------------------------------------------

std::unique_ptr<ControlBinding> bindLabel(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindTextField(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindTextArea(Control&, BindingHost&);

std::unique_ptr<ControlBinding> bindPushButton(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindRadioButton(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindCheckBox(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindDisclosureTriangle(Control&, BindingHost&);

std::unique_ptr<ControlBinding> bindPopupMenu(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindSlider(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindTabPanel(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindTimer(Control&, BindingHost&);

std::unique_ptr<ControlBinding> bindListBox(Control&, BindingHost&);

std::unique_ptr<ControlBinding> bindGroupBox(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindCanvas(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindLine(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindRectangle(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindRoundRectangle(Control&, BindingHost&);
std::unique_ptr<ControlBinding> bindSeparator(Control&, BindingHost&);

} // namespace vantrel
