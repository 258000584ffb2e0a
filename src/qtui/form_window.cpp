#include "qtui/form_window.h"

#include "platform/text.h"
#include "qtui/action_scope.h"
#include "qtui/form_widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace vantrel {

namespace {

// Buttons, tabs and frames read "&" as a shortcut marker; captions show it.
QString caption(const std::string& text)
{
    QString s = displayText(text);
    s.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return s;
}

void setToolTipFrom(QWidget* w, const Control& c)
{
    const std::string tip = c.design().text("Tooltip");
    if (!tip.empty())
        w->setToolTip(displayText(tip));
}

void setDesignFont(QWidget* w, const Control& c)
{
    w->setFont(designFont(c.design(), c.design().boolean("Bold"), c.design().boolean("Italic")));
}

// Design colours that are the kind's black text or white background follow
// the palette (so a dark appearance stays readable); any other is kept.
void setTextColour(QWidget* w, QPalette::ColorRole role, Color colour, Color followed)
{
    QPalette pal;
    if (!(colour == followed)) {
        pal.setColor(QPalette::Active, role, toQColor(colour));
        pal.setColor(QPalette::Inactive, role, toQColor(colour));
    }
    w->setPalette(pal);
}

void syncPopupRows(QComboBox* combo, const std::vector<std::string>& rows)
{
    const int n = static_cast<int>(rows.size());
    int same = 0;
    const int existing = combo->count();
    while (same < existing && same < n && combo->itemText(same) == QString::fromStdString(rows[static_cast<std::size_t>(same)]))
        ++same;
    if (same < existing) {
        // Something other than rows added at the end: start again.
        combo->clear();
        same = 0;
    }
    for (int i = same; i < n; ++i)
        combo->addItem(QString::fromStdString(rows[static_cast<std::size_t>(i)]));
}

QTableWidgetItem* cellItem(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

void fillListRow(QTableWidget* table, const ListBox& list, int row)
{
    const auto& cells = list.rows()[static_cast<std::size_t>(row)];
    for (int col = 0; col < table->columnCount() && col < static_cast<int>(cells.size()); ++col)
        table->setItem(row, col, cellItem(cells[static_cast<std::size_t>(col)]));
}

void rebuildList(QTableWidget* table, const ListBox& list)
{
    table->setRowCount(0);
    table->setRowCount(list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row)
        fillListRow(table, list, row);
}

void syncListHeadings(QTableWidget* table, const ListBox& list)
{
    if (table->columnCount() != list.columnCount())
        table->setColumnCount(list.columnCount());
    for (int col = 0; col < list.columnCount(); ++col) {
        const QString text = QString::fromStdString(list.headings()[static_cast<std::size_t>(col)]);
        auto* item = table->horizontalHeaderItem(col);
        if (!item)
            table->setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        else if (item->text() != text)
            item->setText(text);
    }
}

// "70,80," gives the first two columns fixed widths; an empty or missing
// width shares what is left.
void applyColumnWidths(QTableWidget* table, const Control& c)
{
    const std::string widths = c.design().text("ColumnWidths");
    const bool resizable = c.design().boolean("AllowResizableColumns");
    auto* header = table->horizontalHeader();
    const std::int64_t fields = widths.empty() ? 0 : countFields(widths, ",");
    for (int col = 0; col < table->columnCount(); ++col) {
        std::string field = col < fields ? nthField(widths, ",", col + 1) : std::string();
        field.erase(std::remove(field.begin(), field.end(), ' '), field.end());
        const bool given = !field.empty() && field.back() != '%';
        const std::int64_t w = given ? truncToInt64(textToNumber(field)) : 0;
        if (given && w > 0) {
            header->setSectionResizeMode(col, resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
            header->resizeSection(col, static_cast<int>(std::min<std::int64_t>(w, 100000)));
        } else {
            header->setSectionResizeMode(col, QHeaderView::Stretch);
        }
    }
}

} // namespace

FormWindow::FormWindow(Form& form, MessageService& messages, QWidget* parent)
    : QWidget(parent), form_(&form), messages_(messages), content_(new QWidget(this))
{
    build();
}

FormWindow::FormWindow(std::unique_ptr<Form> form, MessageService& messages, QWidget* parent)
    : QWidget(parent), owned_(std::move(form)), form_(owned_.get()), messages_(messages), content_(new QWidget(this))
{
    build();
}

FormWindow::~FormWindow()
{
    form_->setObserver(nullptr);
    // The widgets go before the model they point into, and before this
    // object's members their signals reach.
    for (auto& e : entries_)
        delete e.timer;
    delete content_;
    content_ = nullptr;
    entries_.clear();
    index_.clear();
}

Qt::WindowFlags windowFlagsFor(const WindowDesign& design)
{
    // Window design values have no kind defaults: looked up on their own.
    switch (DesignValues(Kind::Timer, design.values).integer("Type", 0)) {
    // Floating: above the application's other windows (a tool window is
    // transient for the application), not above other programs.
    case 3: return Qt::Tool;
    // A box with a shadow: no title bar and no frame buttons.
    case 5: return Qt::SplashScreen | Qt::FramelessWindowHint;
    default: return Qt::Window;
    }
}

void FormWindow::build()
{
    setWindowFlags(windowFlagsFor(form_->windowDesign()));
    content_->setObjectName(QStringLiteral("content"));
    entries_.reserve(form_->controls().size());
    // Creation order is stacking order: a later control lies above an earlier one.
    for (const auto& c : form_->controls()) {
        Entry e;
        e.control = c.get();
        e.modelVisible = c->visible();
        entries_.push_back(e);
        index_.emplace(c.get(), entries_.size() - 1);
        createWidget(entries_.back());
    }
    form_->setObserver([this](Control* c, What what, int row, int col) { onModelChange(c, what, row, col); });
    applySizeLimits();
    syncAll();
}

QWidget* FormWindow::widget(std::string_view name) const
{
    const Control* c = form_->find(name);
    return c ? widget(*c) : nullptr;
}

QWidget* FormWindow::widget(const Control& control) const
{
    auto it = index_.find(&control);
    return it == index_.end() ? nullptr : entries_[it->second].widget;
}

FormWindow::Entry* FormWindow::entryFor(const Control* control)
{
    auto it = index_.find(control);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

template <class F> void FormWindow::userAction(Control* control, F&& action)
{
    // Keeps this view (and any other window let go meanwhile) alive until
    // the outermost action is over, also when a handler opens a message box.
    const ActionScope scope;
    try {
        action();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("An unexpected error occurred.");
    }
    // The model may have refused or changed what the user did: show its state.
    if (control)
        if (Entry* e = entryFor(control))
            syncControl(*e);
}

void FormWindow::report(const std::string& text)
{
    try {
        messages_.show(text);
    } catch (...) {
        // Nothing is left to tell the user with; the event loop must go on.
    }
}

void FormWindow::createWidget(Entry& e)
{
    Control* c = e.control;
    const DesignValues& d = c->design();
    QWidget* w = nullptr;
    switch (c->kind()) {
    case Kind::Label: {
        auto* label = new LabelWidget(content_);
        const bool multiline = d.boolean("Multiline");
        label->setWordWrap(multiline);
        label->setAlignment(designAlignment(d.integer("TextAlignment", 2)) | (multiline ? Qt::AlignTop : Qt::AlignVCenter));
        if (d.boolean("Selectable"))
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* model = static_cast<Label*>(c);
        label->onPress = [this, model] { userAction(model, [model] { model->press(); }); };
        w = label;
        break;
    }
    case Kind::PushButton: {
        auto* button = new QPushButton(content_);
        button->setAutoDefault(false);
        setDesignFont(button, *c);
        auto* model = static_cast<PushButton*>(c);
        connect(button, &QPushButton::clicked, this, [this, model] { userAction(model, [model] { model->push(); }); });
        // Return reaches a default button only inside a dialog; a form
        // window is a plain widget, so the keys are wired here.
        const bool isDefault = c->design().boolean("Default");
        button->setDefault(isDefault);
        std::vector<QKeySequence> keys;
        if (isDefault)
            keys = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
        if (c->design().boolean("Cancel"))
            keys.push_back(QKeySequence(Qt::Key_Escape));
        for (const auto& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, this, [this, model, button] {
                if (button->isEnabled() && !button->isHidden())
                    userAction(model, [model] { model->push(); });
            });
        }
        w = button;
        break;
    }
    case Kind::PopupMenu: {
        auto* combo = new QComboBox(content_);
        setDesignFont(combo, *c);
        auto* model = static_cast<PopupMenu*>(c);
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, model](int row) { userAction(model, [model, row] { model->setSelectedRow(row); }); });
        w = combo;
        break;
    }
    case Kind::RadioButton: {
        auto* radio = new QRadioButton(content_);
        // The model keeps radio buttons of one parent exclusive; Qt's own
        // exclusivity (per Qt parent, and refusing to clear) would fight it.
        radio->setAutoExclusive(false);
        setDesignFont(radio, *c);
        auto* model = static_cast<RadioButton*>(c);
        connect(radio, &QRadioButton::clicked, this, [this, model] { userAction(model, [model] { model->setValue(true); }); });
        w = radio;
        break;
    }
    case Kind::CheckBox: {
        auto* box = new QCheckBox(content_);
        setDesignFont(box, *c);
        auto* model = static_cast<CheckBox*>(c);
        connect(box, &QCheckBox::clicked, this,
                [this, model](bool checked) { userAction(model, [model, checked] { model->setValue(checked); }); });
        w = box;
        break;
    }
    case Kind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, content_);
        slider->setTracking(d.boolean("AllowLiveScrolling", true));
        auto* model = static_cast<Slider*>(c);
        connect(slider, &QSlider::valueChanged, this,
                [this, model](int v) { userAction(model, [model, v] { model->setValue(v); }); });
        w = slider;
        break;
    }
    case Kind::TabPanel: {
        auto* panel = new TabPanelWidget(content_);
        setDesignFont(panel, *c);
        auto* model = static_cast<TabPanel*>(c);
        {
            const QSignalBlocker block(panel->tabBar());
            for (const auto& text : model->captions())
                panel->tabBar()->addTab(caption(text));
        }
        connect(panel->tabBar(), &QTabBar::currentChanged, this,
                [this, model](int tab) { userAction(model, [model, tab] { model->setSelectedTab(tab); }); });
        w = panel;
        break;
    }
    case Kind::TextField: {
        auto* edit = new TextFieldWidget(content_);
        edit->setDesignFont(designFont(d, d.boolean("Bold"), d.boolean("Italic")));
        edit->setDesignToolTip(displayText(d.text("Tooltip")));
        edit->setFrame(d.boolean("HasBorder", true));
        edit->setReadOnly(d.boolean("ReadOnly"));
        if (d.boolean("Password"))
            edit->setEchoMode(QLineEdit::Password);
        edit->setAlignment(designAlignment(d.integer("TextAlignment", 0)) | Qt::AlignVCenter);
        edit->setPlaceholderText(QString::fromStdString(d.text("Hint")));
        QPalette pal;
        if (!(d.color("TextColor") == Color{0x000000})) {
            pal.setColor(QPalette::Active, QPalette::Text, toQColor(d.color("TextColor")));
            pal.setColor(QPalette::Inactive, QPalette::Text, toQColor(d.color("TextColor")));
        }
        if (!(d.color("BackgroundColor", Color{0xFFFFFF}) == Color{0xFFFFFF}))
            pal.setColor(QPalette::Base, toQColor(d.color("BackgroundColor")));
        edit->setPalette(pal);
        // A validator, not maxLength: setText would cut a longer text written
        // by code, and results must be shown whole.
        auto* limit = new LengthLimitValidator(static_cast<int>(std::clamp<std::int64_t>(d.integer("MaximumCharactersAllowed", 0), 0, 1 << 20)), edit);
        edit->setValidator(limit);
        connect(edit, &QLineEdit::textChanged, limit, [limit](const QString& text) { limit->setCurrent(text); });
        auto* model = static_cast<TextField*>(c);
        connect(edit, &QLineEdit::textEdited, this, [this, model](const QString& text) {
            userAction(model, [model, text] { model->setText(text.toStdString()); });
        });
        w = edit;
        break;
    }
    case Kind::TextArea: {
        auto* edit = new QPlainTextEdit(content_);
        setDesignFont(edit, *c);
        edit->setReadOnly(d.boolean("ReadOnly"));
        QPalette pal;
        if (!(d.color("TextColor") == Color{0x000000}))
            pal.setColor(QPalette::Text, toQColor(d.color("TextColor")));
        if (!(d.color("BackgroundColor", Color{0xFFFFFF}) == Color{0xFFFFFF}))
            pal.setColor(QPalette::Base, toQColor(d.color("BackgroundColor")));
        edit->setPalette(pal);
        auto* model = static_cast<TextArea*>(c);
        connect(edit, &QPlainTextEdit::textChanged, this, [this, model, edit] {
            const std::string text = modelText(edit->toPlainText());
            userAction(model, [model, text] { model->setText(text); });
        });
        w = edit;
        break;
    }
    case Kind::ListBox: {
        auto* table = new QTableWidget(content_);
        setDesignFont(table, *c);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setWordWrap(false);
        table->setCornerButtonEnabled(false);
        table->verticalHeader()->hide();
        table->verticalHeader()->setMinimumSectionSize(1);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() + 4);
        table->horizontalHeader()->setVisible(d.boolean("HasHeader"));
        table->horizontalHeader()->setHighlightSections(false);
        table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table->horizontalHeader()->setStretchLastSection(false);
        table->setShowGrid(d.integer("GridLinesHorizontalStyle", 0) > 0 || d.integer("GridLinesVerticalStyle", 0) > 0);
        table->setFrameShape(d.boolean("HasBorder", true) ? QFrame::StyledPanel : QFrame::NoFrame);
        table->setHorizontalScrollBarPolicy(d.has("HasHorizontalScrollbar") && !d.boolean("HasHorizontalScrollbar")
                                                ? Qt::ScrollBarAlwaysOff
                                                : Qt::ScrollBarAsNeeded);
        table->setVerticalScrollBarPolicy(d.has("HasVerticalScrollbar") && !d.boolean("HasVerticalScrollbar")
                                              ? Qt::ScrollBarAlwaysOff
                                              : (d.boolean("AllowAutoHideScrollbars", true) ? Qt::ScrollBarAsNeeded
                                                                                             : Qt::ScrollBarAlwaysOn));
        auto* model = static_cast<ListBox*>(c);
        {
            const QSignalBlocker block(table);
            syncListHeadings(table, *model);
            applyColumnWidths(table, *c);
            rebuildList(table, *model);
        }
        connect(table, &QTableWidget::itemSelectionChanged, this, [this, model, table] {
            const auto selected = table->selectionModel()->selectedRows();
            const int row = selected.isEmpty() ? -1 : selected.first().row();
            userAction(model, [model, row] { model->setListIndex(row); });
        });
        w = table;
        break;
    }
    case Kind::GroupBox: {
        auto* box = new QGroupBox(content_);
        setDesignFont(box, *c);
        // A frame never takes the clicks meant for the controls in its
        // rectangle, whichever was created first.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        w = box;
        break;
    }
    case Kind::Canvas: {
        auto* canvas = new CanvasWidget(content_);
        auto* model = static_cast<Canvas*>(c);
        canvas->onPress = [this, model] { userAction(model, [model] { model->press(); }); };
        w = canvas;
        break;
    }
    case Kind::Line: {
        const auto& line = static_cast<const Line&>(*c);
        w = new LineWidget(content_, line.x1(), line.y1(), line.x2(), line.y2(), toQColor(d.color("LineColor")),
                           d.number("Thickness", 3.0));
        break;
    }
    case Kind::Rectangle:
        w = new RectangleWidget(content_, toQColor(d.color("FillColor", Color{0xA9A9A9})), toQColor(d.color("TopLeftColor")),
                                toQColor(d.color("BottomRightColor")), d.number("BorderThickness", 1.0));
        break;
    case Kind::RoundRectangle:
        w = new RoundRectangleWidget(content_, toQColor(d.color("FillColor", Color{0xB3B3B3})), toQColor(d.color("BorderColor")),
                                     d.number("BorderThickness", 1.0), d.number("CornerWidth", 16.0),
                                     d.number("CornerHeight", 16.0));
        break;
    case Kind::Separator: w = new SeparatorWidget(content_); break;
    case Kind::DisclosureTriangle: {
        auto* triangle = new DisclosureWidget(content_);
        auto* model = static_cast<DisclosureTriangle*>(c);
        connect(triangle, &DisclosureWidget::clicked, this, [this, model] { userAction(model, [model] { model->click(); }); });
        w = triangle;
        break;
    }
    case Kind::Timer: {
        e.timer = new QTimer(this);
        auto* model = static_cast<Timer*>(c);
        connect(e.timer, &QTimer::timeout, this, [this, model] { userAction(model, [model] { model->fire(); }); });
        break;
    }
    }
    if (w) {
        w->setObjectName(QString::fromStdString(c->name()));
        setToolTipFrom(w, *c);
        // The Tab key passes over a control designed without a tab stop.
        if (!d.boolean("TabStop", true) && (w->focusPolicy() & Qt::TabFocus))
            w->setFocusPolicy(Qt::ClickFocus);
        w->raise();
    }
    e.widget = w;
}

