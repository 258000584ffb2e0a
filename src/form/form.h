#pragma once
// The form model: a window's named controls with their run-time state, and
// the delivery of their events to the window's handlers.
//
// Event delivery: when code or the user changes a popup's selected row, the
// slider's value, a tab panel's page, a check box, or makes a radio button
// selected, the control's handler runs at once, nested inside the setter, and
// the caller continues after it returns. Nothing is raised when the new value
// equals the old one, nor when a radio button becomes not selected. The Qt
// layer calls the very same setters for the user's actions.
#include "form/design.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vantrel {

// The one failure of the model: a control that does not exist, or exists as
// another kind, or an operation outside a control's bounds.
class FormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Event { Change, Action, ValueChanged, MouseDown };

class Form;

// What changed, so a view can update only that (rows of a list, for example).
enum class What { State, Rows, RowAdded, Cell, Heading };

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Control {
public:
    Control(Form& form, const ControlDesign& design);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    const std::string& parentName() const { return parent_; }
    int page() const { return page_; }
    Rect designRect() const { return rect_; }
    const DesignValues& design() const { return design_; }
    Form& form() const { return *form_; }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Binds the control's one handler for an event; a later bind replaces it.
    void bind(Event event, std::function<void()> handler);
    bool hasHandler(Event event) const;

protected:
    void changed(What what = What::State, int row = -1, int col = -1);
    void raise(Event event);

private:
    Form* form_;
    std::string name_;
    Kind kind_;
    std::string parent_;
    int page_;
    Rect rect_;
    DesignValues design_;
    bool visible_;
    bool enabled_;
    std::map<Event, std::function<void()>> handlers_;
};

class Label : public Control {
public:
    static constexpr Kind kKind = Kind::Label;
    Label(Form& form, const ControlDesign& design);
    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool bold() const { return bold_; }
    void setBold(bool v);
    bool italic() const { return italic_; }
    void setItalic(bool v);
    Color textColor() const { return textColor_; }
    void setTextColor(Color c);
    // The user pressed the mouse on the label.
    void press() { raise(Event::MouseDown); }

private:
    std::string text_;
    bool bold_;
    bool italic_;
    Color textColor_;
};

class PushButton : public Control {
public:
    static constexpr Kind kKind = Kind::PushButton;
    PushButton(Form& form, const ControlDesign& design);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    // The user clicked the button; a disabled or hidden button takes no click.
    void push();

private:
    std::string caption_;
};

