// The simulator window's hot roads: a channel change on the first tab, a
// variant change while the code list shows (40 channels rebuilt), and a
// slider sweep across a variant's whole range on the second tab.
#include "simulator/CBPLLDataWin.h"
#include "support/fake_messages.h"
#include "support/popup_rows.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

using vantrel::CBPLLDataWin;
using vantrel::testing::FakeMessages;
using vantrel::testing::rowOf;

// One variant of each coding: binary pins, BCD pins, BCD ROM, LED ROM.
constexpr std::string_view kVariants[] = {"SM5104", "uPD858 (SSB)", "LC7130", "Cobra 25LTD", "LC7136/LC7137"};

void BM_ChannelChange(benchmark::State& state)
{
    FakeMessages messages;
    CBPLLDataWin w(messages);
    const std::string_view variant = kVariants[state.range(0)];
    w.PopupMenu1().setSelectedRow(rowOf(w.PopupMenu1(), variant));
    int channel = 0;
    for (auto _ : state) {
        channel = (channel + 1) % 40;
        w.PopupMenu8().setSelectedRow(channel); // runs PopupMenu8_Change
        benchmark::DoNotOptimize(w.StaticText65().text().data());
    }
    state.SetLabel(std::string(variant));
}
BENCHMARK(BM_ChannelChange)->DenseRange(0, 4);

void BM_VariantChangeWithCodeList(benchmark::State& state)
{
    FakeMessages messages;
    CBPLLDataWin w(messages);
    w.TabPanel1().setSelectedTab(2);
    const int a = rowOf(w.PopupMenu1(), kVariants[state.range(0)]);
    const int b = rowOf(w.PopupMenu1(), "PLL02A (SSB)");
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        w.PopupMenu1().setSelectedRow(flip ? a : b); // rebuilds the 40-row list
        benchmark::DoNotOptimize(w.ListBox1().rowCount());
    }
    state.SetLabel(std::string(kVariants[state.range(0)]) + " / PLL02A (SSB)");
}
BENCHMARK(BM_VariantChangeWithCodeList)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_SliderSweep(benchmark::State& state)
{
    FakeMessages messages;
    CBPLLDataWin w(messages);
    const std::string_view variant = kVariants[state.range(0)];
    w.PopupMenu1().setSelectedRow(rowOf(w.PopupMenu1(), variant));
    w.TabPanel1().setSelectedTab(1);
    auto& slider = w.Slider1();
    const int lo = slider.minimum();
    const int hi = slider.maximum();
    const int step = slider.lineStep() > 0 ? slider.lineStep() : 1;
    std::int64_t moves = 0;
    for (auto _ : state) {
        // Up the whole range and back to the low end, each move a recalculation.
        for (int v = lo; v <= hi; v += step, ++moves)
            slider.setValue(v);
        slider.setValue(lo);
        ++moves;
        benchmark::DoNotOptimize(w.StaticText65().text().data());
    }
    state.SetItemsProcessed(moves);
    state.SetLabel(std::string(variant) + " " + std::to_string(lo) + ".." + std::to_string(hi));
}
BENCHMARK(BM_SliderSweep)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace
