#pragma once
// The application's windows on Qt: one FormWindow per open form, each with
// its own menu bar from the shared menus (a box window has none), a window's
// own colour, backdrop and presses, and the frontmost window for menu
// commands.
#include "app/services.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <set>
#include <vector>

class QWidget;

namespace vantrel {

class AppMenus;
class FormWindow;

class QtWindowHost : public QObject, public WindowHost {
    Q_OBJECT
public:
    QtWindowHost(MessageService& messages, QObject* parent = nullptr);
    ~QtWindowHost() override;

    // The menus every window but a box gets a bar of; set before the
    // first window shows.
    void setMenus(AppMenus* menus) { menus_ = menus; }

    void show(Form& form) override;
    void retire(std::unique_ptr<Form> form) override;
    Form* frontmost() const override;
    void repaintNow(Control& control) override;

    // Shows a window whose form is shared with its maker (the update window):
    // the view keeps it alive and goes when the form is closed.
    void showShared(std::shared_ptr<Form> form);

    // The view of a form, nullptr when it has none.
    FormWindow* viewOf(const Form& form) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormWindow* makeView(Form& form);
    // Shows the view and brings it to the front unless its form is let go
    // meanwhile.
    void bringToFront(const Form& form, FormWindow* view);

    MessageService& messages_;
    AppMenus* menus_ = nullptr;
    std::map<const Form*, QPointer<FormWindow>> views_;
    // Views and forms let go but not yet deleted: they must not outlive the
    // services their forms use, so the host deletes what is left of them.
    std::vector<QPointer<QObject>> retired_;
    // The form's window the platform last made active.
    QPointer<FormWindow> front_;
    // The forms whose views are being made, and those let go before their
    // view was ready.
    std::set<const Form*> making_;
    std::map<const Form*, std::unique_ptr<Form>> retiredWhileMaking_;
};

} // namespace vantrel