class PopupMenu : public Control {
public:
    static constexpr Kind kKind = Kind::PopupMenu;
    PopupMenu(Form& form, const ControlDesign& design);
    const std::vector<std::string>& rows() const { return rows_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    void addRow(std::string text);
    void removeAllRows();
    int selectedRow() const { return selected_; }
    // -1 selects nothing; raises Change when the row differs.
    void setSelectedRow(int row);
    // The selected row's text, "" when none.
    std::string text() const;

private:
    std::vector<std::string> rows_;
    int selected_ = -1;
};

class RadioButton : public Control {
public:
    static constexpr Kind kKind = Kind::RadioButton;
    RadioButton(Form& form, const ControlDesign& design);
    const std::string& caption() const { return caption_; }
    bool value() const { return value_; }
    // Selecting raises Action and deselects the other radio buttons of the
    // same parent; deselecting raises nothing.
    void setValue(bool v);

private:
    friend class Form;
    std::string caption_;
    bool value_;
};

class CheckBox : public Control {
public:
    static constexpr Kind kKind = Kind::CheckBox;
    CheckBox(Form& form, const ControlDesign& design);
    const std::string& caption() const { return caption_; }
    bool value() const { return value_; }
    // Raises Action when the value changes.
    void setValue(bool v);

private:
    std::string caption_;
    bool value_;
};

class Slider : public Control {
public:
    static constexpr Kind kKind = Kind::Slider;
    Slider(Form& form, const ControlDesign& design);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int value() const { return value_; }
    int lineStep() const { return lineStep_; }
    int pageStep() const { return pageStep_; }
    // The value keeps within the range; ValueChanged is raised when it moves,
    // also when a range change moves it.
    void setValue(int v);
    void setMinimum(int v);
    void setMaximum(int v);
    void setLineStep(int v);
    void setPageStep(int v);

private:
    void clampAndRaise(int old);
    int min_, max_, value_, lineStep_, pageStep_;
};

class TabPanel : public Control {
public:
    static constexpr Kind kKind = Kind::TabPanel;
    TabPanel(Form& form, const ControlDesign& design);
    const std::vector<std::string>& captions() const { return captions_; }
    int selectedTab() const { return selected_; }
    // Raises Change when the page differs.
    void setSelectedTab(int tab);

private:
    std::vector<std::string> captions_;
    int selected_;
};

class TextField : public Control {
public:
    static constexpr Kind kKind = Kind::TextField;
    TextField(Form& form, const ControlDesign& design);
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Asks the view to give the field the keyboard focus.
    void requestFocus();
    int focusRequests() const { return focusRequests_; }

private:
    std::string text_;
    int focusRequests_ = 0;
};

class TextArea : public Control {
public:
    static constexpr Kind kKind = Kind::TextArea;
    TextArea(Form& form, const ControlDesign& design);
    const std::string& text() const { return text_; }
    void setText(std::string text);

private:
    std::string text_;
};

class ListBox : public Control {
public:
    static constexpr Kind kKind = Kind::ListBox;
    ListBox(Form& form, const ControlDesign& design);
    int columnCount() const { return static_cast<int>(headings_.size()); }
    const std::vector<std::string>& headings() const { return headings_; }
    void setHeading(int column, std::string text);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }
    // Adds a row whose first cell is `text`; returns its index.
    int addRow(std::string text);
    int addRow(std::vector<std::string> cells);
    void removeAllRows();
    std::string cell(int row, int column) const;
    void setCell(int row, int column, std::string text);
    int listIndex() const { return listIndex_; }
    void setListIndex(int row);

private:
    std::vector<std::string> headings_;
    std::vector<std::vector<std::string>> rows_;
    int listIndex_ = -1;
};

class GroupBox : public Control {
public:
    static constexpr Kind kKind = Kind::GroupBox;
    GroupBox(Form& form, const ControlDesign& design);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

private:
    std::string caption_;
};

class Canvas : public Control {
public:
    static constexpr Kind kKind = Kind::Canvas;
    Canvas(Form& form, const ControlDesign& design);
    // Name of the picture drawn as the backdrop, "" for none.
    const std::string& backdrop() const { return backdrop_; }
    void setBackdrop(std::string picture);
    void press() { raise(Event::MouseDown); }

private:
    std::string backdrop_;
};

class Line : public Control {
public:
    static constexpr Kind kKind = Kind::Line;
    using Control::Control;
    int x1() const { return designRect().left; }
    int y1() const { return designRect().top; }
    int x2() const { return designRect().width; }
    int y2() const { return designRect().height; }
};

class Rectangle : public Control {
public:
    static constexpr Kind kKind = Kind::Rectangle;
    using Control::Control;
};

class RoundRectangle : public Control {
public:
    static constexpr Kind kKind = Kind::RoundRectangle;
    using Control::Control;
};

class Separator : public Control {
public:
    static constexpr Kind kKind = Kind::Separator;
    using Control::Control;
};

class DisclosureTriangle : public Control {
public:
    static constexpr Kind kKind = Kind::DisclosureTriangle;
    DisclosureTriangle(Form& form, const ControlDesign& design);
    bool value() const { return value_; }
    // Code sets the value without an event.
    void setValue(bool v);
    // The user's click: flips the value, then raises Action.
    void click();

private:
    bool value_;
};

class Timer : public Control {
public:
    static constexpr Kind kKind = Kind::Timer;
    Timer(Form& form, const ControlDesign& design);
    int period() const { return period_; }
    int mode() const { return mode_; } // 0 off, 1 single, 2 multiple
    void setMode(int mode);
    // The period elapsed: a single-shot timer turns itself off, then Action.
    void fire();

private:
    int period_;
    int mode_;
};

