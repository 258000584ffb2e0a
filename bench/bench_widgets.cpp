// The simulator window through its real widgets: what a user's action costs
// until Qt has painted what it changed, against one full repaint of the same
// window in the same run; and what measuring where a long text from outside
// lands costs against laying it out.
//
// "Painted" is measured the same way for every action and for the full
// repaint: as the event loop would paint it (support/paint.h), the way the
// widget tests compare the screen with a fresh paint.
//
// Each benchmark reports `x_full`: the median action over the median full
// repaint (the whole window marked dirty, then painted as above), both timed
// alternately in one loop, so a slower machine or a busy moment moves both.
#include "platform/services.h"
#include "qtui/form_window.h"
#include "qtui/text_ink.h"
#include "simulator/CBPLLDataWin.h"
#include "support/fake_messages.h"
#include "support/paint.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <QTabBar>
#include <QTextLayout>
#include <QTextOption>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vantrel::CBPLLDataWin;
using vantrel::FormWindow;
using vantrel::testing::settlePaint;
using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

// The simulator window shown on screen (offscreen by default), with a variant
// chosen and a tab showing.
class Simulator {
public:
    Simulator(std::string_view variant, int tab)
    {
        win_.show();
        for (int i = 0; i < 200 && !(view_.windowHandle() && view_.windowHandle()->isExposed()); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        chooseVariant(variant);
        tabBar()->setCurrentIndex(tab); // the user's tab click: runs the panel's handler
        settlePaint(view_);
    }

    QComboBox* combo(const char* name) const { return view_.widgetAs<QComboBox>(name); }
    QSlider* slider() const { return view_.widgetAs<QSlider>("Slider1"); }
    QTabBar* tabBar() const { return view_.content()->findChild<QTabBar*>(); }

    // The user picks `variant` in the type popup.
    void chooseVariant(std::string_view variant)
    {
        QComboBox* types = combo("PopupMenu1");
        types->setCurrentIndex(types->findText(QString::fromUtf8(variant.data(), static_cast<qsizetype>(variant.size()))));
    }

    // Times `action` until painted, and a full repaint after it, once per
    // iteration; reports the ratio of the medians.
    void measure(benchmark::State& state, const std::function<void()>& action)
    {
        std::vector<double> actions;
        std::vector<double> full;
        for (auto _ : state) {
            const auto start = Clock::now();
            action();
            settlePaint(view_);
            const auto painted = Clock::now();
            view_.update();
            settlePaint(view_);
            const auto repainted = Clock::now();
            const double took = std::chrono::duration<double>(painted - start).count();
            state.SetIterationTime(took);
            actions.push_back(took);
            full.push_back(std::chrono::duration<double>(repainted - painted).count());
        }
        const double fullRepaint = median(full);
        state.counters["full_us"] = fullRepaint * 1e6;
        state.counters["x_full"] = fullRepaint > 0 ? median(actions) / fullRepaint : 0;
    }

private:
    vantrel::testing::FakeMessages messages_;
    CBPLLDataWin win_{messages_};
    FormWindow view_{win_, messages_};
};

// Two variants of different codings, picked in turn: every pick changes the
// read-outs, the pinout and (on the code-list tab) all 40 rows of the list.
constexpr std::string_view kVariantA = "SM5104";
constexpr std::string_view kVariantB = "PLL02A (SSB)";

// range(0): the tab showing (0 channel simulator, 1 block diagram, 2 code list).
void BM_VariantChange(benchmark::State& state)
{
    Simulator sim(kVariantA, static_cast<int>(state.range(0)));
    bool flip = false;
    sim.measure(state, [&] {
        flip = !flip;
        sim.chooseVariant(flip ? kVariantB : kVariantA);
    });
}
BENCHMARK(BM_VariantChange)->ArgName("tab")->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ChannelChange(benchmark::State& state)
{
    Simulator sim("LC7130", 0);
    QComboBox* channels = sim.combo("PopupMenu8");
    sim.measure(state, [&] { channels->setCurrentIndex((channels->currentIndex() + 1) % channels->count()); });
}
BENCHMARK(BM_ChannelChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One line step of the slider on the block-diagram tab, up to the end of the
// range and back down.
void BM_SliderStep(benchmark::State& state)
{
    Simulator sim(kVariantA, 1);
    QSlider* slider = sim.slider();
    bool up = true;
    sim.measure(state, [&] {
        if (slider->value() >= slider->maximum())
            up = false;
        else if (slider->value() <= slider->minimum())
            up = true;
        slider->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    });
}
BENCHMARK(BM_SliderStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A text from outside as long as an update list may bring, 20,000 letters
// of several scripts with one that no font has, wrapped as the update
// window's description wraps it: measuring where its ink lands against
// laying it out alone. The measure lays it out too, so it can cost no less.
QString longForeignText()
{
    QString text;
    for (char16_t c = 0x0410; text.size() < 20000; c = c < 0x045F ? c + 1 : 0x0041) {
        text += QChar(c);
        if (text.size() % 7 == 0)
            text += QLatin1Char(' ');
    }
    text += QString::fromUtf16(u"\u2019 \U0010FFFD");
    return text;
}

QFont descriptionFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(12);
    return font;
}

constexpr int kWrapWidth = 400;

void BM_LongTextLayout(benchmark::State& state)
{
    const QString text = longForeignText();
    const QFont font = descriptionFont();
    for (auto _ : state) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(kWrapWidth);
        layout.endLayout();
        benchmark::DoNotOptimize(layout.lineCount());
    }
}
BENCHMARK(BM_LongTextLayout)->Unit(benchmark::kMillisecond);

void BM_LongTextInk(benchmark::State& state)
{
    const QString text = longForeignText();
    const QFont font = descriptionFont();
    const QRectF room(0, 0, kWrapWidth, 116);
    for (auto _ : state)
        benchmark::DoNotOptimize(vantrel::textInk(font, room, Qt::AlignLeft | Qt::TextWordWrap, text));
}
BENCHMARK(BM_LongTextInk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Real widgets without a display, unless the caller chose a platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
