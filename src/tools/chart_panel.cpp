#include "tools/CBChannelFreqWin.h"

#include "platform/text.h"

#include <cstdint>
#include <string>

namespace vantrel {

// ---- Handlers ------------------------------------------------------------------

// Picking a channel changes only the frequency label; the chart keeps its rows.
void CBChannelFreqWin::PopupMenu1_Change() { GenerateChannelFreq(); }

// Picking a plan rebuilds the whole chart for it.
void CBChannelFreqWin::RadioButton1_Action() { BuildFullChannelChart(); }
void CBChannelFreqWin::RadioButton4_Action() { BuildFullChannelChart(); }
void CBChannelFreqWin::RadioButton3_Action() { BuildFullChannelChart(); }
void CBChannelFreqWin::RadioButton5_Action() { BuildFullChannelChart(); }
void CBChannelFreqWin::RadioButton2_Action() { BuildFullChannelChart(); }
void CBChannelFreqWin::RadioButton6_Action() { BuildFullChannelChart(); }
void CBChannelFreqWin::RadioButton7_Action() { BuildFullChannelChart(); }

// The triangle is True while the chart is hidden: the width alone shows or
// hides the chart list, which lies beyond the narrow window's right edge.
void CBChannelFreqWin::DisclosureTriangle1_Action()
{
    if (DisclosureTriangle1().value())
        setWidth(kChartHiddenWidth);
    else
        setWidth(kChartShownWidth);
}

// ---- Window events -------------------------------------------------------------

void CBChannelFreqWin::Event_Resized()
{
    // A width the user drags to between the two switch widths turns the
    // triangle, and the triangle's action then takes the window to that
    // state's width, so the window rests only at its two widths and the
    // triangle always says whether the chart is in view. Setting the value
    // from code raises no Action here, hence the explicit call. The nested
    // resize lands exactly on a switch width, which changes nothing.
    auto& triangle = DisclosureTriangle1();
    if (triangle.value()) {
        if (width() > kChartHiddenWidth) {
            triangle.setValue(false);
            DisclosureTriangle1_Action();
        }
    } else if (width() < kChartShownWidth) {
        triangle.setValue(true);
        DisclosureTriangle1_Action();
    }
}

void CBChannelFreqWin::Event_Open() { BuildFullChannelChart(); }

// ---- Full channel chart --------------------------------------------------------

void CBChannelFreqWin::BuildFullChannelChart()
{
    auto& list = ListBox1();
    auto& popup = PopupMenu1();

    list.removeAllRows();
    popup.setSelectedRow(0);
    // Selecting the row that is already selected raises no Change, so the
    // label would still hold the previous plan's text (or nothing, in a new
    // window) when the first row copies it. Look channel 1 up under the
    // selected plan before the first pass.
    GenerateChannelFreq();

    for (int pass = 0; pass < 40; ++pass) {
        const int row = list.addRow(std::string());
        const std::int64_t channel = truncToInt64(textToNumber(popup.text()));
        list.setCell(row, 0, "  " + integerToText(channel));
        list.setCell(row, 1, "      " + StaticText55().text());
        if (popup.selectedRow() < popup.rowCount() - 1)
            popup.setSelectedRow(popup.selectedRow() + 1);
        GenerateChannelFreq();
    }

    popup.setSelectedRow(0);
}

} // namespace vantrel
