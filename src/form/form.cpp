/*
 * Implements the run-time model of a window and its controls. Each control kind keeps its own
 * state, and its setters call changed(), which passes through Form::notify to the observer,
 * usually a view. Many setters then run the bound handler for an event synchronously, after the
 * view has been told of the new state. Form owns the controls in creation order and indexes them
 * by name. It also keeps the window's title, visibility and size, which is held to the design's
 * limits. From those it works out each control's placement from its lock flags and whether the
 * control shows, through its parent chain and tab page.
 */
#include "form/form.h"

#include <algorithm>

namespace vantrel {

// Empty text yields no pieces. Otherwise n separators yield n+1 pieces, empty ones kept: "a\r\rb"
// gives "a", "", "b", and "a\r" gives "a", "".
std::vector<std::string> splitText(std::string_view text, char separator)
{
    std::vector<std::string> out;
    if (text.empty())
        return out;
    std::size_t begin = 0;
    while (true) {
        auto pos = text.find(separator, begin);
        // When no separator remains, npos as the length takes the rest of the text.
        out.emplace_back(text.substr(begin, pos == std::string_view::npos ? std::string_view::npos : pos - begin));
        if (pos == std::string_view::npos)
            break;
        // After a trailing separator, begin equals the size. substr then gives "" and find gives
        // npos, so the last, empty piece is added and the loop ends.
        begin = pos + 1;
    }
    return out;
}

// ---- Control -------------------------------------------------------------

Control::Control(Form& form, const ControlDesign& d)
    : form_(&form),
      name_(d.name),
      kind_(d.kind),
      parent_(d.parent),
      page_(d.page),
      rect_{d.left, d.top, d.width, d.height},
      design_(d.kind, d.values),
      visible_(design_.boolean("Visible", true)),
      enabled_(design_.boolean("Enabled", true))
{
}

void Control::setVisible(bool v)
{
    // An unchanged flag returns early, so the observer hears nothing.
    if (visible_ == v)
        return;
    visible_ = v;
    changed();
}

void Control::setEnabled(bool v)
{
    if (enabled_ == v)
        return;
    enabled_ = v;
    changed();
}

void Control::bind(Event event, std::function<void()> handler) { handlers_[event] = std::move(handler); }

bool Control::hasHandler(Event event) const { return handlers_.count(event) != 0; }

// The defaults What::State with row and column -1 ask the view to refresh the whole control.
void Control::changed(What what, int row, int col) { form_->notify(this, what, row, col); }

void Control::raise(Event event)
{
    auto it = handlers_.find(event);
    // An unbound event or an empty function does nothing.
    if (it != handlers_.end() && it->second) {
        // Copy: the handler may rebind or the map may change while it runs.
        auto handler = it->second;
        handler();
    }
}

// ---- Kinds -----------------------------------------------------------------

Label::Label(Form& form, const ControlDesign& d)
    : Control(form, d),
      text_(d.text),
      bold_(design().boolean("Bold")),
      italic_(design().boolean("Italic")),
      textColor_(design().color("TextColor"))
{
}

void Label::setText(std::string text)
{
    // The same pattern holds for every Label setter: equal values return before changed(), so
    // repeated sets do not redraw.
    if (text_ == text)
        return;
    text_ = std::move(text);
    changed();
}

void Label::setBold(bool v)
{
    if (bold_ == v)
        return;
    bold_ = v;
    changed();
}

void Label::setItalic(bool v)
{
    if (italic_ == v)
        return;
    italic_ = v;
    changed();
}

void Label::setTextColor(Color c)
{
    if (textColor_ == c)
        return;
    textColor_ = c;
    changed();
}

PushButton::PushButton(Form& form, const ControlDesign& d) : Control(form, d), caption_(d.text) {}

void PushButton::setCaption(std::string caption)
{
    // Unlike the other caption and text setters, this one notifies even when the caption is
    // unchanged.
    caption_ = std::move(caption);
    changed();
}

void PushButton::push()
{
    // Only the button's own flags are checked, not its parents' or tab page as in Form::shown.
    if (enabled() && visible())
        raise(Event::Action);
}

PopupMenu::PopupMenu(Form& form, const ControlDesign& d) : Control(form, d), rows_(splitText(d.text, '\r'))
{
    auto row = design().integer("SelectedRowIndex", 0);
    // A design index outside the rows gives -1; SelectedRowIndex 3 with two rows selects nothing.
    // The constructor raises no Change.
    selected_ = row >= 0 && row < rowCount() ? static_cast<int>(row) : -1;
}

void PopupMenu::addRow(std::string text)
{
    rows_.push_back(std::move(text));
    // The selection stays on the same index; only the row list is reported.
    changed(What::Rows);
}

void PopupMenu::removeAllRows()
{
    rows_.clear();
    // The selection is reset silently: no Change is raised, unlike in setSelectedRow.
    selected_ = -1;
    changed(What::Rows);
}

void PopupMenu::setSelectedRow(int row)
{
    // The range is checked before the equality test, so an invalid row throws even from a handler
    // that repeats a set.
    if (row < -1 || row >= rowCount())
        throw FormError("Out of bounds: row " + std::to_string(row) + " of " + name());
    if (row == selected_)
        return;
    // The state and the view are updated before Change, so a handler reading selectedRow() sees
    // the new row.
    selected_ = row;
    changed();
    raise(Event::Change);
}

std::string PopupMenu::text() const { return selected_ >= 0 ? rows_[static_cast<std::size_t>(selected_)] : std::string(); }

RadioButton::RadioButton(Form& form, const ControlDesign& d)
    : Control(form, d), caption_(d.text), value_(design().boolean("Value", true))
{
}

void RadioButton::setValue(bool v)
{
    if (value_ == v)
        return;
    value_ = v;
    if (v)
        form().deselectSiblings(*this);
    changed();
    if (v)
        raise(Event::Action);
}

CheckBox::CheckBox(Form& form, const ControlDesign& d)
    : Control(form, d), caption_(d.text), value_(design().boolean("Value", false) || design().integer("VisualState", 0) == 1)
{
}

void CheckBox::setValue(bool v)
{
    if (value_ == v)
        return;
    value_ = v;
    changed();
    raise(Event::Action);
}

Slider::Slider(Form& form, const ControlDesign& d)
    : Control(form, d),
      min_(static_cast<int>(design().integer("MinimumValue", 0))),
      max_(static_cast<int>(design().integer("MaximumValue", 511))),
      value_(static_cast<int>(design().integer("Value", 0))),
      lineStep_(static_cast<int>(design().integer("LineStep", 0))),
      pageStep_(static_cast<int>(design().integer("PageStep", 45)))
{
    // The upper bound is max(min, max) so clamp always gets lo <= hi. With min 10, max 5 and value
    // 7, the value becomes 10.
    value_ = std::clamp(value_, min_, std::max(min_, max_));
}

// Always notifies, since the range or value changed. ValueChanged is raised only when the clamped
// value differs from old. Raising the minimum from 0 to 20 with value 5 moves it to 20 and raises.
void Slider::clampAndRaise(int old)
{
    value_ = std::clamp(value_, min_, std::max(min_, max_));
    changed();
    if (value_ != old)
        raise(Event::ValueChanged);
}

void Slider::setValue(int v)
{
    int old = value_;
    int clamped = std::clamp(v, min_, std::max(min_, max_));
    // Compares after clamping. setValue(600) with max 511 and value 511 does nothing.
    if (clamped == old)
        return;
    value_ = clamped;
    clampAndRaise(old);
}

void Slider::setMinimum(int v)
{
    if (v == min_)
        return;
    int old = value_;
    min_ = v;
    clampAndRaise(old);
}

void Slider::setMaximum(int v)
{
    if (v == max_)
        return;
    int old = value_;
    max_ = v;
    clampAndRaise(old);
}

void Slider::setLineStep(int v)
{
    // The step setters make no equality check and notify every time.
    lineStep_ = v;
    changed();
}

void Slider::setPageStep(int v)
{
    pageStep_ = v;
    changed();
}

TabPanel::TabPanel(Form& form, const ControlDesign& d)
    : Control(form, d), captions_(splitText(d.text, '\r')), selected_(static_cast<int>(design().integer("Value", 0)))
{
}

void TabPanel::setSelectedTab(int tab)
{
    // A tab must index a caption; unlike the list selections, -1 is not accepted.
    if (tab < 0 || tab >= static_cast<int>(captions_.size()))
        throw FormError("Out of bounds: page " + std::to_string(tab) + " of " + name());
    if (tab == selected_)
        return;
    selected_ = tab;
    changed();
    raise(Event::Change);
}

TextField::TextField(Form& form, const ControlDesign& d) : Control(form, d), text_(d.text) {}

void TextField::setText(std::string text)
{
    if (text_ == text)
        return;
    text_ = std::move(text);
    changed();
}

void TextField::requestFocus()
{
    // The count grows on every call, so a view comparing it with the last count it saw can tell a
    // new request from an old one.
    ++focusRequests_;
    changed();
}

TextArea::TextArea(Form& form, const ControlDesign& d) : Control(form, d), text_(d.text) {}

void TextArea::setText(std::string text)
{
    if (text_ == text)
        return;
    text_ = std::move(text);
    changed();
}

ListBox::ListBox(Form& form, const ControlDesign& d) : Control(form, d), headings_(splitText(d.text, '\t'))
{
    // A ColumnCount below 1 counts as 1.
    auto columns = static_cast<std::size_t>(std::max<std::int64_t>(1, design().integer("ColumnCount", 1)));
    // The headings grow to the column count but never shrink. Three tab-separated headings with
    // ColumnCount 2 keep three columns. Empty text with ColumnCount 4 gives four blank headings.
    headings_.resize(std::max(columns, headings_.size()));
}

void ListBox::setHeading(int column, std::string text)
{
    if (column < 0 || column >= columnCount())
        throw FormError("Out of bounds: heading " + std::to_string(column) + " of " + name());
    headings_[static_cast<std::size_t>(column)] = std::move(text);
    changed(What::Heading, -1, column);
}

int ListBox::addRow(std::string text)
{
    // columnCount() is at least 1 from the constructor, so cells[0] exists.
    std::vector<std::string> cells(static_cast<std::size_t>(columnCount()));
    cells[0] = std::move(text);
    return addRow(std::move(cells));
}

int ListBox::addRow(std::vector<std::string> cells)
{
    // Extra cells are dropped and missing ones are padded with "", so each row matches the column
    // count.
    cells.resize(static_cast<std::size_t>(columnCount()));
    rows_.push_back(std::move(cells));
    int row = rowCount() - 1;
    // RowAdded with the new index lets a view append one row instead of rebuilding.
    changed(What::RowAdded, row);
    return row;
}

void ListBox::removeAllRows()
{
    if (rows_.empty())
        return;
    rows_.clear();
    // The selection is cleared without raising Change.
    listIndex_ = -1;
    changed(What::Rows);
}

std::string ListBox::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        throw FormError("Out of bounds: cell " + std::to_string(row) + "," + std::to_string(column) + " of " + name());
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void ListBox::setCell(int row, int column, std::string text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        throw FormError("Out of bounds: cell " + std::to_string(row) + "," + std::to_string(column) + " of " + name());
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
    changed(What::Cell, row, column);
}

void ListBox::setListIndex(int row)
{
    if (row < -1 || row >= rowCount())
        throw FormError("Out of bounds: row " + std::to_string(row) + " of " + name());
    if (row == listIndex_)
        return;
    // As with the popup, state and view update before the Change handler runs.
    listIndex_ = row;
    changed();
    raise(Event::Change);
}

GroupBox::GroupBox(Form& form, const ControlDesign& d) : Control(form, d), caption_(d.text) {}

void GroupBox::setCaption(std::string caption)
{
    if (caption_ == caption)
        return;
    caption_ = std::move(caption);
    changed();
}

Canvas::Canvas(Form& form, const ControlDesign& d) : Control(form, d), backdrop_(design().text("Backdrop")) {}

void Canvas::setBackdrop(std::string picture)
{
    if (backdrop_ == picture)
        return;
    backdrop_ = std::move(picture);
    changed();
}

DisclosureTriangle::DisclosureTriangle(Form& form, const ControlDesign& d)
    : Control(form, d), value_(design().boolean("Value", false))
{
}

// Setting from code raises no event; only click() raises Action.
void DisclosureTriangle::setValue(bool v)
{
    if (value_ == v)
        return;
    value_ = v;
    changed();
}

void DisclosureTriangle::click()
{
    if (!enabled() || !visible())
        return;
    // The flip and the notify come before Action, so the handler reads the new value.
    value_ = !value_;
    changed();
    raise(Event::Action);
}

Timer::Timer(Form& form, const ControlDesign& d)
    : Control(form, d),
      period_(static_cast<int>(design().integer("Period", 1000))),
      mode_(static_cast<int>(design().integer("Mode", 2)))
{
}

void Timer::setMode(int mode)
{
    if (mode_ == mode)
        return;
    mode_ = mode;
    changed();
}

void Timer::fire()
{
    // Mode 0 ignores the tick. Any mode other than 0 and 1 keeps running and raises Action each
    // time.
    if (mode_ == 0)
        return;
    if (mode_ == 1)
        setMode(0);
    raise(Event::Action);
}

// ---- Form --------------------------------------------------------------------

Form::Form(WindowDesign design)
    : design_(std::move(design)), title_(design_.title), width_(design_.width), height_(design_.height)
{
}

Form::~Form() = default;

Control& Form::create(const ControlDesign& row)
{
    // A duplicate name is rejected before anything is built.
    if (byName_.count(row.name))
        throw FormError("A control named " + std::string(row.name) + " exists already");
    // An empty parent means top level. A named parent must have been created earlier.
    if (!row.parent.empty() && !find(row.parent))
        throw FormError("Nil object: parent " + std::string(row.parent) + " of " + std::string(row.name));
    std::unique_ptr<Control> c;
    switch (row.kind) {
    case Kind::Label: c = std::make_unique<Label>(*this, row); break;
    case Kind::PushButton: c = std::make_unique<PushButton>(*this, row); break;
    case Kind::PopupMenu: c = std::make_unique<PopupMenu>(*this, row); break;
    case Kind::RadioButton: c = std::make_unique<RadioButton>(*this, row); break;
    case Kind::CheckBox: c = std::make_unique<CheckBox>(*this, row); break;
    case Kind::Slider: c = std::make_unique<Slider>(*this, row); break;
    case Kind::TabPanel: c = std::make_unique<TabPanel>(*this, row); break;
    case Kind::TextField: c = std::make_unique<TextField>(*this, row); break;
    case Kind::TextArea: c = std::make_unique<TextArea>(*this, row); break;
    case Kind::ListBox: c = std::make_unique<ListBox>(*this, row); break;
    case Kind::GroupBox: c = std::make_unique<GroupBox>(*this, row); break;
    case Kind::Canvas: c = std::make_unique<Canvas>(*this, row); break;
    case Kind::Line: c = std::make_unique<Line>(*this, row); break;
    case Kind::Rectangle: c = std::make_unique<Rectangle>(*this, row); break;
    case Kind::RoundRectangle: c = std::make_unique<RoundRectangle>(*this, row); break;
    case Kind::Separator: c = std::make_unique<Separator>(*this, row); break;
    case Kind::DisclosureTriangle: c = std::make_unique<DisclosureTriangle>(*this, row); break;
    case Kind::Timer: c = std::make_unique<Timer>(*this, row); break;
    }
    // The reference is taken before the pointer moves into the vector. The map key views the
    // control's own name, which stays put because the control's heap address does not change when
    // the vector grows.
    Control& ref = *c;
    byName_.emplace(std::string_view(c->name()), c.get());
    controls_.push_back(std::move(c));
    return ref;
}

Control* Form::find(std::string_view name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Form::setTitle(std::string title)
{
    title_ = std::move(title);
    // A null control tells the observer that window-level state changed.
    notify(nullptr, What::State);
}

void Form::show()
{
    // Clearing closed_ lets a closed window be shown again and closed again later. The counter and
    // notify run even on a visible window, so the view can bring it to the front.
    closed_ = false;
    visible_ = true;
    ++frontRequests_;
    notify(nullptr, What::State);
}

void Form::hide()
{
    if (!visible_)
        return;
    visible_ = false;
    notify(nullptr, What::State);
}

void Form::close()
{
    // The guard runs onClose once per close; only show() resets it.
    if (closed_)
        return;
    closed_ = true;
    visible_ = false;
    notify(nullptr, What::State);
    if (onClose)
        onClose();
}

void Form::setSize(int width, int height)
{
    // Each side is clamped to its limits, with max(min, max) keeping clamp's bounds ordered. With
    // minWidth 200 and maxWidth 100, any width becomes 200.
    width = std::clamp(width, design_.minWidth, std::max(design_.minWidth, design_.maxWidth));
    height = std::clamp(height, design_.minHeight, std::max(design_.minHeight, design_.maxHeight));
    // An unchanged size neither notifies nor raises onResized.
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    notify(nullptr, What::State);
    if (onResized)
        onResized();
}

Rect Form::placedRect(const Control& c) const
{
    Rect r = c.designRect();
    // A line's rect holds endpoints, not a box, so it is not moved by lock flags.
    if (c.kind() == Kind::Line)
        return r;
    const auto& d = c.design();
    int dw = width_ - design_.width;
    int dh = height_ - design_.height;
    bool l = d.boolean("LockLeft"), rt = d.boolean("LockRight");
    bool t = d.boolean("LockTop"), b = d.boolean("LockBottom");
    // With a design width of 400 and a current width of 500, dw is 100. LockLeft with LockRight
    // widens the control by 100, and LockRight alone moves it right by 100. Any other combination
    // leaves it in place.
    if (l && rt)
        r.width += dw;
    else if (rt)
        r.left += dw;
    if (t && b)
        r.height += dh;
    else if (b)
        r.top += dh;
    return r;
}

bool Form::shown(const Control& c) const
{
    int page = c.page();
    const Control* cur = &c;
    while (cur) {
        if (!cur->visible())
            return false;
        // A page above 0 means page-1 of the nearest enclosing tab panel, so page 2 needs
        // selectedTab() 1. Clearing page stops outer tab panels from being checked against it.
        if (cur->kind() == Kind::TabPanel && cur != &c && page > 0) {
            if (static_cast<const TabPanel*>(cur)->selectedTab() != page - 1)
                return false;
            page = 0;
        }
        // A parent name that finds no control ends the walk as shown.
        cur = cur->parentName().empty() ? nullptr : find(cur->parentName());
    }
    return true;
}

void Form::frameWithBrackets(const Label& brackets, const Label& framed)
{
    const std::string pair = brackets.name() + " around " + framed.name();
    // A view makes its widgets once, from the pairs it finds: a pair that
    // came later would never be drawn.
    if (observer_)
        throw FormError("Brackets " + pair + " declared after the window's view was made");
    // The checks run in order: view already made, self-pairing, then reuse.
    if (&brackets == &framed)
        throw FormError("Brackets " + pair + " frame themselves");
    for (const auto& f : bracketFrames_) {
        // A label may take part in one pair only, in either role.
        if (f.brackets == &brackets || f.framed == &brackets)
            throw FormError("Brackets " + pair + ": " + brackets.name() + " is in a pair already");
        if (f.framed == &framed || f.brackets == &framed)
            throw FormError("Brackets " + pair + ": " + framed.name() + " is in a pair already");
    }
    bracketFrames_.push_back({&brackets, &framed});
}

void Form::deselectSiblings(RadioButton& selected)
{
    for (auto& c : controls_) {
        // Siblings share the parent name, and top-level buttons, with an empty name, form one
        // group.
        if (c.get() == &selected || c->kind() != Kind::RadioButton || c->parentName() != selected.parentName())
            continue;
        auto& rb = static_cast<RadioButton&>(*c);
        if (rb.value_) {
            // value_ is written directly rather than through setValue, so deselected buttons raise
            // no Action and do not recurse; each is still notified.
            rb.value_ = false;
            notify(&rb, What::State);
        }
    }
}

} // namespace vantrel
