// The text kinds: label, one-line text field, multi-line text area.
#include "qtui/control_binding.h"
#include "qtui/form_widgets.h"

#include <QPlainTextEdit>

#include <algorithm>

namespace vantrel {

namespace {

// A text field's or area's palette from its design colours.
QPalette textPalette(const DesignValues& d)
{
    return designPalette(QPalette::Text, d.color("TextColor"), d.color("BackgroundColor", Color{0xFFFFFF}));
}

// Whether the label is a pair of brackets around another label's text.
bool framesAnother(const Control& c)
{
    const auto& frames = c.form().bracketFrames();
    return std::any_of(frames.begin(), frames.end(), [&c](const Form::BracketFrame& f) { return f.brackets == &c; });
}

class LabelBinding : public KindBinding<Label, LabelWidget> {
public:
    LabelBinding(Control& c, BindingHost& host)
        : KindBinding(c, host, framesAnother(c) ? new BracketsWidget(host.content()) : new LabelWidget(host.content()))
    {
        const DesignValues& d = c.design();
        const bool multiline = d.boolean("Multiline");
        view()->setWordWrap(multiline);
        view()->setAlignment(designAlignment(d.integer("TextAlignment", 2)) | (multiline ? Qt::AlignTop : Qt::AlignVCenter));
        if (d.boolean("Selectable"))
            view()->setTextInteractionFlags(Qt::TextSelectableByMouse);
        view()->onPress = [this] { act([this] { model().press(); }); };
    }

    void place(const Rect& placed) override
    {
        ControlBinding::place(placed);
        // A hidden label gets no resize event: it chooses its size here.
        view()->fit();
    }

protected:
    void show() override
    {
        view()->setLabelText(displayText(model().text()));
        view()->setDesignFont(designFont(model().design(), model().bold(), model().italic()));
        view()->setPalette(designPalette(QPalette::WindowText, model().textColor()));
    }
};

class TextFieldBinding : public KindBinding<TextField, TextFieldWidget> {
public:
    TextFieldBinding(Control& c, BindingHost& host) : KindBinding(c, host)
    {
        const DesignValues& d = c.design();
        TextFieldWidget* edit = view();
        edit->setDesignFont(designFont(d, d.boolean("Bold"), d.boolean("Italic")));
        edit->setDesignToolTip(displayText(d.text("Tooltip")));
        edit->setFrame(d.boolean("HasBorder", true));
        edit->setReadOnly(d.boolean("ReadOnly"));
        if (d.boolean("Password"))
            edit->setEchoMode(QLineEdit::Password);
        edit->setAlignment(designAlignment(d.integer("TextAlignment", 0)) | Qt::AlignVCenter);
        edit->setPlaceholderText(QString::fromStdString(d.text("Hint")));
        // A disabled field cannot be edited or focused, but it still shows
        // its text as designed: the converter's results are read from
        // disabled fields, and the greyed text would make them the faintest
        // in the window. Its background is the style's disabled one, which
        // tells that it takes no typing.
        QPalette palette = textPalette(d);
        palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
        edit->setPalette(palette);
        // A validator, not maxLength: setText would cut a longer text written
        // by code, and results must be shown whole.
        limit_ = new LengthLimitValidator(
            static_cast<int>(std::clamp<std::int64_t>(d.integer("MaximumCharactersAllowed", 0), 0, 1 << 20)), edit);
        edit->setValidator(limit_);
        QObject::connect(edit, &QLineEdit::textChanged, limit_, [limit = limit_](const QString& text) { limit->setCurrent(text); });
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& text) {
            act([this, text] { model().setText(text.toStdString()); });
        });
    }

protected:
    void show() override
    {
        const QString text = QString::fromStdString(model().text());
        // The same text leaves the field alone: the cursor and selection of
        // a user typing in it stay where they are.
        if (view()->text() != text) {
            limit_->setCurrent(text);
            view()->setFieldText(text);
        }
        if (model().focusRequests() != focusRequests_) {
            focusRequests_ = model().focusRequests();
            view()->setFocus(Qt::OtherFocusReason);
        }
    }

private:
    LengthLimitValidator* limit_;
    int focusRequests_ = 0;
};

class TextAreaBinding : public KindBinding<TextArea, QPlainTextEdit> {
public:
    TextAreaBinding(Control& c, BindingHost& host) : KindBinding(c, host)
    {
        setDesignFont(view(), c);
        view()->setReadOnly(c.design().boolean("ReadOnly"));
        // Without AllowTabs the Tab key moves the focus on, as in a field.
        view()->setTabChangesFocus(!c.design().boolean("AllowTabs"));
        view()->setPalette(textPalette(c.design()));
        QObject::connect(view(), &QPlainTextEdit::textChanged, view(), [this] {
            const std::string text = modelText(view()->toPlainText());
            act([this, text] { model().setText(text); });
        });
    }

protected:
    void show() override
    {
        const QString text = displayText(model().text());
        if (view()->toPlainText() != text)
            view()->setPlainText(text);
    }
};

} // namespace

std::unique_ptr<ControlBinding> bindLabel(Control& c, BindingHost& host) { return std::make_unique<LabelBinding>(c, host); }
std::unique_ptr<ControlBinding> bindTextField(Control& c, BindingHost& host) { return std::make_unique<TextFieldBinding>(c, host); }
std::unique_ptr<ControlBinding> bindTextArea(Control& c, BindingHost& host) { return std::make_unique<TextAreaBinding>(c, host); }

} // namespace vantrel
