#pragma once
// The generic view of a form: one top-level window showing any Form, built
// from its controls in creation order, each control shown by its kind's
// binding (control_binding.h). Model changes are pushed into the widgets
// under signal blockers, so the view never raises a model event of its own;
// the user's actions call the same model setters that code uses. An
// exception thrown by the model while handling a user's action is caught at
// the Qt boundary and reported once through the message service.
//
// While a user's action runs, the view only notes which controls changed and
// brings each of their widgets up to date once, when the outermost action
// has returned (see ActionScope); a change made outside any action shows at
// once.
#include "form/form.h"
#include "platform/services.h"
#include "qtui/control_binding.h"

#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantrel {

class BracketsWidget;
class MaximiseGuard;

// The Qt window kind of a window design's `Type`: document, floating or box.
Qt::WindowFlags windowFlagsFor(const WindowDesign& design);

class FormWindow : public QWidget, private BindingHost {
    Q_OBJECT
public:
    // Looks a picture up by name; a null image means "no picture".
    using PictureLoader = std::function<QImage(const std::string&)>;

    // Shows `form`, which must outlive the view, with `menuBar` (taken over)
    // in place before the window first shows, so the window system never
    // sees the window at another size.
    FormWindow(Form& form, MessageService& messages, QMenuBar* menuBar = nullptr);
    // Shows `form` and owns it (it dies with the view).
    FormWindow(std::unique_ptr<Form> form, MessageService& messages, QMenuBar* menuBar = nullptr);
    ~FormWindow() override;

    Form& form() const { return *form_; }
    // The content area: the form's window coordinates start at its top-left.
    QWidget* content() const override { return content_; }
    // The widget showing a control, nullptr for a timer or an unknown name.
    QWidget* widget(std::string_view name) const;
    QWidget* widget(const Control& control) const;
    template <class W> W* widgetAs(std::string_view name) const { return qobject_cast<W*>(widget(name)); }

    // Sets the picture lookup the canvases use and redraws them.
    void setPictureLoader(PictureLoader loader);

    // Gives this window its own menu bar (it takes ownership; a previous bar
    // is deleted); nullptr removes it. The content area keeps its size.
    void setMenuBarWidget(QMenuBar* bar);
    QMenuBar* menuBarWidget() const { return menuBar_; }

    // Pushes the whole model into the widgets again.
    void syncAll();

    // Brings the shown window to the front: back from minimised (a
    // maximised window stays maximised), raised and active.
    void toFront();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Entry {
        std::unique_ptr<ControlBinding> binding;
        bool modelVisible = true;
        // Waiting for the end of the running action: the state, the rows,
        // and whether the rows were removed on the way.
        bool dirty = false;
        bool rowsDirty = false;
        bool rowsReset = false;
        // The brackets drawn around this control's text, if any.
        BracketsWidget* framedBy = nullptr;
    };

    void build(QMenuBar* menuBar);
    // Pairs each label of brackets with the label whose text it frames.
    void frameBracketedLabels();
    Entry* entryFor(const Control* control);

    // BindingHost
    void act(Control& control, const std::function<void()>& action) override;
    QImage picture(const std::string& name) const override;
    void answerKey(WindowKey key, std::function<bool()> press) override;

    void onModelChange(Control* control, What what, int row, int col);
    // Shows the entry's model state in its widget.
    void sync(Entry& entry);
    void markDirty(Entry& entry);
    // Brings the widgets of the controls changed during the action up to date.
    void syncPending();
    void syncWindow();
    void refreshVisibility();
    void applyFormSize();
    void applySizeLimits();
    // Maximised or full screen where the compositor takes no size but its
    // own: the window states no limits, and the form keeps to its own inside.
    bool sizedByTheCompositor() const;
    // Where the design places the window when it first shows.
    void placeAtCreation();
    void layoutChildren();
    void placeAll();
    void place(Entry& entry);
    int menuBarHeight() const;
    void adopt(QMenuBar* bar);

    // Runs a user's action on the model; reports what it throws and shows the
    // control's model state again afterwards.
    void userAction(Control* control, const std::function<void()>& action);

    std::unique_ptr<Form> owned_;
    Form* form_;
    MessageService& messages_;
    QWidget* content_;
    QPointer<QMenuBar> menuBar_;
    PictureLoader pictures_;
    // The default and cancel buttons' presses, in creation order.
    std::vector<std::pair<WindowKey, std::function<bool()>>> keyAnswers_;
    std::vector<Entry> entries_;
    std::unordered_map<const Control*, std::size_t> index_;
    bool closing_ = false;
    // The window's size is being set from the model or the menu bar: the
    // resize events on the way are not the user's.
    int sizing_ = 0;
    bool placed_ = false;
    MaximiseGuard* maximise_ = nullptr;
    // The form's show requests this view has answered.
    int frontRequests_ = 0;
    // Changed while an action runs, in the order first noted.
    std::vector<std::size_t> dirty_;
    bool visibilityDirty_ = false;
    bool syncQueued_ = false;
};

} // namespace vantrel
