// The kinds that hold a choice or a value: popup menu, slider, tab panel, and
// the timer (no widget, a QTimer).
#include "qtui/control_binding.h"
#include "qtui/form_widgets.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <algorithm>

namespace vantrel {

namespace {

// A combo box whose user-picked index becomes the model's selected row. Its items are rebuilt from
// the model's rows on every show, and then its current index is set from the model.
class PopupMenuBinding : public KindBinding<PopupMenu, QComboBox> {
public:
    PopupMenuBinding(Control& c, BindingHost& host) : KindBinding(c, host)
    {
        setDesignFont(view(), c);
        QObject::connect(view(), &QComboBox::currentIndexChanged, view(),
                         [this](int row) { act([this, row] { model().setSelectedRow(row); }); });
    }

protected:
    void show() override
    {
        syncItems();
        // The index is set only when it differs, and a selected row of -1 leaves the combo box
        // with no current item. syncItems may have cleared the box, which resets its index to -1,
        // so this step always runs after it.
        if (view()->currentIndex() != model().selectedRow())
            view()->setCurrentIndex(model().selectedRow());
    }

private:
    // The combo box's items from the model's rows, at every `show`; a popup
    // keeps ControlBinding's do-nothing syncRows(bool).
    void syncItems()
    {
        QComboBox* combo = view();
        const auto& rows = model().rows();
        const int n = static_cast<int>(rows.size());
        // Counts how many leading items already match the rows. For example, items "A","B" with
        // rows "A","B","C" give same = 2, so only "C" is added. Rows "A","X" give same = 1, and a
        // shorter row list such as "A" also leaves same below the item count.
        int same = 0;
        const int existing = combo->count();
        while (same < existing && same < n && combo->itemText(same) == QString::fromStdString(rows[static_cast<std::size_t>(same)]))
            ++same;
        if (same < existing) {
            // Something other than rows added at the end: start again.
            combo->clear();
            // After clear every row is added again from the first.
            same = 0;
        }
        for (int i = same; i < n; ++i)
            combo->addItem(QString::fromStdString(rows[static_cast<std::size_t>(i)]));
    }
};

class SliderBinding : public KindBinding<Slider, QSlider> {
public:
    // The slider is made horizontal and placed in the host's content widget instead of the kind's
    // default widget.
    SliderBinding(Control& c, BindingHost& host) : KindBinding(c, host, new QSlider(Qt::Horizontal, host.content()))
    {
        // With live scrolling off, QSlider sends valueChanged only when the handle is let go, so
        // the model sees only the final value. A design without the value scrolls live.
        view()->setTracking(c.design().boolean("AllowLiveScrolling", true));
        QObject::connect(view(), &QSlider::valueChanged, view(), [this](int v) { act([this, v] { model().setValue(v); }); });
        // Once the user lets go (and a slider without live scrolling has
        // passed on its last value), the model's value is shown again.
        QObject::connect(view(), &QSlider::sliderReleased, view(), [this] { act([] {}); }, Qt::QueuedConnection);
    }

protected:
    void show() override
    {
        QSlider* slider = view();
        // The maximum is never below the minimum. For example, minimum 10 and maximum 5 give the
        // range 10..10.
        slider->setRange(model().minimum(), std::max(model().minimum(), model().maximum()));
        // The handle stays under the user's pointer while it is dragged.
        if (!slider->isSliderDown())
            slider->setValue(model().value());
        slider->setSingleStep(model().lineStep());
        slider->setPageStep(model().pageStep());
    }
};

// The tabs are added once, from the model's captions, when the binding is made. After that, show
// syncs only the bar's enabled state and its current tab.
class TabPanelBinding : public KindBinding<TabPanel, TabPanelWidget> {
public:
    TabPanelBinding(Control& c, BindingHost& host) : KindBinding(c, host)
    {
        setDesignFont(view(), c);
        QTabBar* bar = view()->tabBar();
        {
            // Adding the first tab makes it current, which QTabBar signals. The blocker keeps that
            // signal from being sent while the tabs are built.
            const QSignalBlocker block(bar);
            for (const auto& text : model().captions())
                bar->addTab(caption(text));
        }
        QObject::connect(bar, &QTabBar::currentChanged, bar,
                         [this](int tab) { act([this, tab] { model().setSelectedTab(tab); }); });
    }

protected:
    void show() override
    {
        QTabBar* bar = view()->tabBar();
        // The tab bar sends its own signals, separate from the panel widget's. Blocking it keeps
        // setCurrentIndex below from coming back as a user's pick.
        const QSignalBlocker block(bar);
        bar->setEnabled(model().enabled());
        if (bar->currentIndex() != model().selectedTab())
            bar->setCurrentIndex(model().selectedTab());
    }
};

// A timer has no widget (nullptr), so the base class's enabling, placing and dressing pass it by.
// Its QTimer is parented to the content widget and goes with it.
class TimerBinding : public KindBinding<Timer, QWidget> {
public:
    TimerBinding(Control& c, BindingHost& host) : KindBinding(c, host, nullptr), timer_(new QTimer(host.content()))
    {
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] { act([this] { model().fire(); }); });
    }

protected:
    void show() override
    {
        // Mode 0 stops the timer, mode 1 fires once, and any other mode repeats.
        const bool single = model().mode() == 1;
        // A negative period is treated as 0.
        const int period = std::max(0, model().period());
        if (model().mode() == 0 || !model().enabled()) {
            timer_->stop();
        } else if (!timer_->isActive() || timer_->isSingleShot() != single || timer_->interval() != period) {
            timer_->setSingleShot(single);
            timer_->start(period);
        }
    }

private:
    QTimer* timer_;
};

} // namespace

// These factories are called by makeBinding, one for each control kind.
std::unique_ptr<ControlBinding> bindPopupMenu(Control& c, BindingHost& host) { return std::make_unique<PopupMenuBinding>(c, host); }
std::unique_ptr<ControlBinding> bindSlider(Control& c, BindingHost& host) { return std::make_unique<SliderBinding>(c, host); }
std::unique_ptr<ControlBinding> bindTabPanel(Control& c, BindingHost& host) { return std::make_unique<TabPanelBinding>(c, host); }
std::unique_ptr<ControlBinding> bindTimer(Control& c, BindingHost& host) { return std::make_unique<TimerBinding>(c, host); }

} // namespace vantrel
