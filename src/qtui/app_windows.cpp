#include "qtui/app_windows.h"

#include "qtui/action_scope.h"
#include "qtui/app_menubar.h"
#include "qtui/form_window.h"
#include "qtui/guarded.h"
#include "qtui/pictures.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vantrel {

namespace {

// Keeps a form alive exactly as long as the view it is parented to.
class FormKeeper : public QObject {
public:
    FormKeeper(std::unique_ptr<Form> owned, std::shared_ptr<Form> shared, QObject* parent)
        : QObject(parent), owned_(std::move(owned)), shared_(std::move(shared))
    {
    }

private:
    std::unique_ptr<Form> owned_;
    std::shared_ptr<Form> shared_;
};

DesignValues windowValues(const Form& form) { return DesignValues(form.windowDesign()); }

// A window that paints its own colour or backdrop, or takes presses of its
// own, needs the host to watch its content.
bool paintsOrTakesPresses(const Form& form)
{
    const auto values = windowValues(form);
    return values.boolean("HasBackgroundColor") || !values.text("Backdrop").empty() || form.onMouseDown;
}

// The control whose widget (or a widget inside it) is `hit`, nullptr for none.
const Control* controlAt(const FormWindow& view, const QWidget* hit)
{
    if (!hit)
        return nullptr;
    for (const auto& c : view.form().controls())
        if (QWidget* w = view.widget(*c); w && (w == hit || w->isAncestorOf(hit)))
            return c.get();
    return nullptr;
}

} // namespace

QtWindowHost::QtWindowHost(MessageService& messages, QObject* parent) : QObject(parent), messages_(messages) {}

QtWindowHost::~QtWindowHost()
{
    // No event is running now: the views (and the forms they keep) go at once.
    for (auto& [form, view] : views_)
        delete view.data();
    views_.clear();
    for (auto& gone : retired_)
        delete gone.data();
    retired_.clear();
}

FormWindow* QtWindowHost::viewOf(const Form& form) const
{
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second.data();
}

FormWindow* QtWindowHost::makeView(Form& form)
{
    // Showing a view can run events (Qt does so for a box window outside the
    // event loop), and a timer among them may close the form before the
    // view is known here: retire() keeps such a form until the view is.
    // Views can be made inside the making of another (a timer that fires
    // while the splash shows opens the simulator).
    making_.insert(&form);
    // A box has no room for a menu bar.
    const bool box = windowFlagsFor(form.windowDesign()) & Qt::FramelessWindowHint;
    auto* view = new FormWindow(form, messages_, menus_ && !box ? menus_->makeMenuBar() : nullptr);
    views_[&form] = view;
    making_.erase(&form);
    if (auto gone = retiredWhileMaking_.extract(&form)) {
        retire(std::move(gone.mapped()));
        return view;
    }
    view->setPictureLoader(pictureLoader());
    if (paintsOrTakesPresses(form))
        view->content()->installEventFilter(this);
    // The menu commands stay reachable by their shortcuts while a box shows.
    if (box && menus_)
        menus_->addShortcutsTo(view);
    view->installEventFilter(this);
    return view;
}

void QtWindowHost::show(Form& form)
{
    // Whatever runs while the window shows lets go of no window before
    // this is over.
    const ActionScope scope;
    FormWindow* view = viewOf(form);
    if (!view)
        view = makeView(form);
    bringToFront(form, view);
}

void QtWindowHost::bringToFront(const Form& form, FormWindow* view)
{
    // Each step may run events that close the form.
    if (viewOf(form) != view)
        return;
    view->show();
    if (viewOf(form) != view)
        return;
    // Only a request: the window in front is the one the platform makes
    // active (a Wayland compositor may just mark it as wanting attention).
    view->toFront();
}