// ---- Model -> widgets --------------------------------------------------------------

void FormWindow::onModelChange(Control* control, What what, int row, int col)
{
    if (!control) {
        syncWindow();
        return;
    }
    Entry* e = entryFor(control);
    if (!e)
        return;
    if (what == What::State) {
        syncControl(*e);
        // Another control's shown state depends on this one's visible flag
        // and on a tab panel's page.
        if (control->visible() != e->modelVisible || control->kind() == Kind::TabPanel) {
            e->modelVisible = control->visible();
            refreshVisibility();
        }
    } else {
        syncRows(*e, what, row, col);
    }
}

void FormWindow::syncAll()
{
    for (auto& e : entries_) {
        e.modelVisible = e.control->visible();
        syncControl(e);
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
    if (form_->visible()) {
        if (isHidden())
            show();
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

void FormWindow::syncRows(Entry& e, What what, int row, int col)
{
    Control* c = e.control;
    if (c->kind() == Kind::ListBox) {
        auto* table = static_cast<QTableWidget*>(e.widget);
        const auto& list = static_cast<const ListBox&>(*c);
        const QSignalBlocker block(table);
        switch (what) {
        case What::RowAdded:
            if (row == table->rowCount() && row < list.rowCount()) {
                table->insertRow(row);
                fillListRow(table, list, row);
            } else {
                rebuildList(table, list);
            }
            break;
        case What::Cell:
            if (row >= 0 && row < table->rowCount() && row < list.rowCount() && col >= 0 && col < table->columnCount()) {
                auto* item = table->item(row, col);
                const QString text = QString::fromStdString(list.rows()[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
                if (item)
                    item->setText(text);
                else
                    table->setItem(row, col, cellItem(list.rows()[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]));
            } else {
                rebuildList(table, list);
            }
            break;
        case What::Heading: syncListHeadings(table, list); break;
        default: rebuildList(table, list); break;
        }
        return;
    }
    syncControl(e);
}

void FormWindow::syncControl(Entry& e)
{
    Control* c = e.control;
    if (c->kind() == Kind::Timer) {
        auto* model = static_cast<Timer*>(c);
        QTimer* t = e.timer;
        const bool single = model->mode() == 1;
        const int period = std::max(0, model->period());
        if (model->mode() == 0 || !model->enabled()) {
            t->stop();
        } else if (!t->isActive() || t->isSingleShot() != single || t->interval() != period) {
            t->setSingleShot(single);
            t->start(period);
        }
        return;
    }
    QWidget* w = e.widget;
    if (!w)
        return;
    const QSignalBlocker blockWidget(w);
    w->setEnabled(c->enabled());
    switch (c->kind()) {
    case Kind::Label: {
        auto* label = static_cast<LabelWidget*>(w);
        auto* model = static_cast<Label*>(c);
        label->setLabelText(displayText(model->text()));
        label->setDesignFont(designFont(c->design(), model->bold(), model->italic()));
        setTextColour(label, QPalette::WindowText, model->textColor(), Color{0x000000});
        break;
    }
    case Kind::PushButton: {
        auto* button = static_cast<QPushButton*>(w);
        button->setText(caption(static_cast<PushButton*>(c)->caption()));
        break;
    }
    case Kind::PopupMenu: {
        auto* combo = static_cast<QComboBox*>(w);
        auto* model = static_cast<PopupMenu*>(c);
        syncPopupRows(combo, model->rows());
        if (combo->currentIndex() != model->selectedRow())
            combo->setCurrentIndex(model->selectedRow());
        break;
    }
    case Kind::RadioButton: {
        auto* radio = static_cast<QRadioButton*>(w);
        auto* model = static_cast<RadioButton*>(c);
        radio->setText(caption(model->caption()));
        radio->setChecked(model->value());
        break;
    }
    case Kind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(w);
        auto* model = static_cast<CheckBox*>(c);
        box->setText(caption(model->caption()));
        box->setChecked(model->value());
        break;
    }
    case Kind::Slider: {
        auto* slider = static_cast<QSlider*>(w);
        auto* model = static_cast<Slider*>(c);
        slider->setRange(model->minimum(), std::max(model->minimum(), model->maximum()));
        slider->setValue(model->value());
        slider->setSingleStep(model->lineStep());
        slider->setPageStep(model->pageStep());
        break;
    }
    case Kind::TabPanel: {
        auto* bar = static_cast<TabPanelWidget*>(w)->tabBar();
        const QSignalBlocker blockBar(bar);
        bar->setEnabled(c->enabled());
        const int tab = static_cast<TabPanel*>(c)->selectedTab();
        if (bar->currentIndex() != tab)
            bar->setCurrentIndex(tab);
        break;
    }
    case Kind::TextField: {
        auto* edit = static_cast<TextFieldWidget*>(w);
        auto* model = static_cast<TextField*>(c);
        const QString text = QString::fromStdString(model->text());
        if (edit->text() != text) {
            if (auto* limit = qobject_cast<LengthLimitValidator*>(const_cast<QValidator*>(edit->validator())))
                limit->setCurrent(text);
            edit->setFieldText(text);
        }
        if (model->focusRequests() != e.focusRequests) {
            e.focusRequests = model->focusRequests();
            edit->setFocus(Qt::OtherFocusReason);
        }
        break;
    }
    case Kind::TextArea: {
        auto* edit = static_cast<QPlainTextEdit*>(w);
        const QString text = displayText(static_cast<TextArea*>(c)->text());
        if (edit->toPlainText() != text)
            edit->setPlainText(text);
        break;
    }
    case Kind::ListBox: {
        auto* table = static_cast<QTableWidget*>(w);
        auto* model = static_cast<ListBox*>(c);
        if (table->columnCount() != model->columnCount()) {
            syncListHeadings(table, *model);
            applyColumnWidths(table, *c);
        }
        if (table->rowCount() != model->rowCount())
            rebuildList(table, *model);
        const int index = model->listIndex();
        const auto selected = table->selectionModel()->selectedRows();
        const int current = selected.isEmpty() ? -1 : selected.first().row();
        if (current != index) {
            const QSignalBlocker blockSelection(table->selectionModel());
            if (index < 0)
                table->clearSelection();
            else
                table->selectRow(index);
            table->viewport()->update();
        }
        break;
    }
    case Kind::GroupBox: {
        static_cast<QGroupBox*>(w)->setTitle(caption(static_cast<GroupBox*>(c)->caption()));
        break;
    }
    case Kind::Canvas: {
        const std::string& name = static_cast<Canvas*>(c)->backdrop();
        QImage picture;
        if (pictures_ && !name.empty()) {
            try {
                picture = pictures_(name);
            } catch (...) {
                picture = QImage(); // a picture that cannot be had is simply not drawn
            }
        }
        static_cast<CanvasWidget*>(w)->setPicture(std::move(picture));
        break;
    }
    case Kind::DisclosureTriangle:
        static_cast<DisclosureWidget*>(w)->setOpen(static_cast<DisclosureTriangle*>(c)->value());
        break;
    default: break;
    }
}

void FormWindow::refreshVisibility()
{
    for (auto& e : entries_) {
        if (!e.widget)
            continue;
        const bool shown = form_->shown(*e.control);
        if (e.widget->isHidden() == shown)
            e.widget->setVisible(shown);
    }
}

void FormWindow::setPictureLoader(PictureLoader loader)
{
    pictures_ = std::move(loader);
    for (auto& e : entries_)
        if (e.control->kind() == Kind::Canvas)
            syncControl(e);
}

// ---- Size and placement --------------------------------------------------------------

int FormWindow::menuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void FormWindow::applySizeLimits()
{
    const WindowDesign& d = form_->windowDesign();
    const int extra = menuBarHeight();
    if (!d.resizeable) {
        setFixedSize(form_->width(), form_->height() + extra);
        return;
    }
    setMinimumSize(std::max(0, d.minWidth), std::max(0, d.minHeight) + extra);
    setMaximumSize(std::min(QWIDGETSIZE_MAX, std::max(d.minWidth, d.maxWidth)),
                   std::min(QWIDGETSIZE_MAX - extra, std::max(d.minHeight, d.maxHeight)) + extra);
}

void FormWindow::layoutChildren()
{
    const int extra = menuBarHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), extra);
    content_->setGeometry(0, extra, width(), std::max(0, height() - extra));
}

void FormWindow::applyFormSize()
{
    const QSize want(form_->width(), form_->height());
    const int extra = menuBarHeight();
    if (content_->size() == want && size() == QSize(want.width(), want.height() + extra))
        return;
    if (!form_->windowDesign().resizeable)
        setFixedSize(want.width(), want.height() + extra);
    resize(want.width(), want.height() + extra);
    layoutChildren();
    placeAll();
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
    const QSize now = content_->size();
    // Only a size that differs from the model's is the user's: the model's
    // own size changes arrive here too and must not loop.
    if (now.width() != form_->width() || now.height() != form_->height())
        userAction(nullptr, [this, now] { form_->setSize(now.width(), now.height()); });
    placeAll();
}

void FormWindow::placeAll()
{
    for (auto& e : entries_)
        place(e);
}

void FormWindow::place(Entry& e)
{
    if (!e.widget)
        return;
    if (e.control->kind() == Kind::Line) {
        e.widget->setGeometry(static_cast<LineWidget*>(e.widget)->lineBounds());
        return;
    }
    const Rect r = form_->placedRect(*e.control);
    e.widget->setGeometry(r.left, r.top, std::max(0, r.width), std::max(0, r.height));
    if (e.control->kind() == Kind::Label)
        static_cast<LabelWidget*>(e.widget)->fit();
}

void FormWindow::setMenuBarWidget(QMenuBar* bar)
{
    if (bar == menuBar_)
        return;
    delete menuBar_;
    menuBar_ = bar;
    if (bar) {
        bar->setParent(this);
        bar->show();
    }
    applySizeLimits();
    resize(form_->width(), form_->height() + menuBarHeight());
    layoutChildren();
    placeAll();
}

// ---- Window events -----------------------------------------------------------------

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
