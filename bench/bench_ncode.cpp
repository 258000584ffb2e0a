// The N selection on the simulator window: every variant, every channel,
// with "Normal / TX" and with "RX" chosen (a variant without a receive table
// runs its only table both times).
#include "simulator/CBPLLDataWin.h"
#include "support/fake_messages.h"

#include <benchmark/benchmark.h>

namespace {

using vantrel::CBPLLDataWin;
using vantrel::Event;

// A window whose handlers do not run when the bench picks a variant, a
// channel or the transmit/receive choice, so only the selection is timed.
struct Window {
    vantrel::testing::FakeMessages messages;
    CBPLLDataWin win{messages};
    Window()
    {
        win.PopupMenu1().bind(Event::Change, nullptr);
        win.PopupMenu8().bind(Event::Change, nullptr);
        win.RadioButton5().bind(Event::Action, nullptr);
        win.RadioButton6().bind(Event::Action, nullptr);
    }
};

// One iteration: 31 variants x 40 channels x transmit and receive, each a
// run of the selection; counter "per_channel" is the time of one run.
void BM_NcodeselectAllVariants(benchmark::State& state)
{
    Window w;
    auto& win = w.win;
    const int variants = win.PopupMenu1().rowCount();
    std::int64_t runs = 0;
    for (auto _ : state) {
        runs = 0;
        for (int row = 1; row < variants; ++row) {
            win.PopupMenu1().setSelectedRow(row);
            for (bool rx : {false, true}) {
                if (rx)
                    win.RadioButton6().setValue(true);
                else
                    win.RadioButton5().setValue(true);
                for (int channel = 0; channel < 40; ++channel) {
                    win.PopupMenu8().setSelectedRow(channel);
                    win.Ncodeselect();
                    ++runs;
                }
            }
        }
        benchmark::DoNotOptimize(win.StaticText56().text().data());
    }
    state.counters["per_channel"] =
        benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
    if (!w.messages.shown.empty())
        state.SkipWithError("a selection showed a message");
}
BENCHMARK(BM_NcodeselectAllVariants)->Unit(benchmark::kMillisecond);

// A channel change's share of this road: the selection and the hexadecimal
// read-out, for one variant of each kind.
void BM_ChannelSelectionAndHex(benchmark::State& state)
{
    Window w;
    auto& win = w.win;
    win.PopupMenu1().setSelectedRow(static_cast<int>(state.range(0)));
    int channel = 0;
    for (auto _ : state) {
        win.PopupMenu8().setSelectedRow(channel);
        win.Ncodeselect();
        win.buildHEXNcodefromDec();
        channel = (channel + 1) % 40;
    }
    state.SetItemsProcessed(state.iterations());
}
// Rows: a binary pin variant, a BCD pin variant, a BCD ROM and an LED ROM variant.
BENCHMARK(BM_ChannelSelectionAndHex)->Arg(13)->Arg(21)->Arg(5)->Arg(19);

} // namespace