void QtWindowHost::retire(std::unique_ptr<Form> form)
{
    if (!form)
        return;
    const Form* key = form.get();
    if (making_.count(key)) {
        retiredWhileMaking_[key] = std::move(form);
        return;
    }
    FormWindow* view = viewOf(*key);
    views_.erase(key);
    if (front_ == view)
        front_ = nullptr;
    if (!view) {
        auto* keeper = new FormKeeper(std::move(form), nullptr, nullptr);
        ActionScope::deleteWhenIdle(keeper);
        retired_.emplace_back(keeper);
        return;
    }
    // The view may be handling the event that closed the form, or a handler
    // below may be waiting on a message box: both go once every action is
    // over, the view first.
    view->hide();
    new FormKeeper(std::move(form), nullptr, view);
    ActionScope::deleteWhenIdle(view);
    retired_.emplace_back(view);
    // Forget what Qt has deleted meanwhile.
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(), [](const auto& p) { return p.isNull(); }),
                   retired_.end());
}

void QtWindowHost::showShared(std::shared_ptr<Form> form)
{
    if (!form)
        return;
    const ActionScope scope;
    Form& ref = *form;
    FormWindow* view = viewOf(ref);
    if (!view) {
        view = makeView(ref);
        new FormKeeper(nullptr, form, view);
        QPointer<FormWindow> guard(view);
        const Form* key = &ref;
        auto letGo = [this, guard, key] {
            views_.erase(key);
            if (guard) {
                if (front_ == guard)
                    front_ = nullptr;
                guard->hide();
                ActionScope::deleteWhenIdle(guard.data());
                retired_.emplace_back(guard.data());
            }
        };
        auto own = std::move(ref.onClose);
        ref.onClose = [own, letGo] {
            if (own)
                own();
            letGo();
        };
        // Closed while its view was being made.
        if (ref.closed()) {
            letGo();
            return;
        }
    }
    bringToFront(ref, view);
}

Form* QtWindowHost::frontmost() const
{
    // The window the platform says is active; while a window that is not a
    // form's is (a message box, a dialog), the last form's window that was.
    const auto formOf = [this](const QWidget* window) -> Form* {
        for (const auto& [form, view] : views_)
            if (window && view == window)
                return const_cast<Form*>(form);
        return nullptr;
    };
    if (Form* active = formOf(QApplication::activeWindow()))
        return active;
    return front_ && front_->isVisible() ? formOf(front_.data()) : nullptr;
}

void QtWindowHost::repaintNow(Control& control)
{
    // What the running action has changed is painted too.
    ActionScope::syncNow();
    if (auto* view = viewOf(control.form()))
        if (auto* w = view->widget(control))
            w->repaint();
}

bool QtWindowHost::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* view = qobject_cast<FormWindow*>(watched)) {
        if (event->type() == QEvent::WindowActivate)
            front_ = view;
        return false;
    }
    auto* content = qobject_cast<QWidget*>(watched);
    auto* view = content ? qobject_cast<FormWindow*>(content->window()) : nullptr;
    if (!view || content != view->content())
        return false;
    Form& form = view->form();
    if (event->type() == QEvent::Paint) {
        // The window's colour, with its backdrop (a shipped JPEG) over it
        // from the top-left corner.
        const auto values = windowValues(form);
        QPainter painter(content);
        if (values.boolean("HasBackgroundColor")) {
            const Color colour = values.color("BackgroundColor");
            painter.fillRect(content->rect(),
                             QColor((colour.rgb >> 16) & 0xFF, (colour.rgb >> 8) & 0xFF, colour.rgb & 0xFF));
        }
        const std::string backdrop = values.text("Backdrop");
        if (!backdrop.empty()) {
            const QImage picture = loadPicture(backdrop + ".jpg");
            if (!picture.isNull())
                painter.drawImage(QPoint(0, 0), picture);
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && form.onMouseDown) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        // A press that a control took for its own handler (the splash's
        // web-site line) goes no further.
        const Control* hit = controlAt(*view, content->childAt(press->position().toPoint()));
        if (hit && hit->hasHandler(Event::MouseDown))
            return false;
        const ActionScope scope;
        guarded(messages_, form.onMouseDown);
        return true;
    }
    return false;
}

} // namespace vantrel
