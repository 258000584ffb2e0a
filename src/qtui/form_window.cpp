#include "qtui/form_window.h"

#include "desktop/application_filter.h"
#include "desktop/maximise_guard.h"
#include "desktop/modal_dialog.h"
#include "qtui/action_scope.h"
#include "qtui/form_widgets.h"
#include "qtui/guarded.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <utility>

namespace vantrel {

FormWindow::FormWindow(Form& form, MessageService& messages, QMenuBar* menuBar)
    : form_(&form), messages_(messages), content_(new QWidget(this))
{
    build(menuBar);
}

FormWindow::FormWindow(std::unique_ptr<Form> form, MessageService& messages, QMenuBar* menuBar)
    : owned_(std::move(form)), form_(owned_.get()), messages_(messages), content_(new QWidget(this))
{
    build(menuBar);
}

FormWindow::~FormWindow()
{
    form_->setObserver(nullptr);
    // The widgets go before the model they point into, and before the
    // bindings their signals reach.
    dirty_.clear();
    delete content_;
    content_ = nullptr;
    entries_.clear();
    index_.clear();
}

namespace {

constexpr std::int64_t kFloatingType = 3;
constexpr std::int64_t kBoxType = 5;
constexpr std::int64_t kCentredOnMainScreen = 2;

std::int64_t windowType(const WindowDesign& design) { return DesignValues(design).integer("Type"); }

// Scopes a change of the window's size made by the view itself.
class Sizing {
public:
    explicit Sizing(int& depth) : depth_(depth) { ++depth_; }
    ~Sizing() { --depth_; }
    Sizing(const Sizing&) = delete;
    Sizing& operator=(const Sizing&) = delete;

private:
    int& depth_;
};

// A floating window: above the application's document windows, not modal.
bool isFloating(const WindowDesign& design) { return windowType(design) == kFloatingType; }

// Notes whether the key press being delivered came while a popup was open.
// Under X11 such a key goes to the popup's own window and ends there; under
// Wayland it comes to the window the popup stands on, closes the popup on
// its way and then reaches the window as a key no control took.
class PopupKeys : public QObject {
public:
    using QObject::QObject;
    static bool lastPressWasThePopups() { return watch().popups_; }
    // Installed once, before the first window can take a key.
    static PopupKeys& watch() { return applicationFilter<PopupKeys>(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key from the window system reaches a window first, and the check
        // for shortcuts (where an open list closes on Return and Escape)
        // comes before the press itself.
        if (!watched->isWindowType() || !event->spontaneous())
            return false;
        const bool popupOpen = QApplication::activePopupWidget() != nullptr;
        switch (event->type()) {
        case QEvent::ShortcutOverride: popups_ = popupOpen; break;
        case QEvent::KeyPress: popups_ = popups_ || popupOpen; break;
        case QEvent::KeyRelease: popups_ = false; break;
        default: break;
        }
        return false;
    }

private:
    bool popups_ = false;
};

} // namespace

Qt::WindowFlags windowFlagsFor(const WindowDesign& design)
{
    // A floating window is an ordinary window to Qt (so it counts for the
    // last-window rule) and a utility window to the window manager.
    if (windowType(design) == kBoxType)
        return Qt::SplashScreen | Qt::FramelessWindowHint; // a box with a shadow: no title bar, no frame buttons
    return Qt::Window;
}

void FormWindow::build(QMenuBar* menuBar)
{
    PopupKeys::watch();
    // Boxes and dialogs stand over the window the program last showed when
    // the platform names no active window.
    watchShownWindows();
    setWindowFlags(windowFlagsFor(form_->windowDesign()));
    // Before the native window is made: the guard makes it as it needs it.
    maximise_ = new MaximiseGuard(*this, [this] {
        applySizeLimits();
        layoutChildren();
        placeAll();
    });
    if (isFloating(form_->windowDesign())) {
        // Qt makes a tool window transient for its hidden group leader, which
        // a window manager such as Openbox does not keep anything above. A
        // utility window without a transient parent is, by the window-manager
        // conventions, transient for its whole application: above every
        // document window of it and never above another program's. The type
        // is written on the native window, so that is made first.
        create();
        setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    }
    adopt(menuBar);
    content_->setObjectName(QStringLiteral("content"));
    entries_.reserve(form_->controls().size());
    // Creation order is stacking order: a later control lies above an earlier one.
    for (const auto& c : form_->controls()) {
        Entry e;
        e.binding = makeBinding(*c, *this);
        e.modelVisible = c->visible();
        entries_.push_back(std::move(e));
        index_.emplace(c.get(), entries_.size() - 1);
    }
    form_->setObserver([this](Control* c, What what, int row, int col) { onModelChange(c, what, row, col); });
    applySizeLimits();
    syncAll();
    frameBracketedLabels();
}

void FormWindow::frameBracketedLabels()
{
    for (const auto& pair : form_->bracketFrames()) {
        auto* brackets = qobject_cast<BracketsWidget*>(widget(*pair.brackets));
        auto* framed = qobject_cast<QLabel*>(widget(*pair.framed));
        Entry* inner = entryFor(pair.framed);
        if (!brackets || !framed || !inner)
            continue;
        brackets->frame(framed);
        inner->framedBy = brackets;
    }
}

QWidget* FormWindow::widget(std::string_view name) const
{
    const Control* c = form_->find(name);
    return c ? widget(*c) : nullptr;
}

QWidget* FormWindow::widget(const Control& control) const
{
    auto it = index_.find(&control);
    return it == index_.end() ? nullptr : entries_[it->second].binding->widget();
}

FormWindow::Entry* FormWindow::entryFor(const Control* control)
{
    auto it = index_.find(control);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

void FormWindow::userAction(Control* control, const std::function<void()>& action)
{
    // Keeps this view (and any other window let go meanwhile) alive until
    // the outermost action is over, also when a handler opens a message box;
    // the widgets are brought up to date when it ends.
    const ActionScope scope;
    guarded(messages_, action);
    // The model may have refused or changed what the user did: show its state.
    if (control)
        if (Entry* e = entryFor(control))
            markDirty(*e);
}

void FormWindow::act(Control& control, const std::function<void()>& action) { userAction(&control, action); }

QImage FormWindow::picture(const std::string& name) const { return pictures_ ? pictures_(name) : QImage(); }

void FormWindow::answerKey(WindowKey key, std::function<bool()> press) { keyAnswers_.emplace_back(key, std::move(press)); }

// ---- Model -> widgets --------------------------------------------------------------

void FormWindow::onModelChange(Control* control, What what, int row, int col)
{
    // The window itself (title, size, shown or closed) follows at once.
    if (!control) {
        syncWindow();
        return;
    }
    Entry* e = entryFor(control);
    if (!e)
        return;
    // Another control's shown state depends on this one's visible flag and
    // on a tab panel's page.
    const bool visibility = what == What::State && (control->visible() != e->modelVisible || control->kind() == Kind::TabPanel);
    if (visibility)
        e->modelVisible = control->visible();
    if (ActionScope::deferringSync()) {
        visibilityDirty_ = visibilityDirty_ || visibility;
        if (what != What::State) {
            e->rowsDirty = true;
            e->rowsReset = e->rowsReset || what == What::Rows;
        }
        markDirty(*e);
        return;
    }
    if (what == What::State)
        sync(*e);
    else
        e->binding->rowsChanged(what, row, col);
    if (visibility)
        refreshVisibility();
}

void FormWindow::markDirty(Entry& e)
{
    if (!e.dirty) {
        e.dirty = true;
        dirty_.push_back(static_cast<std::size_t>(&e - entries_.data()));
    }
    if (!syncQueued_) {
        syncQueued_ = true;
        ActionScope::syncWhenDone(this, [this] { syncPending(); });
    }
}

void FormWindow::syncPending()
{
    syncQueued_ = false;
    if (!content_)
        return; // going: nothing left to show
    const auto dirty = std::exchange(dirty_, {});
    for (std::size_t i : dirty)
        entries_[i].dirty = false;
    // Pages and hidden parents first, so a widget shown by this action takes
    // its state (and the keyboard focus) already shown.
    if (std::exchange(visibilityDirty_, false))
        refreshVisibility();
    for (std::size_t i : dirty) {
        Entry& e = entries_[i];
        if (std::exchange(e.rowsDirty, false))
            e.binding->syncRows(std::exchange(e.rowsReset, false));
        sync(e);
    }
}

void FormWindow::sync(Entry& e)
{
    e.binding->sync();
    // A label gets no event for a new text: brackets around it hear it here.
    if (e.framedBy)
        e.framedBy->framedTextChanged();
}

void FormWindow::syncAll()
{
    for (auto& e : entries_) {
        e.modelVisible = e.binding->control().visible();
        sync(e);
    }
    refreshVisibility();
    syncWindow();
    placeAll();
}

void FormWindow::syncWindow()
{
    setWindowTitle(QString::fromStdString(form_->title()));
    applyFormSize();
    if (closing_)
        return;
    const bool frontRequested = std::exchange(frontRequests_, form_->frontRequests()) != form_->frontRequests();
    if (form_->visible()) {
        if (isHidden())
            show();
        else if (frontRequested)
            toFront();
    } else if (!isHidden()) {
        if (form_->closed()) {
            closing_ = true;
            close();
            closing_ = false;
        } else {
            hide();
        }
    }
}

void FormWindow::toFront()
{
    // Raising and activating leave a minimised window minimised under some
    // window managers (Openbox): it leaves that state first, keeping the
    // others.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void FormWindow::refreshVisibility()
{
    for (auto& e : entries_) {
        QWidget* w = e.binding->widget();
        if (!w)
            continue;
        const bool shown = form_->shown(e.binding->control());
        if (w->isHidden() == shown)
            w->setVisible(shown);
    }
}

void FormWindow::setPictureLoader(PictureLoader loader)
{
    pictures_ = std::move(loader);
    for (auto& e : entries_)
        if (e.binding->control().kind() == Kind::Canvas)
            e.binding->sync();
}

// ---- Size and placement --------------------------------------------------------------

int FormWindow::menuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

bool FormWindow::sizedByTheCompositor() const { return maximise_ && maximise_->sizedByTheCompositor(); }

void FormWindow::applySizeLimits()
{
    if (sizedByTheCompositor())
        return; // stated again when the compositor hands the size back
    const Sizing sizing(sizing_);
    const WindowDesign& d = form_->windowDesign();
    const int extra = menuBarHeight();
    const QSize fixed(form_->width(), form_->height() + extra);
    const QSize smallest =
        d.resizeable ? QSize(std::max(0, d.minWidth), std::max(0, d.minHeight) + extra) : fixed;
    const QSize largest = d.resizeable
                              ? QSize(std::min(QWIDGETSIZE_MAX, std::max(d.minWidth, d.maxWidth)),
                                      std::min(QWIDGETSIZE_MAX - extra, std::max(d.minHeight, d.maxHeight)) + extra)
                              : fixed;
    if (maximise_ && maximise_->keepsLimits()) {
        maximise_->keepLimits(smallest, largest);
        if (!d.resizeable)
            resize(fixed);
        return;
    }
    if (!d.resizeable) {
        setFixedSize(fixed);
        return;
    }
    setMinimumSize(smallest);
    setMaximumSize(largest);
}

void FormWindow::layoutChildren()
{
    const int extra = menuBarHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), extra);
    // In a window the compositor may size past the form's limits, the form
    // keeps to them, at the top left with the window's background around it.
    if (maximise_ && maximise_->keepsLimits())
        content_->setGeometry(0, extra, form_->width(), form_->height());
    else
        content_->setGeometry(0, extra, width(), std::max(0, height() - extra));
}

void FormWindow::applyFormSize()
{
    const QSize want(form_->width(), form_->height());
    const int extra = menuBarHeight();
    if (content_->size() == want && size() == QSize(want.width(), want.height() + extra))
        return;
    if (sizedByTheCompositor()) {
        layoutChildren();
        placeAll();
        return;
    }
    const Sizing sizing(sizing_);
    if (!form_->windowDesign().resizeable)
        applySizeLimits();
    resize(want.width(), want.height() + extra);
    layoutChildren();
    placeAll();
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
    // The form follows the window within its own limits (the model keeps to them).
    const QSize now(width(), std::max(0, height() - menuBarHeight()));
    // Only a size that differs from the model's is the user's: the model's
    // own size changes arrive here too and must not loop, and a size the
    // view passes through while it applies a size limit or adds its menu bar
    // is nobody's.
    if (!sizing_ && (now.width() != form_->width() || now.height() != form_->height()))
        userAction(nullptr, [this, now] { form_->setSize(now.width(), now.height()); });
    placeAll();
}

void FormWindow::showEvent(QShowEvent* event)
{
    // Before the window is mapped: the window system gets the designed place
    // with the window, not a move after it.
    if (!std::exchange(placed_, true))
        placeAtCreation();
    QWidget::showEvent(event);
}

void FormWindow::placeAtCreation()
{
    if (DesignValues(form_->windowDesign()).integer("DefaultLocation") != kCentredOnMainScreen)
        return;
    if (auto* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void FormWindow::placeAll()
{
    for (auto& e : entries_)
        place(e);
}

void FormWindow::place(Entry& e)
{
    if (!e.binding->widget())
        return;
    const Rect r = form_->placedRect(e.binding->control());
    e.binding->place(r);
    e.binding->setInView(QRect(r.left, r.top, r.width, r.height).intersects(QRect(QPoint(0, 0), content_->size())));
}

void FormWindow::setMenuBarWidget(QMenuBar* bar)
{
    if (bar == menuBar_)
        return;
    const Sizing sizing(sizing_);
    delete menuBar_;
    adopt(bar);
    applySizeLimits();
    if (!sizedByTheCompositor())
        resize(form_->width(), form_->height() + menuBarHeight());
    layoutChildren();
    placeAll();
}

void FormWindow::adopt(QMenuBar* bar)
{
    menuBar_ = bar;
    if (bar) {
        bar->setParent(this);
        bar->show();
    }
}

// ---- Window events -----------------------------------------------------------------

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    // As in a dialog, a key comes here only when no control took it: the
    // Return and Escape that choose in an open popup list or close it stay
    // the list's, also when they reach the window after the list has closed.
    std::optional<WindowKey> key;
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !PopupKeys::lastPressWasThePopups()) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            key = WindowKey::Default;
        else if (event->key() == Qt::Key_Escape)
            key = WindowKey::Cancel;
    }
    if (key)
        for (const auto& [answers, press] : keyAnswers_)
            if (answers == *key && press())
                return;
    QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (!closing_) {
        closing_ = true;
        userAction(nullptr, [this] { form_->close(); });
        closing_ = false;
    }
    event->accept();
}

} // namespace vantrel
