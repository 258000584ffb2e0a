#include "qtui/app_windows.h"

#include "app/SplashWin.h"
#include "qtui/action_scope.h"
#include "qtui/app_menubar.h"
#include "qtui/form_window.h"
#include "qtui/pictures.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <exception>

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

void centreOnMainScreen(QWidget* w)
{
    if (auto* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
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
    auto* view = new FormWindow(form, messages_);
    view->setPictureLoader(pictureLoader());
    const bool splash = dynamic_cast<SplashWin*>(&form) != nullptr;
    if (splash) {
        view->content()->installEventFilter(this);
        // No menu bar on the splash, but the menu commands stay reachable
        // by their shortcuts while it shows.
        if (menus_)
            menus_->addShortcutsTo(view);
    } else if (menus_) {
        view->setMenuBarWidget(menus_->makeMenuBar());
    }
    // Window design values have no kind defaults: look them up on their own.
    if (DesignValues(Kind::Timer, form.windowDesign().values).integer("DefaultLocation", 0) == 2)
        centreOnMainScreen(view);
    view->installEventFilter(this);
    views_[&form] = view;
    return view;
}

void QtWindowHost::show(Form& form)
{
    FormWindow* view = viewOf(form);
    if (!view)
        view = makeView(form);
    view->show();
    view->raise();
    view->activateWindow();
    front_ = view;
}

void QtWindowHost::retire(std::unique_ptr<Form> form)
{
    if (!form)
        return;
    const Form* key = form.get();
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
    Form& ref = *form;
    FormWindow* view = viewOf(ref);
    if (!view) {
        view = makeView(ref);
        new FormKeeper(nullptr, form, view);
        auto own = std::move(ref.onClose);
        QPointer<FormWindow> guard(view);
        const Form* key = &ref;
        ref.onClose = [this, own, guard, key] {
            if (own)
                own();
            views_.erase(key);
            if (guard) {
                if (front_ == guard)
                    front_ = nullptr;
                guard->hide();
                ActionScope::deleteWhenIdle(guard.data());
                retired_.emplace_back(guard.data());
            }
        };
    }
    view->show();
    view->raise();
    view->activateWindow();
    front_ = view;
}

Form* QtWindowHost::frontmost() const
{
    // The window last shown or activated; Qt's active window follows it only
    // once the window system has answered.
    QWidget* front = front_ && front_->isVisible() ? front_.data() : QApplication::activeWindow();
    for (const auto& [form, view] : views_)
        if (view && view == front)
            return const_cast<Form*>(form);
    return nullptr;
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
    auto* splash = view ? dynamic_cast<SplashWin*>(&view->form()) : nullptr;
    if (!splash)
        return false;
    if (event->type() == QEvent::Paint) {
        // The splash window's colour with its backdrop over it from the
        // top-left corner.
        QPainter painter(content);
        const auto& values = splash->windowDesign().values;
        const DesignValues design(Kind::Timer, values);
        const Color colour = design.color("BackgroundColor", Color{0xFFFFFF});
        painter.fillRect(content->rect(), QColor((colour.rgb >> 16) & 0xFF, (colour.rgb >> 8) & 0xFF, colour.rgb & 0xFF));
        const QImage backdrop = loadPicture("quillmarshbackground.jpg");
        if (!backdrop.isNull())
            painter.drawImage(QPoint(0, 0), backdrop);
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        // A press on the web-site line opens the page and nothing more.
        QWidget* link = view->widget("StaticText3");
        QWidget* hit = content->childAt(press->position().toPoint());
        if (link && hit && (hit == link || link->isAncestorOf(hit)))
            return false;
        const ActionScope scope;
        try {
            if (splash->onMouseDown)
                splash->onMouseDown();
        } catch (const std::exception& e) {
            messages_.show(e.what());
        }
        return true;
    }
    return false;
}

} // namespace vantrel
