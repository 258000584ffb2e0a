// The button kinds: push button, radio button, check box, disclosure triangle.
#include "qtui/control_binding.h"
#include "qtui/form_widgets.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace vantrel {

namespace {

class PushButtonBinding : public KindBinding<PushButton, QPushButton> {
public:
    PushButtonBinding(Control& c, BindingHost& host) : KindBinding(c, host)
    {
        QPushButton* button = view();
        button->setAutoDefault(false);
        setDesignFont(button, c);
        QObject::connect(button, &QPushButton::clicked, button, [this] { act([this] { model().push(); }); });
        // Return reaches a default button only inside a dialog; a form
        // window is a plain widget, so the window answers the keys that no
        // control took, as a dialog does. The key clicks the button as the
        // mouse does, so the press runs only through `clicked` above.
        const bool isDefault = c.design().boolean("Default");
        button->setDefault(isDefault);
        const auto press = [button] {
            if (!button->isEnabled() || button->isHidden())
                return false;
            button->click();
            return true;
        };
        if (isDefault)
            host.answerKey(WindowKey::Default, press);
        if (c.design().boolean("Cancel"))
            host.answerKey(WindowKey::Cancel, press);
    }

protected:
    void show() override { view()->setText(caption(model().caption())); }
};

// Radio buttons and check boxes: a caption and a tick.
template <class M, class W> class TickBinding : public KindBinding<M, W> {
protected:
    TickBinding(Control& c, BindingHost& host) : KindBinding<M, W>(c, host)
    {
        setDesignFont(this->view(), c);
    }
    void show() override
    {
        this->view()->setText(caption(this->model().caption()));
        this->view()->setChecked(this->model().value());
    }
};

class RadioButtonBinding : public TickBinding<RadioButton, QRadioButton> {
public:
    RadioButtonBinding(Control& c, BindingHost& host) : TickBinding(c, host)
    {
        // The model keeps radio buttons of one parent exclusive; Qt's own
        // exclusivity (per Qt parent, and refusing to clear) would fight it.
        view()->setAutoExclusive(false);
        QObject::connect(view(), &QRadioButton::clicked, view(), [this] { act([this] { model().setValue(true); }); });
    }
};

class CheckBoxBinding : public TickBinding<CheckBox, QCheckBox> {
public:
    CheckBoxBinding(Control& c, BindingHost& host) : TickBinding(c, host)
    {
        QObject::connect(view(), &QCheckBox::clicked, view(),
                         [this](bool checked) { act([this, checked] { model().setValue(checked); }); });
    }
};

class DisclosureBinding : public KindBinding<DisclosureTriangle, DisclosureWidget> {
public:
    DisclosureBinding(Control& c, BindingHost& host) : KindBinding(c, host)
    {
        QObject::connect(view(), &DisclosureWidget::clicked, view(), [this] { act([this] { model().click(); }); });
    }

protected:
    void show() override { view()->setOpen(model().value()); }
};

} // namespace

std::unique_ptr<ControlBinding> bindPushButton(Control& c, BindingHost& host) { return std::make_unique<PushButtonBinding>(c, host); }
std::unique_ptr<ControlBinding> bindRadioButton(Control& c, BindingHost& host) { return std::make_unique<RadioButtonBinding>(c, host); }
std::unique_ptr<ControlBinding> bindCheckBox(Control& c, BindingHost& host) { return std::make_unique<CheckBoxBinding>(c, host); }
std::unique_ptr<ControlBinding> bindDisclosureTriangle(Control& c, BindingHost& host)
{
    return std::make_unique<DisclosureBinding>(c, host);
}

} // namespace vantrel