class MenuModel;

// A window: its design values, its controls in creation order, and the state
// a view needs (size, visibility, title).
class Form {
public:
    explicit Form(WindowDesign design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Creates one control from its row; the parent must exist already.
    Control& create(const ControlDesign& row);

    // Strict accessor: throws FormError for a missing name or another kind.
    template <class T> T& get(std::string_view name) const
    {
        Control* c = find(name);
        if (!c)
            throw FormError("Nil object: no control named " + std::string(name));
        if constexpr (std::is_same_v<T, Control>) {
            return *c;
        } else {
            if (c->kind() != T::kKind)
                throw FormError("Control " + std::string(name) + " is a " + std::string(kindName(c->kind())) +
                                ", not a " + std::string(kindName(T::kKind)));
            return static_cast<T&>(*c);
        }
    }
    Control* find(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    const WindowDesign& windowDesign() const { return design_; }
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    bool visible() const { return visible_; }
    // Makes the window visible and brings it to the front; on a visible
    // window it only brings it to the front.
    void show();
    void hide();
    // Counts the show requests, so a view can tell a new one from old.
    int frontRequests() const { return frontRequests_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Code or the user sets the size; it keeps within the window's limits and
    // raises the window's Resized handler when it changed.
    void setSize(int width, int height);
    void setWidth(int width) { setSize(width, height_); }

    // Where a control stands at the current window size, by its lock flags.
    Rect placedRect(const Control& c) const;
    // Whether the control shows: its own flag, its parents', and its tab page.
    bool shown(const Control& c) const;

    MenuModel* menuBar() const { return menuBar_; }
    void setMenuBar(MenuModel* bar) { menuBar_ = bar; }

    // A label of brackets around blanks drawn around another label's text (a
    // code, say). Its blanks were measured in the design's font; a view with
    // a wider font keeps the brackets clear of the text inside. Declared
    // with the controls, before a view shows the window (the view makes its
    // widgets from them once), one pair to a label: FormError otherwise.
    struct BracketFrame {
        const Label* brackets;
        const Label* framed;
    };
    void frameWithBrackets(const Label& brackets, const Label& framed);
    const std::vector<BracketFrame>& bracketFrames() const { return bracketFrames_; }

    // Window events.
    std::function<void()> onOpen;
    std::function<void()> onResized;
    std::function<void()> onClose;
    std::function<void()> onMouseDown;
    // The window was closed (by the user or by code); raises onClose.
    void close();
    bool closed() const { return closed_; }

    // A view listens here; the model calls it after every state change.
    using Observer = std::function<void(Control*, What, int row, int col)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }
    void notify(Control* c, What what, int row = -1, int col = -1) const
    {
        if (observer_)
            observer_(c, what, row, col);
    }

private:
    friend class RadioButton;
    void deselectSiblings(RadioButton& selected);

    WindowDesign design_;
    std::string title_;
    bool visible_ = false;
    bool closed_ = false;
    int frontRequests_ = 0;
    int width_;
    int height_;
    MenuModel* menuBar_ = nullptr;
    std::vector<BracketFrame> bracketFrames_;
    std::vector<std::unique_ptr<Control>> controls_;
    // Keys view the controls' own names, which live as long as the form.
    std::unordered_map<std::string_view, Control*> byName_;
    Observer observer_;
};

// A control event bound to a handler method of window class W.
template <class W> struct HandlerBinding {
    std::string_view control;
    Event event;
    void (W::*handler)();
};

// Creates one control from its row and then binds its handlers. Binding
// comes after the design values are applied, so creating runs no handler.
template <class W, std::size_t N>
void createBound(W& window, const ControlDesign& row, const HandlerBinding<W> (&bindings)[N])
{
    Control& c = window.create(row);
    for (const auto& b : bindings)
        if (b.control == row.name)
            c.bind(b.event, [&window, h = b.handler] { (window.*h)(); });
}

// Splits a design text at carriage returns (rows) or tabs (headings).
std::vector<std::string> splitText(std::string_view text, char separator);

} // namespace vantrel
